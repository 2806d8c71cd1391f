#include "sales/SaleReturnChecks.h"

#include "data/Amount.h"
#include "data/Codes.h"

#include <algorithm>

namespace SaleReturnChecks {

namespace {

Refusal cannotSave(const char* text) { return DocumentChecks::cannotSave(QString::fromUtf8(text)); }

// A number as the lenient test reads it: blanks, a sign, separators; the
// empty text is none.
bool numeric(const QString& text) { return !text.trimmed().isEmpty() && Amount::parse(text).has_value(); }

} // namespace

std::optional<Refusal> validate(const Input& in)
{
    if (!numeric(in.d1)) return cannotSave("Sale invoice number must be a numeric figure.");
    if (in.incomeName.isEmpty()) return cannotSave("Select a correct income account.");
    if (in.partyName.isEmpty())
        return cannotSave("Select a correct customer. You may select Account Code '12001001' for a Walk-in (Cash) Customer.");
    if (in.partyCode == QString::number(AccWalkInCustomer) && !in.balance.isZero())
        return cannotSave("Select a correct customer to give credit for balance amount. Credit cannot be given to a "
                          "Walk-in (Cash) Customer.");
    if (auto r = DocumentChecks::stockLists(in.location, in.job, in.employee)) return r;
    // A net total below zero is refused on its own below: here it leaves
    // nothing payable.
    if (std::max(in.netTotal, Amount()) < in.received)
        return cannotSave("Amount paid cannot be greater then the total payable.");
    // Money paid back below zero would settle the invoice by more than the
    // return credits while no cash line is posted for it.
    if (in.received < Amount()) return DocumentChecks::cannotSave(DocumentChecks::PaidBelowZero);
    // A total below zero (a discount larger than the lines) has no sound
    // posting: the walk-in customer's refund of it would not balance.
    if (in.netTotal < Amount()) return DocumentChecks::cannotSave(DocumentChecks::NetTotalBelowZero);
    return std::nullopt;
}

} // namespace SaleReturnChecks
