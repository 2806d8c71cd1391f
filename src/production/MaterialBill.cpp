#include "production/MaterialBill.h"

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

namespace BillOfMaterialCosts {

Boxes compute(std::optional<Amount> material, const QString& labour, const QString& overhead, const QString& currencyName)
{
    Boxes b;
    const std::optional<Amount> typedLabour = number(labour);
    const std::optional<Amount> typedOverhead = number(overhead);
    b.Labour = typedLabour ? labour : QStringLiteral("0.00");
    b.FOH = typedOverhead ? overhead : QStringLiteral("0.00");
    b.figures.labour = typedLabour.value_or(Amount());
    b.figures.overhead = typedOverhead.value_or(Amount());
    // A computed box shows its figure to the cent, and that is the figure.
    const auto show = [](QString& box, const std::optional<Amount>& a) {
        box = a ? DocumentTotals::shown(*a) : AmountLimits::TooLargeText;
        return a ? Amount::checked([&] { return a->roundedToCents(); }) : std::nullopt;
    };
    b.figures.material = show(b.TExc, material);
    const std::optional<Amount> total =
        material ? Amount::checked([&] { return *material + b.figures.labour + b.figures.overhead; }) : std::nullopt;
    b.figures.totalCost = show(b.TotalCost, total);
    if (total) b.AmtWords = currencyName + u' ' + AmountInWords(*total) + QStringLiteral(" only.");
    return b;
}

} // namespace BillOfMaterialCosts

namespace BillOfMaterialChecks {

std::optional<Refusal> validate(const QString& productName, const QString& quantity)
{
    using DocumentChecks::cannotSave;
    if (productName.isEmpty()) return cannotSave(NoProduct);
    const std::optional<Amount> q = number(quantity);
    if (!q || *q <= Amount()) return cannotSave(NoQuantity);
    return std::nullopt;
}

} // namespace BillOfMaterialChecks
