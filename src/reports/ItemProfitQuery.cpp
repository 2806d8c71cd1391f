#include "reports/ItemProfitQuery.h"

#include "core/documents/ReturnNature.h"
#include "core/valuation/WeightedAverageCostUpdate.h"
#include "data/Amount.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Shares.h"
#include "data/Sql.h"

namespace ItemProfitQuery {

ReportData read(const QSqlDatabase& db, const Selection& s)
{
    // The type numbers are fixed numbers of the program, never input.
    const QString ret = QString::number(TranSaleReturn);
    // A sale return takes off the value it credits and the quantity it
    // takes back: none on a rate adjustment, whose goods the customer keeps
    // (so they stay sold, and costed). Allowances counts the item's rate
    // adjustment lines, so that one whose quantity nets to 0 keeps its row.
    QString text = QStringLiteral(
                       "SELECT L.ItemCode, L.ItemName, S.Quantity AS QtySold, L.Unit, S.ItemValues AS SaleValue, "
                       "L.CatID, L.SubCatID FROM StockLevel3 L INNER JOIN ("
                       "SELECT F.ItemCode, SUM(%4) "
                       "AS Quantity, SUM(CASE WHEN T.TranType = %1 THEN -COALESCE(F.ItemValue, 0) ELSE COALESCE(F.ItemValue, 0) END) "
                       "AS ItemValues, SUM(CASE WHEN T.TranType = %1 AND %5 THEN 1 ELSE 0 END) AS Allowances "
                       "FROM Transactions T INNER JOIN StockFlow F ON F.TranNo = T.TranNo "
                       "WHERE T.TranType IN (%2, %3, %1) AND T.Cancel = 0 AND T.FYID = :fy")
                       .arg(ret, QString::number(TranSalesTaxInvoice), QString::number(TranSaleInvoice),
                            ReturnNature::netQuantity(QStringLiteral("T"), TranSaleReturn, QStringLiteral("F.StockOut"),
                                                      QStringLiteral("F.StockIn")),
                            ReturnNature::rateAdjustment(QStringLiteral("T")));
    if (s.party) text += QStringLiteral(" AND T.%1 = :party").arg(Columns::Trade::Party);
    if (s.empId) text += QStringLiteral(" AND T.%1 = :emp").arg(Columns::Employee);
    if (s.from && s.to) text += QStringLiteral(" AND T.TranDate >= :from AND T.TranDate <= :to");
    if (s.jobId) text += QStringLiteral(" AND T.%1 = :job").arg(Columns::JobFrom);
    text += QStringLiteral(" GROUP BY F.ItemCode) S ON S.ItemCode = L.ItemCode WHERE (S.Quantity <> 0 OR S.Allowances > 0)");
    if (s.scope == Selection::Scope::Category) text += QStringLiteral(" AND L.CatID = :cat COLLATE NOCASE");
    if (s.scope == Selection::Scope::SubCategory) text += QStringLiteral(" AND L.SubCatID = :sub COLLATE NOCASE");
    if (s.brandId) text += QStringLiteral(" AND L.BrandID = :brand");
    text += QStringLiteral(" ORDER BY L.ItemCode");

    Sql q(db, text);
    q.bind(QStringLiteral(":fy"), s.fyid);
    if (s.party) q.bind(QStringLiteral(":party"), *s.party);
    if (s.empId) q.bind(QStringLiteral(":emp"), *s.empId);
    if (s.from && s.to) q.bind(QStringLiteral(":from"), *s.from).bind(QStringLiteral(":to"), *s.to);
    if (s.jobId) q.bind(QStringLiteral(":job"), *s.jobId);
    if (s.scope == Selection::Scope::Category) q.bind(QStringLiteral(":cat"), s.catId);
    if (s.scope == Selection::Scope::SubCategory) q.bind(QStringLiteral(":sub"), s.subCatId);
    if (s.brandId) q.bind(QStringLiteral(":brand"), *s.brandId);
    q.exec();
    ReportData rows = ReportRows::read(q, {QStringLiteral("QtySold"), QStringLiteral("SaleValue")});
    const WeightedAverageCost::Costs costs = WeightedAverageCost::Costs::asOf(db, s.fyid, s.from && s.to ? *s.to : s.yearEnd);
    for (ReportRow& r : rows) {
        const Amount qty = r.value(QStringLiteral("QtySold")).value<Amount>();
        const Amount cost = costs.of(r.value(QStringLiteral("ItemCode")).toString());
        r.set(QStringLiteral("ValuationCost2"), QVariant::fromValue(cost));
        const Amount value = r.value(QStringLiteral("SaleValue")).value<Amount>();
        const Amount total = Shares::atPrice(qty, cost);
        r.set(QStringLiteral("TtlCost"), QVariant::fromValue(total));
        r.set(QStringLiteral("Profit"), QVariant::fromValue(value - total));
    }
    return rows;
}

ReportData printData(const QSqlDatabase& db, const Selection& s, const ReportData& rows)
{
    QString text = QStringLiteral("SELECT S2.SubCatID, S2.CatID, COALESCE(S1.CatName, '') || ' - ' || COALESCE(S2.SubCatName, '') AS SCat "
                                  "FROM StockLevel1 S1 INNER JOIN StockLevel2 S2 ON S1.CatID = S2.CatID");
    if (s.scope == Selection::Scope::Category) text += QStringLiteral(" WHERE S2.CatID = :cat COLLATE NOCASE");
    if (s.scope == Selection::Scope::SubCategory) text += QStringLiteral(" WHERE S2.SubCatID = :sub COLLATE NOCASE");
    text += QStringLiteral(" ORDER BY SCat");
    Sql q(db, text);
    if (s.scope == Selection::Scope::Category) q.bind(QStringLiteral(":cat"), s.catId);
    if (s.scope == Selection::Scope::SubCategory) q.bind(QStringLiteral(":sub"), s.subCatId);
    q.exec();
    ReportData groups = ReportRows::read(q);
    ReportRows::relate(groups, rows, QStringLiteral("SubCatID"), QStringLiteral("SubCatID"));
    return groups;
}

} // namespace ItemProfitQuery
