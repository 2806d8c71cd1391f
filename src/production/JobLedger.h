#pragma once

#include "production/JobLedgerQuery.h"
#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

class LoginContext;

// The printed job ledger: the company and "Job Ledger -- " with the job at
// the top, the column headings on a grey band on every page, a line per
// posting with the running profit or loss, the page line, and the totals
// with the final balance at the end.
namespace JobLedgerLayout {

inline const QString Name = QStringLiteral("JobLedger");

ReportLayout layout();
// The job as the window's list shows it and the final balance as its box
// shows it.
void initialize(ReportLayout& layout, const LoginContext& ctx, const QString& job, const QString& balance);
// The ledger's rows as the layout reads them.
ReportData data(const JobLedger& ledger);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx, const QString& job, const QString& balance);

} // namespace JobLedgerLayout
