#pragma once

#include "statements/IncomeStatementQuery.h"
#include "statements/StatementWindow.h"

// The income statement of the current year, to date, up to a date or for a
// period, shown in its print layout. View checks the period and brings the
// weighted unit costs up to its end (for a period also the costs at its
// start); 800 ms later the closing stock is posted (for a period its change
// over the period); 800 ms later the layout shows the statement.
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

private:
    void onView();
    void optionChosen();
};
