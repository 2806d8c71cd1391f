#pragma once

#include "common/documents/DocumentEntryForm.h"
#include "common/documents/DocumentTotals.h"
#include "common/session/WindowNames.h"
#include "data/Amount.h"
#include "data/RightIds.h"
#include "sales/SaleInvoiceConversion.h"

#include <optional>
#include "report/ReportViewer.h"

class AmountEntryBox;
class CodeLookupBox;
class ItemLineGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QSqlRecord;
struct SaleInvoice;

// The sale invoice window: a sale invoice (document type 32) is entered,
// opened, changed, cancelled, deleted and saved here. It is the reference
// document window: the lifecycle is the DocumentEntryForm engine's; this
// class adds the invoice's header fields, the customer and income-account
// lookups, the item lines, the totals, the invoice's checks and its posting.
class SaleInvoicesSimple : public DocumentEntryForm {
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
    SaleInvoice invoice() const;

    // Window state beside the engine's.
    Amount PartyCreditLimit;   // the recognised customer's credit limit
    Amount PartyBalanceValue;  // the customer's balance when chosen or opened
    qint64 JobRef = 0;         // job and employee as the last save found them
    qint64 EmployeeRef = 0;
    // Sets up the printer of the prints that go to it at once (the fixed
    // invoice template); empty: the print dialog. Tests put in a choice.
    ReportViewer::PrinterChooser choosePrinter;

    // Header controls.
    QLineEdit* D1;
    QLineEdit* D1Dt;
    QLineEdit* D2;
    QLineEdit* D2Dt;
    QLineEdit* Terms;
    QComboBox* InvTypeList;
    CodeLookupBox* IncomeBox;
    QLineEdit* IncomeCode;
    QLineEdit* IncomeAcc;
    CodeLookupBox* PartyBox;
    QLineEdit* PartyCodeTxt;
    QLineEdit* PartyNameTxt;
    QPlainTextEdit* PartyAddress;
    QLineEdit* PartyTel;
    QLineEdit* PartyBal;
    QLabel* lblTRN;
    QLineEdit* ACodeTxt;
    QComboBox* PayMode;
    QComboBox* LocationList;
    QComboBox* EmpList;
    QComboBox* JobList;
    QPlainTextEdit* Desc;
    QLabel* ConvLbl;
    QLabel* ConvLbl2;
    QLabel* AmtWords;
    QComboBox* cmbPrint;
    ItemLineGrid* Grid;
    // Totals.
    QGroupBox* Frame1;
    QLineEdit* Qtotal;
    QLineEdit* GrTot;
    QLineEdit* Disc;
    QLineEdit* TExc;
    QGroupBox* TtlFrame;
    QLineEdit* GTotal;
    AmountEntryBox* Discount;
    AmountEntryBox* Carriage;
    QLineEdit* NetTotal;
    AmountEntryBox* Received;
    QLineEdit* Balance;
    // Buttons of the window's own.
    QPushButton* CA;
    QPushButton* CI;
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
    void DocumentTotals() override;
    void finishEntry() override;
    std::optional<Refusal> checkDocument() override;
    bool confirmDocument() override;
    DocumentPosting postDocument() override;
    void printDocument() override;
    void printVoucher() override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void fillLists();
    void partyRecognised(const QSqlRecord& row);
    void partyCleared();
    void refreshBalance();
    DocumentConversion::Plan conversionPlan(SaleInvoiceConversion::Route route);

    ::DocumentTotals::Rule m_totals;
    bool m_inTotals = false;
    bool m_loading = false;
    QString m_preparedBalanceText;
    std::optional<Amount> m_preparedBalance;
};
