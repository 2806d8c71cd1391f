#include "journal/GeneralJournalChecks.h"

#include "core/documents/AmountInWords.h"
#include "core/documents/DebitCreditTotals.h"

namespace GeneralJournalChecks {

JournalTotals totals(std::optional<Amount> debits, std::optional<Amount> credits, const QString& currencyName,
                     const QString& currencySymbol)
{
    JournalTotals t;
    t.debits = debits;
    t.credits = credits;
    const DebitCreditTotals shown = DebitCreditTotals::of(debits, credits, currencySymbol);
    t.DTot = shown.DTot;
    t.CTot = shown.CTot;
    t.DiffLbl = shown.DiffLbl;
    if (debits) t.AmtWords = currencyName + u' ' + AmountInWords(debits->roundedToCents()) + QStringLiteral(" only.");
    return t;
}

std::optional<Refusal> check(const DocumentChecks::Choice& job, const DocumentChecks::Choice& employee,
                             const JournalTotals& totals)
{
    if (auto r = DocumentChecks::jobAndEmployee(job, employee)) return r;
    // Compared as the boxes show them: to the cent, a total too large for
    // the program differing from any figure.
    const auto toCents = [](const std::optional<Amount>& a) {
        return a ? std::optional(a->roundedToCents()) : std::nullopt;
    };
    if (toCents(totals.debits) != toCents(totals.credits)) return DocumentChecks::cannotSave(TotalsDiffer);
    return std::nullopt;
}

} // namespace GeneralJournalChecks
