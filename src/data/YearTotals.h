#pragma once

#include <QSqlDatabase>

// Running totals per financial year, kept by the database itself so that the
// figures everybody asks for (an account's balance for the year, an item's
// stock for the year) are read from a few rows instead of every line:
//
//   AccountYearTotals (FYID, AccCode, Debit, Credit): the debits and credits
//     of every SubTransactions line of the year's not-cancelled documents.
//   ItemYearStock (FYID, ItemCode, StockIn, StockOut, Lines): the stock lines
//     of the year's not-cancelled documents that move stock (InvLedger = 0);
//     Lines counts them, so "has a stock line in the year" is Lines > 0.
//
// Triggers on the lines and on the headers keep both exact through every
// insert, update, delete, cancel and change of year or stock mark, inside
// the writer's own transaction.
namespace YearTotals {

// Creates the tables and triggers and fills the totals from the lines
// already stored (a company file moved forward). Run inside a transaction.
void install(const QSqlDatabase& db);

} // namespace YearTotals
