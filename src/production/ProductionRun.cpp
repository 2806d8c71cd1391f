#include "production/ProductionRun.h"

#include "core/documents/AmountInWords.h"
#include "core/documents/AmountLimits.h"
#include "core/documents/DocumentTotals.h"

namespace {

// The number a box holds; none for an empty box or one that is no number.
std::optional<Amount> number(const QString& text)
{
    if (text.trimmed().isEmpty()) return std::nullopt;
    return Amount::parse(text);
}

} // namespace

namespace ProductionCosts {

Amount charge(const QString& text) { return number(text).value_or(Amount()).roundedToCents(); }

Boxes compute(std::optional<Amount> material, std::optional<Amount> goods, const QString& labour,
              const QString& overhead, const QString& outsourcing, const QString& currencyName)
{
    Boxes b;
    b.TotL = number(labour) ? labour : QStringLiteral("0.00");
    b.TotFOH = number(overhead) ? overhead : QStringLiteral("0.00");
    b.TotOS = number(outsourcing) ? outsourcing : QStringLiteral("0.00");
    // A computed box shows its figure to the cent, and that is the figure.
    const auto show = [](QString& box, const std::optional<Amount>& a) {
        box = a ? DocumentTotals::shown(*a) : AmountLimits::TooLargeText;
        return a ? Amount::checked([&] { return a->roundedToCents(); }) : std::nullopt;
    };
    Figures& f = b.figures;
    f.labour = charge(b.TotL);
    f.overhead = charge(b.TotFOH);
    f.outsourcing = charge(b.TotOS);
    f.material = show(b.TotM, material);
    const std::optional<Amount> cost =
        material ? Amount::checked([&] { return f.labour + *material + f.overhead + f.outsourcing; }) : std::nullopt;
    f.cost = show(b.TotCOP, cost);
    f.goods = show(b.TotCGM, goods);
    if (goods) b.AmtWords = currencyName + u' ' + AmountInWords(*goods) + QStringLiteral(" only.");
    return b;
}

} // namespace ProductionCosts

namespace ProductionChecks {

using ProductionCosts::charge;

std::optional<Refusal> validate(const Input& in)
{
    using DocumentChecks::cannotSave;
    using DocumentChecks::listed;
    if (auto r = DocumentChecks::stockLists(in.location, in.job, in.employee)) return r;
    if (!listed(in.inputAccount.text, in.inputAccount.entries))
        return cannotSave(QStringLiteral("Select an appropriate input account to be credited."));
    if (!listed(in.outputAccount.text, in.outputAccount.entries))
        return cannotSave(QStringLiteral("Select an appropriate output account to be debited."));
    // Without an outsourcing charge the party is not looked at; a charge of
    // either sign is posted to the party.
    if (!in.outsourcing.isZero() && !listed(in.party.text, in.party.entries))
        return cannotSave(QStringLiteral("Select a correct production outsourced party."));
    // The totals as shown, to the cent and with their sign.
    if (in.goods != in.costOfProduction) return cannotSave(CostsDiffer);
    return std::nullopt;
}

} // namespace ProductionChecks
