#pragma once

#include <QSqlDatabase>

// The company database's tables in one place, with a version number kept in
// PRAGMA user_version. A new company file gets the whole schema and every
// fixed row; an older file is moved forward one version at a time.
namespace Schema {

// 4: SubTransactionsAccountLines, the covering index of account ledgers.
// 5: StockFlowItemLines, the covering index of an item's stock quantities.
// 6: the running totals' guards.
// 7: suppliers' invoice numbers of open items kept trimmed.
// 8: Transactions.Version, raised by every change of a document.
// 9: Transactions.OuterChanges, the raises of Version that were no save of
//    the document.
// 10: StockFlowItemValues, the covering index of an item's lines with their
//     values (the weighted-average cost as of a date).
// 11: StockLevel3.ItemKey, an item's own key that its code changes keep.
// 12: AccLevel3.AccKey, an account's own key that no account added later
//     under its code takes.
// 13: the identity of the documents others name: Transactions.RefTranNo,
//     Text9TranNo, Text10TranNo, Text11TranNo; AgingDr.RefTranNo,
//     AgingCr.RefTranNo (NamedDocuments).
// 14: the open item a settlement or return names: AgingDr.RefSerial,
//     AgingCr.RefSerial, Transactions.RefSerial (NamedDocuments).
// 15: the open items of production runs' outsourcing charges
//     (OutsourcingCharges).
constexpr int CurrentVersion = 15;

int version(const QSqlDatabase& db);
// Creates the tables of an empty database, or moves an older one forward.
// Fixed rows are added only when the tables are created. Runs in one
// transaction. Throws DbError.
void createOrUpgrade(const QSqlDatabase& db);

} // namespace Schema
