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
    // The stored form "yyyy-MM-dd" read digit by digit: lists of many
    // thousand lines read a date per line.
    if (s.size() >= 10 && s[4] == u'-' && s[7] == u'-') {
        int parts[3] = {0, 0, 0};
        const int from[3] = {0, 5, 8};
        const int to[3] = {4, 7, 10};
        bool digits = true;
        for (int p = 0; p < 3 && digits; ++p) {
            for (int i = from[p]; i < to[p]; ++i) {
                const char16_t c = s[i].unicode();
                if (c < u'0' || c > u'9') {
                    digits = false;
                    break;
                }
                parts[p] = parts[p] * 10 + (c - u'0');
            }
        }
        if (digits) return QDate(parts[0], parts[1], parts[2]);
    }
    return QDate::fromString(s.left(10), u"yyyy-MM-dd");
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
