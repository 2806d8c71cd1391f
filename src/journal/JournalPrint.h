// The layout "GJ": the printed journal, landscape.
#pragma once

#include "journal/JournalQuery.h"
#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

class LoginContext;

// The printed journal (landscape): the company, the period and the title at
// the top; the column headings on every page; a line per journal row; the
// sums of debits and credits at the end. Cancelled documents print like any
// other.
namespace JournalPrint {

inline const QString Name = QStringLiteral("GJ");

ReportLayout layout();
void initialize(ReportLayout& layout, const LoginContext& ctx, const QDate& from, const QDate& to);
ReportData data(const JournalQuery::Journal& journal);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx, const QDate& from, const QDate& to);

} // namespace JournalPrint
