#include "production/BillOfMaterialPosting.h"

#include "common/documents/DocumentRows.h"
#include "data/Codes.h"
#include "data/Columns.h"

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
    namespace Col = Columns::BillOfMaterial;
    p.header.set(Col::ProductCode, bill.productCode)
        .set(Col::ProductName, bill.productName)
        .set(Col::Unit, bill.unit)
        .set(Col::Material, value(bill.material))
        .set(Col::Labour, value(bill.labour))
        .set(Col::Overhead, value(bill.overhead))
        .set(Col::Quantity, value(bill.quantity));
    p.keptOnEdit = DocumentRows::keptOnEdit();
    p.lines = DocumentRows::stockLines(bill.lines, QStringLiteral("StockOut"), location, 0);
    for (RowValues& l : p.lines) l.setNull(QStringLiteral("JobID"));
    return p;
}

} // namespace BillOfMaterialPosting
