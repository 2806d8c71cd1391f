/*
 * Guards the four totals tables with triggers that abort a write leaving a non-integer figure, and
 * rebuilds those tables from the ledger and stock lines. Both work from the same table list. The
 * rebuild empties the tables, then fills each with one grouped insert that passes the triggers,
 * because groups too large to sum are left out beforehand.
 */
#include "data/RunningTotals.h"

#include "data/DbError.h"
#include "data/Sql.h"

namespace RunningTotals {

const char* const TooLargeText = "The running totals of an account or an item would be too large for the program. "
                                 "Nothing was saved.";

namespace {

struct Table {
    const char* name;
    const char* first;  // the two figures
    const char* second;
};

// recount() empties every table listed here but refills them by separate fill() calls, so a table
// added here needs a call there too.
const Table Tables[] = {
    {"AccountYearTotals", "Debit", "Credit"},
    {"AccountDayTotals", "Debit", "Credit"},
    {"ItemYearStock", "StockIn", "StockOut"},
    {"ItemDayStock", "StockIn", "StockOut"},
};

// A group's figures may be summed as integers: the sizes of its values
// add up to well inside 64 bits (floating-point sums, which never fail).
const char* const Fits = "total(abs(CAST(%1 AS REAL))) < 9.2e18 AND total(abs(CAST(%2 AS REAL))) < 9.2e18";

} // namespace

void installGuards(const QSqlDatabase& db)
{
    // The message stands inside a quoted SQL literal in the trigger, so its single quotes are
    // doubled.
    const QString refusal = QString(DbError::RefusalMark + QString::fromUtf8(TooLargeText)).replace(u'\'', QStringLiteral("''"));
    for (const Table& t : Tables) {
        for (const auto& [event, name] : {std::pair{"INSERT", "Insert"}, std::pair{"UPDATE", "Update"}}) {
            // NULL is refused too, as its typeof is 'null'. ABORT undoes the failing statement
            // only; earlier ones in the transaction stay until the caller rolls back.
            Sql::run(db, QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1Whole%2 AFTER %3 ON %1 "
                                        "WHEN typeof(NEW.%4) <> 'integer' OR typeof(NEW.%5) <> 'integer' "
                                        "BEGIN SELECT RAISE(ABORT, '%6'); END")
                             .arg(QString::fromLatin1(t.name), QString::fromLatin1(name), QString::fromLatin1(event),
                                  QString::fromLatin1(t.first), QString::fromLatin1(t.second), refusal));
        }
    }
}

void recount(const QSqlDatabase& db)
{
    const QString ledger = QStringLiteral("FROM SubTransactions s INNER JOIN Transactions t ON t.TranNo = s.TranNo "
                                          "WHERE t.Cancel = 0 AND s.AccCode IS NOT NULL AND t.FYID IS NOT NULL");
    const QString stock = QStringLiteral("FROM StockFlow f INNER JOIN Transactions t ON t.TranNo = f.TranNo "
                                         "WHERE t.Cancel = 0 AND t.InvLedger = 0 AND f.ItemCode IS NOT NULL "
                                         "AND t.FYID IS NOT NULL");
    // Sizes are added, not signed values: debits of 9e18 and -9e18 net to zero but give 1.8e19 and
    // fail, since a partial sum could pass 64 bits.
    const QString fitsLedger = QString::fromLatin1(Fits).arg(QStringLiteral("s.Debit"), QStringLiteral("s.Credit"));
    const QString fitsStock = QString::fromLatin1(Fits).arg(QStringLiteral("f.StockIn"), QStringLiteral("f.StockOut"));
    for (const Table& t : Tables) Sql::run(db, QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t.name)));

    // Each table from the groups of its lines whose sums fit.
    const auto fill = [&](const QString& target, const QString& columns, const QString& keys, const QString& sums,
                          const QString& from, const QString& fits) {
        // The inner query drops oversized groups before SUM runs; an integer SUM that overflows
        // raises an error and would fail the whole insert.
        Sql::run(db, QStringLiteral("INSERT INTO %1 (%2) SELECT %3, %4 %5 AND (%3) IN (SELECT %3 %5 GROUP BY %3 "
                                    "HAVING %6) GROUP BY %3")
                         .arg(target, columns, keys, sums, from, fits));
    };
    fill(QStringLiteral("AccountYearTotals"), QStringLiteral("FYID, AccCode, Debit, Credit"),
         QStringLiteral("t.FYID, s.AccCode"), QStringLiteral("SUM(COALESCE(s.Debit, 0)), SUM(COALESCE(s.Credit, 0))"),
         ledger, fitsLedger);
    // A missing date becomes '' because a NULL key never matches IN, which would lose the group.
    // Days are tested on their own: two days of 5e18 each get rows, while their year of 1e19 gets
    // none.
    fill(QStringLiteral("AccountDayTotals"), QStringLiteral("FYID, TranDate, AccCode, Debit, Credit"),
         QStringLiteral("t.FYID, COALESCE(t.TranDate, ''), s.AccCode"),
         QStringLiteral("SUM(COALESCE(s.Debit, 0)), SUM(COALESCE(s.Credit, 0))"), ledger, fitsLedger);
    fill(QStringLiteral("ItemYearStock"), QStringLiteral("FYID, ItemCode, StockIn, StockOut, Lines"),
         QStringLiteral("t.FYID, f.ItemCode"),
         QStringLiteral("SUM(COALESCE(f.StockIn, 0)), SUM(COALESCE(f.StockOut, 0)), COUNT(*)"), stock, fitsStock);
    fill(QStringLiteral("ItemDayStock"), QStringLiteral("FYID, TranDate, ItemCode, StockIn, StockOut"),
         QStringLiteral("t.FYID, COALESCE(t.TranDate, ''), f.ItemCode"),
         QStringLiteral("SUM(COALESCE(f.StockIn, 0)), SUM(COALESCE(f.StockOut, 0))"), stock, fitsStock);
}

} // namespace RunningTotals
