#include "production/BillOfMaterialPosting.h"

#include "common/documents/DocumentRows.h"
#include "data/Codes.h"

namespace BillOfMaterialPosting {

namespace {

// A box's amount as written: its numeric reading ("(12.00)" is -12).
Amount value(const QString& text) { return Amount::parse(text).value_or(Amount()); }

} // namespace

DocumentPosting post(const MaterialBill& bill, qint64 location, const PostingContext& context)
{
    DocumentRows::Header h;
    h.tranType = TranBillOfMaterial;
    h.docNo = bill.docNo.trimmed().toLongLong();
    h.date = context.now.date();
    h.remarks = bill.remarks;
    h.total = value(bill.totalCost);
    h.cancelled = true;
    h.invLedger = true;

    DocumentPosting p;
    p.header = DocumentRows::header(h, context);
    p.header.set(QStringLiteral("Text1"), bill.productCode)
        .set(QStringLiteral("Text2"), bill.productName)
        .set(QStringLiteral("Text3"), bill.unit)
        .set(QStringLiteral("Discount"), value(bill.material))
        .set(QStringLiteral("Tax1"), value(bill.labour))
        .set(QStringLiteral("Tax2"), value(bill.overhead))
        .set(QStringLiteral("AdditionalTax"), value(bill.quantity));
    p.keptOnEdit = DocumentRows::keptOnEdit();
    p.lines = DocumentRows::stockLines(bill.lines, QStringLiteral("StockOut"), location, 0);
    for (RowValues& l : p.lines) l.setNull(QStringLiteral("JobID"));
    return p;
}

} // namespace BillOfMaterialPosting
