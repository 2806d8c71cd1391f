#include "reports/OrderTrackingQuery.h"

#include "data/Columns.h"
#include "data/Dates.h"
#include "data/Sql.h"

namespace OrderTrackingQuery {

namespace {

QString typeList(const QList<int>& types)
{
    QStringList t;
    for (const int type : types) t << QString::number(type);
    return t.join(QStringLiteral(", "));
}

void readDates(ReportData& rows)
{
    for (ReportRow& r : rows) r.set(QStringLiteral("TranDate"), Dates::fromSql(r.value(QStringLiteral("TranDate"))));
}

// The selection's conditions on one side of the statement, with their
// own placeholders (each sub-query binds its own).
QString conditions(const Selection& s, const QString& key, const QString& tag)
{
    QString c = s.party ? QStringLiteral(" AND t.%1 = :party%2").arg(Columns::Trade::Party, tag)
                        : QStringLiteral(" AND t.%1 > 0").arg(Columns::Trade::Party);
    if (s.order) c += QStringLiteral(" AND %1 = :order%2").arg(key, tag);
    if (s.item) c += QStringLiteral(" AND f.ItemCode = :item%1").arg(tag);
    return c;
}

void bindConditions(Sql& q, const Selection& s, const QString& tag)
{
    if (s.party) q.bind(QStringLiteral(":party") + tag, *s.party);
    if (s.order) q.bind(QStringLiteral(":order") + tag, *s.order);
    if (s.item) q.bind(QStringLiteral(":item") + tag, *s.item);
}

} // namespace

ReportData orders(const QSqlDatabase& db, int fyid, const ReportSide& side)
{
    Sql q(db, QStringLiteral("SELECT t.TranNo, %1 AS Key, t.TranDate, COALESCE(t.%2, '') AS %2 FROM Transactions t "
                             "WHERE t.TranType = :type AND t.FYID = :fyid ORDER BY t.TranNo")
                  .arg(side.orderKey, Columns::Trade::PartyName));
    q.bind(QStringLiteral(":type"), side.orderType).bind(QStringLiteral(":fyid"), fyid);
    q.exec();
    ReportData rows = ReportRows::read(q);
    readDates(rows);
    for (ReportRow& r : rows) {
        r.set(QStringLiteral("PODesc"), r.value(QStringLiteral("Key")).toString() + QStringLiteral("  (Dated ")
                                            + r.value(QStringLiteral("TranDate")).toDate().toString(QStringLiteral("dd/MM/yyyy"))
                                            + QStringLiteral(") ") + r.value(Columns::Trade::PartyName).toString());
    }
    return rows;
}

ReportData lines(const QSqlDatabase& db, int fyid, const ReportSide& side, const Selection& s)
{
    const QString qty = QStringLiteral("f.") + side.quantityColumn;
    const QString supplyKey = QStringLiteral("t.") + side.supplyKey;
    Sql q(db, QStringLiteral("SELECT o.Key, o.TranDate, o.Serial, o.ItemCode, o.ItemName, o.%7, o.%8, "
                             "COALESCE(o.OrderQty, 0) AS QtyOrder, COALESCE(x.OutQty, 0) AS QtyOut, "
                             "COALESCE(o.OrderQty, 0) - COALESCE(x.OutQty, 0) AS Bal "
                             "FROM (SELECT %1 AS Key, f.Serial, f.ItemCode, f.ItemName, SUM(%2) AS OrderQty, t.TranDate, t.%7, t.%8 "
                             "FROM Transactions t INNER JOIN StockFlow f ON f.TranNo = t.TranNo "
                             "WHERE t.FYID = :fyid AND t.Cancel = 0 AND t.TranType = :type%3 "
                             "GROUP BY %1, f.Serial, f.ItemCode, f.ItemName, t.TranDate, t.%7, t.%8) o "
                             "LEFT JOIN (SELECT %4 AS Key, t.%7, f.ItemCode, SUM(%2) AS OutQty "
                             "FROM Transactions t INNER JOIN StockFlow f ON f.TranNo = t.TranNo "
                             "WHERE t.FYID = :fyid2 AND t.Cancel = 0 AND t.InvLedger = 0 AND t.TranType IN (%5)%6 "
                             "GROUP BY %4, t.%7, f.ItemCode) x "
                             "ON x.ItemCode = o.ItemCode AND x.Key = o.Key AND x.%7 = o.%7 "
                             "ORDER BY o.%8, CAST(o.Key AS TEXT), o.Serial")
                  .arg(side.orderKey, qty, conditions(s, side.orderKey, QStringLiteral("o")), supplyKey, typeList(side.supplyTypes),
                       conditions(s, supplyKey, QStringLiteral("x")), Columns::Trade::Party, Columns::Trade::PartyName));
    q.bind(QStringLiteral(":fyid"), fyid).bind(QStringLiteral(":fyid2"), fyid).bind(QStringLiteral(":type"), side.orderType);
    bindConditions(q, s, QStringLiteral("o"));
    bindConditions(q, s, QStringLiteral("x"));
    q.exec();
    ReportData rows = ReportRows::read(q, {QStringLiteral("QtyOrder"), QStringLiteral("QtyOut"), QStringLiteral("Bal")});
    readDates(rows);
    return rows;
}

ReportData supplies(const QSqlDatabase& db, int fyid, const ReportSide& side, const QString& order, qint64 party, const QString& item)
{
    Sql q(db, QStringLiteral("SELECT t.TranNo, t.DocNo, t.TranDate, COALESCE(y.short, '') || ' ' || t.DocNo AS TranRefShort, t.TranType, "
                             "t.%1, t.%3, t.FYID, t.Cancel, t.InvLedger, f.ItemCode, f.StockIn, f.StockOut, f.Unit, f.Rate, "
                             "f.GrossAmt, f.DiscRate, f.DiscAmt, f.ItemValue "
                             "FROM Transactions t INNER JOIN StockFlow f ON f.TranNo = t.TranNo INNER JOIN TranType y ON y.TranType = t.TranType "
                             "WHERE t.%1 = :order AND t.%3 = :party AND t.FYID = :fyid AND t.Cancel = 0 AND t.InvLedger = 0 "
                             "AND t.TranType IN (%2) AND f.ItemCode = :item ORDER BY t.TranDate, t.TranNo, f.FlowId")
                  .arg(side.supplyKey, typeList(side.supplyTypes), Columns::Trade::Party));
    q.bind(QStringLiteral(":order"), order).bind(QStringLiteral(":party"), party).bind(QStringLiteral(":fyid"), fyid).bind(QStringLiteral(":item"), item);
    q.exec();
    ReportData rows = ReportRows::read(q, {QStringLiteral("StockIn"), QStringLiteral("StockOut"), QStringLiteral("Rate"), QStringLiteral("GrossAmt"),
                                           QStringLiteral("DiscRate"), QStringLiteral("DiscAmt"), QStringLiteral("ItemValue")},
                                     ReportRows::NullAmounts::Empty); // a line without a discount rate keeps it empty
    readDates(rows);
    return rows;
}

} // namespace OrderTrackingQuery
