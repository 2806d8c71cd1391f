#pragma once

#include "statements/IncomeStatementQuery.h"
#include "statements/StatementWindow.h"

// The income statement of the current year, to date, up to a date or for a
// period, shown in its print layout. View checks the period; 800 ms later
// the closing stock is valued at the unit costs as of its end (for a period
// its change over the period, the opening stock at the costs before its
// start) and posted; 800 ms later the layout shows the statement with the
// closing stock of this run, whatever another run posted meanwhile.
class IncomeStatement : public StatementWindow {
    Q_OBJECT
public:
    explicit IncomeStatement(LoginContext& ctx, QWidget* parent = nullptr);

    // The steps, callable by the timers and by tests.
    void PostIncomeStatementStock(); // Timer1
    void ShowIncomeStatement();      // Timer2

    IncomeStatementQuery::Choice choice() const;

    QRadioButton* Period[3]; // "To &date", "&Upto", "For Period &From"
    QDateEdit* DateUpto;
    QDateEdit* DateFrom;
    QDateEdit* DateTo;

    QString PLSPeriod;
    // The rows the layout on show reads; emptied when it closes.
    ReportData PLSRst;
    // The closing stock this run posted, which its statement shows.
    std::optional<ClosingStockPosting::Pair> ClosingStock;

private:
    void onView();
    void optionChosen();
};
