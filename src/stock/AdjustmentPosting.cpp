#include "stock/AdjustmentPosting.h"

#include "core/documents/DocumentRows.h"

namespace AdjustmentPosting {

DocumentPosting post(const AdjustmentKind& kind, const Adjustment& a, const PostingContext& context)
{
    const Amount amount = DocumentRows::grossTotal(a.lines);
    DocumentRows::Header h;
    h.tranType = kind.tranType;
    h.docNo = a.docNo.trimmed().toLongLong();
    h.date = a.date;
    h.employee = a.employee;
    h.jobFrom = a.job;
    h.jobTo = a.job;
    h.remarks = a.remarks;
    h.locationFrom = a.location;
    h.locationTo = a.location;
    h.total = amount;
    h.cancelled = a.cancelled;
    h.invLedger = false;

    DocumentPosting p;
    p.header = DocumentRows::header(h, context);
    p.keptOnEdit = DocumentRows::keptOnEdit();
    p.lines = DocumentRows::stockLines(a.lines, kind.quantityField, a.location, a.job);
    p.ledger.append({kind.debitAccount, kind.debitName, a.remarks, amount, std::nullopt});
    p.ledger.append({kind.creditAccount, kind.creditName, a.remarks, std::nullopt, amount});
    return p;
}

} // namespace AdjustmentPosting
