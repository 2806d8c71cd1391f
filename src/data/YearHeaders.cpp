#include "data/YearHeaders.h"

#include "data/Codes.h"
#include "data/Dates.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

namespace YearHeaders {

namespace {
qint64 insertHeader(const QSqlDatabase& db, int type, int fyid, const QDate& date, const QString& desc, int user)
{
    const QString now = Dates::nowSql();
    Sql q(db, QStringLiteral(
                  "INSERT INTO Transactions (DocNo, DocNo2, TranDate, Nature, EmpID, JobIDFrom, JobIDTo, \"Desc\", "
                  "TranType, PartyCode, PartyCode2, WordsAmt, LocationFrom, LocationTo, FYID, UserAdded, TimeAdded, "
                  "UserEdited, TimeEdited, Cancel, InvLedger) VALUES (1, 1, :date, '', 0, 0, 0, :desc, :type, 0, 0, '', "
                  "0, 0, :fyid, :user, :now, :user2, :now2, 0, 0)"));
    q.bind(QStringLiteral(":date"), date)
        .bind(QStringLiteral(":desc"), desc)
        .bind(QStringLiteral(":type"), type)
        .bind(QStringLiteral(":fyid"), fyid)
        .bind(QStringLiteral(":user"), user)
        .bind(QStringLiteral(":now"), now)
        .bind(QStringLiteral(":user2"), user)
        .bind(QStringLiteral(":now2"), now)
        .exec();
    return q.lastInsertId();
}
} // namespace

void add(const QSqlDatabase& db, int fyid, const QDate& first, const QDate& last, int user)
{
    WriteTransaction tx(db);
    insertHeader(db, TranOpeningBalance, fyid, first.addDays(-1), QStringLiteral("Opening Balance"), user);
    const qint64 closing = insertHeader(db, TranClosingBalance, fyid, last, QStringLiteral("Closing Balance"), user);
    Sql d(db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit) "
                             "VALUES (:t, :a, 'Closing Inventory', 'Closing Balance', 0)"));
    d.bind(QStringLiteral(":t"), closing).bind(QStringLiteral(":a"), qint64(AccClosingStock)).exec();
    Sql c(db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Credit) "
                             "VALUES (:t, :a, 'Closing Inventory', 'Closing Balance', 0)"));
    c.bind(QStringLiteral(":t"), closing).bind(QStringLiteral(":a"), qint64(AccClosingInventory)).exec();
    tx.commit();
}

} // namespace YearHeaders
