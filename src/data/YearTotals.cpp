/*
 * Creates two summary tables and the triggers that keep them in step with SubTransactions,
 * StockFlow and Transactions, then fills them from the rows already stored. Line triggers add or
 * subtract one line at a time, looking up the year and the marks in the line's header. Header
 * triggers deal with whole documents, when one is deleted or when its Cancel, FYID or InvLedger
 * changes. The rule shared by all of them and by the first fill is that a line must be subtracted
 * under exactly the conditions under which it was added; a condition changed in one place must
 * change in the others.
 */
#include "data/YearTotals.h"

#include "data/Sql.h"

namespace YearTotals {

namespace {

// Run in this order by install(), one statement per entry. An update trigger first takes the OLD
// line out, then adds the NEW one: a debit changed from 500 to 700 gives minus 500, plus 700, so
// the total rises by 200. This also covers a line moved to another account, item or document. When
// the header is cancelled, the year subquery yields NULL, no totals row matches and nothing is
// subtracted, just as nothing was added. NULL amounts count as 0, and lines with a NULL code are
// left out. Totals rows that fall to zero stay in the table.
const char* const statements[] = {
    R"(CREATE TABLE AccountYearTotals (
        FYID INTEGER NOT NULL,
        AccCode INTEGER NOT NULL,
        Debit INTEGER NOT NULL DEFAULT 0,
        Credit INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (FYID, AccCode)
    ))",
    R"(CREATE TABLE ItemYearStock (
        FYID INTEGER NOT NULL,
        ItemCode TEXT NOT NULL COLLATE NOCASE,
        StockIn INTEGER NOT NULL DEFAULT 0,
        StockOut INTEGER NOT NULL DEFAULT 0,
        Lines INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (FYID, ItemCode)
    ))",

    // --- double-entry lines ----------------------------------------------
    R"(CREATE TRIGGER SubTransactionsTotalsInsert AFTER INSERT ON SubTransactions BEGIN
        INSERT INTO AccountYearTotals (FYID, AccCode, Debit, Credit)
        SELECT t.FYID, NEW.AccCode, COALESCE(NEW.Debit, 0), COALESCE(NEW.Credit, 0)
        FROM Transactions t WHERE t.TranNo = NEW.TranNo AND t.Cancel = 0 AND NEW.AccCode IS NOT NULL
        ON CONFLICT (FYID, AccCode) DO UPDATE SET Debit = Debit + excluded.Debit, Credit = Credit + excluded.Credit;
    END)",
    R"(CREATE TRIGGER SubTransactionsTotalsDelete AFTER DELETE ON SubTransactions BEGIN
        UPDATE AccountYearTotals SET Debit = Debit - COALESCE(OLD.Debit, 0), Credit = Credit - COALESCE(OLD.Credit, 0)
        WHERE AccCode = OLD.AccCode
          AND FYID = (SELECT t.FYID FROM Transactions t WHERE t.TranNo = OLD.TranNo AND t.Cancel = 0);
    END)",
    R"(CREATE TRIGGER SubTransactionsTotalsUpdate AFTER UPDATE OF TranNo, AccCode, Debit, Credit ON SubTransactions BEGIN
        UPDATE AccountYearTotals SET Debit = Debit - COALESCE(OLD.Debit, 0), Credit = Credit - COALESCE(OLD.Credit, 0)
        WHERE AccCode = OLD.AccCode
          AND FYID = (SELECT t.FYID FROM Transactions t WHERE t.TranNo = OLD.TranNo AND t.Cancel = 0);
        INSERT INTO AccountYearTotals (FYID, AccCode, Debit, Credit)
        SELECT t.FYID, NEW.AccCode, COALESCE(NEW.Debit, 0), COALESCE(NEW.Credit, 0)
        FROM Transactions t WHERE t.TranNo = NEW.TranNo AND t.Cancel = 0 AND NEW.AccCode IS NOT NULL
        ON CONFLICT (FYID, AccCode) DO UPDATE SET Debit = Debit + excluded.Debit, Credit = Credit + excluded.Credit;
    END)",

    // --- stock lines -------------------------------------------------------
    R"(CREATE TRIGGER StockFlowTotalsInsert AFTER INSERT ON StockFlow BEGIN
        INSERT INTO ItemYearStock (FYID, ItemCode, StockIn, StockOut, Lines)
        SELECT t.FYID, NEW.ItemCode, COALESCE(NEW.StockIn, 0), COALESCE(NEW.StockOut, 0), 1
        FROM Transactions t
        WHERE t.TranNo = NEW.TranNo AND t.Cancel = 0 AND t.InvLedger = 0 AND NEW.ItemCode IS NOT NULL
        ON CONFLICT (FYID, ItemCode) DO UPDATE SET StockIn = StockIn + excluded.StockIn,
            StockOut = StockOut + excluded.StockOut, Lines = Lines + 1;
    END)",
    R"(CREATE TRIGGER StockFlowTotalsDelete AFTER DELETE ON StockFlow BEGIN
        UPDATE ItemYearStock SET StockIn = StockIn - COALESCE(OLD.StockIn, 0),
            StockOut = StockOut - COALESCE(OLD.StockOut, 0), Lines = Lines - 1
        WHERE ItemCode = OLD.ItemCode
          AND FYID = (SELECT t.FYID FROM Transactions t WHERE t.TranNo = OLD.TranNo AND t.Cancel = 0 AND t.InvLedger = 0);
    END)",
    R"(CREATE TRIGGER StockFlowTotalsUpdate AFTER UPDATE OF TranNo, ItemCode, StockIn, StockOut ON StockFlow BEGIN
        UPDATE ItemYearStock SET StockIn = StockIn - COALESCE(OLD.StockIn, 0),
            StockOut = StockOut - COALESCE(OLD.StockOut, 0), Lines = Lines - 1
        WHERE ItemCode = OLD.ItemCode
          AND FYID = (SELECT t.FYID FROM Transactions t WHERE t.TranNo = OLD.TranNo AND t.Cancel = 0 AND t.InvLedger = 0);
        INSERT INTO ItemYearStock (FYID, ItemCode, StockIn, StockOut, Lines)
        SELECT t.FYID, NEW.ItemCode, COALESCE(NEW.StockIn, 0), COALESCE(NEW.StockOut, 0), 1
        FROM Transactions t
        WHERE t.TranNo = NEW.TranNo AND t.Cancel = 0 AND t.InvLedger = 0 AND NEW.ItemCode IS NOT NULL
        ON CONFLICT (FYID, ItemCode) DO UPDATE SET StockIn = StockIn + excluded.StockIn,
            StockOut = StockOut + excluded.StockOut, Lines = Lines + 1;
    END)",

    // --- headers: deleting a document first deletes its lines, while the
    // header still tells their year and marks, so each line's own trigger
    // takes it out of the totals; the cascade then finds nothing left.
    R"(CREATE TRIGGER TransactionsTotalsDelete BEFORE DELETE ON Transactions BEGIN
        DELETE FROM SubTransactions WHERE TranNo = OLD.TranNo;
        DELETE FROM StockFlow WHERE TranNo = OLD.TranNo;
    END)",
};

