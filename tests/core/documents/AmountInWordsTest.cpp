#include "core/documents/AmountInWords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Case {
    double amount;
    const char* words;
};

// The worked results and the edge cases of the words, in one table.
const Case cases[] = {
    {0, "zero and 00/100"},
    {0.5, "zero and 50/100"},
    {15, "fifteen and 00/100"},
    {20, "twenty and 00/100"},
    {21, "twenty-one and 00/100"},
    {101, "one hundred one and 00/100"},
    {115, "one hundred fifteen and 00/100"},
    {1000, "one thousand and 00/100"},
    {1020, "one thousand, twenty and 00/100"},
    {1234, "one thousand, two hundred thirty-four and 00/100"},
    {1234.56, "one thousand, two hundred thirty-four and 56/100"},
    {120000, "one hundred twenty thousand and 00/100"},
    {1000100, "one million, one hundred and 00/100"},
    {1001000, "one million, one thousand and 00/100"},
    {2000000.05, "two million and 05/100"},
    {12345678.90, "twelve million, three hundred forty-five thousand, six hundred seventy-eight and 90/100"},
    {1000000000000, "one trillion and 00/100"},
    {0.29, "zero and 29/100"},
    {17, "seventeen and 00/100"},
    {1017, "one thousand, seventeen and 00/100"},
    {1000001, "one million, one and 00/100"},
    {5000000000, "five billion and 00/100"},
    {100000, "one hundred thousand and 00/100"},
    {1100, "one thousand, one hundred and 00/100"},
    {999999999999999, "nine hundred ninety-nine trillion, nine hundred ninety-nine billion, nine hundred ninety-nine "
                      "million, nine hundred ninety-nine thousand, nine hundred ninety-nine and 00/100"},
    {20.9975, "twenty and 100/100"},
    {45.678, "forty-five and 68/100"},
    // A negative amount reads as its size.
    {-5.25, "five and 25/100"},
    {-123, "one hundred twenty-three and 00/100"},
    {-1000, "one thousand and 00/100"},
    {-20.9975, "twenty and 100/100"},
    {-100000000000000, "one hundred trillion and 00/100"},
    {-999999999999999, "nine hundred ninety-nine trillion, nine hundred ninety-nine billion, nine hundred ninety-nine "
                       "million, nine hundred ninety-nine thousand, nine hundred ninety-nine and 00/100"},
};

// The exact amount of a table entry, when the amount type can hold it.
std::optional<Amount> exact(double d)
{
    if (std::fabs(d) >= 9e14) return std::nullopt;
    return Amount::parse(QString::number(d, 'f', 4));
}

} // namespace

TEST(AmountInWords, GivesTheWordsOfEveryTableAmount)
{
    for (const Case& c : cases) {
        EXPECT_EQ(AmountInWords(c.amount), QString::fromLatin1(c.words)) << c.amount;
        if (const auto a = exact(c.amount)) {
            EXPECT_EQ(AmountInWords(*a), QString::fromLatin1(c.words)) << c.amount;
        }
    }
}

TEST(AmountInWords, AnswersErrorOutsideItsRange)
{
    EXPECT_EQ(AmountInWords(1e15), QStringLiteral("#Error#"));
    EXPECT_EQ(AmountInWords(-1e15), QStringLiteral("#Error#"));
    // The most negative amount the type holds still has a size in words.
    EXPECT_EQ(AmountInWords(Amount::fromRaw(std::numeric_limits<std::int64_t>::min())),
              QStringLiteral("nine hundred twenty-two trillion, three hundred thirty-seven billion, two hundred three million, "
                             "six hundred eighty-five thousand, four hundred seventy-seven and 58/100"));
    EXPECT_EQ(AmountInWords(std::nan("")), QStringLiteral("#Error#"));
    EXPECT_EQ(AmountInWords(HUGE_VAL), QStringLiteral("#Error#"));
}
