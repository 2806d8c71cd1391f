/*
 * Creates two tables of daily sums, the triggers that keep them in step with the ledger and stock
 * lines, and their first contents. A line trigger finds the year and date of its document through
 * Transactions and adds to or takes from that day's row; the header trigger moves the sums of a
 * whole document at once. The test of what counts (not cancelled, a year and a code present, and
 * for stock InvLedger = 0) is written out in the triggers and again in install. A change to it
 * must be made in all of these places, or amounts would be taken out that were never put in.
 */
#include "data/DayTotals.h"

#include "data/Sql.h"

namespace DayTotals {

namespace {

// Amounts are added with an upsert, which makes the day's row or adds to it, and taken out with a
// plain UPDATE, which does nothing where no row matches. An update does both, old values first: a
// debit of 100 moved from account 5 to account 7 takes 100 from the row of 5 and adds 100 to that
// of 7. COALESCE counts a missing amount as 0, and files a missing date under the empty text, as
// the key columns take no NULL. For a line whose document is cancelled the subquery finds no
// header, so nothing is taken out.
const char* const statements[] = {
    R"(CREATE TABLE AccountDayTotals (
        FYID INTEGER NOT NULL,
        TranDate TEXT NOT NULL,
        AccCode INTEGER NOT NULL,
        Debit INTEGER NOT NULL DEFAULT 0,
        Credit INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (FYID, TranDate, AccCode)
    ))",
    R"(CREATE TABLE ItemDayStock (
        FYID INTEGER NOT NULL,
        TranDate TEXT NOT NULL,
        ItemCode TEXT NOT NULL COLLATE NOCASE,
        StockIn INTEGER NOT NULL DEFAULT 0,
        StockOut INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (FYID, TranDate, ItemCode)
    ))",

    // --- double-entry lines ----------------------------------------------
    R"(CREATE TRIGGER SubTransactionsDayInsert AFTER INSERT ON SubTransactions BEGIN
        INSERT INTO AccountDayTotals (FYID, TranDate, AccCode, Debit, Credit)
        SELECT t.FYID, COALESCE(t.TranDate, ''), NEW.AccCode, COALESCE(NEW.Debit, 0), COALESCE(NEW.Credit, 0)
        FROM Transactions t WHERE t.TranNo = NEW.TranNo AND t.Cancel = 0 AND NEW.AccCode IS NOT NULL AND t.FYID IS NOT NULL
        ON CONFLICT (FYID, TranDate, AccCode) DO UPDATE SET Debit = Debit + excluded.Debit, Credit = Credit + excluded.Credit;
    END)",
    R"(CREATE TRIGGER SubTransactionsDayDelete AFTER DELETE ON SubTransactions BEGIN
        UPDATE AccountDayTotals SET Debit = Debit - COALESCE(OLD.Debit, 0), Credit = Credit - COALESCE(OLD.Credit, 0)
        WHERE AccCode = OLD.AccCode
          AND (FYID, TranDate) = (SELECT t.FYID, COALESCE(t.TranDate, '') FROM Transactions t
                                  WHERE t.TranNo = OLD.TranNo AND t.Cancel = 0);
    END)",
    R"(CREATE TRIGGER SubTransactionsDayUpdate AFTER UPDATE OF TranNo, AccCode, Debit, Credit ON SubTransactions BEGIN
        UPDATE AccountDayTotals SET Debit = Debit - COALESCE(OLD.Debit, 0), Credit = Credit - COALESCE(OLD.Credit, 0)
        WHERE AccCode = OLD.AccCode
          AND (FYID, TranDate) = (SELECT t.FYID, COALESCE(t.TranDate, '') FROM Transactions t
                                  WHERE t.TranNo = OLD.TranNo AND t.Cancel = 0);
        INSERT INTO AccountDayTotals (FYID, TranDate, AccCode, Debit, Credit)
        SELECT t.FYID, COALESCE(t.TranDate, ''), NEW.AccCode, COALESCE(NEW.Debit, 0), COALESCE(NEW.Credit, 0)
        FROM Transactions t WHERE t.TranNo = NEW.TranNo AND t.Cancel = 0 AND NEW.AccCode IS NOT NULL AND t.FYID IS NOT NULL
        ON CONFLICT (FYID, TranDate, AccCode) DO UPDATE SET Debit = Debit + excluded.Debit, Credit = Credit + excluded.Credit;
    END)",

    // --- stock lines -------------------------------------------------------
    R"(CREATE TRIGGER StockFlowDayInsert AFTER INSERT ON StockFlow BEGIN
        INSERT INTO ItemDayStock (FYID, TranDate, ItemCode, StockIn, StockOut)
        SELECT t.FYID, COALESCE(t.TranDate, ''), NEW.ItemCode, COALESCE(NEW.StockIn, 0), COALESCE(NEW.StockOut, 0)
        FROM Transactions t
        WHERE t.TranNo = NEW.TranNo AND t.Cancel = 0 AND t.InvLedger = 0 AND NEW.ItemCode IS NOT NULL AND t.FYID IS NOT NULL
        ON CONFLICT (FYID, TranDate, ItemCode) DO UPDATE SET StockIn = StockIn + excluded.StockIn,
            StockOut = StockOut + excluded.StockOut;
    END)",
    R"(CREATE TRIGGER StockFlowDayDelete AFTER DELETE ON StockFlow BEGIN
        UPDATE ItemDayStock SET StockIn = StockIn - COALESCE(OLD.StockIn, 0), StockOut = StockOut - COALESCE(OLD.StockOut, 0)
        WHERE ItemCode = OLD.ItemCode
          AND (FYID, TranDate) = (SELECT t.FYID, COALESCE(t.TranDate, '') FROM Transactions t
                                  WHERE t.TranNo = OLD.TranNo AND t.Cancel = 0 AND t.InvLedger = 0);
    END)",
    R"(CREATE TRIGGER StockFlowDayUpdate AFTER UPDATE OF TranNo, ItemCode, StockIn, StockOut ON StockFlow BEGIN
        UPDATE ItemDayStock SET StockIn = StockIn - COALESCE(OLD.StockIn, 0), StockOut = StockOut - COALESCE(OLD.StockOut, 0)
        WHERE ItemCode = OLD.ItemCode
          AND (FYID, TranDate) = (SELECT t.FYID, COALESCE(t.TranDate, '') FROM Transactions t
                                  WHERE t.TranNo = OLD.TranNo AND t.Cancel = 0 AND t.InvLedger = 0);
        INSERT INTO ItemDayStock (FYID, TranDate, ItemCode, StockIn, StockOut)
        SELECT t.FYID, COALESCE(t.TranDate, ''), NEW.ItemCode, COALESCE(NEW.StockIn, 0), COALESCE(NEW.StockOut, 0)
        FROM Transactions t
        WHERE t.TranNo = NEW.TranNo AND t.Cancel = 0 AND t.InvLedger = 0 AND NEW.ItemCode IS NOT NULL AND t.FYID IS NOT NULL
        ON CONFLICT (FYID, TranDate, ItemCode) DO UPDATE SET StockIn = StockIn + excluded.StockIn,
            StockOut = StockOut + excluded.StockOut;
    END)",

    // --- headers: cancelling, re-dating, moving to another year or changing
    // the stock mark takes the document's lines out as they were counted and
    // puts them back as they count now. (Deleting a header deletes its lines
    // first, whose own triggers take them out.)
    R"(CREATE TRIGGER TransactionsDayUpdate
    AFTER UPDATE OF Cancel, FYID, InvLedger, TranDate ON Transactions
    WHEN OLD.Cancel IS NOT NEW.Cancel OR OLD.FYID IS NOT NEW.FYID OR OLD.InvLedger IS NOT NEW.InvLedger
         OR OLD.TranDate IS NOT NEW.TranDate
    BEGIN
        UPDATE AccountDayTotals SET
            Debit = Debit - (SELECT COALESCE(SUM(COALESCE(s.Debit, 0)), 0) FROM SubTransactions s
                             WHERE s.TranNo = NEW.TranNo AND s.AccCode = AccountDayTotals.AccCode),
            Credit = Credit - (SELECT COALESCE(SUM(COALESCE(s.Credit, 0)), 0) FROM SubTransactions s
                               WHERE s.TranNo = NEW.TranNo AND s.AccCode = AccountDayTotals.AccCode)
        WHERE OLD.Cancel = 0 AND FYID = OLD.FYID AND TranDate = COALESCE(OLD.TranDate, '')
          AND AccCode IN (SELECT s.AccCode FROM SubTransactions s WHERE s.TranNo = NEW.TranNo);
        INSERT INTO AccountDayTotals (FYID, TranDate, AccCode, Debit, Credit)
        SELECT NEW.FYID, COALESCE(NEW.TranDate, ''), s.AccCode, SUM(COALESCE(s.Debit, 0)), SUM(COALESCE(s.Credit, 0))
        FROM SubTransactions s
        WHERE s.TranNo = NEW.TranNo AND NEW.Cancel = 0 AND s.AccCode IS NOT NULL AND NEW.FYID IS NOT NULL
        GROUP BY s.AccCode
        ON CONFLICT (FYID, TranDate, AccCode) DO UPDATE SET Debit = Debit + excluded.Debit, Credit = Credit + excluded.Credit;

        UPDATE ItemDayStock SET
            StockIn = StockIn - (SELECT COALESCE(SUM(COALESCE(f.StockIn, 0)), 0) FROM StockFlow f
                                 WHERE f.TranNo = NEW.TranNo AND f.ItemCode = ItemDayStock.ItemCode),
            StockOut = StockOut - (SELECT COALESCE(SUM(COALESCE(f.StockOut, 0)), 0) FROM StockFlow f
                                   WHERE f.TranNo = NEW.TranNo AND f.ItemCode = ItemDayStock.ItemCode)
        WHERE OLD.Cancel = 0 AND OLD.InvLedger = 0 AND FYID = OLD.FYID AND TranDate = COALESCE(OLD.TranDate, '')
          AND ItemCode IN (SELECT f.ItemCode FROM StockFlow f WHERE f.TranNo = NEW.TranNo);
        INSERT INTO ItemDayStock (FYID, TranDate, ItemCode, StockIn, StockOut)
        SELECT NEW.FYID, COALESCE(NEW.TranDate, ''), f.ItemCode, SUM(COALESCE(f.StockIn, 0)), SUM(COALESCE(f.StockOut, 0))
        FROM StockFlow f
        WHERE f.TranNo = NEW.TranNo AND NEW.Cancel = 0 AND NEW.InvLedger = 0 AND f.ItemCode IS NOT NULL AND NEW.FYID IS NOT NULL
        GROUP BY f.ItemCode
        ON CONFLICT (FYID, TranDate, ItemCode) DO UPDATE SET StockIn = StockIn + excluded.StockIn,
            StockOut = StockOut + excluded.StockOut;
    END)",
};

} // namespace

