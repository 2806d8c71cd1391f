#include "production/ProductionRun.h"

#include "common/documents/AmountInWords.h"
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

Boxes compute(Amount material, Amount goods, const QString& labour, const QString& overhead, const QString& outsourcing,
              const QString& currencyName)
{
    Boxes b;
    b.TotL = number(labour) ? labour : QStringLiteral("0.00");
    b.TotFOH = number(overhead) ? overhead : QStringLiteral("0.00");
    b.TotOS = number(outsourcing) ? outsourcing : QStringLiteral("0.00");
    b.TotM = DocumentTotals::shown(material);
    const Amount cost = *number(b.TotL) + material + *number(b.TotFOH) + *number(b.TotOS);
    b.TotCOP = DocumentTotals::shown(cost);
    b.TotCGM = DocumentTotals::shown(goods);
    b.AmtWords = currencyName + u' ' + AmountInWords(goods.abs()) + QStringLiteral(" only.");
    return b;
}

} // namespace ProductionCosts

namespace ProductionChecks {

std::optional<Refusal> validate(const Input& in)
{
    using DocumentChecks::cannotSave;
    using DocumentChecks::listed;
    if (auto r = DocumentChecks::stockLists(in.location, in.job, in.employee)) return r;
    if (!listed(in.inputAccount.text, in.inputAccount.entries))
        return cannotSave(QStringLiteral("Select an appropriate input account to be credited."));
    if (!listed(in.outputAccount.text, in.outputAccount.entries))
        return cannotSave(QStringLiteral("Select an appropriate output account to be debited."));
    // Without an outsourcing charge the party is not looked at.
    if (Amount::parseLeading(in.outsourcing) > Amount() && !listed(in.party.text, in.party.entries))
        return cannotSave(QStringLiteral("Select a correct production outsourced party."));
    // The totals as shown, to the cent and with their sign.
    if (number(in.goods).value_or(Amount()) != number(in.costOfProduction).value_or(Amount())) return cannotSave(CostsDiffer);
    return std::nullopt;
}

} // namespace ProductionChecks
