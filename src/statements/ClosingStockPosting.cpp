#include "statements/ClosingStockPosting.h"

#include "data/Codes.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "data/YearHeaders.h"

namespace ClosingStockPosting {

Amount stockValue(const QSqlDatabase& db, int fyid, const QDate& date, Bound bound, Cost cost)
{
    // One row per item: its quantity on hand (from the stock totals per item
    // and day, kept by the database) and its unit cost; the value is
    // multiplied and summed here, exactly.
    const QString costColumn = cost == Cost::Current ? QStringLiteral("s.ValuationCost2") : QStringLiteral("s.valuationcost1");
    const QString compare = bound == Bound::UpTo ? QStringLiteral("<=") : QStringLiteral("<");
    Sql q(db, QStringLiteral("SELECT COALESCE(") + costColumn
                  + QStringLiteral(", 0) AS Cost, d.Bal FROM "
                                   "(SELECT ItemCode, SUM(StockIn - StockOut) AS Bal FROM ItemDayStock "
                                   "WHERE FYID = :fyid AND TranDate ")
                  + compare
                  + QStringLiteral(" :date GROUP BY ItemCode) AS d "
                                   "INNER JOIN StockLevel3 s ON s.ItemCode = d.ItemCode "
                                   "WHERE NOT (s.CatID = 'Service' COLLATE NOCASE)"));
    q.bind(QStringLiteral(":date"), date).bind(QStringLiteral(":fyid"), fyid).exec();
    Amount total;
    while (q.next()) total += q.amount(QStringLiteral("Bal")) * q.amount(QStringLiteral("Cost"));
    return total;
}

void post(const QSqlDatabase& db, int fyid, const QDate& date, Amount amount, const QDate& yearLast, int user)
{
    WriteTransaction tx(db);
    const qint64 header = YearHeaders::ensureClosing(db, fyid, yearLast, user);
    Sql(db, QStringLiteral("UPDATE Transactions SET TranDate = :date, OuterChanges = OuterChanges + 1 WHERE TranNo = :t"))
        .bind(QStringLiteral(":date"), date)
        .bind(QStringLiteral(":t"), header)
        .exec();
    Sql(db, QStringLiteral("UPDATE SubTransactions SET Debit = :v WHERE TranNo = :t AND AccCode = :a"))
        .bind(QStringLiteral(":v"), amount)
        .bind(QStringLiteral(":t"), header)
        .bind(QStringLiteral(":a"), qint64(AccClosingStock))
        .exec();
    Sql(db, QStringLiteral("UPDATE SubTransactions SET Credit = :v WHERE TranNo = :t AND AccCode = :a"))
        .bind(QStringLiteral(":v"), amount)
        .bind(QStringLiteral(":t"), header)
        .bind(QStringLiteral(":a"), qint64(AccClosingInventory))
        .exec();
    tx.commit();
}

Amount postClosingStock(const QSqlDatabase& db, int fyid, const QDate& date, const QDate& yearLast, int user)
{
    // The value is read inside the write, so it is the value of what the
    // pair is posted over.
    WriteTransaction tx(db);
    const Amount value = stockValue(db, fyid, date);
    post(db, fyid, date, value, yearLast, user);
    tx.commit();
    return value;
}

} // namespace ClosingStockPosting
