#include "core/documents/OrderDocument.h"

#include "core/documents/DocumentRows.h"
#include "data/Columns.h"

namespace OrderDocumentRows {

DocumentPosting post(const OrderDocument& d, const Context& ctx)
{
    DocumentRows::Header f;
    f.tranType = d.tranType;
    f.docNo = d.docNo.trimmed().toLongLong();
    f.date = d.date;
    f.employee = d.employee;
    f.jobFrom = d.job;
    f.jobTo = d.job;
    f.remarks = d.remarks;
    f.locationFrom = ctx.location;
    f.locationTo = ctx.location;
    f.total = d.total;
    f.cancelled = d.cancelled;
    f.invLedger = true; // the lines never count in stock
    PostingContext pc;
    pc.fyid = ctx.fyid;
    pc.user = ctx.user;
    pc.now = ctx.now;

    DocumentPosting p;
    p.header = DocumentRows::header(f, pc);
    const qint64 party = d.partyCode.trimmed().toLongLong();
    p.header.set(Columns::Trade::Terms, d.terms)
        .set(Columns::Order::Reference, d.d1)
        .set(Columns::Order::ReferenceDate, d.d1Date)
        .set(Columns::Trade::Account, party)
        .set(Columns::Trade::Party, party)
        .set(Columns::Trade::PartyName, d.partyName)
        .set(Columns::Trade::PartyAddress, d.partyAddress)
        .set(Columns::Trade::PartyTel, d.partyTel)
        .set(Columns::Order::Contact, d.contact)
        .set(Columns::Order::Conditions, d.conditions);
    p.keptOnEdit = DocumentRows::keptOnEdit() + ctx.marks;
    p.lines = DocumentRows::stockLines(d.lines, ctx.quantityField, ctx.location, d.job);
    return p;
}

} // namespace OrderDocumentRows

namespace OrderDocumentChecks {

std::optional<Refusal> validate(const Input& in, const Texts& texts)
{
    if (!texts.d1Required.isEmpty() && in.d1.isEmpty()) return DocumentChecks::cannotSave(texts.d1Required);
    if (in.partyName.isEmpty()) return DocumentChecks::cannotSave(texts.partyRequired);
    return DocumentChecks::jobAndEmployee({in.job, in.jobs}, {in.employee, in.employees});
}

} // namespace OrderDocumentChecks
