/*
 * Turns text into a count of ten-thousandths and back, and does the rounding arithmetic on that
 * count. parse (the whole text must be a number) and parseLeading (a number at the start is
 * enough) take off the sign and leave the digits to readNumber. format splits its pattern into
 * sections, rounds the magnitude to the chosen section's decimals and only then writes digits.
 * Products and quotients are formed in 128 bits and narrowed at the end, where a result that does
 * not fit throws AmountOverflow.
 */
#include "data/Amount.h"

#include <QChar>

#include <algorithm>

namespace {

// Only the ASCII digits count: QChar::isDigit also accepts digits of other scripts, for which
// subtracting '0' gives no digit value.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads digits with optional thousands separators and one decimal point from
// text[pos...]. Returns the raw value (ten-thousandths, rounded half away at
// the fifth decimal) and advances pos. ok is false when no digit was read.
std::int64_t readNumber(QStringView text, qsizetype& pos, bool& ok, bool& overflow)
{
    // "1,234.56785" gives whole 1234, frac 5678 and roundDigit 5, so raw is 12345678 + 1 =
    // 12345679.
    __int128 whole = 0;
    __int128 frac = 0;
    int fracDigits = 0;
    // -1 means no fifth decimal was read. Later decimals are passed over, since the fifth alone
    // decides a half-away rounding.
    int roundDigit = -1;
    bool anyDigit = false;
    bool inFraction = false;
    overflow = false;
    while (pos < text.size()) {
        const QChar c = text[pos];
        if (isDigit(c)) {
            anyDigit = true;
            const int d = c.unicode() - u'0';
            if (!inFraction) {
                whole = whole * 10 + d;
                if (whole > (__int128)922337203685477LL) overflow = true;
            } else if (fracDigits < 4) {
                frac = frac * 10 + d;
                ++fracDigits;
            } else if (roundDigit < 0) {
                roundDigit = d;
            }
            ++pos;
        } else if (c == u',' && !inFraction && anyDigit && pos + 1 < text.size() && isDigit(text[pos + 1])) {
            // Groups need not be of three digits, so "1,2,3" reads as 123; a comma with no digit
            // after it ends the number.
            ++pos; // a thousands separator between digits
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
            ++pos;
        } else {
            break;
        }
    }
    ok = anyDigit;
    while (fracDigits < 4) {
        frac *= 10;
        ++fracDigits;
    }
    __int128 raw = whole * Amount::Scale + frac;
    if (roundDigit >= 5) raw += 1;
    // The fraction can pass the limit when the whole part does not: 922337203685477.5807 is the
    // last value that fits, and .5808 sets overflow.
    if (raw > (__int128)INT64_MAX) overflow = true;
    return (std::int64_t)raw;
}

// A 128-bit result as 64 bits, or the overflow error.
std::int64_t narrowed(__int128 v)
{
    if (v > (__int128)INT64_MAX || v < (__int128)INT64_MIN) throw AmountOverflow();
    return (std::int64_t)v;
}

} // namespace

AmountOverflow::AmountOverflow()
    : std::overflow_error("amount beyond the range of the money type")
{
}

std::int64_t divideRoundHalfAway(__int128 a, __int128 b)
{
    const bool negative = (a < 0) != (b < 0);
    // Works on sizes because C++ division cuts toward zero: for -25 / 10, q is 2 and r is 5, the
    // half raises q to 3, and the sign is put back as -3.
    const __int128 ua = a < 0 ? -a : a;
    const __int128 ub = b < 0 ? -b : b;
    __int128 q = ua / ub;
    const __int128 r = ua % ub;
    if (r * 2 >= ub) ++q;
    return narrowed(negative ? -q : q);
}

std::int64_t divideRoundHalfEven(__int128 a, __int128 b)
{
    const bool negative = (a < 0) != (b < 0);
    const __int128 ua = a < 0 ? -a : a;
    const __int128 ub = b < 0 ? -b : b;
    __int128 q = ua / ub;
    const __int128 r = ua % ub;
    // On an exact half only an odd quotient moves up: 25 / 10 stays 2, 35 / 10 becomes 4.
    if (r * 2 > ub || (r * 2 == ub && q % 2 != 0)) ++q;
    return narrowed(negative ? -q : q);
}

