#include "common/documents/OrderDocument.h"

#include "common/documents/AmountInWords.h"
#include "data/Dates.h"

namespace OrderDocumentRows {

DocumentPosting post(const OrderDocument& d, const Context& ctx)
{
    DocumentPosting p;
    const qint64 docNo = d.docNo.trimmed().toLongLong();
    const qint64 party = d.partyCode.trimmed().toLongLong();
    const QString now = Dates::timestampToSql(ctx.now);

    RowValues& h = p.header;
    h.set(QStringLiteral("DocNo"), docNo)
        .set(QStringLiteral("DocNo2"), docNo)
        .set(QStringLiteral("TranDate"), d.date)
        .set(QStringLiteral("Nature"), d.terms)
        .set(QStringLiteral("EmpID"), d.employee)
        .set(QStringLiteral("JobIDFrom"), d.job)
        .set(QStringLiteral("JobIDTo"), d.job)
        .set(QStringLiteral("Desc"), d.remarks)
        .set(QStringLiteral("TranType"), d.tranType)
        .set(QStringLiteral("D1"), d.d1)
        .set(QStringLiteral("D1Date"), d.d1Date)
        .set(QStringLiteral("D2"), QString())
        .set(QStringLiteral("D2Date"), QString())
        .set(QStringLiteral("PartyCode"), party)
        .set(QStringLiteral("PartyCode2"), party)
        .set(QStringLiteral("Text1"), d.partyName)
        .set(QStringLiteral("Text2"), d.partyAddress)
        .set(QStringLiteral("Text3"), d.partyTel)
        .set(QStringLiteral("Text4"), QString())
        .set(QStringLiteral("Text5"), QString())
        .set(QStringLiteral("Text6"), d.contact)
        .set(QStringLiteral("Text7"), QString())
        .set(QStringLiteral("Text8"), d.conditions);
    for (int i = 9; i <= 12; ++i) h.set(QStringLiteral("Text%1").arg(i), QString());
    for (const char* zero : {"Numeric1", "Numeric2", "Discount", "Tax1", "Tax2", "AdditionalTax", "Carriage"})
        h.set(QString::fromLatin1(zero), 0);
    // The total as the box shows it: "(12.00)" is -12, and the words are of
    // the number the text starts with.
    h.set(QStringLiteral("TrAmount"), Amount::parse(d.total).value_or(Amount()))
        .set(QStringLiteral("Received"), 0)
        .set(QStringLiteral("Balance"), 0)
        .set(QStringLiteral("WordsAmt"), AmountInWords(Amount::parseLeading(d.total)) + QStringLiteral(" only."))
        .set(QStringLiteral("LocationFrom"), ctx.location)
        .set(QStringLiteral("LocationTo"), ctx.location)
        .set(QStringLiteral("FYID"), ctx.fyid)
        .set(QStringLiteral("UserAdded"), ctx.user)
        .set(QStringLiteral("TimeAdded"), now)
        .set(QStringLiteral("UserEdited"), ctx.user)
        .set(QStringLiteral("TimeEdited"), now)
        .set(QStringLiteral("Cancel"), d.cancelled)
        .set(QStringLiteral("InvLedger"), true);
    p.keptOnEdit = QStringList{QStringLiteral("UserAdded"), QStringLiteral("TimeAdded")} + ctx.marks;

    int serial = 0;
    for (const ItemLine& l : d.lines) {
        if (l.isBlank()) continue;
        RowValues r = itemLineRow(l, ++serial, ctx.quantityField);
        if (l.flowId > 0) r.set(QStringLiteral("FlowId"), l.flowId);
        r.set(QStringLiteral("Packing"), l.packing)
            .set(QStringLiteral("LocationID"), ctx.location)
            .set(QStringLiteral("JobID"), d.job)
            .set(QStringLiteral("Packs"), 1)
            .set(QStringLiteral("PackPcs"), 1);
        p.lines.append(r);
    }
    return p;
}

} // namespace OrderDocumentRows

namespace OrderDocumentChecks {

std::optional<Refusal> validate(const Input& in, const Texts& texts)
{
    if (!texts.d1Required.isEmpty() && in.d1.isEmpty()) return DocumentChecks::cannotSave(texts.d1Required);
    if (in.partyName.isEmpty()) return DocumentChecks::cannotSave(texts.partyRequired);
    if (!in.job.isEmpty() && !DocumentChecks::isListed(in.job, in.jobs))
        return DocumentChecks::cannotSave(DocumentChecks::JobNotListed);
    if (!in.employee.isEmpty() && !DocumentChecks::isListed(in.employee, in.employees))
        return DocumentChecks::cannotSave(DocumentChecks::EmployeeNotListed);
    return std::nullopt;
}

} // namespace OrderDocumentChecks
