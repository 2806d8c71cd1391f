#pragma once

#include "pageengine/ReportLayout.h"
#include "statements/TrialBalancePrint.h"

#include <QDate>

class LoginContext;

// The four printed trial balances: grouped by type and sub-type in six
// columns (AccBalRpt) or two (AccBalRpt2), and a range of codes in six
// columns (AccBalRptRange) or two (AccBalRptRange2). Each reads the rows of
// TrialBalancePrint and prints the columns of its form (the form's list by
// default) under their headings.
namespace TrialBalanceLayouts {

using Form = TrialBalancePrint::Form;

ReportLayout AccBalRpt(const QList<ReportColumn>& columns = TrialBalancePrint::columns(Form::Six));
ReportLayout AccBalRpt2(const QList<ReportColumn>& columns = TrialBalancePrint::columns(Form::Two));
ReportLayout AccBalRptRange(const QList<ReportColumn>& columns = TrialBalancePrint::columns(Form::Six));
ReportLayout AccBalRptRange2(const QList<ReportColumn>& columns = TrialBalancePrint::columns(Form::Two));

// What a layout takes from the trial balance window when it starts.
struct Heading {
    bool allAccounts = true; // "All Accounts" chosen: the title stays "Trial Balance"
    QDate from;
    QDate to;
    QString OpenBalance; // the total boxes' texts, for the six-column footers
    QString CloseBalance;
};

// The company, the title, the period line "From  … To  …", "Totals  " and
// the currency, the opening and closing totals, and "Printed By: ".
void initialize(ReportLayout& layout, const LoginContext& ctx, const Heading& heading);

// The layout of the choice (a range of codes or all grouped, six columns or
// two) built and filled as the window prints it, with the columns of the
// form the window shows.
ReportLayout prepared(const LoginContext& ctx, bool range, bool six, const Heading& heading, const QList<ReportColumn>& columns);
inline ReportLayout prepared(const LoginContext& ctx, bool range, bool six, const Heading& heading)
{
    return prepared(ctx, range, six, heading, TrialBalancePrint::columns(six ? Form::Six : Form::Two));
}

} // namespace TrialBalanceLayouts
