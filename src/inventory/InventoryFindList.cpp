#include "inventory/InventoryFindList.h"

#include "data/Sql.h"
#include "inventory/InventoryCodes.h"

#include <algorithm>

namespace InventoryFindList {

namespace {

const QString Columns = QStringLiteral(
    "SELECT StockLevel3.ItemCode, StockLevel3.ItemName, StockLevel1.CatID, StockLevel1.CatName, StockLevel2.SubCatID, "
    "StockLevel2.SubCatName, Brands.BrandName, StockLevel3.Rack, StockLevel3.SellingPrice, StockLevel3.Unit");

const QString Joins = QStringLiteral(
    " FROM ((StockLevel1 INNER JOIN StockLevel2 ON StockLevel1.CatID = StockLevel2.CatID) "
    "INNER JOIN StockLevel3 ON StockLevel2.SubCatID = StockLevel3.SubCatID) "
    "INNER JOIN Brands ON StockLevel3.BrandID = Brands.BrandID");

Row rowOf(const Sql& q)
{
    Row r;
    r.ItemCode = q.text(QStringLiteral("ItemCode"));
    r.ItemName = q.text(QStringLiteral("ItemName"));
    r.CatID = q.text(QStringLiteral("CatID"));
    r.CatName = q.text(QStringLiteral("CatName"));
    r.SubCatID = q.text(QStringLiteral("SubCatID"));
    r.SubCatName = q.text(QStringLiteral("SubCatName"));
    r.BrandName = q.text(QStringLiteral("BrandName"));
    r.Rack = q.text(QStringLiteral("Rack"));
    r.SellingPrice = q.amount(QStringLiteral("SellingPrice"));
    r.Unit = q.text(QStringLiteral("Unit"));
    return r;
}

int compareText(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive); }

} // namespace

QList<Row> goods(const QSqlDatabase& db)
{
    Sql q(db, Columns + Joins + QStringLiteral(" WHERE StockLevel3.CatID <> :s COLLATE NOCASE ORDER BY StockLevel3.ItemCode"));
    q.bind(QStringLiteral(":s"), InventoryCodes::ServiceCategory).exec();
    QList<Row> rows;
    while (q.next()) rows.append(rowOf(q));
    return rows;
}

QList<Row> search(const QSqlDatabase& db, int fyid, const QString& text)
{
    // An item belongs to its category and sub-category only when both
    // agree; the balance comes from the year's stock totals.
    Sql q(db, Columns
                  + QStringLiteral(", CASE WHEN y.Lines > 0 THEN y.StockIn - y.StockOut END AS SumOfBal"
                                   " FROM (((StockLevel3 INNER JOIN StockLevel1 ON StockLevel3.CatID = StockLevel1.CatID)"
                                   " INNER JOIN StockLevel2 ON StockLevel2.SubCatID = StockLevel3.SubCatID"
                                   " AND StockLevel1.CatID = StockLevel2.CatID)"
                                   " INNER JOIN Brands ON StockLevel3.BrandID = Brands.BrandID)"
                                   " LEFT JOIN ItemYearStock y ON y.ItemCode = StockLevel3.ItemCode AND y.FYID = :fy"
                                   " ORDER BY StockLevel3.ItemCode"));
    q.bind(QStringLiteral(":fy"), fyid).exec();
    QList<Row> rows;
    while (q.next()) {
        Row r = rowOf(q);
        if (!matches(r, text)) continue;
        if (!q.isNull(QStringLiteral("SumOfBal"))) r.SumOfBal = q.amount(QStringLiteral("SumOfBal"));
        rows.append(r);
    }
    return rows;
}

bool matches(const Row& row, const QString& text)
{
    if (text.isEmpty()) return true;
    for (const QString* field : {&row.ItemCode, &row.ItemName, &row.CatName, &row.SubCatName, &row.BrandName}) {
        if (field->contains(text, Qt::CaseInsensitive)) return true;
    }
    return false;
}

void sort(QList<Row>& rows, SortBy by)
{
    std::stable_sort(rows.begin(), rows.end(), [by](const Row& a, const Row& b) {
        switch (by) {
        case SortBy::ItemCode:
            return compareText(a.ItemCode, b.ItemCode) < 0;
        case SortBy::ItemName:
            return compareText(a.ItemName, b.ItemName) < 0;
        case SortBy::CategoryThenCode: {
            const int c = compareText(a.CatName, b.CatName);
            return c != 0 ? c < 0 : compareText(a.ItemCode, b.ItemCode) < 0;
        }
        }
        return false;
    });
}

} // namespace InventoryFindList
