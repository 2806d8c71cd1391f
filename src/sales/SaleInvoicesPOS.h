#pragma once

#include "common/documents/DocumentEntryForm.h"
#include "common/documents/DocumentTotals.h"
#include "common/session/WindowNames.h"
#include "data/RightIds.h"

class AmountEntryBox;
class CodeLookupBox;
class ItemLineGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QSqlRecord;
struct SaleInvoice;

// The till: counter sales are entered, opened, browsed and saved here. A
// point-of-sale sale is a sale invoice (type 32) of the point-of-sale kind
// (Text12 "0"): it is numbered over every sale invoice of the year, but the
// window lists, browses and opens sales of its own kind only. The walk-in
// customer is preset and comes back for any code that names no account;
// items come in by scanner or typed code (a line of quantity 1.00 at the
// selling price each time) or from the F4 list.
class SaleInvoicesPOS : public DocumentEntryForm {
    Q_OBJECT
public:
    static inline const QString Name = WindowNames::SaleInvoicesPOS;
    static constexpr int MenuRight = RightPOSInvoices;
    static constexpr int ViewRight = RightViewPOSInvoices;
    static inline const QString FindWindow = QStringLiteral("FindSalesPOS");
    static DocumentKind documentKind();

    SaleInvoicesPOS(LoginContext& ctx, QWidget* parent = nullptr);

    // The sale as the window shows it.
    SaleInvoice invoice() const;

    // The form area: everything but the tender panel.
    QWidget* FormPic;
    // Header controls.
    CodeLookupBox* PartyBox;
    QLineEdit* PartyCodeTxt;   // "Customer"
    QLineEdit* PartyNameTxt;
    QLineEdit* PartyAddress;   // hidden
    QLineEdit* PartyTel;       // hidden
    QLineEdit* Terms;          // hidden
    CodeLookupBox* IncomeBox;
    QLineEdit* IncomeCode;     // hidden
    QLineEdit* IncomeAcc;      // hidden
    QComboBox* EmpList;
    QComboBox* LocationList;
    QComboBox* JobList;        // hidden
    QPlainTextEdit* Desc;      // "Remarks"
    QWidget* Picture1;         // the payment box
    QComboBox* PayMode;
    CodeLookupBox* AccBox;
    QLineEdit* ACodeTxt;       // "Debit Account"
    QLineEdit* Acc;
    QComboBox* InvTypeList;    // hidden
    QLineEdit* D1;             // hidden
    QLineEdit* D1Dt;
    QLineEdit* D2;
    QLineEdit* D2Dt;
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
    QLabel* AmtWords;
    QPushButton* CI;           // "New Item"

protected:
    void clearDocument() override;
    void showDocument(const StoredDocument& doc) override;
    void DocumentTotals() override;
    void finishEntry() override;
    std::optional<Refusal> checkDocument() override;
    DocumentPosting postDocument() override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void fillLists();
    void partyRecognised(const QSqlRecord& row);
    void partyCleared();

    ::DocumentTotals::Rule m_totals;
    bool m_inTotals = false;
    bool m_sized = false;
};
