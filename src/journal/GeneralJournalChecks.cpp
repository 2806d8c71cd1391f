#include "journal/GeneralJournalChecks.h"

#include "common/documents/AmountInWords.h"
#include "common/documents/DebitCreditTotals.h"

namespace GeneralJournalChecks {

JournalTotals totals(std::optional<Amount> debits, std::optional<Amount> credits, const QString& currencyName,
                     const QString& currencySymbol)
{
    JournalTotals t;
    const DebitCreditTotals shown = DebitCreditTotals::of(debits, credits, currencySymbol);
    t.DTot = shown.DTot;
    t.CTot = shown.CTot;
    t.DiffLbl = shown.DiffLbl;
    if (debits) t.AmtWords = currencyName + u' ' + AmountInWords(debits->roundedToCents()) + QStringLiteral(" only.");
    return t;
}

std::optional<Refusal> check(const DocumentChecks::Choice& job, const DocumentChecks::Choice& employee,
                             const JournalTotals& shown)
{
    if (auto r = DocumentChecks::jobAndEmployee(job, employee)) return r;
    if (shown.CTot != shown.DTot) return DocumentChecks::cannotSave(TotalsDiffer);
    return std::nullopt;
}

} // namespace GeneralJournalChecks
