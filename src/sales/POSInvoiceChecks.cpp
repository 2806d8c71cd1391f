#include "sales/POSInvoiceChecks.h"

#include "data/Amount.h"
#include "sales/SaleInvoice.h"

namespace POSInvoiceChecks {

std::optional<Refusal> validate(const Input& in)
{
    if (in.partyName.isEmpty())
        return DocumentChecks::cannotSave(QStringLiteral(
            "Select a correct customer. You may select Account Code '12001001' for a Walk-in (Cash) Customer."));
    if (auto r = DocumentChecks::stockLists(in.location, in.job, in.employee)) return r;
    if (in.debitAccount.isEmpty()) return DocumentChecks::cannotSave(QStringLiteral("Select a correct account to debit."));
    // A sale below zero (negative lines or a discount larger than them) has
    // no sound posting: its debit row would be left out.
    const Amount net = in.netTotal;
    if (net < Amount()) return DocumentChecks::cannotSave(DocumentChecks::NetTotalBelowZero);
    // A sale is stored as received in full: what was handed over must cover it.
    if (in.payMode != SaleInvoice::PayModeCreditCard && in.tendered < net)
        return DocumentChecks::cannotSave(ShortTender);
    return std::nullopt;
}

} // namespace POSInvoiceChecks
