#pragma once

#include "data/Amount.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// What the three item settings windows (re-order levels, prices, costing
// method) read and write: the goods items of a selection with the columns
// the window edits, and a batch of edited rows written at once. Services
// never appear. The reads and the save throw DbError.
namespace ItemSettingsStore {

// Which setting a window edits.
enum class Kind {
    ReorderLevels, // ReorderLevel
    Prices,        // purchaseprice and SellingPrice
    Valuation,     // ValuationType
};

// Which items a window lists.
struct Selection {
    enum class By { AllItems, Category, Brand };
    By by = By::AllItems;
    QString catId;      // By::Category
    qint64 brandId = 0; // By::Brand

    bool operator==(const Selection&) const = default;
};

// A listed item; the columns its window does not edit stay empty.
struct Row {
    QString ItemCode;
    QString ItemName;
    QString Unit;
    std::optional<Amount> ReorderLevel;
    std::optional<Amount> purchaseprice;
    std::optional<Amount> SellingPrice;
    std::optional<bool> ValuationType; // true: weighted average, false: manual cost

    bool operator==(const Row&) const = default;
};

// The goods items of the selection (inactive ones included), in item-code
// order. A category is matched by its exact code, without regard to case.
QList<Row> read(const QSqlDatabase& db, Kind kind, const Selection& selection);

// The choices of the selection lists: the goods categories (code, name) by
// name, and every brand (id, name) by name, the no-brand row 1 included.
QList<QPair<QString, QString>> categories(const QSqlDatabase& db);
QList<QPair<qint64, QString>> brands(const QSqlDatabase& db);

// An edited row with the values it was listed with.
struct Change {
    Row listed;
    Row edited;
};

// Writes the window's columns of every changed row in one transaction: all
// are stored or none. A column that another user changed after it was
// listed (or a row deleted since) refuses the whole batch.
void save(const QSqlDatabase& db, Kind kind, const QList<Change>& changes);

// --- rules of the grids ------------------------------------------------------

// The most a typed level or price may be.
inline constexpr Amount MaxCellValue = Amount::fromUnits(99999999);

// A typed level or price: taken when it is a number (the numeric reading,
// "(5.00)" is -5) not above 99999999; empty text and anything else are
// refused (nothing).
std::optional<Amount> cellValue(const QString& typed);

// The typed profit margin (percent); nothing when the text is not a number
// (empty text is not).
std::optional<Amount> margin(const QString& typed);
inline const QString MarginRefusal = QStringLiteral("Enter profit margin in numeric.");
inline const QString CannotUpdate = QStringLiteral("Cannot Update");

// The selling price a margin gives: (margin / 100 + 1) x purchase price, to
// the ten-thousandth; no price without a purchase price.
std::optional<Amount> priceWithMargin(std::optional<Amount> purchasePrice, Amount margin);

} // namespace ItemSettingsStore
