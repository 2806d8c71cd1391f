#include "journal/GeneralJournalChecks.h"

#include "common/documents/AmountInWords.h"

namespace GeneralJournalChecks {

JournalTotals totals(Amount debits, Amount credits, const QString& currencyName)
{
    JournalTotals t;
    t.DTot = debits.format(u"0.00");
    t.CTot = credits.format(u"0.00");
    const Amount shownDebits = debits.roundedToCents();
    t.AmtWords = currencyName + u' ' + AmountInWords(shownDebits) + QStringLiteral(" only.");
    if (t.CTot != t.DTot) {
        const Amount difference = (shownDebits - credits.roundedToCents()).abs();
        t.DiffLbl = QStringLiteral("There is a difference of Rs. ") + difference.format(u"0.00") + QStringLiteral(" in totals.");
    }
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