// Cancelling, un-cancelling, moving to another year or changing the stock
// mark takes the document's lines out of the totals as they were counted
// and puts them back as they count now.
const char* const headerUpdate = R"(CREATE TRIGGER TransactionsTotalsUpdate
    AFTER UPDATE OF Cancel, FYID, InvLedger ON Transactions
    WHEN OLD.Cancel IS NOT NEW.Cancel OR OLD.FYID IS NOT NEW.FYID OR OLD.InvLedger IS NOT NEW.InvLedger
    BEGIN
        UPDATE AccountYearTotals SET
            Debit = Debit - (SELECT COALESCE(SUM(COALESCE(s.Debit, 0)), 0) FROM SubTransactions s
                             WHERE s.TranNo = NEW.TranNo AND s.AccCode = AccountYearTotals.AccCode),
            Credit = Credit - (SELECT COALESCE(SUM(COALESCE(s.Credit, 0)), 0) FROM SubTransactions s
                               WHERE s.TranNo = NEW.TranNo AND s.AccCode = AccountYearTotals.AccCode)
        WHERE OLD.Cancel = 0 AND FYID = OLD.FYID
          AND AccCode IN (SELECT s.AccCode FROM SubTransactions s WHERE s.TranNo = NEW.TranNo);
        INSERT INTO AccountYearTotals (FYID, AccCode, Debit, Credit)
        SELECT NEW.FYID, s.AccCode, SUM(COALESCE(s.Debit, 0)), SUM(COALESCE(s.Credit, 0))
        FROM SubTransactions s WHERE s.TranNo = NEW.TranNo AND NEW.Cancel = 0 AND s.AccCode IS NOT NULL
        GROUP BY s.AccCode
        ON CONFLICT (FYID, AccCode) DO UPDATE SET Debit = Debit + excluded.Debit, Credit = Credit + excluded.Credit;

        UPDATE ItemYearStock SET
            StockIn = StockIn - (SELECT COALESCE(SUM(COALESCE(f.StockIn, 0)), 0) FROM StockFlow f
                                 WHERE f.TranNo = NEW.TranNo AND f.ItemCode = ItemYearStock.ItemCode),
            StockOut = StockOut - (SELECT COALESCE(SUM(COALESCE(f.StockOut, 0)), 0) FROM StockFlow f
                                   WHERE f.TranNo = NEW.TranNo AND f.ItemCode = ItemYearStock.ItemCode),
            Lines = Lines - (SELECT COUNT(*) FROM StockFlow f
                             WHERE f.TranNo = NEW.TranNo AND f.ItemCode = ItemYearStock.ItemCode)
        WHERE OLD.Cancel = 0 AND OLD.InvLedger = 0 AND FYID = OLD.FYID
          AND ItemCode IN (SELECT f.ItemCode FROM StockFlow f WHERE f.TranNo = NEW.TranNo);
        INSERT INTO ItemYearStock (FYID, ItemCode, StockIn, StockOut, Lines)
        SELECT NEW.FYID, f.ItemCode, SUM(COALESCE(f.StockIn, 0)), SUM(COALESCE(f.StockOut, 0)), COUNT(*)
        FROM StockFlow f WHERE f.TranNo = NEW.TranNo AND NEW.Cancel = 0 AND NEW.InvLedger = 0 AND f.ItemCode IS NOT NULL
        GROUP BY f.ItemCode
        ON CONFLICT (FYID, ItemCode) DO UPDATE SET StockIn = StockIn + excluded.StockIn,
            StockOut = StockOut + excluded.StockOut, Lines = Lines + excluded.Lines;
    END)";

} // namespace

