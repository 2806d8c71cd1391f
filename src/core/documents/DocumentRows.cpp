#include "core/documents/DocumentRows.h"

#include "core/documents/AmountInWords.h"
#include "data/Columns.h"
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
        .set(Columns::SecondNumber, f.docNo)
        .set(QStringLiteral("TranDate"), f.date)
        .set(Columns::Generic::Nature, QString())
        .set(Columns::Employee, f.employee)
        .set(Columns::JobFrom, f.jobFrom)
        .set(Columns::JobTo, f.jobTo)
        .set(Columns::Remarks, f.remarks)
        .set(QStringLiteral("TranType"), f.tranType);
    for (const Columns::Name c : Columns::Generic::References) h.set(c, QString());
    h.set(Columns::Generic::PartyCode, 0).set(Columns::Generic::PartyCode2, 0);
    for (const Columns::Name c : Columns::Generic::Texts) h.set(c, QString());
    for (const Columns::Name c : Columns::Generic::Amounts) h.set(c, 0);
    h.set(QStringLiteral("TrAmount"), f.total)
        .set(Columns::Generic::Received, 0)
        .set(Columns::Generic::Balance, 0)
        .set(Columns::TotalInWords, storedWords(f.total))
        .set(Columns::LocationFrom, f.locationFrom)
        .set(Columns::LocationTo, f.locationTo)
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
        r.set(ItemLineModel::ItemKeyColumn, l.itemKey);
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
