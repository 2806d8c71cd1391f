#pragma once

#include "data/Amount.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// Carries another financial year's closing position into the opening header
// of a year (no widgets), in one transaction: all of it is stored or none.
// An opening holds one set of each side: an import into a header that holds
// lines of its side already replaces all of them (those typed by hand among
// them, which cannot be told apart once saved), and only as the user agreed
// to when shown what the header held; it never adds a second set. Failures
// throw DbError; a header no longer stored throws the document store's "no
// longer in the company database" error.
namespace CarryForward {

// What the opening header holds of one side: its accounts (lines and open
// items) or its stock.
struct Held {
    int lines = 0;   // account lines, or stock lines
    Amount debits;   // accounts
    Amount credits;  // accounts
    int invoices = 0; // open invoices (receivables)
    int bills = 0;    // open bills (payables)
    int locations = 0; // stock: the locations its lines stand at
    Amount value;      // stock: what its lines are worth
    QByteArray stamp;  // of every row of the side, as read
    bool isEmpty() const { return lines == 0 && invoices == 0 && bills == 0; }
};
Held heldAccounts(const QSqlDatabase& db, qint64 tranNo);
Held heldStock(const QSqlDatabase& db, qint64 tranNo);

// The question an import into a header that holds lines of its side asks
// instead of the usual one: what the header holds, and that the import of
// sourceYear replaces all of it.
QString replaceQuestion(bool accounts, const Held& held, const QString& sourceYear);

// Adds the account 32001001 "Accumulated Profit & Loss" when it is missing.
void addAccumulatedProfitAccount(const QSqlDatabase& db);

// The accounts: every balance-sheet account with lines in the source year
// at its balance, in code order, the source year's profit on 32001001, and
// every invoice and bill open at the end of the source year at its open
// balance. The closing stock is the source year's stock at its last day,
// valued now as every report of that day values it (StockValuation): it
// stands on 50001001 "Opening Inventory" and in the profit, whatever the
// closing entry of the last statement run holds.
//
// replacing: the stamp of what the header held of the accounts when the user
// agreed to replace it (Held::stamp); none: the header holds nothing of
// them. The import is refused, and nothing written, when the header holds
// anything else by then (another window or login changed it meanwhile).
void accounts(const QSqlDatabase& db, int sourceYear, int year, qint64 tranNo,
              const std::optional<QByteArray>& replacing = std::nullopt);

// The stock: per item (not a service) and location with lines in the source
// year's documents that move stock, the quantity in less out at the source
// year's last day, at the item's unit cost as of that day, each line's value
// to the cent (StockValuation); the lines add up to the opening inventory
// the accounts carry. An item costed below zero refuses the whole import.
// replacing: as for the accounts, the stock lines of every location.
void stock(const QSqlDatabase& db, int sourceYear, int year, qint64 tranNo,
           const std::optional<QByteArray>& replacing = std::nullopt);

} // namespace CarryForward
