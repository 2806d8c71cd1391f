#include "common/documents/DocumentTotals.h"

#include "common/documents/AmountInWords.h"
#include "common/documents/AmountLimits.h"
#include "common/documents/LineAmounts.h"
#include "data/Columns.h"

namespace DocumentTotals {

namespace {

// The numeric reading; empty text is no number.
std::optional<Amount> numeric(const QString& text)
{
    if (text.trimmed().isEmpty()) return std::nullopt;
    return Amount::parse(text);
}

Amount value(const QString& text) { return numeric(text).value_or(Amount()); }

// A figure of the totals; none where it is beyond what the program holds.
using Figure = std::optional<Amount>;

// The figure a computed box shows; none where it reads "Too large".
Figure figure(const QString& text) { return numeric(text); }

QString shownOr(const Figure& a) { return a ? shown(*a) : AmountLimits::TooLargeText; }

// One step of the totals: none when a figure it is made of is missing or
// its result is beyond what the program holds.
template <typename F>
Figure over(std::initializer_list<Figure> inputs, F&& step)
{
    for (const Figure& f : inputs)
        if (!f) return std::nullopt;
    return Amount::checked(std::forward<F>(step));
}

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
        typed.Discount = shown(header.amount(Columns::Trade::Discount));
        typed.Carriage = shown(header.amount(Columns::Trade::Vat));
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

Boxes compute(const Rule& rule, const ItemLineModel::Sums& sums, const Boxes& typed, const QDate& date,
              const QString& partyCode, const QString& currencyName)
{
    // Each total is computed on its own from the figures it is made of, as
    // the boxes show them; one beyond what the program holds, or made of
    // one that is, shows "Too large" and the others their figures (the save
    // is refused by the checks).
    Boxes b = typed;
    const Figure quantity = sums.quantityTooLarge ? Figure() : Figure(sums.quantity);
    const Figure grossSum = sums.grossTooLarge ? Figure() : Figure(sums.gross);
    const Figure discountSum = sums.discountTooLarge ? Figure() : Figure(sums.discount);
    Figure total = rule.summed == Rule::Summed::NetValue ? (sums.netTooLarge ? Figure() : Figure(sums.net)) : grossSum;
    if (rule.rounding == Rule::Rounding::Sum) total = over({total}, [&] { return total->wholeHalfEven(); });
    b.GrTot = shownOr(grossSum);
    b.Disc = shownOr(discountSum);
    b.TExc = shownOr(total);
    b.Qtotal = shownOr(quantity);

    if (!numeric(b.Discount)) b.Discount = QStringLiteral("0.00");
    const Amount discount = value(b.Discount);
    const Figure lineTotal = figure(b.TExc);
    Figure gross = over({lineTotal}, [&] { return *lineTotal - discount; });
    if (rule.rounding == Rule::Rounding::GrossAfterDiscount) gross = over({gross}, [&] { return gross->wholeHalfEven(); });
    const bool vatComputed = rule.vat && date >= vatStart();
    // A VAT the user typed (before 2018) stays; one that is not a number
    // reads 0.00.
    if (!vatComputed && !numeric(b.Carriage)) b.Carriage = QStringLiteral("0.00");
    if (rule.basis == VatBasis::Inside) {
        // S = gross; the VAT is the share of S that is 5 % of the rest, to the cent.
        if (vatComputed) b.Carriage = shownOr(over({gross}, [&] { return withVat(*gross, VatBasis::Inside).vat; }));
        const Figure vat = figure(b.Carriage);
        b.GTotal = shownOr(over({gross, vat}, [&] { return *gross - *vat; }));
        b.NetTotal = shownOr(gross);
    } else if (rule.basis == VatBasis::Included && vatComputed) {
        // What the lines charge, less the additional discount and the VAT
        // it would have carried: the prices the customer was shown.
        b.GTotal = shownOr(gross);
        const Figure net = over({grossSum, discountSum}, [&] {
            return *grossSum - *discountSum - discount - discount.percent(Amount::fromUnits(5)).roundedToCents();
        });
        const Figure gTotal = figure(b.GTotal);
        b.Carriage = shownOr(over({net, gTotal}, [&] { return *net - *gTotal; }));
        b.NetTotal = shownOr(net);
    } else {
        b.GTotal = shownOr(gross);
        const Figure gTotal = figure(b.GTotal);
        if (vatComputed) b.Carriage = shownOr(over({gTotal}, [&] { return gTotal->percent(Amount::fromUnits(5)); }));
        const Figure vat = figure(b.Carriage);
        b.NetTotal = shownOr(over({gTotal, vat}, [&] { return *gTotal + *vat; }));
    }
    const Figure net = figure(b.NetTotal);
    if (rule.words) b.AmtWords = net ? currencyName + u' ' + AmountInWords(*net) + QStringLiteral(" only.") : AmountLimits::TooLargeText;

    // The walk-in customer pays the whole document: the amount received is
    // the net total, "Too large" with it (never a figure left from before).
    const bool walkIn = rule.walkInCode != 0 && partyCode.trimmed() == QString::number(rule.walkInCode);
    if (walkIn) b.Received = b.NetTotal;
    if (!numeric(b.Received) && !(walkIn && !net)) b.Received = QStringLiteral("0.00");
    const Amount received = value(b.Received);
    b.Balance = shownOr(over({net}, [&] { return rule.balanceIsChange ? received - *net : *net - received; }));
    return b;
}

} // namespace DocumentTotals
