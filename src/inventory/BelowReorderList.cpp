#include "inventory/BelowReorderList.h"

#include "data/Sql.h"
#include "inventory/InventoryCodes.h"

namespace BelowReorderList {

namespace {

// The year's stock of every item comes from the per-year totals, which hold
// exactly the lines of not-cancelled documents that move stock.
Sql listQuery(const QSqlDatabase& db, int fyid, bool aboveZeroOnly)
{
    Sql q(db, QStringLiteral("SELECT s.ItemCode AS ItemCode, s.ItemName AS ItemName, s.Unit AS Unit, s.ReorderLevel AS ReorderLevel, "
                             "y.StockIn - y.StockOut AS TBal, s.CatID AS CatID "
                             "FROM StockLevel3 s INNER JOIN ItemYearStock y ON y.ItemCode = s.ItemCode "
                             "WHERE y.FYID = :fy AND y.Lines > 0 AND s.CatID <> :service COLLATE NOCASE AND s.Status = 0 "
                             "AND y.StockIn - y.StockOut <= s.ReorderLevel%1 "
                             "ORDER BY s.ItemCode")
                  .arg(aboveZeroOnly ? QStringLiteral(" AND s.ReorderLevel > 0") : QString()));
    q.bind(QStringLiteral(":fy"), fyid).bind(QStringLiteral(":service"), InventoryCodes::ServiceCategory).exec();
    return q;
}

} // namespace

QList<Row> rows(const QSqlDatabase& db, int fyid, bool aboveZeroOnly)
{
    Sql q = listQuery(db, fyid, aboveZeroOnly);
    QList<Row> out;
    while (q.next()) {
        out.append({q.text(QStringLiteral("ItemCode")), q.text(QStringLiteral("ItemName")), q.text(QStringLiteral("Unit")),
                    q.text(QStringLiteral("CatID")), q.amount(QStringLiteral("ReorderLevel")), q.amount(QStringLiteral("TBal"))});
    }
    return out;
}

ReportData printData(const QSqlDatabase& db, int fyid, bool aboveZeroOnly)
{
    Sql categories(db, QStringLiteral("SELECT * FROM StockLevel1 WHERE CatID <> :service COLLATE NOCASE ORDER BY CatID"));
    categories.bind(QStringLiteral(":service"), InventoryCodes::ServiceCategory).exec();
    ReportData level1 = ReportRows::read(categories);
    Sql items = listQuery(db, fyid, aboveZeroOnly);
    const ReportData level3 = ReportRows::read(items, {QStringLiteral("ReorderLevel"), QStringLiteral("TBal")});
    ReportRows::relate(level1, level3, QStringLiteral("CatID"), QStringLiteral("CatID"));
    return level1;
}

} // namespace BelowReorderList
