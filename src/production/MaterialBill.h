#pragma once

#include "core/documents/DocumentChecks.h"
#include "core/documents/ItemLineModel.h"

#include <QList>
#include <QString>

#include <optional>

// A bill of materials as its window holds it: the product and the quantity
// of it that the inputs make, the inputs (quantities in StockOut), the
// estimated labour and factory overhead, and the figures its cost boxes
// show ("Too large" counts 0: such a bill is refused before it is posted).
// Line slots may be blank.
struct MaterialBill {
    QString docNo;
    QString productCode;
    QString productName;
    QString unit;
    QString quantity;  // QtyBox as shown
    QString remarks;
    Amount material;   // TExc
    Amount labour;     // Labour
    Amount overhead;   // FOH
    Amount totalCost;  // TotalCost
    QList<ItemLine> lines;
};

// The cost boxes of a bill: the materials (the lines' amounts), labour and
// overhead as typed (one that is not a number, an empty box included, goes
// out as "0.00"), the total cost and its words after the currency name. The
// product quantity takes no part. Materials beyond what the program holds
// (none) or a total beyond it show AmountLimits::TooLargeText. Beside the
// texts, the amounts they show (the typed ones as read once, here). No
// widgets.
namespace BillOfMaterialCosts {

struct Figures {
    std::optional<Amount> material;  // none: "Too large"
    Amount labour;
    Amount overhead;
    std::optional<Amount> totalCost; // none: "Too large"
};

struct Boxes {
    QString TExc;
    QString Labour;
    QString FOH;
    QString TotalCost;
    QString AmtWords;
    Figures figures;
};

Boxes compute(std::optional<Amount> material, const QString& labour, const QString& overhead, const QString& currencyName);

} // namespace BillOfMaterialCosts

// The bill's own checks, after the serial number's; the first failure,
// titled "Cannot Save".
namespace BillOfMaterialChecks {

inline const QString NoProduct = QStringLiteral("Select a correct product name from inventory.");
inline const QString NoQuantity = QStringLiteral("Give a positive value for quantity.");

std::optional<Refusal> validate(const QString& productName, const QString& quantity);

} // namespace BillOfMaterialChecks
