#pragma once

#include "common/session/WindowNames.h"
#include "data/Amount.h"
#include "data/RightIds.h"
#include "sales/InvoiceSnapshot.h"
#include "sales/SaleInvoiceConversion.h"
#include "sales/SaleInvoiceForm.h"

#include "pageengine/ReportViewer.h"

#include <optional>

// The sale invoice window: a sale invoice (document type 32) is entered,
// opened, changed, cancelled, deleted and saved here. It is the reference
// document window: the lifecycle is the DocumentEntryForm engine's and the
// fields, lookups, item lines and totals it shares with the till are
// SaleInvoiceForm's; this class adds the customer's balance and tax number,
// the invoice's checks, its posting, printing and conversions.
class SaleInvoicesSimple : public SaleInvoiceForm {
    Q_OBJECT
public:
    // The registry name of the window; the menu opens it after its menu
    // right, find windows and drill-downs after its view right.
    static inline const QString Name = WindowNames::SaleInvoicesSimple;
    static constexpr int MenuRight = RightSaleInvoices;
    static constexpr int ViewRight = RightViewSaleInvoices;
    // The document kind of the engine.
    static DocumentKind documentKind();

    SaleInvoicesSimple(LoginContext& ctx, QWidget* parent = nullptr);

    // Opens a stored sale invoice through the open-a-document protocol.
    static QWidget* open(LoginContext& ctx, qint64 tranNo);

    // The invoice as the window shows it.
    SaleInvoice invoice() const override;
    // What the print layouts take from the window beside the saved invoice.
    InvoiceSnapshot::WindowValues printValues() const;

    // Window state beside the engine's.
    Amount PartyCreditLimit;   // the recognised customer's credit limit
    Amount PartyBalanceValue;  // the customer's balance when chosen or opened
    qint64 JobRef = 0;         // job and employee as the last save found them
    qint64 EmployeeRef = 0;
    // Sets up the printer of the prints that go to it at once (the fixed
    // invoice template); empty: the print dialog. Tests put in a choice.
    ReportViewer::PrinterChooser choosePrinter;

    // Controls of the window's own.
    QLineEdit* PartyBal;
    QLabel* lblTRN;
    QLineEdit* ACodeTxt;
    QLabel* ConvLbl;
    QLabel* ConvLbl2;
    QComboBox* cmbPrint;
    // Buttons of the window's own.
    QPushButton* CA;
    QPushButton* SetBttn;
    QPushButton* ConvertBttn2;
    QPushButton* ConvertBttn3;
    // 1000 ms one-shot: the conversion a second after the save.
    QTimer ConvertTimerDC;
    QTimer ConvertTimerOGP;

protected:
    void clearDocument() override;
    void prepareDocument(const StoredDocument& doc) override;
    void showDocument(const StoredDocument& doc) override;
    std::optional<Refusal> checkDocument() override;
    bool confirmDocument() override;
    DocumentPosting postDocument() override;
    void printDocument() override;
    void printVoucher() override;
    bool writtenElsewhere(const StoredDocument& doc) const override;
    QList<QWidget*> tabOrder() const override;

private:
    static Setup setup();
    void buildLayout();
    void partyRecognised(const QSqlRecord& row) override;
    void partyCleared() override;
    void refreshBalance();
    DocumentConversion::Plan conversionPlan(SaleInvoiceConversion::Route route);

    // The commands as their two rows show them.
    QList<QPushButton*> m_commandRows;
    bool m_loading = false;
    QString m_preparedBalanceText;
    std::optional<Amount> m_preparedBalance;
};
