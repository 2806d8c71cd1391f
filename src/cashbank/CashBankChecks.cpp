#include "cashbank/CashBankChecks.h"

namespace CashBankChecks {

namespace {

// Whether two allocation rows name the same invoice: bills by the
// supplier's number (case-free), invoices by their number.
bool sameInvoice(bool payable, const QString& a, const QString& b)
{
    if (payable) return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
    return a.trimmed().toLongLong() == b.trimmed().toLongLong();
}

} // namespace

std::optional<Result> check(const CashBankKind& kind, const Input& in)
{
    using DocumentChecks::cannotSave;
    if (!in.petty && in.partyName.isEmpty()) return Result{cannotSave(kind.noPartyAccountMessage)};
    if (in.cashBankName.isEmpty()) return Result{cannotSave(kind.noCashBankMessage)};
    if (auto r = DocumentChecks::jobAndEmployee(in.job, in.employee)) return Result{*r};

    if (!in.petty) {
        // The last allocated invoice of another party is named; the grid goes
        // to the first row of that invoice.
        const qint64 party = in.partyCode.trimmed().toLongLong();
        const bool payable = kind.side() == OpenItemTable::Payable;
        QString foreign;
        for (const AllocationRow& a : in.allocations) {
            if (!a.isBlank() && a.partyCode != party) foreign = a.invoice.trimmed();
        }
        if (!foreign.isEmpty()) {
            int row = 0;
            while (row < in.allocations.size()
                   && (in.allocations[row].isBlank() || !sameInvoice(payable, in.allocations[row].invoice, foreign)))
                ++row;
            return Result{cannotSave(kind.foreignInvoiceOpening + foreign + QStringLiteral(" does not belong to ")
                                         + in.partyName + u'.',
                                     QStringLiteral("AgingGrid")),
                          row};
        }
    }

    if (in.petty && Amount::parse(in.pettyTotal).value_or(Amount()) == Amount())
        return Result{cannotSave(QStringLiteral("Transaction must have some value greater than 0."))};
    return std::nullopt;
}

} // namespace CashBankChecks
