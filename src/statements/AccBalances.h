#pragma once

#include "core/rows/ReportData.h"
#include "statements/TrialBalanceLayouts.h"
#include "statements/TrialBalancePrint.h"
#include "statements/TrialBalanceQuery.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class CodeLookupBox;
class LoginContext;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class ReportRowsModel;

// The trial balance of the current year over the level-3 accounts: all of
// them, one main type, one sub-type or a range of codes, in six columns
// (opening, the period's debits and credits, closing) or two (the net
// balance at the last day). Every Display, Print or Excel first posts the
// year's closing stock for the To date, then fills both forms one second
// later. A double-click opens the account's ledger.
class AccBalances : public QWidget {
    Q_OBJECT
public:
    explicit AccBalances(LoginContext& ctx, QWidget* parent = nullptr);

    // The one-second steps, callable by the timers and by tests.
    void ShowTrialBalance();      // Timer1: the view step
    void PrintTrialBalance();     // Timer2: print of all accounts or a main type
    void PrintTrialBalanceRange(); // Timer3: print of a range
    void ExportTrialBalance();    // after the view step of an Excel press

    // The account selection as the options and boxes now stand.
    AccountBalancesQuery::Selection selection() const;
    const TrialBalanceQuery::TrialBalance& result() const { return m_result; }
    bool ViewOnly = true;
    bool ExcelPending = false;
    // The rows of the print on show; emptied when its preview closes.
    ReportData PrintBalances;

    QLabel* TitleLbl;
    QRadioButton* AllOpt;
    QRadioButton* SelectOpt;
    QComboBox* Acc;
    QCheckBox* SubTypeOpt;
    QComboBox* SubList;
    QRadioButton* RangeOpt;
    CodeLookupBox* FromBox;
    CodeLookupBox* ToBox;
    QLineEdit* CodeFrom;
    QLineEdit* AccFrom;
    QLineEdit* CodeTo;
    QLineEdit* AccTo;
    QDateEdit* BalDt[2];
    QRadioButton* TrialOpt[2];    // "6 Column", "2 Column"
    QPushButton* ViewBttn;
    QPushButton* PrintBttn;
    QPushButton* ExcelBttn;
    QTableView* DetailGrid;
    QTableView* DetailGrid2;
    QGroupBox* LedgerTotals;
    QLabel* TtlLbl;
    QLineEdit* OpenBalance;
    QLineEdit* TotalDr;
    QLineEdit* TotalCr;
    QLineEdit* CloseBalance;
    QGroupBox* LedgerTotals2;
    QLineEdit* TDr;
    QLineEdit* TCr;
    QLineEdit* BalCode;
    QLineEdit* BalCode2;
    QLabel* WaitPic;
    QTimer Timer1;
    QTimer Timer2;
    QTimer Timer3;

protected:
    void showEvent(QShowEvent* event) override;
    QSize sizeHint() const override;

private:
    enum class Press { View, Print, Excel };
    void press(Press kind);
    bool checksPass(Press kind);
    void PostClosingStock();
    void idle();
    void choiceChanged();
    void mainTypePicked();
    void showForm();
    void openLedger(QTableView* grid, QLineEdit* code);
    TrialBalancePrint::Form form() const;
    TrialBalanceLayouts::Heading heading() const;
    // The columns of the form on show, as its grid shows them.
    const QList<ReportColumn>& shownColumns() const;
    // Shows a print of PrintBalances; a failure to build it is shown.
    void showPrint(const std::function<ReportData()>& build, bool range);

    LoginContext& m_ctx;
    ReportRowsModel* m_six;
    ReportRowsModel* m_two;
    TrialBalanceQuery::TrialBalance m_result;
    // The closing stock the last Display, Print or Excel posted: its view and
    // print steps show this pair, whatever another run posted meanwhile.
    std::optional<ClosingStockPosting::Pair> m_closing;
};
