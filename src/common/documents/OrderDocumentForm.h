#pragma once

#include "common/controls/PartyFrame.h"
#include "common/documents/DocumentEntryForm.h"
#include "common/documents/DocumentTotals.h"
#include "common/documents/OrderDocument.h"

#include <QList>
#include <QString>

class ItemLineGrid;
class QComboBox;
class QLabel;
class QPlainTextEdit;

// The window of an order-like document, one class for quotations, sale
// orders and purchase orders, each a configuration of it: a party frame,
// the header boxes a kind switches on, the item lines with their total and
// the total in words, the conversion marks, the "New ..." buttons, the
// print template list and print settings, and the conversion buttons. It
// posts nothing (OrderDocumentRows); its checks are OrderDocumentChecks.
class OrderDocumentForm : public DocumentEntryForm {
    Q_OBJECT
public:
    // A conversion mark written into the document by a later conversion,
    // shown under "Converted To:".
    struct Mark {
        QString column;  // Text9, Text10, Text11
        QString caption; // the design caption of its label ("Order No.")
    };
    struct Button {
        QString name;
        QString caption;
    };

    struct Config {
        DocumentKind kind;
        QString name;        // object and registry name ("Quotations")
        QString caption;     // the window's caption
        QString title;       // the heading inside it

        PartyFrame::Config party;
        QString partyRequired = QStringLiteral("Select a correct customer.");
        int newPartyRight = 0;       // "New Customer" / "New Vendor": its right and window
        QString newPartyWindow;
        QString newPartyCaption = QStringLiteral("New Customer");

        // The D1 box (a subject line, the customer's order reference):
        // its object name and caption (none when the name is empty), what a
        // new document puts in it, and the refusal when it is left empty
        // (empty: not required).
        QString d1Name;
        QString d1Caption;
        QString d1Default;
        QString d1Required;
        QString d1DateCaption;       // the free-text date box D1Dt ("Valid Till")
        bool job = false;            // "Job No & Description"
        bool employee = true;        // "Employee Reference"
        // The businessinfo column of the default terms and conditions; empty:
        // the kind has no terms and conditions box.
        QString conditionsColumn;
        QList<Mark> marks;
        // The print template list "Print Template" (the window fills it
        // through the template reports when custom printing is on).
        bool templateListShown = true;
        QString settingsWindow;      // "Print Settings"; empty: no button
        QList<Button> conversionButtons;

        ItemLineConfig lines;
        ::DocumentTotals::Rule totals;
    };

    OrderDocumentForm(LoginContext& ctx, Config config, QWidget* parent = nullptr);

    const Config& config() const { return m_config; }
    // The document as the window shows it.
    OrderDocument document() const;
    // Stores the terms and conditions box as the default of new documents.
    void setDefaultConditions();

    PartyFrame* Party;
    QLineEdit* PartyCodeTxt;
    QLineEdit* PartyNameTxt;
    QPlainTextEdit* PartyAddress;
    QLineEdit* PartyTel;
    QLineEdit* PartyContact = nullptr;
    QLabel* lblTRN = nullptr;
    QLineEdit* PartyBal;
    QLineEdit* D1 = nullptr;         // named as the configuration says
    QLineEdit* D1Dt;
    QLineEdit* Terms;
    QComboBox* JobList = nullptr;
    QComboBox* EmpList = nullptr;
    QPlainTextEdit* Conditions = nullptr;
    QPushButton* TermsDef = nullptr;
    QPlainTextEdit* Desc;
    QLabel* ConvLbl;
    QList<QLabel*> ConvLbls;         // ConvLbl1, ConvLbl2, ... one per mark
    ItemLineGrid* Grid;
    QLineEdit* TExc;
    QLabel* AmtWords;
    QComboBox* cmbPrint;
    QPushButton* CA;
    QPushButton* CI;
    QPushButton* SetBttn = nullptr;
    QList<QPushButton*> ConvertButtons; // as Config::conversionButtons
    // The conversion button of that name (nullptr when the kind has none).
    QPushButton* conversionButton(const QString& name) const;

protected:
    void clearDocument() override;
    void showDocument(const StoredDocument& doc) override;
    void DocumentTotals() override;
    void finishEntry() override;
    std::optional<Refusal> checkDocument() override;
    DocumentPosting postDocument() override;

private:
    void buildLayout();
    void fillLists();
    QString defaultConditions() const;

    Config m_config;
};
