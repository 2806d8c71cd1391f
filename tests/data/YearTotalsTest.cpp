#include "data/DbError.h"
#include "data/RunningTotals.h"
#include "data/Schema.h"
#include "data/Sql.h"
#include "support/OlderCompany.h"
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
    OlderCompany c(2);
    const auto db = c.db();
    Sql h(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranType, FYID, Cancel, InvLedger, TranDate) "
                             "VALUES (7, 32, 1, 0, 0, '2026-02-03')"));
    h.exec();
    const qint64 t = h.lastInsertId();
    Sql(db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, Debit) VALUES (:t, 10001001, 50000)")).bind(QStringLiteral(":t"), t).exec();
    Sql(db, QStringLiteral("INSERT INTO StockFlow (TranNo, ItemCode, StockIn) VALUES (:t, 'A1', 30000)")).bind(QStringLiteral(":t"), t).exec();

    c.moveForward();
    EXPECT_EQ(keptDayAccounts(db), recomputedDayAccounts(db));
    EXPECT_EQ(keptDayStock(db), recomputedDayStock(db));
    EXPECT_TRUE(keptDayAccounts(db).contains(QStringLiteral("1/2026-02-03/10001001:50000/0")));
    EXPECT_EQ(keptDayStock(db), QStringList{QStringLiteral("1/2026-02-03/A1:30000/0")});
}

// A line whose figure would take a running total beyond 64 bits (where
// SQLite would turn the column into a floating-point number) is refused:
// the write fails as a refusal and every total stays a whole number equal
// to its lines.
TEST(RunningTotals, ASumBeyondSixtyFourBitsIsRefusedAndNeverStoredAsAFraction)
{
    TempCompany c;
    const auto db = c.db();
    Sql h(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranType, FYID, Cancel, InvLedger, TranDate) "
                             "VALUES (1, 41, 1, 0, 0, '2026-02-03')"));
    h.exec();
    const qint64 t = h.lastInsertId();
    const qint64 big = 5000000000000000000LL;
    const struct {
        const char* what;
        const char* sql;
    } writes[] = {
        {"a debit", "INSERT INTO SubTransactions (TranNo, AccCode, Debit) VALUES (:t, 10001001, :v)"},
        {"a credit", "INSERT INTO SubTransactions (TranNo, AccCode, Credit) VALUES (:t, 10001001, :v)"},
        {"stock in", "INSERT INTO StockFlow (TranNo, ItemCode, StockIn) VALUES (:t, 'A1', :v)"},
        {"stock out", "INSERT INTO StockFlow (TranNo, ItemCode, StockOut) VALUES (:t, 'A1', :v)"},
    };
    for (const auto& w : writes) {
        Sql(db, QString::fromLatin1(w.sql)).bind(QStringLiteral(":t"), t).bind(QStringLiteral(":v"), big).exec();
        try {
            Sql(db, QString::fromLatin1(w.sql)).bind(QStringLiteral(":t"), t).bind(QStringLiteral(":v"), big).exec();
            ADD_FAILURE() << w.what << ": a second line beyond 64 bits was taken";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbError::Kind::Refused) << w.what;
            EXPECT_EQ(e.description(), QString::fromUtf8(RunningTotals::TooLargeText)) << w.what;
        }
    }
    EXPECT_EQ(keptAccounts(db), recomputedAccounts(db));
    EXPECT_EQ(keptStock(db), recomputedStock(db));
    EXPECT_EQ(keptDayAccounts(db), recomputedDayAccounts(db));
    EXPECT_EQ(keptDayStock(db), recomputedDayStock(db));
    for (const char* table : {"AccountYearTotals", "AccountDayTotals", "ItemYearStock", "ItemDayStock"}) {
        EXPECT_EQ(Sql(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE typeof(%2) <> 'integer' OR typeof(%3) <> 'integer'")
                              .arg(QString::fromLatin1(table),
                                   QString::fromLatin1(table[0] == 'A' ? "Debit" : "StockIn"),
                                   QString::fromLatin1(table[0] == 'A' ? "Credit" : "StockOut")))
                      .scalar()
                      .toInt(),
                  0)
            << table;
    }
}

// A file an older program wrote, whose totals went beyond 64 bits (a REAL
// figure) or kept the remains of one after its document was deleted, is
// moved forward at start-up: the totals are counted again from the lines
// and refuse such figures from then on.
TEST(RunningTotals, AnOlderFileWithFractionalTotalsIsCountedAgain)
{
    TempCompany c;
    const auto db = c.db();
    Sql h(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranType, FYID, Cancel, InvLedger, TranDate) "
                             "VALUES (1, 41, 1, 0, 0, '2026-02-03')"));
    h.exec();
    const qint64 t = h.lastInsertId();
    Sql(db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, Debit) VALUES (:t, 10001001, 50000)")).bind(QStringLiteral(":t"), t).exec();
    Sql(db, QStringLiteral("INSERT INTO StockFlow (TranNo, ItemCode, StockIn) VALUES (:t, 'A1', 30000)")).bind(QStringLiteral(":t"), t).exec();
    // As the older program left it: no guards, totals gone astray.
    OlderCompany::takeBack(db, 5);
    Sql::run(db, QStringLiteral("UPDATE AccountYearTotals SET Debit = 9.9999999999999e18"));
    Sql::run(db, QStringLiteral("UPDATE AccountDayTotals SET Credit = 100"));
    Sql::run(db, QStringLiteral("UPDATE ItemYearStock SET StockOut = 2.5"));
    Sql::run(db, QStringLiteral("INSERT INTO ItemDayStock (FYID, TranDate, ItemCode, StockIn, StockOut) VALUES (1, '2026-02-04', 'B2', 100, 0)"));

    OlderCompany::moveForward(db);
    EXPECT_EQ(keptAccounts(db), QStringList{QStringLiteral("1/10001001:50000/0")});
    EXPECT_EQ(keptAccounts(db), recomputedAccounts(db));
    EXPECT_EQ(keptStock(db), recomputedStock(db));
    EXPECT_EQ(keptDayAccounts(db), recomputedDayAccounts(db));
    EXPECT_EQ(keptDayStock(db), recomputedDayStock(db));
    EXPECT_THROW(Sql::run(db, QStringLiteral("UPDATE AccountYearTotals SET Debit = 1e19")), DbError);
}

} // namespace
