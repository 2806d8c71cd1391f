#pragma once

#include <QSqlDatabase>

// The running balance stored in every posting line of a year
// (SubTransactions.Balance and .Status): for each line, the absolute value
// and the side ("Debit" for zero or more, else "Credit") of its account's
// debits minus credits over the year's lines up to and including it, in the
// order of the document's date and then the line's Serial. The year's
// opening-balance lines are dated the day before the year, so they come
// first. Only lines of documents of the year that are not cancelled and
// whose debit or credit is not zero take part and are written; every other
// line keeps what it holds.
//
// The printed ledgers rebuild them each time they open and print them as
// stored; any other report that prints stored running balances calls
// rebuild() first. No widgets.
namespace RunningBalances {

// Recomputes and stores the year's running balances in one write
// transaction (all or nothing). Returns the number of lines whose stored
// balance or side changed. Throws DbError.
int rebuild(const QSqlDatabase& db, int fyid);

} // namespace RunningBalances
