#pragma once

#include "cashbank/CashBankKind.h"
#include "cashbank/CashBankVoucher.h"
#include "cashbank/OpenItems.h"
#include "common/documents/DocumentEntryForm.h"
#include "data/Columns.h"

class AllocationGrid;
class AmountEntryBox;
class CodeLookupBox;
class PettyLineGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSqlRecord;
class QStackedLayout;

// The cash and bank voucher window: bank and cash receipts, bank and cash
// payments, one window configured by its CashBankKind. A voucher is entered
// in one of two modes: money from (or to) one party, set against the
// party's open invoices (or bills), or petty lines on any accounts of the
// chart. The lifecycle is the DocumentEntryForm engine's; this class adds
// the two modes, the party and cash/bank account lookups with their
// balances, the job and employee references, the cheque boxes of the bank
// windows and the petty lines with their total.
class CashBankVoucherForm : public DocumentEntryForm {
    Q_OBJECT
public:
    CashBankVoucherForm(LoginContext& ctx, CashBankKind kind, QWidget* parent = nullptr);

    const CashBankKind& cashBankKind() const { return m_kind; }
    // True while the petty mode is selected.
    bool pettyMode() const;

    // Recomputes the allocation totals and the amount in words (the
    // pending-invoice picker calls it after filling a row).
    Q_INVOKABLE void TotalValue2();
    // Recomputes the petty total and the amount in words.
    void PettyTotal();
    // The balances beside the two account boxes: "0.00" while the name box
    // is empty, else the account's balance in the year.
    void ShowCashBankBalance();
    void ShowPartyBalance();
    // Fills the current allocation row with an open item chosen in the
    // pending-item picker and recomputes the totals.
    void takePendingItem(const OpenItem& item);
    // The open items of the party last recognised in the party box.
    const QList<OpenItem>& partyInvoices() const;
    // A party's open items as they stand for the voucher on screen: a stored
    // voucher's own settlements left out, so that what it paid stays open
    // to it. Throws DbError.
    QList<OpenItem> openItemsFor(qint64 party) const;
    // The voucher on screen as a plain value, as it is saved (the totals as
    // computed for their boxes).
    CashBankVoucher voucher() const;

    // Header controls.
    QLabel* Label2;              // the heading
    QComboBox* JobList;
    QComboBox* EmpList;
    QWidget* Picture1;
    QRadioButton* RecOpt[2];     // the party mode, the petty mode
    QLineEdit* Desc;
    QLabel* AmtWords;
    QPushButton* CA;             // "New Account"
    // The cash or bank account and the cheque (bank windows only; null in
    // the cash windows).
    QGroupBox* Frame1;
    CodeLookupBox* BankBox;
    QLineEdit* BankCode;
    QLineEdit* BankAcc;
    QLineEdit* CBBalance;
    QLabel* BalLbl1;
    QLineEdit* ChqNo = nullptr;
    QLineEdit* ChqDt = nullptr;
    QLineEdit* ChqBank = nullptr;
    // The party mode.
    QWidget* PartyFrame;
    CodeLookupBox* PartyBox;
    QLineEdit* PartyCode;
    QLineEdit* PartyAcc;
    QLineEdit* PartyBal;
    QLabel* BalLbl0;
    QLabel* TrLbl2;              // the caption over the allocation grid
    QLabel* F4Lbl;               // shown while the allocation grid has the focus
    AllocationGrid* AgingGrid;
    QWidget* Frame2;             // the allocation totals under the grid
    AmountEntryBox* AdvTxt;      // typed: the advance beyond the invoices
    QLineEdit* AdvTtl;
    QLineEdit* Amt;
    QLineEdit* WHTax;
    QLineEdit* AdvAdj;
    QLineEdit* Disc;
    QLineEdit* Amt2Party;
    // The petty mode.
    QWidget* PettyFrame;
    PettyLineGrid* Grid;
    QGroupBox* TFrame;
    QLineEdit* TAmt;

protected:
    void clearDocument() override;
    void showDocument(const StoredDocument& doc) override;
    void finishEntry() override;
    std::optional<Refusal> checkDocument() override;
    DocumentPosting postDocument() override;
    // The receipt (payment) note, then the voucher, of the document saved.
    void printDocument() override;
    void printVoucher() override;
    // Tall enough for a good part of the grids on a 1024 x 768 screen.
    QSize sizeHint() const override;

private:
    // A code box and its name box (<prefix>Code, <prefix>Acc) in a frame of
    // the window, the box of the voucher kept in the column, listing
    // accounts of one type, with its floating list.
    CodeLookupBox* accountBox(LoginContext& ctx, const QString& prefix, Columns::Name column, int accountType, QWidget* frame);
    void buildLayout();
    void fillLists();
    void selectMode(int mode);
    void partyRecognised(const QSqlRecord& row);
    // The open items of the party last recognised, read again into the
    // allocation model.
    void readPartyInvoices();
    void partyCleared();
    void showPendingItems();
    // The open items a number typed into the row names, listed to pick the
    // one the row settles (none taken until then); not while a save
    // finishes the typing (it refuses the row instead).
    void offerItemsOfNumber(int row);
    // Both totals, the words following the mode shown.
    void recomputeTotals();

    CashBankKind m_kind;
    QStackedLayout* m_modes = nullptr;
    bool m_inTotals = false;
    bool m_finishing = false;
    // The party whose open items the allocation model holds; 0 for none.
    qint64 m_invoicesParty = 0;
    // The figures of the last run of the two totals, as their boxes show
    // them: what the checks and the posting read.
    CashBankTotals m_totals;
    std::optional<Amount> m_pettyTotal = Amount();
};
