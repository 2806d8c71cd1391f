#include "core/documents/DebitCreditTotals.h"

#include "core/documents/AmountLimits.h"

DebitCreditTotals DebitCreditTotals::of(std::optional<Amount> debits, std::optional<Amount> credits,
                                        const QString& currencySymbol)
{
    DebitCreditTotals t;
    t.DTot = debits ? debits->format(u"0.00") : AmountLimits::TooLargeText;
    t.CTot = credits ? credits->format(u"0.00") : AmountLimits::TooLargeText;
    // The difference of the totals as shown, to the cent.
    if (debits && credits && t.CTot != t.DTot) {
        const std::optional<Amount> difference =
            Amount::checked([&] { return (debits->roundedToCents() - credits->roundedToCents()).abs(); });
        if (difference)
            t.DiffLbl = QStringLiteral("There is a difference of ") + currencySymbol + u' ' + difference->format(u"0.00") + QStringLiteral(" in totals.");
    }
    return t;
}
