#pragma once

#include "statements/BalanceSheetQuery.h"
#include "statements/StatementWindow.h"

#include <QDate>

// The balance sheet of the current year, to date or on a date, shown in its
// print layout. View fixes the statement date; 800 ms later the closing
// stock is valued at the unit costs as of that date and posted for it, and
// the lines are built with that closing stock (and kept in TempBS); 1.5 s
// later the layout shows the lines of this run.
class BalanceSheet : public StatementWindow {
    Q_OBJECT
public:
    explicit BalanceSheet(LoginContext& ctx, QWidget* parent = nullptr);

    // The steps, callable by the timers and by tests.
    void BuildBalanceSheet(); // Timer1
    void ShowBalanceSheet();  // Timer2

    BalanceSheetQuery::Choice choice() const;
    const QList<BalanceSheetQuery::Line>& lines() const { return m_lines; }

    QRadioButton* Period[2]; // "&To date", "On &Date"
    QDateEdit* DateOn;

    QDate StatementDate;
    QString BalOnDate;
    // The rows the layout on show reads; emptied when it closes.
    ReportData BSRptRst;

private:
    void onView();
    void optionChosen();

    QList<BalanceSheetQuery::Line> m_lines;
};
