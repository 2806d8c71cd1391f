#include "core/documents/AmountInWords.h"

#include <cmath>

namespace {

const char* const Ones[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
const char* const Teens[] = {"ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                             "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char* const Tens[] = {"", "ten", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
const char* const Scales[] = {"", "thousand", "million", "billion", "trillion"};
constexpr int ScaleCount = 5;

const QString Error = QStringLiteral("#Error#");

int digitAt(const QString& t, qsizetype i) // i is 1-based; anything but a digit counts 0
{
    const QChar c = t.at(i - 1);
    return c.isDigit() ? c.digitValue() : 0;
}

// Walks the decimal text of the whole part from its last character to its
// first, putting the words of each place in front of the result: tens with a
// hyphen before a units digit, hundreds, and for the units place of every
// group of three its word (or the teen it forms with its tens) and the
// group's scale word, with ", " only when a lower group said something.
QString words(const QString& whole, int cents)
{
    QString result = QStringLiteral("and ") + QString::number(cents).rightJustified(2, u'0') + QStringLiteral("/100");
    const qsizetype len = whole.size();
    bool lowerGroup = false;
    for (qsizetype i = len; i >= 1; --i) {
        const qsizetype p = len - i + 1;
        const int d = digitAt(whole, i);
        switch (p % 3) {
        case 2:
            if (d > 0) {
                const bool unitsZero = whole.at(i) == u'0';
                result.prepend(QString::fromLatin1(Tens[d]) + (unitsZero ? QStringLiteral(" ") : QStringLiteral("-")));
            }
            break;
        case 0:
            if (d > 0) result.prepend(QString::fromLatin1(Ones[d]) + QStringLiteral(" hundred "));
            break;
        default: {
            const qsizetype group = p / 3;
            if (group >= ScaleCount) return Error;
            bool present = true;
            QString groupWords;
            if (i == 1) {
                groupWords = QString::fromLatin1(Ones[d]) + u' ';
            } else if (whole.at(i - 2) == u'1') {
                groupWords = QString::fromLatin1(Teens[d]) + u' ';
                --i; // the tens place is read with it
            } else if (d > 0) {
                groupWords = QString::fromLatin1(Ones[d]) + u' ';
            } else {
                present = whole.at(i - 2) != u'0' || (i >= 3 && whole.at(i - 3) != u'0');
            }
            if (present) {
                if (group >= 1)
                    groupWords += QString::fromLatin1(Scales[group]) + (lowerGroup ? QStringLiteral(", ") : QStringLiteral(" "));
                lowerGroup = true;
                result.prepend(groupWords);
            }
            break;
        }
        }
    }
    return result;
}

} // namespace

QString AmountInWords(Amount amount)
{
    // The size, taken without negating (the most negative count has no
    // positive counterpart).
    const std::int64_t raw = amount.raw();
    const std::uint64_t size = raw < 0 ? std::uint64_t(0) - std::uint64_t(raw) : std::uint64_t(raw);
    const std::uint64_t whole = size / Amount::Scale;
    const std::uint64_t fraction = size % Amount::Scale;
    const int cents = int((fraction + 50) / 100);
    return words(QString::number(whole), cents);
}

QString AmountInWords(double amount)
{
    if (!std::isfinite(amount)) return Error;
    amount = std::fabs(amount);
    const double whole = std::floor(amount);
    if (whole >= 1e15) return Error;
    const double fraction = amount - whole;
    const int cents = int(std::floor(fraction * 100 + 0.5));
    return words(QString::number(qint64(whole)), cents);
}
