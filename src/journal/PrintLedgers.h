#pragma once

#include "report/ReportData.h"

#include <QTimer>
#include <QWidget>

class CodeLookupBox;
class LoginContext;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Prints the ledgers of many accounts at once: every account, those of a
// main account type or sub-type, or a range of codes, for the year or a
// period of it. When it opens it first rebuilds the running balances stored
// in the year's posting lines (the print shows them as stored), showing the
// wait labels meanwhile; only then can the user choose and print.
class PrintLedgers : public QWidget {
    Q_OBJECT
public:
    explicit PrintLedgers(LoginContext& ctx, QWidget* parent = nullptr);

    // The rebuild that Timer1 runs; shows the selection panel when done.
    void rebuildBalances();
    // True when the pick list of the two code boxes serves CodeFrom.
    bool ListForFrom() const;

    QLabel* WaitLbl;
    QLabel* WaitLbl2;
    QFrame* LFrame;
    QRadioButton* LedgerOpt[3]; // "All Accounts", "Main Account Type", "Range"
    QComboBox* MainList;
    QCheckBox* SubTypeOpt;
    QComboBox* SubList;
    CodeLookupBox* FromBox;
    CodeLookupBox* ToBox;
    QLineEdit* CodeFrom;
    QLineEdit* CodeTo;
    QLineEdit* AccFrom;
    QLineEdit* AccTo;
    QCheckBox* PeriodOpt;
    QDateEdit* LedgerDt[2];
    QCheckBox* NewPageOpt;
    QPushButton* PrintBttn;
    QTimer Timer1;

    // The rows of the last print, handed to the layout (emptied when its
    // preview closes).
    ReportData MultiLedgersQry;

private:
    void optionChosen();
    void mainTypeChanged();
    void onPrint();

    LoginContext& m_ctx;
};
