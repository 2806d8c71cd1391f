#include "stock/TransferPosting.h"

#include "core/documents/DocumentRows.h"
#include "data/Codes.h"

namespace TransferChecks {

std::optional<Refusal> lists(const DocumentChecks::Choice& locationFrom, const DocumentChecks::Choice& locationTo,
                             const DocumentChecks::Choice& jobFrom, const DocumentChecks::Choice& jobTo,
                             const DocumentChecks::Choice& employee)
{
    using DocumentChecks::cannotSave;
    using DocumentChecks::listed;
    const auto blankOrListed = [](const DocumentChecks::Choice& c) { return c.text.isEmpty() || listed(c.text, c.entries); };
    if (!listed(locationFrom.text, locationFrom.entries))
        return cannotSave(QStringLiteral("Select a correct location of inventory to transfer from."));
    if (!listed(locationTo.text, locationTo.entries))
        return cannotSave(QStringLiteral("Select a correct location of inventory to transfer to."));
    if (!blankOrListed(jobFrom))
        return cannotSave(QStringLiteral(
            "Select a correct job to transfer from or leave it blank if you do not want to save a job reference."));
    if (!blankOrListed(jobTo))
        return cannotSave(QStringLiteral(
            "Select a correct job to transfer to or leave it blank if you do not want to save a job reference."));
    if (!blankOrListed(employee))
        return cannotSave(QStringLiteral(
            "Select a correct employee or leave it blank if you do not want to save an employee reference."));
    return std::nullopt;
}

} // namespace TransferChecks

namespace TransferPosting {

DocumentPosting post(const Transfer& t, const PostingContext& context)
{
    DocumentRows::Header h;
    h.tranType = TranInventoryTransfer;
    h.docNo = t.docNo.trimmed().toLongLong();
    h.date = t.date;
    h.employee = t.employee;
    h.jobFrom = t.jobFrom;
    h.jobTo = t.jobTo;
    h.remarks = t.remarks;
    h.locationFrom = t.locationFrom;
    h.locationTo = t.locationTo;
    h.total = DocumentRows::grossTotal(t.lines);
    h.cancelled = t.cancelled;
    h.invLedger = false;

    DocumentPosting p;
    p.header = DocumentRows::header(h, context);
    p.keptOnEdit = DocumentRows::keptOnEdit();
    const QList<RowValues> out = DocumentRows::stockLines(t.lines, QStringLiteral("StockOut"), t.locationFrom, t.jobFrom);
    p.lines = out;
    // The mirror of each out row at the target.
    for (const RowValues& o : out) {
        RowValues in;
        in.set(QStringLiteral("Serial"), o.value(QStringLiteral("Serial")));
        for (const char* c : {"ItemCode", "ItemName", "ProductSerials", "Packs", "PackPcs"})
            in.set(QString::fromLatin1(c), o.value(QString::fromLatin1(c)));
        // The same item, checked under its key as the out row is.
        in.set(ItemLineModel::ItemKeyColumn, o.value(ItemLineModel::ItemKeyColumn));
        in.set(QStringLiteral("StockIn"), o.value(QStringLiteral("StockOut")));
        for (const char* c : {"Unit", "Rate", "GrossAmt", "DiscRate", "DiscAmt", "ItemValue"})
            in.set(QString::fromLatin1(c), o.value(QString::fromLatin1(c)));
        in.set(QStringLiteral("LocationID"), t.locationTo);
        in.set(QStringLiteral("JobID"), t.jobTo);
        p.lines.append(in);
    }
    return p;
}

QList<RowValues> outRows(const QList<RowValues>& lines)
{
    QList<RowValues> out;
    for (const RowValues& l : lines) {
        if (!l.isNull(QStringLiteral("StockOut"))) out.append(l);
    }
    return out;
}

} // namespace TransferPosting
