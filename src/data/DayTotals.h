#pragma once

#include <QSqlDatabase>

// Totals per financial year and day, kept by the database itself, so that a
// balance or a stock quantity at any date of the year is read from one row
// per account (item) and day instead of every line:
//
//   AccountDayTotals (FYID, TranDate, AccCode, Debit, Credit): the debits
//     and credits of the SubTransactions lines of the year's not-cancelled
//     documents, by the document's date.
//   ItemDayStock (FYID, TranDate, ItemCode, StockIn, StockOut): the stock
//     lines of the year's not-cancelled documents that move stock
//     (InvLedger = 0), by the document's date.
//
// Triggers on the lines and on the headers keep both exact through every
// insert, update, delete, cancel, re-dating and change of year or stock
// mark, inside the writer's own transaction. Rows may fall to zero; they
// are kept.
namespace DayTotals {

// Creates the tables and triggers and fills them from the lines already
// stored (a company file moved forward). Run inside a transaction.
void install(const QSqlDatabase& db);

} // namespace DayTotals
