#include "common/documents/DebitCreditTotals.h"

DebitCreditTotals DebitCreditTotals::of(Amount debits, Amount credits)
{
    DebitCreditTotals t;
    t.DTot = debits.format(u"0.00");
    t.CTot = credits.format(u"0.00");
    // The difference of the totals as shown, to the cent.
    if (t.CTot != t.DTot) {
        const Amount difference = (debits.roundedToCents() - credits.roundedToCents()).abs();
        t.DiffLbl = QStringLiteral("There is a difference of Rs. ") + difference.format(u"0.00") + QStringLiteral(" in totals.");
    }
    return t;
}