std::optional<Amount> Amount::parse(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty()) return Amount();
    qsizetype pos = 0;
    bool negative = false;
    bool parenthesised = false;
    if (t[0] == u'(') {
        if (t.size() < 3 || t.back() != u')') return std::nullopt;
        parenthesised = true;
        pos = 1;
    }
    QStringView body = parenthesised ? t.sliced(1, t.size() - 2).trimmed() : t;
    pos = 0;
    if (!body.isEmpty() && (body[0] == u'-' || body[0] == u'+')) {
        // Parentheses already mean negative, so a sign inside them, as in "(-5)", is refused.
        if (parenthesised) return std::nullopt;
        negative = body[0] == u'-';
        ++pos;
    }
    bool ok = false;
    bool overflow = false;
    const std::int64_t raw = readNumber(body, pos, ok, overflow);
    // The number must reach the end of the text: in "12abc" reading stops at position 2 of 5, so
    // there is no value.
    if (!ok || overflow || pos != body.size()) return std::nullopt;
    return Amount((negative || parenthesised) ? -raw : raw);
}

Amount Amount::parseLeading(QStringView text)
{
    qsizetype pos = 0;
    while (pos < text.size() && text[pos].isSpace()) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
        negative = text[pos] == u'-';
        // Blanks may follow the sign here, so "- 12" is -12, which parse refuses.
        ++pos;
        while (pos < text.size() && text[pos].isSpace()) ++pos;
    }
    bool ok = false;
    bool overflow = false;
    const std::int64_t raw = readNumber(text, pos, ok, overflow);
    if (!ok || overflow) return Amount();
    return Amount(negative ? -raw : raw);
}

Amount Amount::fromVariant(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return Amount();
    bool ok = false;
    // The column holds the raw count, so 12500 becomes 1.25, while the text "1.25" is not a whole
    // number and gives 0.
    const qlonglong raw = v.toLongLong(&ok);
    if (ok) return Amount(raw);
    return Amount();
}

Amount Amount::operator*(Amount other) const
{
    // Both factors carry the scale, so one is divided out: 1.5 times 2.5 is 15000 * 25000 / 10000
    // = 37500, or 3.75.
    return Amount(divideRoundHalfAway((__int128)m_raw * other.m_raw, Scale));
}

Amount Amount::dividedBy(Amount divisor) const
{
    if (divisor.m_raw == 0) return Amount();
    return Amount(divideRoundHalfAway((__int128)m_raw * Scale, divisor.m_raw));
}

Amount Amount::rounded(int decimals) const
{
    if (decimals >= 4) return *this;
    if (decimals < 0) decimals = 0;
    std::int64_t unit = 1;
    for (int i = decimals; i < 4; ++i) unit *= 10;
    // For 2 decimals unit is 100, and 1.235 goes from 12350 to 124 units, or 12400. Rounding up
    // near the end of the range can pass it, hence the checked product.
    return Amount(checkedMul(divideRoundHalfAway(m_raw, unit), unit));
}

Amount Amount::wholeHalfEven() const { return fromUnits(divideRoundHalfEven(m_raw, Scale)); }

QString Amount::toPlain() const
{
    // Negated as unsigned, since the size of the smallest 64-bit value does not fit the signed
    // type.
    const quint64 a = m_raw < 0 ? 0 - quint64(m_raw) : quint64(m_raw);
    QString s = QString::number(a / Scale);
    quint64 frac = a % Scale;
    if (frac != 0) {
        // Padding keeps the leading zeros: 1.05 has frac 500, which becomes "0500" and then "05".
        QString f = QString::number(frac).rightJustified(4, u'0');
        while (f.endsWith(u'0')) f.chop(1);
        s += u'.' + f;
    }
    return m_raw < 0 ? u'-' + s : s;
}

