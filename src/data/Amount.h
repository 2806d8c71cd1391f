#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>

// A sum, difference or product beyond what an Amount holds (about
// ±922,337,203,685,477.58). The arithmetic throws it instead of giving a
// wrapped value; the document checks catch it and refuse the document.
class AmountOverflow : public std::overflow_error {
public:
    AmountOverflow();
};

// An exact amount or quantity: a signed 64-bit count of ten-thousandths.
// Money is never held as a floating-point number anywhere in the program;
// the database stores the same count in INTEGER columns.
//
// The arithmetic is checked: a result the type cannot hold throws
// AmountOverflow. Documents keep well inside the type (lineLimit and
// totalLimit), so that the sums of a year's documents in the ledgers and
// the running totals stay exact too.
class Amount {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Amount() = default;

    static constexpr Amount fromRaw(std::int64_t tenThousandths) { return Amount(tenThousandths); }
    static constexpr Amount fromUnits(std::int64_t units) { return Amount(checkedMul(units, Scale)); }
    // Whole units and hundredths, e.g. fromCents(123450) is 1,234.50.
    static constexpr Amount fromCents(std::int64_t cents) { return Amount(checkedMul(cents, 100)); }

    // The largest amount of one line of a document (an item line, a ledger
    // line): 99,999,999,999.99, the most a 14-character amount box holds
    // with its cents.
    static constexpr Amount lineLimit() { return Amount(999'999'999'999'900LL); }
    // The largest total of a document: 999,999,999,999.99. A document's
    // lines at the line limit sum exactly by the thousand, and an account
    // holds the totals of some nine hundred documents at this limit.
    static constexpr Amount totalLimit() { return Amount(9'999'999'999'999'900LL); }
    // Whether the amount's size is at most limit.
    constexpr bool within(Amount limit) const { return m_raw >= -limit.m_raw && m_raw <= limit.m_raw; }

    // Runs an Amount computation; none when it overflows. For the figures a
    // window shows while the user types, which must never stop on a value
    // too large (the checks refuse it when the document is saved).
    template <typename F>
    static std::optional<Amount> checked(F&& compute)
    {
        try {
            return compute();
        } catch (const AmountOverflow&) {
            return std::nullopt;
        }
    }

    constexpr std::int64_t raw() const { return m_raw; }
    constexpr bool isZero() const { return m_raw == 0; }
    constexpr bool isNegative() const { return m_raw < 0; }

    // The numeric reading of typed or shown text: "1,234.5", "-12", " 7 ",
    // "(12.00)" (a negative amount as the system shows it). Empty text is 0.
    // Anything else (letters, two points, a lone sign) is not a number.
    // More than four decimals are rounded half away from zero.
    static std::optional<Amount> parse(QStringView text);

    // The leading-number reading: the number that the text starts with,
    // ignoring blanks, and 0 when it starts with no number. So "12abc" is 12,
    // "abc" and "(12.00)" are 0. Thousands separators between digits are
    // read as part of the number, so a shown "1,234.50" reads as 1234.5.
    static Amount parseLeading(QStringView text);

    // Reads a column value: NULL and empty are 0.
    static Amount fromVariant(const QVariant& v);
    // The value to bind to an INTEGER amount column.
    QVariant toVariant() const { return QVariant::fromValue<qlonglong>(m_raw); }

    // A quantity scaled by a factor (a bill's quantity per unit times the
    // units made): the exact product rounded half away from zero to
    // ten-thousandths. A quantity at a price, which becomes money, is
    // Shares::atPrice, rounded once to the cent.
    Amount operator*(Amount other) const;
    Amount operator*(std::int64_t factor) const { return Amount(checkedMul(m_raw, factor)); }
    // this ÷ divisor, rounded half away from zero; 0 when the divisor is 0.
    // (A percentage or share of an amount comes from Shares, rounded once
    // to the figure's own decimals.)
    Amount dividedBy(Amount divisor) const;

    // Rounds half away from zero to the given number of decimals (0 to 4).
    Amount rounded(int decimals) const;
    Amount roundedToCents() const { return rounded(2); }
    // Whole units toward zero (the integer part) and half-away rounding.
    std::int64_t truncatedUnits() const { return m_raw / Scale; }
    // To a whole amount, a half going to the even neighbour (2.5 is 2, 3.5
    // is 4, -2.5 is -2).
    Amount wholeHalfEven() const;

    // Formats with a pattern in the system's style: up to three sections
    // separated by ';' (positive; negative; zero). A section is literal text
    // around a number pattern made of '#', '0', ',' (thousands grouping) and
    // '.'; e.g. "0.00", "#,##0.00", "0.00; (0.00)". After the point a '0' is
    // a decimal always shown and a '#' one shown only where it is not 0, so
    // "0.00##" gives 1.50 and 0.125, and "0.####" gives 2 and 1.5 (no point
    // without a decimal after it). The negative section
    // shows the magnitude: any sign comes from its literals. Without a
    // negative section a minus sign leads.
    QString format(QStringView pattern) const;
    // "0.00"
    QString toString2() const { return format(u"0.00"); }
    // "#,##0.00"
    QString toGrouped2() const { return format(u"#,##0.00"); }
    // Plain text with as many decimals as needed (up to four): "12", "12.5".
    QString toPlain() const;

    constexpr Amount operator-() const { return Amount(checkedSub(0, m_raw)); }
    constexpr Amount operator+(Amount o) const { return Amount(checkedAdd(m_raw, o.m_raw)); }
    constexpr Amount operator-(Amount o) const { return Amount(checkedSub(m_raw, o.m_raw)); }
    constexpr Amount& operator+=(Amount o) { m_raw = checkedAdd(m_raw, o.m_raw); return *this; }
    constexpr Amount& operator-=(Amount o) { m_raw = checkedSub(m_raw, o.m_raw); return *this; }
    constexpr Amount abs() const { return m_raw < 0 ? -*this : *this; }
    constexpr auto operator<=>(const Amount&) const = default;

private:
    constexpr explicit Amount(std::int64_t raw) : m_raw(raw) {}

    static constexpr std::int64_t checkedAdd(std::int64_t a, std::int64_t b)
    {
        std::int64_t r = 0;
        if (__builtin_add_overflow(a, b, &r)) throw AmountOverflow();
        return r;
    }
    static constexpr std::int64_t checkedSub(std::int64_t a, std::int64_t b)
    {
        std::int64_t r = 0;
        if (__builtin_sub_overflow(a, b, &r)) throw AmountOverflow();
        return r;
    }
    static constexpr std::int64_t checkedMul(std::int64_t a, std::int64_t b)
    {
        std::int64_t r = 0;
        if (__builtin_mul_overflow(a, b, &r)) throw AmountOverflow();
        return r;
    }

    std::int64_t m_raw = 0;
};

Q_DECLARE_METATYPE(Amount)

// Divides a by b rounding half away from zero (b != 0). Throws
// AmountOverflow when the quotient is beyond 64 bits.
std::int64_t divideRoundHalfAway(__int128 a, __int128 b);
// Divides a by b rounding half to the even neighbour (b != 0). Throws
// AmountOverflow when the quotient is beyond 64 bits.
std::int64_t divideRoundHalfEven(__int128 a, __int128 b);
