#pragma once

#include <QDate>

class LoginContext;

// The date or period a find or report window starts with: today while
// today lies within the current financial year (both ends included);
// otherwise the year's first day for a date, and the whole year for a
// period.
namespace DefaultReportPeriod {

struct Period {
    QDate from;
    QDate to;
};

QDate date(const QDate& fyStart, const QDate& fyEnd, const QDate& today = QDate::currentDate());
Period period(const QDate& fyStart, const QDate& fyEnd, const QDate& today = QDate::currentDate());

// The same for the logged-in year.
QDate date(const LoginContext& ctx);
Period period(const LoginContext& ctx);

} // namespace DefaultReportPeriod
