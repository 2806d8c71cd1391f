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

// Whether an allocation row settles an open item: an invoice by its number
// and date, a bill by its own number, date and supplier's number.
bool settles(bool payable, const AllocationRow& a, const OpenItem& i)
{
    if (a.date != i.date) return false;
    if (payable) return a.billDocNo == i.docNo && a.invoice.trimmed().compare(i.vendorInvNo.trimmed(), Qt::CaseInsensitive) == 0;
    return a.invoice.trimmed().toLongLong() == i.docNo;
}

// Whether two allocation rows settle the same invoice: the open item each
// was filled from, or for rows that name none (settlement rows whose
// RefSerial is empty), the number and date they show.
bool sameItem(bool payable, const AllocationRow& a, const AllocationRow& b)
{
    if (a.item > 0 || b.item > 0) return a.item == b.item;
    return a.date == b.date && a.billDocNo == b.billDocNo && sameInvoice(payable, a.invoice, b.invoice);
}

// The open item a row settles: the one it was filled from; for a row that
// names none, the invoice its document and keys show.
std::optional<OpenItem> itemOf(bool payable, const AllocationRow& a, const QList<OpenItem>& open)
{
    for (const OpenItem& i : open) {
        if (a.item > 0 ? i.serial == a.item : (i.partyCode == a.partyCode && (a.named <= 0 || i.tranNo == a.named) && settles(payable, a, i)))
            return i;
    }
    return std::nullopt;
}

// The first invoice whose rows together settle more than its open balance
// (an invoice no longer open has none): refused on its first row.
std::optional<Result> overAllocation(const CashBankKind& kind, const Input& in)
{
    const bool payable = kind.side() == OpenItemTable::Payable;
    for (int row = 0; row < in.allocations.size(); ++row) {
        const AllocationRow& a = in.allocations[row];
        if (a.isBlank()) continue;
        bool earlier = false;
        for (int r = 0; r < row && !earlier; ++r) earlier = !in.allocations[r].isBlank() && sameItem(payable, in.allocations[r], a);
        if (earlier) continue; // counted with its first row
        const auto sameRow = [&](const AllocationRow& b) { return !b.isBlank() && b.partyCode == a.partyCode && sameItem(payable, b, a); };
        Amount settled;
        for (const AllocationRow& b : in.allocations) {
            if (sameRow(b)) settled += b.totPayment.value_or(Amount());
        }
        Amount had;
        for (const AllocationRow& b : in.stored) {
            if (sameRow(b)) had += b.totPayment.value_or(Amount());
        }
        if (settled <= had) continue;
        // The invoice the row was filled from is weighed, whatever number
        // it holds now (the save refuses a row whose number no longer names
        // it).
        const std::optional<OpenItem> item = itemOf(payable, a, in.openItems);
        const Amount open = item ? item->balance : Amount();
        if (settled <= open) continue;
        const QString amount = payable ? QStringLiteral("debited") : QStringLiteral("credited");
        return Result{DocumentChecks::cannotSave(kind.foreignInvoiceOpening + a.invoice.trimmed() + QStringLiteral(" is open for ")
                                     + open.format(u"0.00") + QStringLiteral(" only; the amount ") + amount
                                     + QStringLiteral(" to party against it (") + settled.format(u"0.00")
                                     + QStringLiteral(") cannot be more than that."),
                                 QStringLiteral("AgingGrid")),
                      row};
    }
    return std::nullopt;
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
        std::optional<QString> foreign; // a bill's number may be empty
        for (const AllocationRow& a : in.allocations) {
            if (!a.isBlank() && a.partyCode != party) foreign = a.invoice.trimmed();
        }
        if (foreign) {
            int row = 0;
            while (row < in.allocations.size()
                   && (in.allocations[row].isBlank() || !sameInvoice(payable, in.allocations[row].invoice, *foreign)))
                ++row;
            return Result{cannotSave(kind.foreignInvoiceOpening + *foreign + QStringLiteral(" does not belong to ")
                                         + in.partyName + u'.',
                                     QStringLiteral("AgingGrid")),
                          row};
        }
        // A number that names more than one open item settles none of them
        // until one is picked, cancelled or not.
        for (int row = 0; row < in.allocations.size(); ++row) {
            const AllocationRow& a = in.allocations[row];
            if (!a.undecided) continue;
            const QList<OpenItem> items = OpenItems::numbered(in.openItems, payable, a.invoice);
            QList<ItemChoice::Candidate> named;
            for (const OpenItem& i : items) named << OpenItems::candidate(i);
            const QString opening = kind.foreignInvoiceOpening + a.invoice.trimmed();
            const QString text =
                named.size() > 1
                    ? opening + QStringLiteral(" names more than one open item of %1: %2. Nothing was saved; choose the one it settles from "
                                               "the list F4 opens in its row.")
                                    .arg(in.partyName, ItemChoice::listed(payable, named))
                    : opening + QStringLiteral(" named more than one open item of %1 when it was typed, and none was chosen. Nothing "
                                               "was saved; choose the one it settles from the list F4 opens in its row.")
                                    .arg(in.partyName);
            return Result{cannotSave(text, QStringLiteral("AgingGrid")), row};
        }
        if (!in.cancelled) {
            if (std::optional<Result> r = overAllocation(kind, in)) return r;
        }
    }

    if (in.petty && in.pettyTotal.value_or(Amount()) == Amount())
        return Result{cannotSave(QStringLiteral("Transaction must have some value greater than 0."))};
    return std::nullopt;
}

} // namespace CashBankChecks
