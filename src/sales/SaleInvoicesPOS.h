#pragma once

#include "common/session/WindowNames.h"
#include "data/RightIds.h"
#include "pageengine/ReportViewer.h"
#include "sales/InvoiceSnapshot.h"
#include "sales/POSInvoiceChecks.h"
#include "sales/SaleInvoiceForm.h"

// The till: counter sales are entered, opened, browsed and saved here. A
// point-of-sale sale is a sale invoice (type 32) of the point-of-sale kind
// (Text12 "0"): it is numbered over every sale invoice of the year, but the
// window lists, browses and opens sales of its own kind only. The walk-in
// customer is preset and comes back for any code that names no account;
// items come in by scanner or typed code (a line of quantity 1.00 at the
// selling price each time) or from the F4 list.
class QFrame;

class SaleInvoicesPOS : public SaleInvoiceForm {
    Q_OBJECT
public:
    static inline const QString Name = WindowNames::SaleInvoicesPOS;
    static constexpr int MenuRight = RightPOSInvoices;
    static constexpr int ViewRight = RightViewPOSInvoices;
    static DocumentKind documentKind();

    SaleInvoicesPOS(LoginContext& ctx, QWidget* parent = nullptr);

    SaleInvoice invoice() const override;
    // What the receipt takes from the window beside the saved sale: the
    // totals' figures and the tender the panel shows.
    InvoiceSnapshot::WindowValues printValues() const;

    // The form area: everything but the tender panel.
    QWidget* FormPic;
    // The payment box: the pay mode and the account the sale debits.
    QWidget* Picture1;
    CodeLookupBox* AccBox;
    QLineEdit* ACodeTxt;       // "Debit Account"
    QLineEdit* Acc;
    // The tender panel over the form: what the customer hands over
    // (Received) and the change (Balance).
    QFrame* BalPic;

    // What the cashier typed before and after the sale is saved.
    static inline const QString CardSales = QStringLiteral("Credit Card Sales");

    // Stands in for the receipt printer (tests): called with the printer set
    // up before the receipt prints.
    ReportViewer::PrinterChooser choosePrinter;

protected:
    void clearDocument() override;
    void showDocument(const StoredDocument& doc) override;
    void partyCleared() override;
    void saveRequest(int action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    std::optional<Refusal> checkDocument() override;
    // The card account the setting chose: its check says where to change it.
    bool checksAccountItself(const CodeLookupBox* box) const override;
    DocumentPosting postDocument() override;
    void printDocument() override;

private:
    static Setup setup();
    void buildLayout();
    void payModeChosen();
    void openTender();
    void closeTender();
    void placeTender();
    void runChecks();
    // The card-payment setting, when the sale is paid by card into the
    // account it chose (the debit box still holds its code).
    std::optional<POSInvoiceChecks::CardSetting> cardSetting() const;
};
