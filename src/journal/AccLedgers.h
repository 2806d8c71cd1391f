#pragma once

#include "common/printing/ExcelExport.h"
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
class QTableView;

// The ledger of one account in the current financial year: every line of
// the year, or the lines of a period after the balance brought forward, each
// with the running balance and its side, and the totals under them. The
// ledger prints, goes to a spreadsheet, and opens the document behind a
// line on a double-click. It only reads.
class AccLedgers : public QWidget {
    Q_OBJECT
public:
    explicit AccLedgers(LoginContext& ctx, QWidget* parent = nullptr);

    // Reads the ledger of the account in ACodeTxt for the year or the
    // period ticked, and shows it.
    void LoadLedger();
    const Ledger& ledger() const { return m_model->ledger(); }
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
    void onDisplay();
    void onPrint();
    void onExcel();
    void currentRowChanged();
    void openDocument();

    LoginContext& m_ctx;
    LedgerModel* m_model;
};
