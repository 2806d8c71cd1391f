#include "stock/InventoryBalanceQuery.h"

#include "common/session/StockValuation.h"
#include "data/Codes.h"
#include "data/Sql.h"

namespace InventoryBalanceQuery {

QList<Row> read(const QSqlDatabase& db, int fyid, const Selection& sel)
{
    // One pass over the counted lines up to the later of the two bounds:
    // the in and out before the first day (opening side) and up to the last
    // day (closing side); the period's movements are their differences, as
    // a first day after the last day also gives. The lines are walked in
    // item order from the item index, which holds the quantities and
    // location, so the grouping needs no sort and the stock lines' table is
    // not visited; CROSS JOIN keeps the lines the outer loop (each document
    // is then found by its key). The unit costs and values as of the last
    // day come from the valuation every report of stock value shares.
    const QString here = sel.location ? QStringLiteral("f.LocationID = :loc AND ") : QString();
    QString text = QStringLiteral(
        "SELECT s.ItemCode, s.ItemName, s.CatID, s.SubCatID, s.BrandID, s.Unit, "
        "x.OpIn, x.OpOut, x.ClIn, x.ClOut "
        "FROM StockLevel3 s INNER JOIN ("
        "SELECT f.ItemCode AS Code, "
        "SUM(CASE WHEN %1t.TranDate < :from THEN COALESCE(f.StockIn, 0) ELSE 0 END) AS OpIn, "
        "SUM(CASE WHEN %1t.TranDate < :from THEN COALESCE(f.StockOut, 0) ELSE 0 END) AS OpOut, "
        "SUM(CASE WHEN %1t.TranDate <= :to THEN COALESCE(f.StockIn, 0) ELSE 0 END) AS ClIn, "
        "SUM(CASE WHEN %1t.TranDate <= :to THEN COALESCE(f.StockOut, 0) ELSE 0 END) AS ClOut "
        "FROM StockFlow f CROSS JOIN Transactions t ON t.TranNo = f.TranNo "
        "WHERE t.FYID = :fyid AND t.Cancel = 0 AND t.InvLedger = 0 AND (t.TranDate < :from OR t.TranDate <= :to)")
                       .arg(here);
    text += QStringLiteral(" GROUP BY f.ItemCode) x ON x.Code = s.ItemCode WHERE ");
    switch (sel.kind) {
    case Selection::Kind::All: text += QStringLiteral("s.CatID <> :service"); break;
    case Selection::Kind::Category: text += QStringLiteral("s.CatID = :cat"); break;
    case Selection::Kind::SubCategory: text += QStringLiteral("s.SubCatID = :sub"); break;
    // Codes compare as text, both ends included, whatever their case.
    case Selection::Kind::Range: text += QStringLiteral("s.ItemCode >= :codeFrom AND s.ItemCode <= :codeTo"); break;
    case Selection::Kind::Every: text += QStringLiteral("1 = 1"); break;
    }
    if (sel.brand) text += QStringLiteral(" AND s.BrandID = :brand");
    text += QStringLiteral(" ORDER BY s.ItemCode");

    Sql q(db, text);
    q.bind(QStringLiteral(":from"), sel.from).bind(QStringLiteral(":to"), sel.to).bind(QStringLiteral(":fyid"), fyid);
    if (sel.location) q.bind(QStringLiteral(":loc"), *sel.location);
    switch (sel.kind) {
    case Selection::Kind::All: q.bind(QStringLiteral(":service"), ServiceCategory); break;
    case Selection::Kind::Category: q.bind(QStringLiteral(":cat"), sel.catId); break;
    case Selection::Kind::SubCategory: q.bind(QStringLiteral(":sub"), sel.subCatId); break;
    case Selection::Kind::Range: q.bind(QStringLiteral(":codeFrom"), sel.codeFrom).bind(QStringLiteral(":codeTo"), sel.codeTo); break;
    case Selection::Kind::Every: break;
    }
    if (sel.brand) q.bind(QStringLiteral(":brand"), *sel.brand);
    const StockValuation::Valuation valuation = StockValuation::Valuation::asOf(db, fyid, sel.to);
    q.exec();

    QList<Row> rows;
    while (q.next()) {
        const Amount opIn = Amount::fromVariant(q.value(6));
        const Amount opOut = Amount::fromVariant(q.value(7));
        const Amount clIn = Amount::fromVariant(q.value(8));
        const Amount clOut = Amount::fromVariant(q.value(9));
        Row r;
        r.ClBal = clIn - clOut;
        if (r.ClBal == Amount()) continue;
        r.ItemCode = q.value(0).toString();
        r.ItemName = q.value(1).toString();
        r.CatID = q.value(2).toString();
        r.SubCatID = q.value(3).toString();
        r.BrandID = q.value(4).toLongLong();
        r.Unit = q.value(5).toString();
        r.ValuationCost2 = valuation.cost(r.ItemCode);
        r.OpBal = opIn - opOut;
        r.QtyIn = clIn - opIn;
        r.QtyOut = clOut - opOut;
        r.ItemValues = valuation.itemValue(r.ItemCode, sel.location);
        rows.append(std::move(r));
    }
    return rows;
}

Amount totalValue(const QList<Row>& rows)
{
    Amount total;
    for (const Row& r : rows) total += r.ItemValues;
    return total;
}

} // namespace InventoryBalanceQuery
