#pragma once

#include "core/rows/MasterData.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// What the goods and services windows say when they refuse a save or a
// delete, and the questions they ask before deleting. The save checks run in
// the order given and stop at the first that fails; each names the control
// that takes the focus after its box. Checks that look a code up read the
// database (and throw DbError).
namespace InventoryRefusals {

inline const QString NoAdd = QStringLiteral("Click on Add Button before adding record.");

// What a frame's Save knows besides its boxes: whether the frame has a row
// (stored or pending), whether it is adding, and the code the current row
// was stored under (empty while adding).
struct FrameState {
    bool hasRow = false;
    bool adding = false;
    QString storedCode;
};

// --- goods window -----------------------------------------------------------
std::optional<Refusal> categorySave(const QSqlDatabase& db, const FrameState& f, const QString& code, const QString& name);
std::optional<Refusal> subCategorySave(const QSqlDatabase& db, const FrameState& f, const QString& code, const QString& name);

struct ItemInput {
    QString code;
    QString name;
    bool brandListed = false; // the brand box names a listed brand
    QString purchasePrice;
    QString sellingPrice;
    QString unit;
    QString reorderLevel;
    QString valuationCost;
};
std::optional<Refusal> itemSave(const QSqlDatabase& db, const FrameState& f, const ItemInput& in);
// The duplicate-code check alone (repeated inside the write transaction).
std::optional<Refusal> itemCodeTaken(const QSqlDatabase& db, const FrameState& f, const QString& code);

std::optional<Refusal> categoryDelete(const QSqlDatabase& db, const QString& catId);
std::optional<Refusal> subCategoryDelete(const QSqlDatabase& db, const QString& subCatId);
std::optional<Refusal> itemDelete(const QSqlDatabase& db, const QString& itemCode, const QString& itemName);
QString categoryQuestion();
QString subCategoryQuestion();
QString itemQuestion(const QString& itemName);

// --- services window --------------------------------------------------------
std::optional<Refusal> serviceCategorySave(const QSqlDatabase& db, const FrameState& f, const QString& code, const QString& name);
std::optional<Refusal> serviceSave(const QSqlDatabase& db, const FrameState& f, const QString& code, const QString& name,
                                   const QString& sellingPrice);
std::optional<Refusal> serviceCodeTaken(const QSqlDatabase& db, const FrameState& f, const QString& code);

// categoryCount and serviceCount are the rows of the window's lists.
std::optional<Refusal> serviceCategoryDelete(const QSqlDatabase& db, int categoryCount, const QString& subCatId);
std::optional<Refusal> serviceDelete(const QSqlDatabase& db, int serviceCount, const QString& itemCode, const QString& itemName);
QString serviceQuestion(const QString& itemName);

} // namespace InventoryRefusals
