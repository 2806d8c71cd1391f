#include "inventory/InventoryRefusals.h"

#include "data/MasterReferences.h"
#include "inventory/InventoryCodes.h"
#include "inventory/ItemPrices.h"

#include <functional>

namespace InventoryRefusals {

namespace {

Refusal cannotSave(const char* text, const char* focus)
{
    return Refusal{MasterData::CannotSave, QString::fromLatin1(text), QString::fromLatin1(focus)};
}

Refusal cannotDelete(const QString& text) { return Refusal{MasterData::CannotDelete, text, QString()}; }

bool blank(const QString& text) { return text.trimmed().isEmpty(); }

// A code is taken when another row holds it: always while adding, and while
// editing when the typed code is not the one the row was stored under.
bool taken(const FrameState& f, const QString& code, const std::function<bool()>& exists)
{
    if (!f.adding && InventoryCodes::sameCode(code, f.storedCode)) return false;
    return exists();
}

// An item named by a row other than a stock line (the product of a bill of
// materials): refused, naming that row.
std::optional<Refusal> namedElsewhere(const QSqlDatabase& db, const QString& itemCode, const QString& itemName)
{
    const std::optional<QString> use =
        MasterReferences::firstUse(db, MasterReferences::Master::Item, itemCode, {QStringLiteral("StockFlow")});
    if (!use) return std::nullopt;
    return cannotDelete(MasterReferences::inUseText(itemName, *use));
}

} // namespace

std::optional<Refusal> categorySave(const QSqlDatabase& db, const FrameState& f, const QString& code, const QString& name)
{
    if (!f.hasRow) return Refusal{MasterData::CannotSave, NoAdd, QStringLiteral("CatCode")};
    if (blank(code)) return cannotSave("Enter category code to save.", "CatCode");
    if (blank(name)) return cannotSave("Enter inventory category name to save.", "CatCodeTxt");
    if (taken(f, code, [&] { return InventoryCodes::categoryExists(db, code); })) {
        return cannotSave("A category is already present with the same code. Give a different code.", "CatCode");
    }
    return std::nullopt;
}

std::optional<Refusal> subCategorySave(const QSqlDatabase& db, const FrameState& f, const QString& code, const QString& name)
{
    if (!f.hasRow) return Refusal{MasterData::CannotSave, NoAdd, QStringLiteral("SubCatCodeTxt")};
    if (code.isEmpty()) return cannotSave("You have added maximum number of sub categories in the selected main category.", "SubCatCode");
    if (blank(name)) return cannotSave("Enter sub inventory category name to save.", "SubCatCodeTxt");
    if (taken(f, code, [&] { return InventoryCodes::subCategoryExists(db, code); })) {
        return cannotSave("A sub category is already present with the same code. Give a different code.", "SubCatCode");
    }
    return std::nullopt;
}

std::optional<Refusal> itemCodeTaken(const QSqlDatabase& db, const FrameState& f, const QString& code)
{
    if (taken(f, code, [&] { return InventoryCodes::itemExists(db, code); })) {
        return cannotSave("An item is already present with the same item code. Give a different item code.", "InvTxt0");
    }
    return std::nullopt;
}

std::optional<Refusal> itemSave(const QSqlDatabase& db, const FrameState& f, const ItemInput& in)
{
    if (!f.hasRow) return Refusal{MasterData::CannotSave, NoAdd, QString()};
    if (blank(in.code)) return cannotSave("Enter item code to save.", "InvTxt0");
    if (auto r = itemCodeTaken(db, f, in.code)) return r;
    if (blank(in.name)) return cannotSave("Enter item name to save.", "InvTxt1");
    if (!in.brandListed) return cannotSave("Select correct brand name.", "BrandList");
    if (!ItemPrices::read(in.purchasePrice)) return cannotSave("Enter a numeric purchase price.", "InvTxt2");
    if (!ItemPrices::read(in.sellingPrice)) return cannotSave("Enter a numeric selling price.", "InvTxt3");
    if (blank(in.unit)) return cannotSave("Enter measurement unit to save.", "InvTxt4");
    if (!ItemPrices::read(in.reorderLevel)) return cannotSave("Enter a numeric re-order quantity.", "InvTxt5");
    if (!ItemPrices::read(in.valuationCost)) return cannotSave("Enter a numeric valuation cost.", "InvTxt9");
    return std::nullopt;
}

std::optional<Refusal> categoryDelete(const QSqlDatabase& db, const QString& catId)
{
    if (catId.isEmpty()) return Refusal{QStringLiteral("No Category"), QStringLiteral("There is no category to be deleted."), QString()};
    if (InventoryCodes::subCategoryCount(db, catId) > 0) {
        return cannotDelete(
            QStringLiteral("There have been sub categories present in this category. Delete them before deleting it."));
    }
    return std::nullopt;
}

std::optional<Refusal> subCategoryDelete(const QSqlDatabase& db, const QString& subCatId)
{
    if (subCatId.isEmpty()) {
        return Refusal{QStringLiteral("No Sub Category"), QStringLiteral("There is no sub categories to be deleted."), QString()};
    }
    if (InventoryCodes::itemCount(db, subCatId) > 0) {
        return cannotDelete(QStringLiteral("There have been items present in this sub category. Delete them before deleting it."));
    }
    return std::nullopt;
}

std::optional<Refusal> itemDelete(const QSqlDatabase& db, const QString& itemCode, const QString& itemName)
{
    if (itemCode.isEmpty()) {
        return Refusal{QStringLiteral("No Item Found"), QStringLiteral("There is no inventory item to be deleted."), QString()};
    }
    if (InventoryCodes::hasStockLines(db, itemCode)) {
        return cannotDelete(QStringLiteral("There have been ledger entries recorded for the selected item, ") + itemName + u'.');
    }
    return namedElsewhere(db, itemCode, itemName);
}

QString categoryQuestion() { return QStringLiteral("Are you sure, you want to delete this selected category?"); }
QString subCategoryQuestion() { return QStringLiteral("Are you sure, you want to delete this selected sub category?"); }
QString itemQuestion(const QString& itemName)
{
    return QStringLiteral("Are you sure, you want to delete this selected inventory item, ") + itemName + u'?';
}

std::optional<Refusal> serviceCategorySave(const QSqlDatabase& db, const FrameState& f, const QString& code, const QString& name)
{
    if (!f.hasRow) return Refusal{MasterData::CannotSave, NoAdd, QString()};
    if (blank(code)) return cannotSave("Enter sub inventory category code to save.", "SubCatCode");
    if (blank(name)) return cannotSave("Enter sub inventory category name to save.", "SubCatCodeTxt");
    if (taken(f, code, [&] { return InventoryCodes::subCategoryExists(db, code); })) {
        return cannotSave("A category is already present with the same code. Give a different code.", "SubCatCode");
    }
    return std::nullopt;
}

std::optional<Refusal> serviceCodeTaken(const QSqlDatabase& db, const FrameState& f, const QString& code)
{
    if (taken(f, code, [&] { return InventoryCodes::itemExists(db, code); })) {
        return cannotSave("A service is already present with the same service code. Give a different service code.", "InvTxt0");
    }
    return std::nullopt;
}

std::optional<Refusal> serviceSave(const QSqlDatabase& db, const FrameState& f, const QString& code, const QString& name,
                                   const QString& sellingPrice)
{
    if (!f.hasRow) return Refusal{MasterData::CannotSave, NoAdd, QString()};
    if (blank(code)) return cannotSave("Enter service code to save.", "InvTxt0");
    if (auto r = serviceCodeTaken(db, f, code)) return r;
    if (blank(name)) return cannotSave("Enter service name to save.", "InvTxt1");
    if (!ItemPrices::read(sellingPrice)) return cannotSave("Enter a numeric selling price.", "InvTxt3");
    return std::nullopt;
}

std::optional<Refusal> serviceCategoryDelete(const QSqlDatabase& db, int categoryCount, const QString& subCatId)
{
    if (categoryCount == 1) return cannotDelete(QStringLiteral("The only service category cannot be deleted."));
    if (!subCatId.isEmpty() && InventoryCodes::itemCount(db, subCatId) > 0) {
        return cannotDelete(QStringLiteral("There have been service present in this category. Delete them before deleting it."));
    }
    return std::nullopt;
}

std::optional<Refusal> serviceDelete(const QSqlDatabase& db, int serviceCount, const QString& itemCode, const QString& itemName)
{
    if (serviceCount == 1) return cannotDelete(QStringLiteral("The only service cannot be deleted."));
    if (!itemCode.isEmpty() && InventoryCodes::hasStockLines(db, itemCode)) {
        return cannotDelete(QStringLiteral("There have been ledger entries recorded for the selected service, ") + itemName + u'.');
    }
    return itemCode.isEmpty() ? std::nullopt : namedElsewhere(db, itemCode, itemName);
}

QString serviceQuestion(const QString& itemName)
{
    return QStringLiteral("Are you sure, you want to delete this selected inventory service, ") + itemName + u'?';
}

} // namespace InventoryRefusals
