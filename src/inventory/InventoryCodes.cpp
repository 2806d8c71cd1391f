#include "inventory/InventoryCodes.h"

#include "data/Sql.h"

namespace InventoryCodes {

namespace {

bool any(const QSqlDatabase& db, const QString& text, const QString& code)
{
    Sql q(db, text);
    q.bind(QStringLiteral(":c"), code);
    return q.scalar().isValid();
}

int count(const QSqlDatabase& db, const QString& text, const QString& code)
{
    Sql q(db, text);
    q.bind(QStringLiteral(":c"), code);
    return q.scalar().toInt();
}

} // namespace

bool sameCode(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool isServiceCategory(const QString& catId) { return sameCode(catId, ServiceCategory); }

QString nextSubCategory(const QString& catCode, const QStringList& existing)
{
    int highest = 0;
    for (const QString& code : existing) {
        if (code.size() != catCode.size() + 2 || !code.startsWith(catCode, Qt::CaseInsensitive)) continue;
        const QString tail = code.right(2);
        if (!tail.at(0).isDigit() || !tail.at(1).isDigit()) continue;
        highest = std::max(highest, tail.toInt());
    }
    if (highest >= 99) return {};
    return catCode + QStringLiteral("%1").arg(highest + 1, 2, 10, QLatin1Char('0'));
}

QString nextSubCategory(const QSqlDatabase& db, const QString& catCode)
{
    Sql q(db, QStringLiteral("SELECT SubCatID FROM StockLevel2 WHERE CatID = :c"));
    q.bind(QStringLiteral(":c"), catCode).exec();
    QStringList codes;
    while (q.next()) codes.append(q.text(QStringLiteral("SubCatID")));
    return nextSubCategory(catCode, codes);
}

bool categoryExists(const QSqlDatabase& db, const QString& code)
{
    return any(db, QStringLiteral("SELECT 1 FROM StockLevel1 WHERE CatID = :c COLLATE NOCASE"), code);
}

bool subCategoryExists(const QSqlDatabase& db, const QString& code)
{
    return any(db, QStringLiteral("SELECT 1 FROM StockLevel2 WHERE SubCatID = :c COLLATE NOCASE"), code);
}

bool itemExists(const QSqlDatabase& db, const QString& code)
{
    return any(db, QStringLiteral("SELECT 1 FROM StockLevel3 WHERE ItemCode = :c COLLATE NOCASE"), code);
}

int subCategoryCount(const QSqlDatabase& db, const QString& catId)
{
    return count(db, QStringLiteral("SELECT COUNT(*) FROM StockLevel2 WHERE CatID = :c COLLATE NOCASE"), catId);
}

int itemCount(const QSqlDatabase& db, const QString& subCatId)
{
    return count(db, QStringLiteral("SELECT COUNT(*) FROM StockLevel3 WHERE SubCatID = :c COLLATE NOCASE"), subCatId);
}

int serviceCategoryCount(const QSqlDatabase& db) { return subCategoryCount(db, ServiceCategory); }

bool hasStockLines(const QSqlDatabase& db, const QString& itemCode)
{
    return any(db, QStringLiteral("SELECT 1 FROM StockFlow WHERE ItemCode = :c COLLATE NOCASE LIMIT 1"), itemCode);
}

} // namespace InventoryCodes
