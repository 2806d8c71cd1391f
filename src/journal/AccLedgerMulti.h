#pragma once

#include "common/printing/LedgerPeriodLine.h"
#include "journal/MultiLedgerQuery.h"
#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

class LoginContext;

// The printed ledgers of many accounts: the company on every page; per
// account a grey heading with its code and name, the period line, the column
// headings and (for a period) the balance brought forward; a line per
// posting with the running balance stored in it; the account's totals and
// closing balance under its lines.
namespace AccLedgerMulti {

inline const QString Name = QStringLiteral("AccLedgerMulti");

// What the layout takes from the printed-ledgers window when it starts.
using Options = ManyLedgersOptions;

ReportLayout layout();
// Its captions and sections for a print (today: the date of the period line
// without a period).
void initialize(ReportLayout& layout, const LoginContext& ctx, const Options& options, const QDate& today);
// One parent row per account, its lines as child rows.
ReportData data(const QList<MultiLedgerQuery::Account>& accounts);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx, const Options& options, const QDate& today);

} // namespace AccLedgerMulti
