#pragma once

#include "common/reporting/ReportColumns.h"
#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"
#include "statements/AgingQuery.h"

#include <QStringList>

class LoginContext;

// The printed aging of receivables or payables: one landscape design in two
// bucket sets, AgingReport10 (0-10, 11-20, 21-30, above 30 days) and
// AgingReport30 (0-30, 31-60, 61-90, above 90 days). A line per open item
// of the window's result; the amount and balance summed by the layout, the
// bucket totals copied from the window's boxes.
namespace AgingReport {

enum class Buckets { Ten, Thirty };

// The wording of the aging windows (the layouts' saleOrPurchase).
inline constexpr int Payables = 2;
inline constexpr int Receivables = 4;

QString name(Buckets buckets);

// The columns of the aging, stated once for the window's grid and the
// print: the party's code (not printed), name, the invoice's number (the
// supplier's for payables), date, age in days and amount, the buckets of
// both sets and the balance. A print draws one set's buckets.
QList<ReportColumn> columns(OpenItemTable side);

ReportLayout layout(Buckets buckets, const QList<ReportColumn>& columns = AgingReport::columns(OpenItemTable::Receivable));

// Initialise: the company, the by-line, "Totals  " and the currency,
// landscape, and by saleOrPurchase the title (also the preview's), the
// number column (receivables DocNo, payables VendorInvNo) and the four
// bucket totals from the window's total texts, printed
// "#,##0.00; (#,##0.00)". Any other value keeps the design's captions.
void initialize(ReportLayout& layout, const LoginContext& ctx, int saleOrPurchase, const QStringList& bucketTotals);

// The rows the layout prints, from the window's lines (a bucket the line is
// not in holds an empty text).
ReportData data(const QList<AgingQuery::Line>& lines);

// The layout built and filled as the window prints it, with the columns of
// the window's grid (by default those of the wording's side).
ReportLayout prepared(const LoginContext& ctx, Buckets buckets, int saleOrPurchase, const QStringList& bucketTotals);
ReportLayout prepared(const LoginContext& ctx, Buckets buckets, int saleOrPurchase, const QStringList& bucketTotals,
                      const QList<ReportColumn>& columns);

} // namespace AgingReport
