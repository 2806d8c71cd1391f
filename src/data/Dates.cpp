#include "data/Dates.h"

#include <QLocale>

namespace Dates {

namespace {
const QLocale& english()
{
    static const QLocale l(QLocale::English, QLocale::UnitedStates);
    return l;
}
} // namespace

QString toSql(const QDate& d) { return d.isValid() ? d.toString(u"yyyy-MM-dd") : QString(); }

QString timestampToSql(const QDateTime& t)
{
    return t.isValid() ? t.toString(u"yyyy-MM-ddTHH:mm:ss") : QString();
}

QString nowSql() { return timestampToSql(QDateTime::currentDateTime()); }

QDate fromSql(const QVariant& v)
{
    if (v.isNull()) return {};
    const QString s = v.toString().trimmed();
    if (s.isEmpty()) return {};
    QDate d = QDate::fromString(s.left(10), u"yyyy-MM-dd");
    return d;
}

QDateTime timestampFromSql(const QVariant& v)
{
    if (v.isNull()) return {};
    const QString s = v.toString().trimmed();
    QDateTime t = QDateTime::fromString(s, u"yyyy-MM-ddTHH:mm:ss");
    if (!t.isValid()) t = QDateTime(fromSql(v), QTime(0, 0));
    return t;
}

QVariant toVariant(const QDate& d) { return d.isValid() ? QVariant(toSql(d)) : QVariant(QMetaType(QMetaType::QString)); }

QString format(const QDate& d, const QString& pattern) { return d.isValid() ? english().toString(d, pattern) : QString(); }

QString documentFormat(const QDate& d) { return format(d, QStringLiteral("dd-MM-yyyy")); }
QString headingFormat(const QDate& d) { return format(d, QStringLiteral("MMMM dd, yyyy")); }
QString shortMonthFormat(const QDate& d) { return format(d, QStringLiteral("MMM d, yyyy")); }
QString monthName(int month) { return english().monthName(month, QLocale::LongFormat); }

} // namespace Dates
