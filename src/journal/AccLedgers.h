#pragma once

#include "common/printing/ExcelExport.h"
#include "common/session/WindowRegistry.h"
#include "journal/AccLedger.h"
#include "journal/LedgerModel.h"

#include <QWidget>

class CodeLookupBox;
class LoginContext;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

// The ledger of one account in the current financial year: every line of
// the year, or the lines of a period after the balance brought forward, each
// with the running balance and its side, and the totals under them. The
// ledger prints, goes to a spreadsheet, and opens the document behind a
// line on a double-click. It only reads.
//
// The same window serves the all-accounts summary ("Account Ledgers  All"):
// its Display lists every account's total debits, credits and balance over
// every document in the database (or of a period) and puts the statement on
// the clipboard; Print and Excel print and export the chosen account's
// ledger as the one-account window does; the totals frame stays empty and a
// double-click opens nothing.
//
// Asked for an account (a balance window's double-click, by its code), the
// window shows that account's whole year (the summary: runs its Display).
class AccLedgers : public QWidget, public RequestedWindow {
    Q_OBJECT
public:
    enum class Kind { OneAccount, AllAccounts };

    explicit AccLedgers(LoginContext& ctx, QWidget* parent = nullptr, Kind kind = Kind::OneAccount);

    // Reads the ledger of the account in ACodeTxt for the year or the
    // period ticked, and shows it.
    void LoadLedger();
    // The summary's Display.
    void ShowAllAccountTotals();
    void showRequest(const WindowRequest& request, bool opening) override;
    // The ledger shown (one account) or last printed or exported (summary).
    const Ledger& ledger() const { return m_kind == Kind::OneAccount ? m_model->ledger() : m_chosen; }
    Kind kind() const { return m_kind; }
    // What the print and the spreadsheet take from the window.
    AccLedger::Snapshot snapshot() const;
    // The spreadsheet copy of the ledger on screen.
    ExcelExport::Sheet sheet(const QDate& today) const;

    QLabel* Label1;               // "Account Ledgers"
    CodeLookupBox* AccountBox;
    QLineEdit* ACodeTxt;
    QLineEdit* Acc;
    QCheckBox* DateOpt;           // "Period From"
    QDateEdit* LedgerDt[2];
    QPushButton* ViewBttn;        // "Display"
    QPushButton* PrintBttn;
    QPushButton* ExcelBttn;
    QPushButton* MultiBttn;       // "Print Multiple Ledgers"
    QLabel* OBLbl1;
    QLabel* OBLbl2;
    QLabel* OBLbl3;
    QTableView* LedgerGrid;
    QLineEdit* LTranNo;           // hidden: the current row's document
    QLineEdit* LTranType;
    QGroupBox* LedgerTotals;
    QLabel* TtlLbl;
    QLineEdit* TotalDr;
    QLineEdit* TotalCr;
    QLineEdit* Balance;
    QLineEdit* Status;
    QLabel* RefLbl;               // the current row's long reference
    QLabel* WaitPic;

protected:
    void showEvent(QShowEvent* event) override;
    QSize sizeHint() const override;

private:
    bool accountChosen(const QString& refusal);
    // The period, when ticked, runs forwards (else refused, and false).
    bool periodAccepted();
    void onDisplay();
    void onPrint();
    void onExcel();
    void currentRowChanged();
    void openDocument();

    // Reads the chosen account's ledger for the summary's print and export.
    bool readChosen();

    LoginContext& m_ctx;
    Kind m_kind;
    LedgerModel* m_model;
    QStandardItemModel* m_totals = nullptr;
    Ledger m_chosen;
};
