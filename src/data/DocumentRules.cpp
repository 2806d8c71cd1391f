#include "data/DocumentRules.h"

#include "data/Codes.h"
#include "data/KeptStatement.h"
#include "data/NamedDocuments.h"
#include "data/Sql.h"

namespace DocumentRules {

qint64 nextDocNo(const QSqlDatabase& db, int tranType, int fyid)
{
    const bool allYears = numberedOverAllYears(tranType);
    // The literal type conditions let SQLite use the partial numbering
    // indexes, which a bound type alone cannot select.
    KeptStatement kept(db, allYears ? QStringLiteral("SELECT MAX(DocNo) FROM Transactions WHERE TranType = :t AND TranType = 95")
                                    : QStringLiteral("SELECT MAX(DocNo) FROM Transactions WHERE TranType = :t AND FYID = :fyid "
                                                     "AND TranType <> 95"));
    Sql& q = *kept;
    q.bind(QStringLiteral(":t"), tranType);
    if (!allYears) q.bind(QStringLiteral(":fyid"), fyid);
    const QVariant v = q.scalar();
    return (v.isNull() ? 0 : v.toLongLong()) + 1;
}

bool docNoTaken(const QSqlDatabase& db, int tranType, int fyid, qint64 docNo, qint64 exceptTranNo)
{
    const bool allYears = numberedOverAllYears(tranType);
    KeptStatement kept(db, allYears ? QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = :t AND DocNo = :n "
                                                     "AND TranNo <> :except AND TranType = 95")
                                    : QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = :t AND DocNo = :n "
                                                     "AND FYID = :fyid AND TranNo <> :except AND TranType <> 95"));
    Sql& q = *kept;
    q.bind(QStringLiteral(":t"), tranType).bind(QStringLiteral(":n"), docNo).bind(QStringLiteral(":except"), exceptTranNo);
    if (!allYears) q.bind(QStringLiteral(":fyid"), fyid);
    return q.scalar().toInt() > 0;
}

Amount openItemBalance(const QSqlDatabase& db, bool payable, qint64 item)
{
    KeptStatement kept(db, QStringLiteral("SELECT COALESCE(SUM(COALESCE(b.TrAmount, 0)), 0) - COALESCE(SUM(COALESCE(b.TotPayment, 0)), 0) "
                                          "FROM %1 b INNER JOIN Transactions t ON t.TranNo = b.TranNo WHERE t.Cancel = 0 AND %2")
                               .arg(NamedDocuments::openItemTable(payable), NamedDocuments::rowsOfItem(QStringLiteral("b"), payable)));
    Sql& q = *kept;
    q.bind(QStringLiteral(":item"), item);
    return Amount::fromVariant(q.scalar());
}

Amount openBalance(const QSqlDatabase& db, bool payable, qint64 tranNo)
{
    Sql q(db, QStringLiteral("SELECT Serial FROM %1 WHERE TranNo = :tran AND TranType IN (%2)")
                  .arg(NamedDocuments::openItemTable(payable), NamedDocuments::typeList(NamedDocuments::invoiceSide(payable))));
    q.bind(QStringLiteral(":tran"), tranNo).exec();
    QList<qint64> items;
    while (q.next()) items << q.value(0).toLongLong();
    Amount balance;
    for (const qint64 item : std::as_const(items)) balance += openItemBalance(db, payable, item);
    return balance;
}

Amount itemBalance(const QSqlDatabase& db, const QString& itemCode, int fyid, int location, const QDate& upTo)
{
    QString text = QStringLiteral(
        "SELECT COALESCE(SUM(COALESCE(f.StockIn,0)),0) - COALESCE(SUM(COALESCE(f.StockOut,0)),0) "
        "FROM StockFlow f INNER JOIN Transactions t ON t.TranNo = f.TranNo "
        "INNER JOIN StockLevel3 s ON s.ItemCode = f.ItemCode "
        "WHERE f.ItemCode = :item AND t.FYID = :fyid AND t.Cancel = 0 AND t.InvLedger = 0 AND ")
        + Filter::notService(QStringLiteral("s"));
    if (location != 0) text += QStringLiteral(" AND f.LocationID = :loc");
    if (upTo.isValid()) text += QStringLiteral(" AND t.TranDate <= :upto");
    Sql q(db, text);
    q.bind(QStringLiteral(":item"), itemCode).bind(QStringLiteral(":fyid"), fyid);
    if (location != 0) q.bind(QStringLiteral(":loc"), location);
    if (upTo.isValid()) q.bind(QStringLiteral(":upto"), upTo);
    return Amount::fromVariant(q.scalar());
}

Amount lineStockBalance(const QSqlDatabase& db, const QString& itemCode, int fyid)
{
    Sql q(db, QStringLiteral("SELECT COALESCE(SUM(COALESCE(f.StockIn,0)),0) - COALESCE(SUM(COALESCE(f.StockOut,0)),0) "
                             "FROM StockFlow f INNER JOIN Transactions t ON t.TranNo = f.TranNo "
                             "WHERE f.ItemCode = :item COLLATE NOCASE AND t.FYID = :fyid AND t.Cancel = 0 "
                             "AND t.InvLedger = 0"));
    q.bind(QStringLiteral(":item"), itemCode).bind(QStringLiteral(":fyid"), fyid);
    return Amount::fromVariant(q.scalar());
}

namespace Filter {
QString currentYear(const QString& alias) { return alias + QStringLiteral(".FYID = :fyid"); }
QString notCancelled(const QString& alias) { return alias + QStringLiteral(".Cancel = 0"); }
QString movesStock(const QString& alias) { return alias + QStringLiteral(".InvLedger = 0"); }
QString notService(const QString& itemAlias)
{
    return QStringLiteral("COALESCE(%1.CatID,'') <> 'Service' COLLATE NOCASE").arg(itemAlias);
}
} // namespace Filter

} // namespace DocumentRules
