#pragma once

#include <QSqlDatabase>

// Carries another financial year's closing position into the opening header
// of a year (no widgets). Each import adds a full set of lines beside what
// the header holds already, in one transaction: all of it is stored or none.
// Failures throw DbError; a header no longer stored throws the document
// store's "no longer in the company database" error.
namespace CarryForward {

// Adds the account 32001001 "Accumulated Profit & Loss" when it is missing.
void addAccumulatedProfitAccount(const QSqlDatabase& db);

// The accounts: every balance-sheet account with lines in the source year
// at its balance, in code order, the source year's profit on 32001001, and
// every invoice and bill open at the end of the source year at its open
// balance. The closing stock is the source year's stock at its last day,
// valued now as every report of that day values it (StockValuation): it
// stands on 50001001 "Opening Inventory" and in the profit, whatever the
// closing entry of the last statement run holds.
void accounts(const QSqlDatabase& db, int sourceYear, int year, qint64 tranNo);

// The stock: per item (not a service) and location with lines in the source
// year's documents that move stock, the quantity in less out at the source
// year's last day, at the item's unit cost as of that day, each line's value
// to the cent (StockValuation); the lines add up to the opening inventory
// the accounts carry. An item costed below zero refuses the whole import.
void stock(const QSqlDatabase& db, int sourceYear, int year, qint64 tranNo);

} // namespace CarryForward
