#include "sales/SaleInvoiceChecks.h"

#include "data/Codes.h"

namespace SaleInvoiceChecks {

namespace {

Refusal cannotSave(const char* text) { return DocumentChecks::cannotSave(QString::fromUtf8(text)); }

} // namespace

std::optional<Refusal> validate(const Input& in)
{
    const bool walkIn = in.partyCode == QString::number(AccWalkInCustomer);
    const bool balanceLeft = !in.balance.isZero();
    if (in.incomeName.isEmpty()) return cannotSave("Select a correct income account.");
    if (in.partyName.isEmpty())
        return cannotSave("Select a correct customer. You may select Account Code '12001001' for a Walk-in (Cash) Customer.");
    if (walkIn && balanceLeft)
        return cannotSave("Select a correct customer to give debit for balance amount. Debit cannot be given to a Walk-in "
                          "(Cash) Customer.");
    // An invoice below zero has nothing to post against its income; the
    // walk-in customer's refusal says whose invoice it is.
    if (in.netTotal < Amount()) {
        if (walkIn) return cannotSave("Net total of a Walk-in (Cash) Customer's invoice cannot be less than zero.");
        return DocumentChecks::cannotSave(DocumentChecks::NetTotalBelowZero);
    }
    if (in.kind == 0 && balanceLeft)
        return cannotSave("You are saving a Point of Sale Invoice. You must receive full amount of invoice.");
    if (auto r = DocumentChecks::stockLists({in.location, in.locations}, {in.job, in.jobs}, {in.employee, in.employees}))
        return r;
    if (in.netTotal < in.received)
        return cannotSave("Amount received cannot be greater then the total receivable.");
    // A received amount below zero (the walk-in rule copies a net total
    // below zero, and another customer keeps it) would leave the open item
    // apart from the ledger.
    if (in.received < Amount()) return DocumentChecks::cannotSave(DocumentChecks::ReceivedBelowZero);
    return std::nullopt;
}

bool exceedsCreditLimit(Amount balance, Amount creditLimit, Amount partyBalance, std::optional<Amount> storedBalance)
{
    if (balance.isZero() || creditLimit <= Amount()) return false;
    const Amount after = partyBalance - storedBalance.value_or(Amount()) + balance;
    return after > creditLimit;
}

} // namespace SaleInvoiceChecks
