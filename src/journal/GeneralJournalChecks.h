#pragma once

#include "core/documents/DocumentChecks.h"
#include "data/Amount.h"

#include <QString>

// The totals of a general journal voucher: the two figures (none: the sum
// is beyond what the program holds) and their boxes as the window shows them.
struct JournalTotals {
    std::optional<Amount> debits;
    std::optional<Amount> credits;
    QString DTot;     // the debit total, "0.00"
    QString CTot;     // the credit total, "0.00"
    QString AmtWords; // the currency name, the debit total in words, " only."
    QString DiffLbl;  // the difference line, empty when the totals agree
};

// The general journal's own rules on its totals and header lists. No
// widgets, no database.
namespace GeneralJournalChecks {

inline const QString TotalsDiffer = QStringLiteral("Totals of debits and credits must be equal.");

// The totals boxes, the words and the difference line (in the company's
// currency). A total beyond what the program holds (none) shows
// AmountLimits::TooLargeText, with no words and no difference.
JournalTotals totals(std::optional<Amount> debits, std::optional<Amount> credits, const QString& currencyName,
                     const QString& currencySymbol);

// After the engine's checks, in order: a job, then an employee, that is
// neither empty nor listed; totals that differ as shown, to the cent.
std::optional<Refusal> check(const DocumentChecks::Choice& job, const DocumentChecks::Choice& employee,
                             const JournalTotals& totals);

} // namespace GeneralJournalChecks
