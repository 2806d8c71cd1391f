#include "production/MaterialBill.h"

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

namespace BillOfMaterialCosts {

Boxes compute(std::optional<Amount> material, const QString& labour, const QString& overhead, const QString& currencyName)
{
    Boxes b;
    b.Labour = number(labour) ? labour : QStringLiteral("0.00");
    b.FOH = number(overhead) ? overhead : QStringLiteral("0.00");
    b.TExc = material ? DocumentTotals::shown(*material) : AmountLimits::TooLargeText;
    const std::optional<Amount> total =
        material ? Amount::checked([&] { return *material + *number(b.Labour) + *number(b.FOH); }) : std::nullopt;
    b.TotalCost = total ? DocumentTotals::shown(*total) : AmountLimits::TooLargeText;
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
