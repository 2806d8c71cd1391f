#pragma once

#include <QSqlDatabase>
#include <QStringList>

namespace check {

// The rule every writer of open items keeps, read straight from the tables
// (not through the program's own open-item code): for each customer and
// supplier of the year, the open amounts of the invoices and bills (AgingDr,
// AgingCr rows of documents that are not cancelled: amounts less everything
// settled) add up to the party's ledger from the documents that write open
// items (invoices, bills, till sales, opening items, returns, receipts,
// payments and production runs' outsourcing charges; customers: debits less
// credits, suppliers: credits less debits)
// and the advances it has not yet had adjusted (receipts' and payments'
// advances less the advance adjusted on their rows), and no invoice or bill
// is open below zero. An invoice's rows are its own row and the rows naming
// it (RefSerial). Returns one line per fault; empty when the rule holds.
QStringList openItemsAgainstLedger(const QSqlDatabase& db, int fyid = 1);

} // namespace check
