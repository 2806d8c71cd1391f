/*
 * Checks Amount, a signed 64-bit count of ten-thousandths, from text through arithmetic to display
 * and database values. The tests mostly run tables of cases: text goes in through parse or
 * parseLeading, and the result is compared as a raw count, as another Amount or as formatted text.
 * Comparing raw counts shows an error of a single ten-thousandth. The tests share no state and can
 * run in any order. Operations that may leave the type's range go through Amount::checked, which
 * turns an overflow into an empty optional.
 */
#include "data/Amount.h"
#include "data/Shares.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The text must be one that parse accepts, because the optional is dereferenced without a check.
// Text that may be refused is given to parse directly.
Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }

// One text and what parse must make of it; raw counts only where ok is true.
struct ParseCase {
    const char* text;
    bool ok;
    // In ten-thousandths: "12" is 120000 and "0.0001" is 1.
    qint64 raw;
};

TEST(Amount, ParsesWhatUsersTypeAndShowsAndRefusesTheRest)
{
    // Blank text is a valid zero, not a refusal. A fifth decimal is rounded: 0.00005 is half of
    // the smallest step and becomes 1, while 0.00004 becomes 0. Brackets negate what they hold, so
    // a sign inside them is refused, as is a bracket left open.
    const ParseCase cases[] = {
        {"", true, 0},
        {"   ", true, 0},
        {"0", true, 0},
        {"12", true, 120000},
        {"-12", true, -120000},
        {"+7", true, 70000},
        {" 7 ", true, 70000},
        {"1,234.5", true, 12345000},
        {"1,234,567.89", true, 12345678900},
        {"0.0001", true, 1},
        {"0.00005", true, 1},  // rounded half away from zero
        {"0.00004", true, 0},
        {"-0.00005", true, -1},
        {".5", true, 5000},
        {"(12.00)", true, -120000},
        {"( 3.5 )", true, -35000},
        {"abc", false, 0},
        {"12abc", false, 0},
        {"1.2.3", false, 0},
        {"-", false, 0},
        {"(-3)", false, 0},
        {"(12", false, 0},
        {"1,,2", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        const auto r = Amount::parse(QString::fromLatin1(c.text));
        EXPECT_EQ(r.has_value(), c.ok) << c.text;
        // EXPECT_EQ does not stop the test, so an unexpected refusal still arrives here and must
        // not be dereferenced.
        if (r && c.ok) {
            EXPECT_EQ(r->raw(), c.raw) << c.text;
        }
    }
}

TEST(Amount, LeadingNumberReadingGivesZeroForBracketsAndText)
{
    // parseLeading returns a plain Amount, so a caller cannot tell "abc" from a typed 0. It takes
    // the number the text begins with and drops the rest; a bracket begins no number, hence 0 for
    // "(12.00)".
    const std::pair<const char*, qint64> cases[] = {
        {"12abc", 120000}, {"abc", 0},    {"(12.00)", 0},       {"", 0},
        {"  -3.25", -32500}, {"1,234.50", 12345000}, {"7 days", 70000}, {"- 4", -40000},
    };
    for (const auto& [text, raw] : cases) EXPECT_EQ(Amount::parseLeading(QString::fromLatin1(text)).raw(), raw) << text;
}

// The two readings side by side, over every shape of text where they part
// (and a few where they agree): the code that reads a box by one of them
// must not silently take the other.
TEST(Amount, NumericAndLeadingReadingsPartOnlyWhereThisTablePinsThem)
{
    // A change to either reading has to keep both columns. The leading reading stops at the first
    // character that cannot continue the number: "1.2.3" gives 1.2 (12000), and "1e3" gives 1
    // (10000) because exponents are not read.
    const struct {
        const char* text;
        std::optional<qint64> numeric; // Amount::parse; none: not a number
        qint64 leading;                // Amount::parseLeading
    } cases[] = {
        // Both alike.
        {"", 0, 0},
        {"12.50", 125000, 125000},
        {"1,234.50", 12345000, 12345000},
        {"-3.25", -32500, -32500},
        {"+7", 70000, 70000},
        {" 7 ", 70000, 70000},
        {".5", 5000, 5000},
        {"5.", 50000, 50000},
        {"0.00005", 1, 1},
        // A negative as the boxes show it: -x against 0.
        {"(5.00)", -50000, 0},
        {"( 3.5 )", -35000, 0},
        {"(1,234.50)", -12345000, 0},
        // A number and more: none against the number it starts with.
        {"12abc", std::nullopt, 120000},
        {"1.2.3", std::nullopt, 12000},
        {"12,", std::nullopt, 120000},
        {"5-", std::nullopt, 50000},
        {"1e3", std::nullopt, 10000},
        {"7 days", std::nullopt, 70000},
        // A sign apart from its digits: none against the number.
        {"- 4", std::nullopt, -40000},
        // Nothing of a number: none against 0.
        {"abc", std::nullopt, 0},
        {"Too large", std::nullopt, 0},
        {".", std::nullopt, 0},
        {"-", std::nullopt, 0},
        {"(-3)", std::nullopt, 0},
        {"-(3)", std::nullopt, 0},
        {"(12", std::nullopt, 0},
        // Beyond what the type holds: none against 0.
        {"99999999999999999999", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const std::optional<Amount> numeric = Amount::parse(text);
        // Comparing optionals checks refusal and value at once: a refused text equals only
        // nullopt, never a raw 0.
        EXPECT_EQ(numeric ? std::optional<qint64>(numeric->raw()) : std::nullopt, c.numeric) << c.text;
        EXPECT_EQ(Amount::parseLeading(text).raw(), c.leading) << c.text;
    }
}

TEST(Amount, SumsAndComparesExactly)
{
    Amount total;
    // Each 0.1 is exactly 1000 raw, so ten of them make 10000. The same sum in doubles ends just
    // below 1.
    for (int i = 0; i < 10; ++i) total += A("0.1");
    EXPECT_EQ(total, A("1"));
    EXPECT_EQ(A("0.1") + A("0.2"), A("0.3"));
    EXPECT_LT(A("-1"), A("0"));
    EXPECT_EQ((A("5") - A("7.5")).raw(), -25000);
}

TEST(Amount, MultipliesQuantityByRateRoundingHalfAwayFromZero)
{
    // The raw product carries the scale twice and is divided by 10000 once: 30000 x 13333 =
    // 399990000 gives 39999. In the last row the raw product is about 1e20, beyond 64 bits,
    // although the result fits, so the intermediate must be wider than the type.
    const struct {
        const char* qty;
        const char* rate;
        qint64 raw;
    } cases[] = {
        {"3", "1.3333", 39999},
        {"0.5", "0.0001", 1},     // 0.00005 rounds up
        {"-0.5", "0.0001", -1},   // and away from zero when negative
        {"0.4", "0.0001", 0},
        {"2.5", "4.02", 100500},
        {"1000000", "999999.99", 9999999900000000LL},
    };
    for (const auto& c : cases) EXPECT_EQ((A(c.qty) * A(c.rate)).raw(), c.raw) << c.qty << " x " << c.rate;
}

TEST(Amount, DividesAndTakesPercentages)
{
    EXPECT_EQ(A("600").dividedBy(A("40")), A("15"));
    // 3.33333... is cut to 33333 and 6.66666... goes up to 66667: quotients are rounded to the
    // nearest ten-thousandth, not truncated.
    EXPECT_EQ(A("10").dividedBy(A("3")).raw(), 33333);
    EXPECT_EQ(A("20").dividedBy(A("3")).raw(), 66667);
    // A zero divisor gives zero and raises nothing, so callers get no signal of it.
    EXPECT_EQ(A("5").dividedBy(A("0")), Amount());
    EXPECT_EQ(Shares::exactly(A("200"), A("17.5"), Shares::Hundred), A("35"));
    // 10050 raw lies exactly on half a cent and goes away from zero to 10100. The double nearest
    // 1.005 is slightly below it and would round down.
    EXPECT_EQ(A("1.005").roundedToCents(), A("1.01"));
    EXPECT_EQ(A("-1.005").roundedToCents(), A("-1.01"));
    EXPECT_EQ(A("1.0049").roundedToCents(), A("1"));
}

TEST(Amount, RoundsToWholeAmountsHalfToEven)
{
    // Only an exact half goes to the even neighbour; 2.5001 is past the half and becomes 3. This
    // differs from roundedToCents, which takes halves away from zero.
    const struct {
        const char* amount;
        const char* whole;
    } cases[] = {{"2.5", "2"}, {"3.5", "4"}, {"-2.5", "-2"}, {"-3.5", "-4"}, {"2.5001", "3"}, {"0.4999", "0"}, {"7", "7"}};
    for (const auto& c : cases) EXPECT_EQ(A(c.amount).wholeHalfEven(), A(c.whole)) << c.amount;

    // A percentage of an amount: the exact product decides, not a rounded one.
    const struct {
        // 50 at 25 % is 12.5 and goes to the even 12, while 54 at 25 % is 13.5 and goes to 14.
        const char* amount;
        const char* rate;
        const char* whole;
    } percents[] = {{"50", "25", "12"},  {"54", "25", "14"},     {"1000", "5", "50"}, {"1234.56", "5", "62"},
                    {"10", "25", "2"},   {"30", "25", "8"},      {"-54", "25", "-14"}, {"0.0002", "2500", "0"},
                    {"99999999", "100", "99999999"}, {"1", "50", "0"}, {"3", "50", "2"}};
    for (const auto& c : percents)
        EXPECT_EQ(Shares::wholeHalfEven(A(c.amount), A(c.rate), Shares::Hundred), A(c.whole)) << c.amount << " at " << c.rate;
}

TEST(Amount, FormatsInTheSystemsPatterns)
{
    // Sections parted by semicolons serve positive, negative and zero amounts; with one section a
    // negative gets a minus sign. A space after the semicolon is part of the output, hence "
    // (12.00)". Rounding comes before sign and grouping: -0.004 shows as "0.00" without a minus,
    // and 999.995 carries into "1,000.00".
    const struct {
        const char* value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {"1234.5", "0.00", "1234.50"},
        {"-1234.5", "0.00", "-1234.50"},
        {"0", "0.00", "0.00"},
        {"1234.5", "0.00; (0.00)", "1234.50"},
        {"-12", "0.00; (0.00)", " (12.00)"},
        {"1234567.891", "#,##0.00", "1,234,567.89"},
        {"-1234.5", "#,##0.00;(#,##0.00)", "(1,234.50)"},
        {"0.005", "0.00", "0.01"},
        {"-0.004", "0.00", "0.00"},
        {"0", "#,##0.00;(#,##0.00);NIL", "NIL"},
        {"12.3456", "0.0000", "12.3456"},
        {"999.995", "#,##0.00", "1,000.00"},
        // A '#' after the point is a decimal shown only where it is not 0.
        {"1.5", "#,##0.00##;(#,##0.00##)", "1.50"},
        {"1234.125", "#,##0.00##;(#,##0.00##)", "1,234.125"},
        {"-0.3333", "#,##0.00##;(#,##0.00##)", "(0.3333)"},
        {"2", "0.####;(0.####)", "2"},
        {"0.5", "0.####;(0.####)", "0.5"},
        {"-1.75", "0.####;(0.####)", "(1.75)"},
        {"0", "0.####;(0.####)", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(A(c.value).format(QString::fromLatin1(c.pattern)).toStdString(), c.text) << c.value << " " << c.pattern;
    // toPlain drops trailing zeros, and the point too when no decimals remain.
    EXPECT_EQ(A("12.5").toPlain().toStdString(), "12.5");
    EXPECT_EQ(A("-3").toPlain().toStdString(), "-3");
}

// At the edges of the type every operation either gives the exact result or
// reports the overflow: nothing wraps round.
TEST(Amount, OverflowIsReportedAtTheEdgesOfTheTypeNeverWrapped)
{
    // The largest amount is 922,337,203,685,477.5807; the smallest lies one ten-thousandth further
    // from zero, which is why negating it overflows.
    const Amount max = Amount::fromRaw(INT64_MAX);
    const Amount min = Amount::fromRaw(INT64_MIN);
    const Amount one = Amount::fromRaw(1);
    const struct {
        const char* what;
        // Held as a function so that the overflow is raised inside Amount::checked and not while
        // the table is being built.
        std::function<Amount()> compute;
        std::optional<qint64> raw; // none: overflow
    } cases[] = {
        {"max + 1", [&] { return max + one; }, std::nullopt},
        {"max + 0", [&] { return max + Amount(); }, INT64_MAX},
        {"min - 1", [&] { return min - one; }, std::nullopt},
        {"min + 1", [&] { return min + one; }, INT64_MIN + 1},
        {"max += max", [&] { Amount a = max; a += max; return a; }, std::nullopt},
        {"min -= 1", [&] { Amount a = min; a -= one; return a; }, std::nullopt},
        {"-min", [&] { return -min; }, std::nullopt},
        {"|min|", [&] { return min.abs(); }, std::nullopt},
        {"-max", [&] { return -max; }, -INT64_MAX},
        // The journal's ten lines of 99,999,999,999,999.
        {"ten lines of 14 nines", [] {
             // Nine lines come to about 9.0e18 raw and still fit; the tenth passes the limit of
             // about 9.22e18.
             Amount sum;
             for (int i = 0; i < 10; ++i) sum += A("99999999999999");
             return sum;
         }, std::nullopt},
        // Quantity 99,999,999 × rate 99,999,999 is 9,999,999,800,000,001.
        {"99999999 x 99999999", [] { return A("99999999") * A("99999999"); }, std::nullopt},
        {"largest product that fits", [] { return A("922337203") * A("1000000"); }, 9223372030000000000LL},
        {"max x 2", [&] { return max * std::int64_t(2); }, std::nullopt},
        {"max x 1.0001", [&] { return max * A("1.0001"); }, std::nullopt},
        {"fromUnits past the type", [] { return Amount::fromUnits(922337203685478); }, std::nullopt},
        {"fromCents past the type", [] { return Amount::fromCents(92233720368547759); }, std::nullopt},
        {"max rounded to cents", [&] { return max.roundedToCents(); }, 9223372036854775800LL},
        {"max to a whole amount", [&] { return max.rounded(0); }, std::nullopt},
        {"max divided by 0.5", [&] { return max.dividedBy(A("0.5")); }, std::nullopt},
        {"max at 200 %", [&] { return Shares::exactly(max, A("200"), Shares::Hundred); }, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<Amount> r = Amount::checked(c.compute);
        EXPECT_EQ(r.has_value(), c.raw.has_value()) << c.what;
        if (r && c.raw) {
            EXPECT_EQ(r->raw(), *c.raw) << c.what;
        }
    }
    // Outside Amount::checked the same overflow reaches the caller as an exception.
    EXPECT_THROW((void)(max + one), AmountOverflow);

    // Whatever the type holds can be shown.
    EXPECT_EQ(max.format(u"#,##0.00").toStdString(), "922,337,203,685,477.58");
    // The magnitude of min has no positive counterpart in 64 bits, so formatting cannot simply
    // negate it.
    EXPECT_EQ(min.format(u"0.00; (0.00)").toStdString(), " (922337203685477.58)");
    // The text may show a whole figure that the type cannot hold: rounded(0) on the same amount
    // overflows in the table above.
    EXPECT_EQ(max.format(u"0").toStdString(), "922337203685478");
    EXPECT_EQ(min.toPlain().toStdString(), "-922337203685477.5808");
}

TEST(Amount, LimitsOfALineAndADocumentLieWellInsideTheType)
{
    EXPECT_EQ(Amount::lineLimit(), A("99999999999.99"));
    EXPECT_EQ(Amount::totalLimit(), A("999999999999.99"));
    // within compares the magnitude and includes the limit itself.
    EXPECT_TRUE(A("-99999999999.99").within(Amount::lineLimit()));
    EXPECT_FALSE(A("100000000000").within(Amount::lineLimit()));
    EXPECT_FALSE(A("-100000000000").within(Amount::lineLimit()));
    // A thousand lines at the limit sum exactly.
    Amount sum;
    // The sum is about 1e18 raw, roughly a ninth of the range. It is also past totalLimit, which
    // shows that addition does not enforce the document limit.
    for (int i = 0; i < 1000; ++i) sum += Amount::lineLimit();
    EXPECT_EQ(sum, A("99999999999990"));
}

TEST(Amount, ReadsNullAndNumbersFromTheDatabase)
{
    EXPECT_EQ(Amount::fromVariant(QVariant()), Amount());
    // A null that still carries an integer type is a different QVariant from the empty one above,
    // and it must read as zero as well.
    EXPECT_EQ(Amount::fromVariant(QVariant(QMetaType(QMetaType::LongLong))), Amount());
    // A stored integer is the raw count, so 15000 means 1.5 and not fifteen thousand; toVariant
    // writes the same form back.
    EXPECT_EQ(Amount::fromVariant(QVariant(qlonglong(15000))), A("1.5"));
    EXPECT_EQ(A("1.5").toVariant().toLongLong(), 15000);
}

} // namespace
