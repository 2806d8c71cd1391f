#include "common/documents/DocumentTotals.h"

#include "common/documents/AmountInWords.h"
#include "common/documents/AmountLimits.h"

namespace DocumentTotals {

namespace {

// The numeric reading; empty text is no number.
std::optional<Amount> numeric(const QString& text)
{
    if (text.trimmed().isEmpty()) return std::nullopt;
    return Amount::parse(text);
}

Amount value(const QString& text) { return numeric(text).value_or(Amount()); }

} // namespace

QString shown(Amount a) { return a.format(u"0.00; (0.00)"); }

QDate vatStart() { return QDate(2018, 1, 1); }

Boxes computeFigures(const Rule& rule, const ItemLineModel::Sums& sums, const Boxes& typed, const QDate& date,
              const QString& partyCode, const QString& currencyName)
{
    Boxes b = typed;
    Amount total = rule.summed == Rule::Summed::NetValue ? sums.net : sums.gross;
    if (rule.rounding == Rule::Rounding::Sum) total = total.wholeHalfEven();
    b.GrTot = shown(sums.gross);
    b.Disc = shown(sums.discount);
    b.TExc = shown(total);
    b.Qtotal = shown(sums.quantity);

    if (!numeric(b.Discount)) b.Discount = QStringLiteral("0.00");
    Amount gross = value(b.TExc) - value(b.Discount);
    if (rule.rounding == Rule::Rounding::GrossAfterDiscount) gross = gross.wholeHalfEven();
    if (rule.vatInside) {
        // S = gross; the VAT is the share of S that is 5 % of the rest, to the cent.
        if (rule.vat && date >= vatStart())
            b.Carriage = shown(Amount::fromRaw(divideRoundHalfAway((__int128)gross.raw() * 5, 105 * 100) * 100));
        if (!numeric(b.Carriage)) b.Carriage = QStringLiteral("0.00");
        b.GTotal = shown(gross - value(b.Carriage));
        b.NetTotal = shown(gross);
    } else {
        b.GTotal = shown(gross);
        if (rule.vat && date >= vatStart()) b.Carriage = shown(value(b.GTotal).percent(Amount::fromUnits(5)));
        if (!numeric(b.Carriage)) b.Carriage = QStringLiteral("0.00");
        b.NetTotal = shown(value(b.GTotal) + value(b.Carriage));
    }
    if (rule.words) {
        Amount spoken = rule.wordsOfSize ? value(b.NetTotal).abs() : Amount::parseLeading(b.NetTotal);
        if (rule.wordsFactor != Amount::fromUnits(1)) spoken = value(b.NetTotal).abs() * rule.wordsFactor;
        b.AmtWords = currencyName + u' ' + AmountInWords(spoken) + QStringLiteral(" only.");
    }

    if (rule.walkInCode != 0 && partyCode.trimmed() == QString::number(rule.walkInCode)) b.Received = b.NetTotal;
    if (!numeric(b.Received)) b.Received = QStringLiteral("0.00");
    b.Balance = rule.balanceIsChange ? shown(value(b.Received) - value(b.NetTotal))
                                     : shown(value(b.NetTotal) - value(b.Received));
    return b;
}

Boxes compute(const Rule& rule, const ItemLineModel::Sums& sums, const Boxes& typed, const QDate& date,
              const QString& partyCode, const QString& currencyName)
{
    if (!sums.tooLarge) {
        try {
            return computeFigures(rule, sums, typed, date, partyCode, currencyName);
        } catch (const AmountOverflow&) {
        }
    }
    // A line or a total beyond what the program holds: the computed boxes
    // say so instead of showing a wrong figure, and the save is refused.
    Boxes b = typed;
    for (QString* box : {&b.Qtotal, &b.GrTot, &b.Disc, &b.TExc, &b.GTotal, &b.NetTotal, &b.Balance})
        *box = AmountLimits::TooLargeText;
    for (QString* box : {&b.Discount, &b.Carriage, &b.Received}) {
        if (!numeric(*box)) *box = QStringLiteral("0.00");
    }
    b.AmtWords.clear();
    return b;
}

} // namespace DocumentTotals