// Meant to run once per database: the CREATE statements have no IF NOT EXISTS, so SQLite refuses
// them when the tables or triggers are already there. The caller's transaction matters because the
// triggers are live before the first fill. A line written by someone else in between would be
// counted by its trigger, and then the plain INSERT below would either meet an existing key or
// count the line twice.
void install(const QSqlDatabase& db)
{
    // The tables come first in the array. The triggers fire on the line and header tables, not on
    // the totals, so the fill below does not set them off.
    for (const char* s : statements) Sql::run(db, QString::fromUtf8(s));
    // The header trigger subtracts by the OLD year and marks and adds by the NEW ones, so each
    // half may apply without the other. Take a document with a debit of 500 and one stock line of
    // 3 in. Cancelling it takes out 500, 3 and one from Lines, and adds nothing back. Changing
    // InvLedger from 0 to 1 takes the 500 out and puts it back, while the 3 and the line count
    // stay out. Moving it from year 4 to year 5 lowers year 4 and raises year 5 by the same
    // figures.
    Sql::run(db, QString::fromUtf8(headerUpdate));
    // Totals of what is already stored.
    Sql::run(db, QStringLiteral(
        "INSERT INTO AccountYearTotals (FYID, AccCode, Debit, Credit) "
        "SELECT t.FYID, s.AccCode, SUM(COALESCE(s.Debit, 0)), SUM(COALESCE(s.Credit, 0)) "
        "FROM SubTransactions s INNER JOIN Transactions t ON t.TranNo = s.TranNo "
        "WHERE t.Cancel = 0 AND s.AccCode IS NOT NULL GROUP BY t.FYID, s.AccCode"));
    // Uses the same conditions as the stock triggers, including InvLedger = 0, which the account
    // totals above do not ask for. Grouping gives one row per year and item, so the empty table
    // needs no ON CONFLICT clause. COUNT(*) starts Lines at the number of stored lines, from which
    // the triggers then add and subtract one per line.
    Sql::run(db, QStringLiteral(
        "INSERT INTO ItemYearStock (FYID, ItemCode, StockIn, StockOut, Lines) "
        "SELECT t.FYID, f.ItemCode, SUM(COALESCE(f.StockIn, 0)), SUM(COALESCE(f.StockOut, 0)), COUNT(*) "
        "FROM StockFlow f INNER JOIN Transactions t ON t.TranNo = f.TranNo "
        "WHERE t.Cancel = 0 AND t.InvLedger = 0 AND f.ItemCode IS NOT NULL GROUP BY t.FYID, f.ItemCode"));
}

} // namespace YearTotals
