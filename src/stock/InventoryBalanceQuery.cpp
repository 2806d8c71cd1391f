#include "stock/InventoryBalanceQuery.h"

#include "core/valuation/StockValuation.h"
#include "data/Codes.h"
#include "data/Sql.h"

namespace InventoryBalanceQuery {

QList<Row> read(const QSqlDatabase& db, int fyid, const Selection& sel)
{
    // The quantities, unit costs and values come from the valuation every
    // report of stock value shares (one pass over the year's lines up to
    // the later of the two bounds): each holding's in and out before the
    // first day (opening side) and up to the last day (closing side); the
    // period's movements are their differences, as a first day after the
    // last day also gives. The items of the selection come from the item
    // list alone.
    const StockValuation::Valuation valuation = StockValuation::Valuation::forPeriod(db, fyid, sel.from, sel.to);
    QString text = QStringLiteral("SELECT s.ItemCode, s.ItemName, s.CatID, s.SubCatID, s.BrandID, s.Unit FROM StockLevel3 s WHERE ");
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
    switch (sel.kind) {
    case Selection::Kind::All: q.bind(QStringLiteral(":service"), ServiceCategory); break;
    case Selection::Kind::Category: q.bind(QStringLiteral(":cat"), sel.catId); break;
    case Selection::Kind::SubCategory: q.bind(QStringLiteral(":sub"), sel.subCatId); break;
    case Selection::Kind::Range: q.bind(QStringLiteral(":codeFrom"), sel.codeFrom).bind(QStringLiteral(":codeTo"), sel.codeTo); break;
    case Selection::Kind::Every: break;
    }
    if (sel.brand) q.bind(QStringLiteral(":brand"), *sel.brand);
    q.exec();

    QList<Row> rows;
    while (q.next()) {
        const QString code = q.value(0).toString();
        const QList<StockValuation::Holding> holdings = valuation.holdingsOf(code, sel.location);
        Amount opIn, opOut, clIn, clOut;
        for (const StockValuation::Holding& h : holdings) {
            opIn += h.openingIn;
            opOut += h.openingOut;
            clIn += h.in;
            clOut += h.out;
        }
        Row r;
        r.ClBal = clIn - clOut;
        if (r.ClBal == Amount()) continue;
        r.ItemCode = code;
        r.ItemName = q.value(1).toString();
        r.CatID = q.value(2).toString();
        r.SubCatID = q.value(3).toString();
        r.BrandID = q.value(4).toLongLong();
        r.Unit = q.value(5).toString();
        r.ValuationCost2 = valuation.cost(code);
        r.OpBal = opIn - opOut;
        r.QtyIn = clIn - opIn;
        r.QtyOut = clOut - opOut;
        r.ItemValues = valuation.itemValue(code, sel.location);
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
