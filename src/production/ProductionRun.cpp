#include "production/ProductionRun.h"

#include "common/documents/AmountInWords.h"
#include "common/documents/AmountLimits.h"
#include "common/documents/DocumentTotals.h"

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
    const auto shown = [](const std::optional<Amount>& a) {
        return a ? DocumentTotals::shown(*a) : AmountLimits::TooLargeText;
    };
    b.TotM = shown(material);
    const std::optional<Amount> cost = material ? Amount::checked([&] {
        return charge(b.TotL) + *material + charge(b.TotFOH)
               + charge(b.TotOS);
    })
                                                : std::nullopt;
    b.TotCOP = shown(cost);
    b.TotCGM = shown(goods);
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
    if (!charge(in.outsourcing).isZero() && !listed(in.party.text, in.party.entries))
        return cannotSave(QStringLiteral("Select a correct production outsourced party."));
    // The totals as shown, to the cent and with their sign.
    if (number(in.goods).value_or(Amount()) != number(in.costOfProduction).value_or(Amount())) return cannotSave(CostsDiffer);
    return std::nullopt;
}

} // namespace ProductionChecks
