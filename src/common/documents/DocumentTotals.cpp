#include "common/documents/DocumentTotals.h"

#include "common/documents/AmountInWords.h"
#include "common/documents/AmountLimits.h"
#include "common/documents/LineAmounts.h"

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

VatBasis basisFor(bool pricesIncludeVat, bool vatPartOfTotal)
{
    if (pricesIncludeVat) return VatBasis::Included;
    return vatPartOfTotal ? VatBasis::Inside : VatBasis::Added;
}

VatBasis storedBasis(const RowValues& header, const QList<RowValues>& lines, VatBasis fallback)
{
    ItemLineModel::Sums sums;
    bool atPrice = false; // a line at its price that would have left VAT out
    for (const RowValues& l : lines) {
        const Amount gross = l.amount(QStringLiteral("GrossAmt"));
        const Amount discount = l.amount(QStringLiteral("DiscAmt"));
        const Amount net = l.amount(QStringLiteral("ItemValue"));
        sums.gross += gross;
        sums.discount += discount;
        sums.net += net;
        const Amount charged = gross - discount;
        // Only prices holding the VAT leave a line's net below what it charges.
        if (net != charged) return VatBasis::Included;
        if (LineAmounts::compute(Amount::fromUnits(1), charged, std::nullopt, Amount(), true).net != charged) atPrice = true;
    }
    // The lines alone do not tell (a few cents take no VAT out): the basis
    // whose totals of these lines are the stored ones.
    const auto gives = [&](VatBasis basis) {
        Rule rule;
        rule.basis = basis;
        rule.words = false;
        Boxes typed;
        typed.Discount = shown(header.amount(QStringLiteral("Discount")));
        typed.Carriage = shown(header.amount(QStringLiteral("Carriage")));
        typed.Received = QStringLiteral("0.00");
        const Boxes b = compute(rule, sums, typed, header.date(QStringLiteral("TranDate")), QString(), QString());
        return b.NetTotal == shown(header.amount(QStringLiteral("TrAmount"))) && b.Carriage == typed.Carriage;
    };
    const QList<VatBasis> candidates = atPrice ? QList<VatBasis>{VatBasis::Added, VatBasis::Inside}
                                               : QList<VatBasis>{fallback, VatBasis::Added, VatBasis::Included, VatBasis::Inside};
    for (const VatBasis basis : candidates)
        if (gives(basis)) return basis;
    return atPrice ? VatBasis::Added : fallback;
}

WithVat withVat(Amount total, VatBasis basis)
{
    if (basis == VatBasis::Added) {
        const Amount vat = total.percent(Amount::fromUnits(5)).roundedToCents();
        return {vat, total + vat};
    }
    return {Amount::fromRaw(divideRoundHalfAway((__int128)total.raw() * 5, 105 * 100) * 100), total};
}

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
    const bool vatComputed = rule.vat && date >= vatStart();
    if (rule.basis == VatBasis::Inside) {
        // S = gross; the VAT is the share of S that is 5 % of the rest, to the cent.
        if (vatComputed) b.Carriage = shown(withVat(gross, VatBasis::Inside).vat);
        if (!numeric(b.Carriage)) b.Carriage = QStringLiteral("0.00");
        b.GTotal = shown(gross - value(b.Carriage));
        b.NetTotal = shown(gross);
    } else if (rule.basis == VatBasis::Included && vatComputed) {
        // What the lines charge, less the additional discount and the VAT
        // it would have carried: the prices the customer was shown.
        b.GTotal = shown(gross);
        const Amount discount = value(b.Discount);
        const Amount net = sums.gross - sums.discount - discount - discount.percent(Amount::fromUnits(5)).roundedToCents();
        b.Carriage = shown(net - value(b.GTotal));
        b.NetTotal = shown(net);
    } else {
        b.GTotal = shown(gross);
        if (vatComputed) b.Carriage = shown(value(b.GTotal).percent(Amount::fromUnits(5)));
        if (!numeric(b.Carriage)) b.Carriage = QStringLiteral("0.00");
        b.NetTotal = shown(value(b.GTotal) + value(b.Carriage));
    }
    if (rule.words) {
        Amount spoken = value(b.NetTotal);
        if (rule.wordsWithVat) spoken = withVat(spoken.abs(), rule.basis).total;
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
