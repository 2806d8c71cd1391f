#include "journal/GeneralJournalPosting.h"

#include "core/documents/AmountInWords.h"
#include "core/documents/DocumentRows.h"
#include "data/Codes.h"
#include "data/Columns.h"

namespace GeneralJournalPosting {

Amount debits(const QList<PettyLine>& lines)
{
    Amount sum;
    for (const PettyLine& l : lines) sum += l.amount.value_or(Amount());
    return sum;
}

Amount credits(const QList<PettyLine>& lines)
{
    Amount sum;
    for (const PettyLine& l : lines) sum += l.otherAmount.value_or(Amount());
    return sum;
}

DocumentPosting post(const JournalVoucher& v, const PostingContext& context)
{
    const Amount total = debits(v.lines);
    DocumentRows::Header h;
    h.tranType = TranGeneralJournal;
    h.docNo = v.docNo.trimmed().toLongLong();
    h.date = v.date;
    h.employee = v.employee;
    h.jobFrom = v.job;
    h.jobTo = v.job;
    h.remarks = v.desc;
    h.total = total;
    h.cancelled = v.cancelled;
    h.invLedger = false;

    DocumentPosting p;
    p.header = DocumentRows::header(h, context);
    // The words of the debit total's size.
    p.header.set(Columns::TotalInWords, AmountInWords(total) + QStringLiteral(" only."));
    p.keptOnEdit = DocumentRows::keptOnEdit();
    for (const PettyLine& l : v.lines) {
        if (l.isBlank()) continue;
        LedgerLine line;
        line.accCode = l.accCode.toLongLong();
        line.accName = l.accName;
        line.desc = l.desc.isEmpty() ? v.desc : l.desc;
        line.debit = l.amount;
        line.credit = l.otherAmount;
        line.serial = l.serial;
        p.ledger.append(line);
    }
    return p;
}

} // namespace GeneralJournalPosting
