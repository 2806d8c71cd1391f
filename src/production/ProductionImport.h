#pragma once

#include "core/documents/DocumentChecks.h"
#include "core/documents/ItemLineModel.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The import of a product's bills of materials into a production run:
// every line of every bill of the product, each scaled by the quantity to
// produce, and the labour and overhead of the first line read, scaled the
// same way. A bill is a recipe for one unit whatever product quantity it
// was stored with. No widgets.
namespace ProductionImport {

inline const QString RefusalText =
    QStringLiteral("Select a correct product with quantity greater than 0 to import components.");
inline const QString RefusalTitle = QStringLiteral("Select Correct Product");

// The refusal of an import for the product line's code and quantity as the
// grid shows them: none when the code is given and the quantity is above 0.
std::optional<Refusal> refusal(const QString& productCode, const std::optional<Amount>& quantity);

struct Plan {
    // The component lines: the bill's code, name, unit and rate, the
    // quantity times the quantity to produce, the amount that quantity at
    // the rate to the cent, no discount.
    QList<ItemLine> lines;
    Amount labour;   // of the first line read
    Amount overhead;
};

// Reads the bills of the product (its code matched exactly, without regard
// to case), their lines ordered by line number and then bill number, and
// scales them by quantity. No bill: no lines. Throws DbError, and
// AmountOverflow when a scaled amount is beyond what the program holds.
Plan read(const QSqlDatabase& db, const QString& productCode, Amount quantity);

// The product's rate once the run costs costOfProduction: that cost spread
// over the quantity, to the ten-thousandth.
Amount productRate(Amount costOfProduction, Amount quantity);

} // namespace ProductionImport
