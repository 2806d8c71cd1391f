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

// Prints the bin cards of many items at once: every stock item, those of a
// category or sub-category, or a range of codes, for the year or a period
// of it. When it opens it first rebuilds the running quantities stored in
// the year's stock lines (the cards print them as stored), showing the wait
// labels meanwhile; only then can the user choose and print. A failed
// rebuild is shown and closes the window: its cards would print stale
// quantities.
class PrintBins : public QWidget {
    Q_OBJECT
public:
    explicit PrintBins(LoginContext& ctx, QWidget* parent = nullptr);

    // The rebuild that Timer1 runs; shows the options when done.
    void StockBalanceRebuild();
    // True when the pick list of the two code boxes serves CodeFrom.
    bool LookupForFrom() const;

    QLabel* WaitLbl;
    QLabel* WaitLbl2;
    QFrame* LFrame;
    QRadioButton* LedgerOpt[3]; // "All Inventory Items", "Inventory Category", "Range"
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

    // The cards of the last print, handed to the layout (emptied when its
    // preview closes).
    ReportData MultiBinQry;

private:
    void optionChosen();
    void categoryChanged();
    void onPrint();

    LoginContext& m_ctx;
};
