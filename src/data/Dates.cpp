/*
 * Turns dates into the ISO text the database stores and back, formats them with English names, and
 * reads dates typed by hand. Typed text goes first through partsTyped, which only splits it by its
 * shape; TypedDate::read then fills in missing parts, completes the year and checks month, year,
 * day and range in that order. Its result holds either a valid date or a refusal text, not both.
 * Failure is told by an invalid date or by text, not by an exception.
 */
#include "data/Dates.h"

#include <QLocale>
#include <QRegularExpression>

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
    // Fractions of a second and the time zone are not written, so a stored timestamp reads back as
    // local time.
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
        // from and to bound the year, month and day within the text, the end not included: places
        // 0 to 3, 5 to 6 and 8 to 9.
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
        // Text after the tenth character is ignored, so "2026-12-13T18:30:05" gives 13 December
        // 2026. Digits that name no real day, such as 2026-02-30, give an invalid QDate here
        // without reaching the fallback below.
        if (digits) return QDate(parts[0], parts[1], parts[2]);
    }
    return QDate::fromString(s.left(10), u"yyyy-MM-dd");
}

QDateTime timestampFromSql(const QVariant& v)
{
    if (v.isNull()) return {};
    const QString s = v.toString().trimmed();
    QDateTime t = QDateTime::fromString(s, u"yyyy-MM-ddTHH:mm:ss");
    // Text that is not a full timestamp keeps its date and gets midnight; if the date cannot be
    // read either, the result is invalid.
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

namespace {

QStringList partsOf(const QString& typed)
{
    // The hyphen stands last in the brackets so that it is a plain character, not a range. Empty
    // pieces are kept: "15/" splits into "15" and "", which partsTyped then refuses.
    static const QRegularExpression separators(QStringLiteral("[/.-]"));
    return typed.split(separators);
}

// A two-digit year is of this century, unless only the last century lies
// within the years allowed.
int fullYear(int twoDigits, const QDate& first, const QDate& last)
{
    // With the years 1752 to 9999 allowed, 26 becomes 2026. With only 1990 to 1999 allowed, 95
    // becomes 1995. When neither century fits, the year in the 2000s is returned and the range
    // check in read refuses it.
    const auto allowed = [&](int year) { return year >= first.year() && year <= last.year(); };
    if (!allowed(2000 + twoDigits) && allowed(1900 + twoDigits)) return 1900 + twoDigits;
    return 2000 + twoDigits;
}

// The day, month and year as typed (a part not typed is empty); whole is
// false for text that is no date in any form a date box takes.
struct TypedParts {
    QString day;
    QString month;
    QString year;
    bool whole = true;
};

TypedParts partsTyped(const QString& t)
{
    TypedParts p;
    if (t.contains(QRegularExpression(QStringLiteral("[/.-]")))) {
        const QStringList parts = partsOf(t);
        p.whole = parts.size() <= 3;
        for (const QString& part : parts) p.whole = p.whole && TypedDate::digitsOnly(part) && part.size() <= 4;
        if (p.whole) {
            p.day = parts.at(0);
            p.month = parts.value(1);
            p.year = parts.value(2);
            p.whole = p.day.size() <= 2 && p.month.size() <= 2 && (parts.size() < 3 || p.year.size() == 2 || p.year.size() == 4);
        }
    } else if (TypedDate::digitsOnly(t)) {
        switch (t.size()) {
        case 1:
        case 2: p.day = t; break;
        case 4:
        case 6:
        case 8:
            // "311226" gives 31, 12 and 26; "1503" gives 15 and 03, and mid(4) leaves the year
            // empty, to be taken from the date shown.
            p.day = t.left(2);
            p.month = t.mid(2, 2);
            p.year = t.mid(4);
            break;
        default: p.whole = false;
        }
    } else {
        p.whole = false;
    }
    return p;
}

} // namespace

const QDate TypedDate::Earliest(1752, 9, 14);
const QDate TypedDate::Latest(9999, 12, 31);

TypedDate TypedDate::read(const QString& typed, const QDate& shown, const QDate& first, const QDate& last, const QString& format)
{
    const QString t = typed.trimmed();
    const TypedParts parts = partsTyped(t);
    const QString& day = parts.day;
    const QString& month = parts.month;
    const QString& year = parts.year;
    const bool whole = parts.whole;
    if (!whole) return {{}, notADate(t)};

    // What is not typed comes from the date shown; where none is, today's.
    const QDate base = shown.isValid() ? shown : QDate::currentDate();
    // The day is always typed, so only month and year can come from base: "15" typed while 10
    // March 2026 is shown gives 15 March 2026.
    const int d = day.toInt();
    const int m = month.isEmpty() ? base.month() : month.toInt();
    int y = base.year();
    if (year.size() == 2) y = fullYear(year.toInt(), first, last);
    else if (year.size() == 4) y = year.toInt();
    const QLocale locale = QLocale::c();
    const QString from = locale.toString(first, format);
    const QString to = locale.toString(last, format);
    // Month and year are checked before the day because daysInMonth is 0 for an invalid QDate,
    // which would blame a good day. "31/4/2026" passes both and is then refused, as April has 30
    // days.
    if (m < 1 || m > 12) return {{}, noMonth(m)};
    if (y < 1) return {{}, outside(from, to)};
    if (d < 1 || d > QDate(y, m, 1).daysInMonth()) return {{}, noDay(d, m, y)};
    const QDate date(y, m, d);
    if (date < first || date > last) return {{}, outside(from, to)};
    return {date, {}};
}

bool TypedDate::complete(const QString& typed)
{
    const QString t = typed.trimmed();
    // Only the shape is judged: "99/99/2026" counts as complete, and read then refuses it.
    // "311226" does not, since two more digits could still follow.
    if (digitsOnly(t)) return t.size() == 8;
    const QStringList parts = partsOf(t);
    return parts.size() == 3 && digitsOnly(parts.at(0)) && digitsOnly(parts.at(1)) && digitsOnly(parts.at(2))
           && parts.at(2).size() == 4;
}

bool TypedDate::typable(QChar c) { return (c >= u'0' && c <= u'9') || separator(c); }

QString TypedDate::notADate(const QString& typed)
{
    if (typed.trimmed().isEmpty()) return QStringLiteral("Type a date here, such as 31/12/2026.");
    return QStringLiteral("\"%1\" is not a date: type the day, month and year, such as 31/12/2026, 31-12-26 or 31122026.")
        .arg(typed.trimmed());
}

QString TypedDate::noMonth(int month) { return QStringLiteral("There is no month %1: the months are 1 to 12.").arg(month); }

QString TypedDate::noDay(int day, int month, int year)
{
    if (day < 1) return QStringLiteral("There is no day %1 in a month.").arg(day);
    const QString name = QLocale::c().monthName(month);
    // Needs a month from 1 to 12. Each arg call fills the lowest marker left, wherever it stands:
    // 30, 2 and 2026 give "There is no 30 February 2026: February 2026 has 28 days."
    return QStringLiteral("There is no %1 %2 %3: %2 %3 has %4 days.")
        .arg(day)
        .arg(name)
        .arg(year)
        .arg(QDate(year, month, 1).daysInMonth());
}

QString TypedDate::outside(const QString& first, const QString& last)
{
    return QStringLiteral("The date must lie between %1 and %2.").arg(first, last);
}

QString TypedDate::onlyDateCharacters()
{
    return QStringLiteral("Only digits, with \"/\", \"-\" or \".\" between day, month and year, can be typed in a date.");
}

TypedDate TypedDate::read(const QString& typed, const QDate& shown, const QString& format)
{
    return read(typed, shown, Earliest, Latest, format);
}

TypedDate TypedDate::readWhole(const QString& typed, const QString& format)
{
    const TypedParts parts = partsTyped(typed.trimmed());
    // The year is checked before read is called, because read would otherwise lend today's year to
    // a text such as "15/3".
    if (!parts.whole || parts.year.isEmpty()) return {{}, notADate(typed)};
    return read(typed, {}, format);
}

bool TypedDate::separator(QChar c) { return c == u'/' || c == u'-' || c == u'.'; }

bool TypedDate::digitsOnly(const QString& text)
{
    // Empty text is refused so that a missing piece, as in "15//2026", does not pass as a number.
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}
