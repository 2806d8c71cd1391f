#include "common/documents/DefaultReportPeriod.h"

#include "common/session/LoginContext.h"

namespace DefaultReportPeriod {

namespace {
bool inYear(const QDate& fyStart, const QDate& fyEnd, const QDate& today) { return fyStart <= today && today <= fyEnd; }
} // namespace

QDate date(const QDate& fyStart, const QDate& fyEnd, const QDate& today)
{
    return inYear(fyStart, fyEnd, today) ? today : fyStart;
}

Period period(const QDate& fyStart, const QDate& fyEnd, const QDate& today)
{
    if (inYear(fyStart, fyEnd, today)) return {today, today};
    return {fyStart, fyEnd};
}

QDate date(const LoginContext& ctx) { return date(ctx.FYStart, ctx.FYEnd); }

Period period(const LoginContext& ctx) { return period(ctx.FYStart, ctx.FYEnd); }

} // namespace DefaultReportPeriod
