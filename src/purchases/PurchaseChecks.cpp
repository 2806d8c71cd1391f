#include "purchases/PurchaseChecks.h"

#include "data/Amount.h"
#include "data/Codes.h"

#include <algorithm>

namespace PurchaseChecks {

namespace {

// A refusal that puts the focus on the box it names.
Refusal cannotSave(const char* text, const char* focus = "")
{
    return DocumentChecks::cannotSave(QString::fromUtf8(text), QString::fromLatin1(focus));
}

// A number as the lenient test reads it: blanks, a sign, separators; the
// empty text is none.
bool numeric(const QString& text) { return !text.trimmed().isEmpty() && Amount::parse(text).has_value(); }

} // namespace

std::optional<Refusal> validate(const Input& in)
{
    if (!in.bill && !numeric(in.d2)) return cannotSave("Purchase number must be a numeric figure.", "D2");
    // Blanks alone are no number: the bill keeps its number trimmed. A
    // return names its bill by the number the bill stands under, which is
    // empty for a bill made by a conversion.
    const auto underBill = [&in] {
        for (const QString& n : in.returnedBillNumbers) {
            if (n.trimmed().compare(in.d1.trimmed(), Qt::CaseInsensitive) == 0) return true;
        }
        return false;
    };
    const bool vendorInvoice = in.bill || in.returnedBillNumbers.isEmpty() ? !in.d1.trimmed().isEmpty() : underBill();
    if (!vendorInvoice) return cannotSave("Select correct vendor invoice number.", "D1");
    if (in.expenseName.isEmpty()) return cannotSave("Select a correct expense account.", "IncomeCode");
    if (in.partyName.isEmpty()) {
        return in.bill ? cannotSave("Select a correct vendor. You may select Account Code '21001001' for a Retail / "
                                    "Cash Purchase.", "PartyCodeTxt")
                       : cannotSave("Select a correct vendor. You may select Account Code '21001001' for a Retail / "
                                    "Cash Purchase Return.", "PartyCodeTxt");
    }
    if (auto r = retailBalance(in.bill, in.partyCode, in.balance)) return r;
    if (auto r = DocumentChecks::stockLists(in.location, in.job, in.employee)) return r;
    // A net total below zero is refused on its own below: here it leaves
    // nothing payable.
    if (std::max(in.netTotal, Amount()) < in.received) {
        return in.bill ? cannotSave("Amount paid cannot be greater then the total payable.", "Received")
                       : cannotSave("Amount received cannot be greater then the total receivable.", "Received");
    }
    // Money paid (or paid back) below zero would stand in the open item
    // while no cash line is posted for it.
    if (in.received < Amount())
        return DocumentChecks::cannotSave(in.bill ? DocumentChecks::PaidBelowZero : DocumentChecks::ReceivedBelowZero);
    // A total below zero (a discount larger than the lines) has no sound
    // posting: its entries would not balance.
    if (in.netTotal < Amount())
        return cannotSave("Net total cannot be less than zero.");
    return std::nullopt;
}

std::optional<Refusal> retailBalance(bool bill, const QString& partyCode, Amount balance)
{
    if (partyCode != QString::number(AccRetailPurchase) || balance.isZero()) return std::nullopt;
    return bill ? cannotSave("Select a correct vendor to give credit for balance amount. Credit cannot be given to a "
                             "Retail / Cash Purchase Account.", "PartyCodeTxt")
                : cannotSave("Select a correct vendor to give debit for balance amount. Debit cannot be given to a "
                             "Retail / Cash Purchase account.", "PartyCodeTxt");
}

} // namespace PurchaseChecks
