#include "production/BillOfMaterialPosting.h"

#include "core/documents/DocumentRows.h"
#include "data/Codes.h"
#include "data/Columns.h"

namespace BillOfMaterialPosting {

namespace {

// The quantity box as written: its numeric reading ("(12.00)" is -12).
Amount value(const QString& text) { return Amount::parse(text).value_or(Amount()); }

} // namespace

DocumentPosting post(const MaterialBill& bill, qint64 location, const PostingContext& context)
{
    DocumentRows::Header h;
    h.tranType = TranBillOfMaterial;
    h.docNo = bill.docNo.trimmed().toLongLong();
    h.date = context.now.date();
    h.remarks = bill.remarks;
    h.total = bill.totalCost;
    h.cancelled = true;
    h.invLedger = true;

    DocumentPosting p;
    p.header = DocumentRows::header(h, context);
    p.header.set(Columns::BillOfMaterial::ProductCode, bill.productCode)
        .set(Columns::BillOfMaterial::ProductName, bill.productName)
        .set(Columns::BillOfMaterial::Unit, bill.unit)
        .set(Columns::BillOfMaterial::Material, bill.material)
        .set(Columns::BillOfMaterial::Labour, bill.labour)
        .set(Columns::BillOfMaterial::Overhead, bill.overhead)
        .set(Columns::BillOfMaterial::Quantity, value(bill.quantity));
    p.keptOnEdit = DocumentRows::keptOnEdit();
    p.lines = DocumentRows::stockLines(bill.lines, QStringLiteral("StockOut"), location, 0);
    for (RowValues& l : p.lines) l.setNull(QStringLiteral("JobID"));
    return p;
}

} // namespace BillOfMaterialPosting
