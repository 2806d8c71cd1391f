#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The code rules of the chart of inventory and the look-ups they need.
//
// - A category code is typed (at most 5 characters). A goods sub-category
//   code is its category's code followed by two digits, 01 to 99: the
//   highest of the category plus 1, so codes of deleted sub-categories are
//   not given again; after 99 the category is full.
// - Service category, item and service codes are typed.
// - Codes are compared without regard to letter case and exactly: a code
//   holding '_' or '%' means those characters.
//
// The look-ups throw DbError.
namespace InventoryCodes {

// The category whose rows the goods window never shows.
inline const QString ServiceCategory = QStringLiteral("Service");
// Longest typed category code.
constexpr int CategoryCodeLength = 5;

bool sameCode(const QString& a, const QString& b);
bool isServiceCategory(const QString& catId);

// The next sub-category code of a category from the codes it already has;
// empty when the category is full. Codes that are not the category's code
// followed by two digits (rows made by other means) are passed over.
QString nextSubCategory(const QString& catCode, const QStringList& existing);
// The same, from the category's stored sub-categories.
QString nextSubCategory(const QSqlDatabase& db, const QString& catCode);

// Whether a row with the code exists: categories (goods and "Service"),
// sub-categories (goods and service categories), items (goods and
// services).
bool categoryExists(const QSqlDatabase& db, const QString& code);
bool subCategoryExists(const QSqlDatabase& db, const QString& code);
bool itemExists(const QSqlDatabase& db, const QString& code);

// How many sub-categories a category has, and items a sub-category has.
int subCategoryCount(const QSqlDatabase& db, const QString& catId);
int itemCount(const QSqlDatabase& db, const QString& subCatId);
int serviceCategoryCount(const QSqlDatabase& db);

// Whether any stock line of any year or document (cancelled ones and those
// that do not move stock included) names the item.
bool hasStockLines(const QSqlDatabase& db, const QString& itemCode);

} // namespace InventoryCodes
