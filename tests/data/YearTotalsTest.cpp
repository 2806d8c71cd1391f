#include "data/Schema.h"
#include "data/Sql.h"
#include "support/TempCompany.h"
#include "support/YearTotalsRecount.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace {

using namespace recount;

// Random documents, then every kind of change a window or a year operation
// makes (re-save of lines, cancel and un-cancel, stock mark, year, date, line
// edits, deletes with their cascade): the kept totals always equal the
// totals computed from the lines.
TEST(YearTotals, StayEqualToTheLinesThroughEveryKindOfChange)
{
    TempCompany c;
    const auto db = c.db();
    QRandomGenerator rng(20261213);
    const qint64 accounts[] = {10001001, 12001001, 12001002, 40001001, 24101002};
    const char* items[] = {"A1", "a1", "B2", "C3"};
    QList<qint64> docs;
    const auto check = [&](const char* step) {
        ASSERT_EQ(keptAccounts(db), recomputedAccounts(db)) << step;
        ASSERT_EQ(keptStock(db), recomputedStock(db)) << step;
        ASSERT_EQ(keptDayAccounts(db), recomputedDayAccounts(db)) << step;
        ASSERT_EQ(keptDayStock(db), recomputedDayStock(db)) << step;
    };
    const char* dates[] = {"2026-01-05", "2026-03-31", "2026-12-31"};
    for (int round = 0; round < 300; ++round) {
        const int op = docs.isEmpty() ? 0 : int(rng.bounded(10));
        const qint64 doc = docs.isEmpty() ? 0 : docs[int(rng.bounded(docs.size()))];
        switch (op) {
        case 0:
        case 1: { // a new document with lines
            Sql h(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranType, FYID, Cancel, InvLedger, TranDate) "
                                     "VALUES (:n, 32, :fy, :c, :inv, :d)"));
            h.bind(QStringLiteral(":n"), round + 100).bind(QStringLiteral(":d"), QString::fromLatin1(dates[rng.bounded(3)])).bind(QStringLiteral(":fy"), 1 + int(rng.bounded(2)))
                .bind(QStringLiteral(":c"), rng.bounded(5) == 0).bind(QStringLiteral(":inv"), rng.bounded(4) == 0).exec();
            const qint64 t = h.lastInsertId();
            docs << t;
            for (int i = 0; i < 3; ++i) {
                Sql s(db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, Debit, Credit) VALUES (:t, :a, :d, :c)"));
                const bool debit = rng.bounded(2) == 0;
                s.bind(QStringLiteral(":t"), t).bind(QStringLiteral(":a"), accounts[rng.bounded(5)]);
                if (debit) s.bind(QStringLiteral(":d"), qint64(rng.bounded(100000))).bindNull(QStringLiteral(":c"));
                else s.bindNull(QStringLiteral(":d")).bind(QStringLiteral(":c"), qint64(rng.bounded(100000)));
                s.exec();
                Sql f(db, QStringLiteral("INSERT INTO StockFlow (TranNo, ItemCode, StockIn, StockOut) VALUES (:t, :i, :in, :out)"));
                f.bind(QStringLiteral(":t"), t).bind(QStringLiteral(":i"), items[rng.bounded(4)]);
                if (debit) f.bind(QStringLiteral(":in"), qint64(rng.bounded(500))).bindNull(QStringLiteral(":out"));
                else f.bindNull(QStringLiteral(":in")).bind(QStringLiteral(":out"), qint64(rng.bounded(500)));
                f.exec();
            }
            break;
        }
        case 2: { // cancel or restore
            Sql q(db, QStringLiteral("UPDATE Transactions SET Cancel = 1 - Cancel WHERE TranNo = :t"));
            q.bind(QStringLiteral(":t"), doc).exec();
            break;
        }
        case 3: { // the stock mark follows a changed stock-movement choice
            Sql q(db, QStringLiteral("UPDATE Transactions SET InvLedger = 1 - InvLedger WHERE TranNo = :t"));
            q.bind(QStringLiteral(":t"), doc).exec();
            break;
        }
        case 4: { // moved to the other year
            Sql q(db, QStringLiteral("UPDATE Transactions SET FYID = 3 - FYID WHERE TranNo = :t"));
            q.bind(QStringLiteral(":t"), doc).exec();
            break;
        }
        case 5: { // a re-save: lines deleted and written again
            Sql d(db, QStringLiteral("DELETE FROM SubTransactions WHERE TranNo = :t"));
            d.bind(QStringLiteral(":t"), doc).exec();
            Sql s(db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, Debit) VALUES (:t, 12001002, 777)"));
            s.bind(QStringLiteral(":t"), doc).exec();
            Sql df(db, QStringLiteral("DELETE FROM StockFlow WHERE TranNo = :t AND ItemCode = 'B2'"));
            df.bind(QStringLiteral(":t"), doc).exec();
            break;
        }
        case 6: { // line edits: amounts, account, item (the ledger and closing-stock updates)
            Sql s(db, QStringLiteral("UPDATE SubTransactions SET Debit = COALESCE(Debit, 0) + 5, AccCode = 10001001 "
                                     "WHERE Serial = (SELECT MIN(Serial) FROM SubTransactions WHERE TranNo = :t)"));
            s.bind(QStringLiteral(":t"), doc).exec();
            Sql f(db, QStringLiteral("UPDATE StockFlow SET ItemCode = 'c3', StockOut = COALESCE(StockOut, 0) + 1 "
                                     "WHERE FlowId = (SELECT MIN(FlowId) FROM StockFlow WHERE TranNo = :t)"));
            f.bind(QStringLiteral(":t"), doc).exec();
            Sql b(db, QStringLiteral("UPDATE SubTransactions SET Balance = 1, Status = 'Debit' WHERE TranNo = :t"));
            b.bind(QStringLiteral(":t"), doc).exec();
            break;
        }
        case 9: { // re-dated (the closing-stock post moves its header's date)
            Sql q(db, QStringLiteral("UPDATE Transactions SET TranDate = :d WHERE TranNo = :t"));
            q.bind(QStringLiteral(":d"), QString::fromLatin1(dates[rng.bounded(3)])).bind(QStringLiteral(":t"), doc).exec();
            break;
        }
        case 7:
        case 8: { // deleted with its lines
            Sql q(db, QStringLiteral("DELETE FROM Transactions WHERE TranNo = :t"));
            q.bind(QStringLiteral(":t"), doc).exec();
            docs.removeAll(doc);
            break;
        }
        }
        check("after a change");
    }
    // Clearing a whole year at once.
    Sql::run(db, QStringLiteral("DELETE FROM Transactions WHERE FYID = 2"));
    check("after clearing a year");
}

} // namespace

