#include "core/documents/DocumentTotals.h"

#include "core/documents/AmountInWords.h"
#include "core/documents/AmountLimits.h"
#include "core/documents/LineAmounts.h"
#include "data/Columns.h"
#include "data/Vat.h"

#include <algorithm>

namespace DocumentTotals {

namespace {

// A figure of the totals; none where it is beyond what the program holds.
using Figure = std::optional<Amount>;

QString shownOr(const Figure& a) { return a ? shown(*a) : AmountLimits::TooLargeText; }

// Shows a computed figure in its box; what the box then shows, to the cent,
// is the figure the next step reads.
Figure show(QString& box, const Figure& f)
{
    box = shownOr(f);
    return f ? Amount::checked([&] { return f->roundedToCents(); }) : Figure();
}

// One step of the totals: none when a figure it is made of is missing or
// its result is beyond what the program holds.
template <typename F>
Figure over(std::initializer_list<Figure> inputs, F&& step)
{
    for (const Figure& f : inputs)
        if (!f) return std::nullopt;
    return Amount::checked(std::forward<F>(step));
}

// What follows the net total: its words, the amount received (the walk-in
// customer pays the whole document) and the balance.
void followNet(Boxes& b, const Rule& rule, const QString& partyCode, const QString& currencyName)
{
    Figures& f = b.figures;
    const Figure net = f.net;
    if (rule.words) b.AmtWords = net ? currencyName + u' ' + AmountInWords(*net) + QStringLiteral(" only.") : AmountLimits::TooLargeText;

    // The walk-in customer pays the whole document: the amount received is
    // the net total, "Too large" with it (never a figure left from before).
    const bool walkIn = rule.walkInCode != 0 && partyCode.trimmed() == QString::number(rule.walkInCode);
    if (walkIn) {
        b.Received = b.NetTotal;
        f.received = net;
    } else {
        f.received = DocumentTotals::typed(b.Received);
    }
    if (!f.received && !(walkIn && !net)) {
        b.Received = QStringLiteral("0.00");
        f.received = Amount();
    }
    const Amount received = f.received.value_or(Amount());
    f.balance = show(b.Balance, over({net}, [&] { return rule.balanceIsChange ? received - *net : *net - received; }));
}

} // namespace

QString shown(Amount a) { return a.format(u"0.00; (0.00)"); }

std::optional<Amount> typed(const QString& text)
{
    if (text.trimmed().isEmpty()) return std::nullopt;
    return Amount::parse(text);
}


QDate vatStart() { return QDate(2018, 1, 1); }

VatBasis basisFor(bool pricesIncludeVat, bool vatPartOfTotal)
{
    if (pricesIncludeVat) return VatBasis::Included;
    return vatPartOfTotal ? VatBasis::Inside : VatBasis::Added;
}

bool linesLeaveVatOut(VatBasis basis, const QDate& date)
{
    return basis == VatBasis::Included || (basis == VatBasis::Inside && date >= vatStart());
}

VatBasis storedBasis(const RowValues& header, const QList<RowValues>& lines, VatBasis fallback)
{
    ItemLineModel::Sums sums;
    bool atPrice = false;  // a line at its price that would have left VAT out
    bool vatOut = false;   // a line whose net leaves out VAT
    for (const RowValues& l : lines) {
        const Amount gross = l.amount(QStringLiteral("GrossAmt"));
        const Amount discount = l.amount(QStringLiteral("DiscAmt"));
        const Amount net = l.amount(QStringLiteral("ItemValue"));
        sums.gross += gross;
        sums.discount += discount;
        sums.net += net;
        const Amount charged = gross - discount;
        // Only prices holding the VAT leave a line's net below what it
        // charges, by the VAT it holds. A charge of a few cents holds none;
        // a net that is neither (a return's line whose net is held to what
        // its invoice charged while its gross and discount are not) tells
        // nothing either.
        const Amount leftOut = LineAmounts::compute(Amount::fromUnits(1), charged, std::nullopt, Amount(), true).net;
        if (leftOut == charged) continue;
        if (net.roundedToCents() == charged) atPrice = true;
        else if (net.roundedToCents() == leftOut) vatOut = true;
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
    QList<VatBasis> candidates;
    VatBasis otherwise = fallback;
    if (vatOut) {
        // Both keep the VAT out of the lines; they differ in the additional
        // discount (and before 2018, where only included prices do so).
        candidates = {VatBasis::Included, VatBasis::Inside};
        if (fallback == VatBasis::Inside) candidates = {VatBasis::Inside, VatBasis::Included};
        otherwise = VatBasis::Included;
    } else if (atPrice) {
        // Lines at their prices: the VAT added, or inside the total (a till
        // sale before 2018, or saved before its lines left the VAT out).
        candidates = {VatBasis::Added, VatBasis::Inside, VatBasis::InsideAtPrices};
        otherwise = VatBasis::Added;
    } else {
        candidates = {fallback, VatBasis::Added, VatBasis::Included, VatBasis::Inside, VatBasis::InsideAtPrices};
    }
    for (const VatBasis basis : candidates) {
        // Inside keeps the VAT out of the lines from 2018 only.
        const bool linesAllow = basis != VatBasis::Inside || (!vatOut && !atPrice)
                             || linesLeaveVatOut(basis, header.date(QStringLiteral("TranDate"))) == vatOut;
        if (linesAllow && gives(basis)) return basis;
    }
    return otherwise;
}

WithVat withVat(Amount total, VatBasis basis)
{
    if (basis == VatBasis::Added) {
        const Amount vat = Vat::on(total);
        return {vat, total + vat};
    }
    return {Vat::heldIn(total), total};
}

Boxes compute(const Rule& rule, const ItemLineModel::Sums& sums, const Boxes& typed, const QDate& date,
              const QString& partyCode, const QString& currencyName)
{
    // Each total is computed on its own from the figures it is made of, as
    // the boxes show them; one beyond what the program holds, or made of
    // one that is, shows "Too large" and the others their figures (the save
    // is refused by the checks).
    Boxes b = typed;
    Figures& f = b.figures;
    f = Figures();
    const Figure quantity = sums.quantityTooLarge ? Figure() : Figure(sums.quantity);
    const Figure grossSum = sums.grossTooLarge ? Figure() : Figure(sums.gross);
    const Figure discountSum = sums.discountTooLarge ? Figure() : Figure(sums.discount);
    Figure total = rule.summed == Rule::Summed::NetValue ? (sums.netTooLarge ? Figure() : Figure(sums.net)) : grossSum;
    if (rule.rounding == Rule::Rounding::Sum) total = over({total}, [&] { return total->wholeHalfEven(); });
    f.lineGross = show(b.GrTot, grossSum);
    f.lineDiscount = show(b.Disc, discountSum);
    f.lineTotal = show(b.TExc, total);
    b.Qtotal = shownOr(quantity);

    // The typed boxes are read here, once; one that is no number reads 0.00.
    const Figure typedDiscount = DocumentTotals::typed(b.Discount);
    if (!typedDiscount) b.Discount = QStringLiteral("0.00");
    const Amount discount = typedDiscount.value_or(Amount());
    f.discount = discount;
    const Figure lineTotal = f.lineTotal;
    Figure gross = over({lineTotal}, [&] { return *lineTotal - discount; });
    if (rule.rounding == Rule::Rounding::GrossAfterDiscount) gross = over({gross}, [&] { return gross->wholeHalfEven(); });
    const bool vatComputed = rule.vat && date >= vatStart();
    // A VAT the user typed (before 2018) stays; one that is not a number
    // reads 0.00.
    Figure vat;
    if (!vatComputed) {
        vat = DocumentTotals::typed(b.Carriage);
        if (!vat) {
            b.Carriage = QStringLiteral("0.00");
            vat = Amount();
        }
    }
    Figure net;
    if (rule.basis == VatBasis::Inside && vatComputed) {
        // The customer pays what the lines charge less the discount; the
        // sales take the lines' nets less the discount's share net of VAT,
        // and the VAT is the rest.
        const Figure charged = over({grossSum, discountSum}, [&] { return *grossSum - *discountSum - discount; });
        f.gross = show(b.GTotal, over({lineTotal}, [&] { return *lineTotal - (discount - withVat(discount, VatBasis::Inside).vat); }));
        const Figure gTotal = f.gross;
        vat = show(b.Carriage, over({charged, gTotal}, [&] { return *charged - *gTotal; }));
        net = show(b.NetTotal, charged);
    } else if (rule.basis == VatBasis::Inside || rule.basis == VatBasis::InsideAtPrices) {
        // S = gross; the VAT is the share of S that is 5 % of the rest, to the cent.
        if (vatComputed) vat = show(b.Carriage, over({gross}, [&] { return withVat(*gross, VatBasis::Inside).vat; }));
        f.gross = show(b.GTotal, over({gross, vat}, [&] { return *gross - *vat; }));
        net = show(b.NetTotal, gross);
    } else if (rule.basis == VatBasis::Included && vatComputed) {
        // What the lines charge, less the additional discount and the VAT
        // it would have carried: the prices the customer was shown.
        f.gross = show(b.GTotal, gross);
        const Figure charged = over({grossSum, discountSum}, [&] {
            return *grossSum - *discountSum - discount - Vat::on(discount);
        });
        const Figure gTotal = f.gross;
        vat = show(b.Carriage, over({charged, gTotal}, [&] { return *charged - *gTotal; }));
        net = show(b.NetTotal, charged);
    } else {
        f.gross = show(b.GTotal, gross);
        const Figure gTotal = f.gross;
        if (vatComputed) vat = show(b.Carriage, over({gTotal}, [&] { return Vat::on(*gTotal); }));
        net = show(b.NetTotal, over({gTotal, vat}, [&] { return *gTotal + *vat; }));
    }
    f.vat = vat;
    f.net = net;
    followNet(b, rule, partyCode, currencyName);
    return b;
}

std::optional<Held> heldTo(const Rule& rule, const ItemLineModel::Sums& sums, const Boxes& typed, Amount net,
                           const QDate& date)
{
    // The held total is a share to the cent: no rounding to whole amounts.
    Rule r = rule;
    r.rounding = Rule::Rounding::None;
    r.words = false;
    r.walkInCode = 0;
    const auto at = [&](Amount discount) {
        Boxes t = typed;
        t.Discount = shown(discount);
        return compute(r, sums, t, date, QString(), QString()).figures;
    };
    const Amount cent = Amount::fromCents(1);
    const std::optional<Amount> own = at(Amount()).net;
    if (!own) return std::nullopt;
    // The net total falls as the discount grows (a cent of discount takes a
    // cent, or a cent and its VAT, off it), so the least discount that
    // brings it to the figure is found between one that does not and one
    // that does. From the difference without VAT the discount grows by what
    // is left of it each time (at least a cent) until it is enough; the
    // first step back that is no longer enough bounds it from below (each
    // further step back twice the one before); then halving the gap finds
    // it. A discount beyond what the program holds ends the search.
    const auto enough = [&](Amount discount) -> std::optional<bool> {
        const std::optional<Amount> n = at(discount).net;
        if (!n) return std::nullopt;
        return *n <= net;
    };
    Amount high = Vat::outOf(*own - net);
    for (;;) {
        const std::optional<Amount> n = at(high).net;
        if (!n) return std::nullopt;
        if (*n <= net) break;
        const std::optional<Amount> next = Amount::checked([&] { return high + std::max(Vat::outOf(*n - net), cent); });
        if (!next) return std::nullopt;
        high = *next;
    }
    Amount low = high;
    for (Amount step = cent;; step = step * 2) {
        const std::optional<Amount> below = Amount::checked([&] { return high - step; });
        if (!below) return std::nullopt;
        const std::optional<bool> e = enough(*below);
        if (!e) return std::nullopt;
        if (!*e) {
            low = *below;
            break;
        }
        high = *below;
    }
    // enough(high), not enough(low); both in cents.
    while (high - low > cent) {
        const Amount middle = Amount::fromCents((low.raw() + high.raw()) / 2 / 100);
        const std::optional<bool> e = enough(middle);
        if (!e) return std::nullopt;
        (*e ? high : low) = middle;
    }
    const Amount discount = high;
    const Figures f = at(discount);
    const std::optional<Amount> vat = f.gross ? Amount::checked([&] { return net - *f.gross; }) : std::nullopt;
    if (!vat) return std::nullopt;
    return Held{discount, *f.gross, *vat, net};
}

void showFigures(Boxes& b, const Rule& rule, const Held& held, const QString& partyCode, const QString& currencyName)
{
    Figures& f = b.figures;
    f.discount = held.discount;
    b.Discount = shown(held.discount);
    f.gross = show(b.GTotal, held.gross);
    f.vat = show(b.Carriage, held.vat);
    f.net = show(b.NetTotal, held.net);
    followNet(b, rule, partyCode, currencyName);
}

} // namespace DocumentTotals
