#pragma once

#include <QSqlDatabase>
#include <QString>

// A production run's outsourcing charge is owed to its outsourcing party as
// a bill is: the run writes a payable open item (AgingCr) for the party, of
// the charge, under the run's number and date, which the pending-bill
// picker offers, a payment settles and the payables aging lists. Payables
// are told apart by the supplier's invoice number as well; a run has none,
// so its open item carries the run's short name and number ("PRD 5") in
// its place. No widgets; failures throw DbError.
namespace OutsourcingCharges {

// The supplier's number a run's open item carries: "PRD 5" for run No. 5.
QString vendorNumber(qint64 docNo);

// Moves a file of the version before forward: every stored run that stands
// and charged a supplier gets its open item (its own row, naming the run),
// of what its posting moved on the supplier's ledger.
void install(const QSqlDatabase& db);

} // namespace OutsourcingCharges