namespace {

struct Section {
    QString prefix;
    QString suffix;
    bool grouping = false;
    int decimals = 0;         // the decimals the number is rounded to
    int requiredDecimals = 0; // of those, the ones shown even when 0 ('0'; a '#' after the last '0' shows only when not 0)
    int minIntDigits = 0;
    bool hasNumber = false;
};

Section parseSection(QStringView s)
{
    Section sec;
    qsizetype i = 0;
    auto isPat = [](QChar c) { return c == u'#' || c == u'0' || c == u',' || c == u'.'; };
    while (i < s.size() && !(s[i] == u'#' || s[i] == u'0')) {
        sec.prefix += s[i];
        ++i;
    }
    bool inFrac = false;
    while (i < s.size() && isPat(s[i])) {
        sec.hasNumber = true;
        const QChar c = s[i];
        if (c == u'.') inFrac = true;
        else if (c == u',') { if (!inFrac) sec.grouping = true; }
        else if (inFrac) {
            ++sec.decimals;
            // Keeps the position of the last '0', so "0.00##" has 4 decimals of which 2 are
            // required.
            if (c == u'0') sec.requiredDecimals = sec.decimals;
        } else if (c == u'0') ++sec.minIntDigits;
        ++i;
    }
    while (i < s.size()) {
        sec.suffix += s[i];
        ++i;
    }
    return sec;
}

// The size of raw rounded half away from zero to the given decimals (0 to
// 4), wide enough for every amount the type holds.
__int128 roundedMagnitude(std::int64_t raw, int decimals)
{
    const __int128 size = raw < 0 ? -(__int128)raw : (__int128)raw;
    __int128 unit = 1;
    for (int i = std::max(decimals, 0); i < 4; ++i) unit *= 10;
    return (size + unit / 2) / unit * unit;
}

QString formatMagnitude(__int128 raw, const Section& sec)
{
    // raw is non-negative and already rounded to sec.decimals
    const qint64 whole = qint64(raw / Amount::Scale);
    const qint64 frac = qint64(raw % Amount::Scale);
    // Without a '0' before the point a zero whole part is left out, so "#.00" shows 0.5 as ".50".
    QString w = whole == 0 && sec.minIntDigits == 0 ? QString() : QString::number(whole);
    while (w.size() < sec.minIntDigits) w.prepend(u'0');
    if (sec.grouping && w.size() > 3) {
        QString g;
        int count = 0;
        for (qsizetype i = w.size() - 1; i >= 0; --i) {
            g.prepend(w[i]);
            if (++count % 3 == 0 && i > 0) g.prepend(u',');
        }
        w = g;
    }
    if (sec.decimals > 0) {
        // The value is already rounded, so the cut drops only zeros. A pattern with more than four
        // decimals still shows at most four.
        QString f = QString::number(frac).rightJustified(4, u'0').left(sec.decimals);
        while (f.size() > sec.requiredDecimals && f.endsWith(u'0')) f.chop(1);
        if (!f.isEmpty()) w += u'.' + f;
    }
    return w;
}

} // namespace

QString Amount::format(QStringView pattern) const
{
    QList<QStringView> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= pattern.size(); ++i) {
        // The loop runs one step past the end to close the last section, so even an empty pattern
        // gives one section.
        if (i == pattern.size() || pattern[i] == u';') {
            parts.append(pattern.sliced(start, i - start));
            start = i + 1;
        }
    }
    const Section pos = parseSection(parts.value(0));
    const bool hasNeg = parts.size() > 1;
    const bool hasZero = parts.size() > 2;
    const Section sec = (m_raw < 0 && hasNeg) ? parseSection(parts[1]) : pos;
    // Rounding comes before the zero test, so -0.004 at two decimals counts as zero: it takes the
    // zero section if there is one, and gets no minus sign from "0.00".
    const __int128 r = roundedMagnitude(m_raw, std::min(sec.decimals, 4));
    if (r == 0 && hasZero) {
        const Section z = parseSection(parts[2]);
        return z.prefix + (z.hasNumber ? formatMagnitude(0, z) : QString()) + z.suffix;
    }
    QString body = sec.prefix + (sec.hasNumber ? formatMagnitude(r, sec) : QString()) + sec.suffix;
    if (m_raw < 0 && !hasNeg && r != 0) body.prepend(u'-');
    return body;
}
