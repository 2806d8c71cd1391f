#include "core/documents/DispatchDocument.h"
#include "data/Columns.h"
#include "data/NamedDocuments.h"

namespace DispatchDocumentRows {

DocumentTotals::Rule totals()
{
    DocumentTotals::Rule r;
    r.summed = DocumentTotals::Rule::Summed::Gross;
    r.rounding = DocumentTotals::Rule::Rounding::Sum;
    r.vat = false;
    r.words = false;
    return r;
}

DocumentPosting post(const DispatchDocument& d, const Context& ctx)
{
    OrderDocument order = d;
    order.employee = 0;
    OrderDocumentRows::Context c;
    c.fyid = ctx.fyid;
    c.user = ctx.user;
    c.now = ctx.now;
    c.location = d.location;
    c.quantityField = ctx.quantityField;
    c.marks = ctx.marks;
    DocumentPosting p = OrderDocumentRows::post(order, c);
    p.header.set(Columns::Dispatch::Source, d.d2)
        .set(Columns::Dispatch::SourceDate, d.d2Date)
        .set(Columns::Dispatch::SupplyTime, d.supplyTime)
        .set(Columns::Dispatch::Vehicle, d.vehicle)
        .set(Columns::Dispatch::Driver, d.driver)
        .set(QStringLiteral("InvLedger"), ctx.invLedger != 0);
    // A new document follows nothing; a stored one keeps what it follows.
    if (ctx.sourceFromConversion)
        p.keptOnEdit << Columns::Dispatch::Source << Columns::Dispatch::SourceDate << NamedDocuments::Named;
    return p;
}

} // namespace DispatchDocumentRows

namespace DispatchDocumentChecks {

std::optional<Refusal> validate(const Input& in, const QString& partyRequired)
{
    if (in.partyName.isEmpty()) return DocumentChecks::cannotSave(partyRequired);
    if (auto r = DocumentChecks::jobAndEmployee({in.job, in.jobs}, {})) return r;
    if (!DocumentChecks::listed(in.location, in.locations))
        return DocumentChecks::cannotSave(DocumentChecks::LocationNotListed);
    return std::nullopt;
}

} // namespace DispatchDocumentChecks
