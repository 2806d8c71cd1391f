#pragma once

#include "common/controls/PartyFrame.h"
#include "common/documents/DocumentEntryForm.h"
#include "core/documents/DocumentTotals.h"
#include "core/documents/OrderDocument.h"
#include "core/documents/PartyDocumentSnapshot.h"

#include <QList>
#include <QString>

#include <functional>

class ItemLineGrid;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

// What the windows of documents that name a party and list items without
// posting have in common (orders, quotations, challans, gate passes): the
// party frame with "New Customer" and "New Item", the reference box D1 and
// its date D1Dt, the terms, the job and employee lists, the remarks, the
// conversion marks under "Converted To:", the item lines with their total,
// the print template list, "Print Settings" and the conversion buttons.
//
// A window of one family derives from it, makes its own controls, and calls
// finishWindow() at the end of its constructor (layout, look, lists, and the
// first document).
class PartyDocumentForm : public DocumentEntryForm {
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
        // A recognised party fills the employee list with its salesman.
        bool partyFillsEmployee = true;

        // The D1 box (a subject line, an order reference): its object name
        // and caption; none when the name is empty.
        QString d1Name;
        QString d1Caption;
        int d1MaxLength = 250;
        QString d1DateCaption;       // the free-text date box D1Dt ("Valid Till")
        bool job = false;            // "Job No & Description"
        bool employee = true;        // "Employee Reference"
        QList<Mark> marks;
        // The print template list "Print Template" (the window fills it
        // through the template reports when custom printing is on).
        bool templateListShown = true;
        QString settingsWindow;      // "Print Settings"; empty: no button
        QList<Button> conversionButtons;

        ItemLineConfig lines;
        ::DocumentTotals::Rule totals;
        // The print shows the total with its VAT under the user's basis, and
        // words that figure (a quotation, as the customer will pay it); the
        // window and the stored words say the total shown.
        bool printsVat = false;

        // The print after "Print": the saved document to the kind's template
        // or layout (the template list passed). None: "Print" saves only.
        std::function<void(LoginContext&, const PartyDocumentSnapshot&, const QComboBox* templates)> print;
    };

    PartyDocumentForm(LoginContext& ctx, Config config, QWidget* parent = nullptr);

    const Config& config() const { return m_config; }
    // The conversion button of that name (nullptr when the kind has none).
    QPushButton* conversionButton(const QString& name) const;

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

protected:
    // Lays the window out, gives it the common look and its lines their
    // least room, fills its lists and starts the first document.
    void finishWindow();
    virtual void buildLayout() = 0;
    // Fills the lists of bound rows (the base fills jobs and employees).
    virtual void fillLists();

    void clearDocument() override;
    // The VAT basis of the total the print shows with its VAT (printsVat).
    void takeVatBasis();
    void showDocument(const StoredDocument& doc) override;
    void DocumentTotals() override;
    void finishEntry() override;
    void printDocument() override;

    // The document's common fields as the window shows them.
    OrderDocument commonDocument() const;
    // The checks of the party, then of the job and the employee.
    OrderDocumentChecks::Input checkInput() const;

    // Tab runs through the serial number and the date, the family's fields,
    // the Cancel tick, "<<" and ">>", the command buttons in the order the
    // window shows them and last the print template list.
    QList<QWidget*> tabOrder() const override;
    // The boxes between the date and the Cancel tick, in the order of Tab.
    virtual QList<QWidget*> fieldTabOrder() const = 0;
    // The command buttons in the order the window shows them.
    virtual QList<QPushButton*> commandOrder() const = 0;

    // Pieces the families' layouts share.
    QVBoxLayout* rootWithHeading();  // the window's layout, its title on top
    QLayout* markColumn();        // "Cancel ", "Converted To:" and the marks
    QLayout* buttonRows(const QList<QPushButton*>& order); // two rows of commands

private:
    Config m_config;
    Amount m_total; // the figure TExc shows since the last run of the totals
};
