#include "statements/ClosingStockPosting.h"

#include "core/valuation/StockValuation.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "data/YearHeaders.h"

namespace ClosingStockPosting {

QDate toDateDay(const QDate& fyEnd) { return fyEnd; }

Amount stockValue(const QSqlDatabase& db, int fyid, const QDate& date, Bound bound)
{
    return StockValuation::Valuation::asOf(db, fyid, date, bound).total();
}

QString storedLines(const QString& dates)
{
    return QStringLiteral("SELECT s.AccCode AS AccCode, -SUM(COALESCE(s.Debit, 0)) AS Dr, -SUM(COALESCE(s.Credit, 0)) AS Cr "
                          "FROM Transactions t INNER JOIN SubTransactions s ON s.TranNo = t.TranNo "
                          "WHERE t.TranType = %1 AND t.FYID = :fyid AND t.Cancel = 0")
               .arg(int(TranClosingBalance))
           + dates + QStringLiteral(" GROUP BY s.AccCode");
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
