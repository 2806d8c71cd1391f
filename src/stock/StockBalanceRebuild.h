#pragma once

#include <QSqlDatabase>

// The running quantity stored in every counted stock line of a year
// (StockFlow.Balance): for each line of the year's documents that are not
// cancelled and move stock (InvLedger = 0), the item's quantity in less
// quantity out over those lines up to and including it, in the order of the
// document's date and then the line's FlowId, from 0 at the year's start
// (the opening document, dated the day before the year, comes first). Every
// item (services too) and every location take part; lines of other years
// and lines that do not count keep what they hold.
//
// The printed bin cards rebuild them when they open and print them as
// stored. No widgets.
namespace StockBalanceRebuild {

// Recomputes and stores the year's running quantities in one write
// transaction (one statement: all lines or none). Returns the number of
// lines whose stored balance changed. Throws DbError.
int run(const QSqlDatabase& db, int fyid);

} // namespace StockBalanceRebuild
