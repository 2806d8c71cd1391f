/*
 * Reads trade per item from the database, once as flat rows for the grid and once as a tree of
 * categories, sub-categories and items for the print. Both go through the same grouped query, so
 * grid and print agree on quantities, rates and values. The side decides which stock column counts
 * as trade and which as a return, and the filters add their own joins, conditions and bound values
 * to the statement.
 */
#include "reports/ItemQuery.h"

#include "core/documents/ReturnNature.h"
#include "data/Sql.h"

namespace ItemQuery {

namespace {

// The mean of a sum over a count of amounts, rounded half away from zero.
Amount mean(qint64 sum, qint64 count)
{
    // No rates give a default Amount, which also keeps the division below from dividing by zero.
    if (count <= 0) return Amount();
    const qint64 whole = sum / count;
    const qint64 rest = sum % count;
    qint64 raw = whole;
    // Division cuts toward zero and the remainder takes the sign of the sum, so the remainder's
    // size decides whether to step one further from zero. A sum of 7 over 2 gives 3 rest 1, and 2
    // * 1 >= 2 makes it 4; -7 over 2 becomes -4; 10 over 3 stays 3.
    if (2 * (rest < 0 ? -rest : rest) >= count) raw += sum < 0 ? -1 : 1;
    return Amount::fromRaw(raw);
}

} // namespace

QList<Row> read(const QSqlDatabase& db, int fyid, const ReportSide& side, const FilterValues& filters)
{
    const TradeDocuments documents(side, filters);
    // Goods leave stock on a sale and enter it on a purchase; a return moves them the other way,
    // so the two columns swap with the side.
    const QString docQty = side.isSale() ? QStringLiteral("f.StockOut") : QStringLiteral("f.StockIn");
    const QString retQty = side.isSale() ? QStringLiteral("f.StockIn") : QStringLiteral("f.StockOut");
    // A return takes off what it takes back; a rate adjustment only value.
    QString sql = QStringLiteral("SELECT i.ItemCode, i.ItemName, COALESCE(i.CatID, '') AS CatID, COALESCE(i.SubCatID, '') AS SubCatID, "
                                 "COALESCE(i.Unit, '') AS Unit, "
                                 "COALESCE(SUM(%2), 0) AS Quantity, "
                                 "MIN(f.Rate) AS MinRate, MAX(f.Rate) AS MaxRate, SUM(f.Rate) AS RateSum, COUNT(f.Rate) AS RateCount, "
                                 "COALESCE(SUM(CASE WHEN t.TranType = %1 THEN -COALESCE(f.ItemValue, 0) ELSE COALESCE(f.ItemValue, 0) END), 0) "
                                 "AS ItemValues FROM Transactions t")
                      .arg(side.returnType)
                      .arg(ReturnNature::netQuantity(QStringLiteral("t"), side.returnType, docQty, retQty));
    sql += documents.joins();
    // Inner joins keep only lines whose item is in the catalogue, and an item without lines on the
    // selected documents gives no row.
    sql += QStringLiteral(" INNER JOIN StockFlow f ON f.TranNo = t.TranNo INNER JOIN StockLevel3 i ON i.ItemCode = f.ItemCode");
    sql += documents.where();
    sql += QStringLiteral(" GROUP BY i.ItemCode, i.ItemName, i.CatID, i.SubCatID, i.Unit ORDER BY i.ItemCode");
    Sql q(db, sql);
    documents.bind(q, fyid);
    q.exec();
    QList<Row> rows;
    while (q.next()) {
        Row r;
        r.ItemCode = q.text(QStringLiteral("ItemCode"));
        r.ItemName = q.text(QStringLiteral("ItemName"));
        r.CatID = q.text(QStringLiteral("CatID"));
        r.SubCatID = q.text(QStringLiteral("SubCatID"));
        r.Unit = q.text(QStringLiteral("Unit"));
        r.Quantity = q.amount(QStringLiteral("Quantity"));
        r.MinRate = q.amount(QStringLiteral("MinRate"));
        r.MaxRate = q.amount(QStringLiteral("MaxRate"));
        // SUM and COUNT both skip a NULL rate, so lines without one do not pull the average down.
        // The sum is read as a raw integer and rounded in mean(), with no floating point involved.
        r.AvgRate = mean(q.integer(QStringLiteral("RateSum")), q.integer(QStringLiteral("RateCount")));
        r.ItemValues = q.amount(QStringLiteral("ItemValues"));
        rows.append(r);
    }
    return rows;
}

ReportData printData(const QSqlDatabase& db, int fyid, const ReportSide& side, const FilterValues& filters)
{
    // Service is left out only when no category is chosen; choosing it in the box still prints it.
    Sql c(db, filters.category ? QStringLiteral("SELECT CatID, CatName FROM StockLevel1 WHERE CatID = :cat ORDER BY CatID")
                               : QStringLiteral("SELECT CatID, CatName FROM StockLevel1 WHERE CatID <> 'Service' ORDER BY CatID"));
    if (filters.category) c.bind(QStringLiteral(":cat"), *filters.category);
    c.exec();
    ReportData categories = ReportRows::read(c);
    Sql s(db, filters.subCategory
                  ? QStringLiteral("SELECT SubCatID, SubCatName, CatID FROM StockLevel2 WHERE SubCatID = :sub ORDER BY SubCatID")
                  : QStringLiteral("SELECT SubCatID, SubCatName, CatID FROM StockLevel2 ORDER BY SubCatID"));
    if (filters.subCategory) s.bind(QStringLiteral(":sub"), *filters.subCategory);
    s.exec();
    ReportData subCategories = ReportRows::read(s);

    // The items as the grid lists them, but not narrowed by boxes 8 and 9:
    // the two upper levels choose what is printed.
    FilterValues others = filters;
    others.category.reset();
    others.subCategory.reset();
    ReportData items;
    for (const Row& r : read(db, fyid, side, others)) {
        ReportRow row;
        row.set(QStringLiteral("ItemCode"), r.ItemCode)
            .set(QStringLiteral("ItemName"), r.ItemName)
            .set(QStringLiteral("CatID"), r.CatID)
            .set(QStringLiteral("SubCatID"), r.SubCatID)
            .set(QStringLiteral("Quantity"), QVariant::fromValue(r.Quantity))
            .set(QStringLiteral("Unit"), r.Unit)
            .set(QStringLiteral("MinRate"), QVariant::fromValue(r.MinRate))
            .set(QStringLiteral("MaxRate"), QVariant::fromValue(r.MaxRate))
            .set(QStringLiteral("AvgRate"), QVariant::fromValue(r.AvgRate))
            .set(QStringLiteral("ItemValues"), QVariant::fromValue(r.ItemValues));
        items.append(row);
    }
    // Items are placed by their SubCatID alone and sub-categories by their own CatID. The CatID an
    // item carries plays no part in where it is printed.
    ReportRows::relate(subCategories, items, QStringLiteral("SubCatID"), QStringLiteral("SubCatID"));
    ReportRows::relate(categories, subCategories, QStringLiteral("CatID"), QStringLiteral("CatID"));
    return categories;
}

} // namespace ItemQuery