// SubTransactions, StockFlow and Transactions must exist beforehand, since a trigger cannot be
// created on a missing table. It is meant to run once per company file: the CREATE statements have
// no IF NOT EXISTS, and the two fills are plain INSERTs that would clash with rows already there.
// The caller's transaction keeps tables, triggers and fills together; without it, a failure
// halfway could leave triggers counting new lines while the older ones are missing from the
// totals.
void install(const QSqlDatabase& db)
{
    // Each array entry is one complete statement, with the semicolons of a trigger body kept
    // inside its BEGIN and END, so an entry must not be split or joined with another. The triggers
    // are in place before the fills run, yet nothing is counted twice: the fills write only to the
    // two totals tables, and the triggers fire on changes to the lines and headers. The header
    // trigger works on sums per account or item: a document with debits of 60 and 40 on one
    // account, re-dated from 1 to 2 March, takes 100 from the first day and adds 100 to the
    // second.
    for (const char* s : statements) Sql::run(db, QString::fromUtf8(s));
    // Totals of what is already stored.
    Sql::run(db, QStringLiteral(
        "INSERT INTO AccountDayTotals (FYID, TranDate, AccCode, Debit, Credit) "
        "SELECT t.FYID, COALESCE(t.TranDate, ''), s.AccCode, SUM(COALESCE(s.Debit, 0)), SUM(COALESCE(s.Credit, 0)) "
        "FROM SubTransactions s INNER JOIN Transactions t ON t.TranNo = s.TranNo "
        "WHERE t.Cancel = 0 AND s.AccCode IS NOT NULL AND t.FYID IS NOT NULL "
        "GROUP BY t.FYID, COALESCE(t.TranDate, ''), s.AccCode"));
    // Grouping by the COALESCE expression puts documents with a NULL date and those with an empty
    // one into the same row, which the key needs: 5 in on one and 3 in on the other give one row
    // with StockIn 8. The key of ItemDayStock ignores letter case in ItemCode, while the grouping
    // follows the collation of the StockFlow column; the two must agree, because this INSERT has
    // no ON CONFLICT clause to merge a second row.
    Sql::run(db, QStringLiteral(
        "INSERT INTO ItemDayStock (FYID, TranDate, ItemCode, StockIn, StockOut) "
        "SELECT t.FYID, COALESCE(t.TranDate, ''), f.ItemCode, SUM(COALESCE(f.StockIn, 0)), SUM(COALESCE(f.StockOut, 0)) "
        "FROM StockFlow f INNER JOIN Transactions t ON t.TranNo = f.TranNo "
        "WHERE t.Cancel = 0 AND t.InvLedger = 0 AND f.ItemCode IS NOT NULL AND t.FYID IS NOT NULL "
        "GROUP BY t.FYID, COALESCE(t.TranDate, ''), f.ItemCode"));
}

} // namespace DayTotals
