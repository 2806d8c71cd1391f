#pragma once

#include "common/printing/LedgerPeriodLine.h"
#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"
#include "stock/MultiBinQuery.h"

class LoginContext;

// The printed bin cards of many items: per item a header with the item,
// the period, the column captions and (with a period) the quantity brought
// forward; its lines with their stored running quantities; a footer with
// the sums of in and out and the closing quantity, optionally followed by a
// new page.
namespace StockBinRptMulti {

inline const QString Name = QStringLiteral("StockBinRptMulti");

using Options = ManyLedgersOptions;

ReportLayout layout();
// The captions and the page break for the window's options (today: the
// date of the period line without a period).
void initialize(ReportLayout& layout, const LoginContext& ctx, const Options& options, const QDate& today);
// One parent row per card with its lines as children.
ReportData data(const QList<MultiBinQuery::Card>& cards);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx, const Options& options, const QDate& today);

} // namespace StockBinRptMulti
