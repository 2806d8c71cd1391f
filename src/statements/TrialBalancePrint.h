#pragma once

#include "common/printing/ExcelExport.h"
#include "common/reporting/ReportColumns.h"
#include "core/rows/ReportData.h"
#include "statements/TrialBalanceQuery.h"

// What the trial balance prints and exports.
//
// The grouped print (all accounts, a main type or a sub-type) is three
// levels: account types with their balance to the last day, their sub-types
// with theirs, and the accounts of each sub-type in the six- or two-column
// form. The range print is one flat row per account of the code range.
// Account rows follow the window's rules, so a print adds up to the
// window's totals; they are ordered by code.
namespace TrialBalancePrint {

enum class Form { Six, Two };

// The columns of a form, stated once: the window's grid, the lines of the
// prints and the spreadsheet are made from them. Their print places are
// those of the grouped print; the range prints move a few of them.
QList<ReportColumn> columns(Form form);

// The rows of the form on show, in the window's order, as its grid, the
// range print and the sheet read them: a six-column row carries its signed
// opening and closing differences (ODiff, CDiff) beside the shown balances;
// a two-column row leaves the side without an amount empty (Debits,
// Credits) and carries it as 0 for the sums (Debits2, Credits2).
ReportData rows(const TrialBalanceQuery::TrialBalance& shown, Form form);

// Types and sub-types, each with TDebits, TCredits (the lines up to the last
// day), TDiff, TBalance and TStatus; every type and sub-type that has an
// account is listed, moved or not. For a main type only that type; for a
// sub-type one row of its type carrying the sub-type's sums alone, and that
// sub-type. The selection must not be a range. `closing` as for
// AccountBalancesQuery::read. Throws DbError.
ReportData grouped(const QSqlDatabase& db, int fyid, const QDate& from, const QDate& to,
                   const AccountBalancesQuery::Selection& selection, Form form,
                   const std::optional<ClosingStockPosting::Pair>& closing = std::nullopt);

// The accounts with codes from `fromCode` to `toCode`. Throws DbError.
ReportData range(const QSqlDatabase& db, int fyid, const QDate& from, const QDate& to, qint64 fromCode, qint64 toCode,
                 Form form, const std::optional<ClosingStockPosting::Pair>& closing = std::nullopt);

// The window's total boxes as they stand.
struct ShownTotals {
    QString OpenBalance;
    QString TotalDr;
    QString TotalCr;
    QString CloseBalance;
    QString TDr;
    QString TCr;
};

// The spreadsheet copy of the form on show: its rows in the window's order
// under the given columns (the form's), the period ("From … To …" for six
// columns, "As On …" for two) and the totals as the boxes show them.
ExcelExport::Sheet sheet(const TrialBalanceQuery::TrialBalance& shown, Form form, const QDate& from, const QDate& to,
                         const ShownTotals& totals, const QList<ReportColumn>& columns);
ExcelExport::Sheet sheet(const TrialBalanceQuery::TrialBalance& shown, Form form, const QDate& from, const QDate& to,
                         const ShownTotals& totals);

} // namespace TrialBalancePrint
