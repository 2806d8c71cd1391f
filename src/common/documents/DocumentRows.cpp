#include "common/documents/DocumentRows.h"

#include "common/documents/AmountInWords.h"
#include "data/Dates.h"

namespace DocumentRows {

namespace {

void setAmount(RowValues& row, const QString& column, const std::optional<Amount>& a)
{
    if (a) row.set(column, *a);
    else row.setNull(column);
}

} // namespace

QString storedWords(Amount total) { return AmountInWords(total) + QStringLiteral(" only."); }

QStringList keptOnEdit() { return {QStringLiteral("UserAdded"), QStringLiteral("TimeAdded")}; }

RowValues header(const Header& f, const PostingContext& ctx)
{
    const QString now = Dates::timestampToSql(ctx.now);
    RowValues h;
    h.set(QStringLiteral("DocNo"), f.docNo)
        .set(QStringLiteral("DocNo2"), f.docNo)
        .set(QStringLiteral("TranDate"), f.date)
        .set(QStringLiteral("Nature"), QString())
        .set(QStringLiteral("EmpID"), f.employee)
        .set(QStringLiteral("JobIDFrom"), f.jobFrom)
        .set(QStringLiteral("JobIDTo"), f.jobTo)
        .set(QStringLiteral("Desc"), f.remarks)
        .set(QStringLiteral("TranType"), f.tranType);
    for (const char* c : {"D1", "D1Date", "D2", "D2Date"}) h.set(QString::fromLatin1(c), QString());
    h.set(QStringLiteral("PartyCode"), 0).set(QStringLiteral("PartyCode2"), 0);
    for (int i = 1; i <= 12; ++i) h.set(QStringLiteral("Text%1").arg(i), QString());
    for (const char* c : {"Numeric1", "Numeric2", "Discount", "Tax1", "Tax2", "AdditionalTax", "Carriage"})
        h.set(QString::fromLatin1(c), 0);
    h.set(QStringLiteral("TrAmount"), f.total)
        .set(QStringLiteral("Received"), 0)
        .set(QStringLiteral("Balance"), 0)
        .set(QStringLiteral("WordsAmt"), storedWords(f.total))
        .set(QStringLiteral("LocationFrom"), f.locationFrom)
        .set(QStringLiteral("LocationTo"), f.locationTo)
        .set(QStringLiteral("FYID"), ctx.fyid)
        .set(QStringLiteral("UserAdded"), ctx.user)
        .set(QStringLiteral("TimeAdded"), now)
        .set(QStringLiteral("UserEdited"), ctx.user)
        .set(QStringLiteral("TimeEdited"), now)
        .set(QStringLiteral("Cancel"), f.cancelled)
        .set(QStringLiteral("InvLedger"), f.invLedger);
    return h;
}

Amount grossTotal(const QList<ItemLine>& lines)
{
    Amount sum;
    for (const ItemLine& l : lines) sum += l.gross.value_or(Amount());
    return sum;
}

QList<RowValues> stockLines(const QList<ItemLine>& lines, const QString& quantityField, qint64 location, qint64 job)
{
    const QString otherField = quantityField.compare(QStringLiteral("StockIn"), Qt::CaseInsensitive) == 0
                                   ? QStringLiteral("StockOut")
                                   : QStringLiteral("StockIn");
    QList<RowValues> rows;
    int serial = 0;
    for (const ItemLine& l : lines) {
        if (l.isBlank()) continue;
        RowValues r;
        if (l.flowId > 0) r.set(QStringLiteral("FlowId"), l.flowId);
        r.set(QStringLiteral("Serial"), ++serial)
            .set(QStringLiteral("ItemCode"), l.itemCode)
            .set(QStringLiteral("ItemName"), l.itemName);
        setAmount(r, quantityField, l.quantity);
        r.setNull(otherField);
        r.set(QStringLiteral("Unit"), l.unit);
        setAmount(r, QStringLiteral("Rate"), l.rate);
        setAmount(r, QStringLiteral("GrossAmt"), l.gross);
        setAmount(r, QStringLiteral("DiscRate"), l.discountRate);
        setAmount(r, QStringLiteral("DiscAmt"), l.discount);
        setAmount(r, QStringLiteral("ItemValue"), l.net);
        r.set(QStringLiteral("Packing"), l.packing)
            .set(QStringLiteral("ProductSerials"), l.serials)
            .set(QStringLiteral("LocationID"), location)
            .set(QStringLiteral("JobID"), job)
            .set(QStringLiteral("Packs"), 1)
            .set(QStringLiteral("PackPcs"), 1);
        rows.append(r);
    }
    return rows;
}

} // namespace DocumentRows