namespace {

// A company file of the previous version (no day totals) is moved forward
// at start-up with its day totals filled from the lines already stored.
TEST(DayTotals, AnOlderFileGetsThemFilledFromItsLines)
{
    TempCompany c;
    const auto db = c.db();
    for (const char* t : {"SubTransactionsDayInsert", "SubTransactionsDayDelete", "SubTransactionsDayUpdate", "StockFlowDayInsert",
                          "StockFlowDayDelete", "StockFlowDayUpdate", "TransactionsDayUpdate"})
        Sql::run(db, QStringLiteral("DROP TRIGGER %1").arg(QString::fromLatin1(t)));
    Sql::run(db, QStringLiteral("DROP TABLE AccountDayTotals"));
    Sql::run(db, QStringLiteral("DROP TABLE ItemDayStock"));
    Sql::run(db, QStringLiteral("PRAGMA user_version = 2"));
    Sql h(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranType, FYID, Cancel, InvLedger, TranDate) "
                             "VALUES (7, 32, 1, 0, 0, '2026-02-03')"));
    h.exec();
    const qint64 t = h.lastInsertId();
    Sql(db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, Debit) VALUES (:t, 10001001, 50000)")).bind(QStringLiteral(":t"), t).exec();
    Sql(db, QStringLiteral("INSERT INTO StockFlow (TranNo, ItemCode, StockIn) VALUES (:t, 'A1', 30000)")).bind(QStringLiteral(":t"), t).exec();

    Schema::createOrUpgrade(db);
    EXPECT_EQ(Schema::version(db), Schema::CurrentVersion);
    EXPECT_EQ(keptDayAccounts(db), recomputedDayAccounts(db));
    EXPECT_EQ(keptDayStock(db), recomputedDayStock(db));
    EXPECT_TRUE(keptDayAccounts(db).contains(QStringLiteral("1/2026-02-03/10001001:50000/0")));
    EXPECT_EQ(keptDayStock(db), QStringList{QStringLiteral("1/2026-02-03/A1:30000/0")});
}

} // namespace
