#include "sales/SaleInvoiceConversion.h"

#include "core/documents/DispatchDocument.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Dates.h"
#include "data/RightIds.h"

namespace SaleInvoiceConversion {

namespace {

void setAmount(RowValues& row, const QString& column, const std::optional<Amount>& a)
{
    if (a) row.set(column, *a);
    else row.setNull(column);
}

} // namespace

int targetRight(Route route) { return route == Route::DeliveryChallan ? RightDeliveryChallans : RightOutwardGatePasses; }

int targetType(Route route) { return route == Route::DeliveryChallan ? TranDeliveryChallan : TranOutwardGatePass; }

QString targetWindow(Route route)
{
    return route == Route::DeliveryChallan ? WindowNames::DeliveryChallans : WindowNames::GatePassesOut;
}

DocumentKind targetKind(Route route)
{
    DocumentKind k;
    k.tranType = targetType(route);
    k.openItems = OpenItemTable::None;
    return k;
}

DocumentPosting target(Route route, const Source& source, qint64 number, const Context& ctx)
{
    const SaleInvoice& inv = source.invoice;
    const bool challan = route == Route::DeliveryChallan;
    const QString now = Dates::timestampToSql(ctx.now);

    DocumentPosting p;
    RowValues& h = p.header;
    h.set(QStringLiteral("DocNo"), number)
        .set(Columns::SecondNumber, number)
        .set(QStringLiteral("TranDate"), ctx.date)
        .set(Columns::Trade::Terms, inv.terms)
        .set(Columns::Employee, 0)
        .set(Columns::JobFrom, source.job)
        .set(Columns::JobTo, source.job)
        .set(Columns::Remarks, inv.remarks)
        .set(QStringLiteral("TranType"), targetType(route))
        .set(Columns::Order::Reference, inv.d1)
        .set(Columns::Order::ReferenceDate, inv.d1Date)
        .set(Columns::Dispatch::Source, challan ? QString() : inv.d2)
        .set(Columns::Dispatch::SourceDate, challan ? QString() : inv.d2Date)
        .set(Columns::Trade::Account, inv.partyCode.trimmed().toLongLong())
        .set(Columns::Trade::Party, inv.partyCode.trimmed().toLongLong())
        .set(Columns::Trade::PartyName, inv.partyName)
        .set(Columns::Trade::PartyAddress, inv.partyAddress)
        .set(Columns::Trade::PartyTel, inv.partyTel)
        .set(Columns::Generic::Text4, QString())
        .set(Columns::Generic::Text5, QString())
        .set(Columns::Dispatch::SupplyTime, ctx.now.time().toString(QStringLiteral("HH:mm:ss")));
    for (const Columns::Name c : Columns::Generic::Texts) {
        if (!h.contains(c)) h.set(c, QString());
    }
    for (const Columns::Name c : Columns::Generic::Amounts) h.set(c, 0);
    h.set(Columns::Trade::Received, 0)
        .set(Columns::LocationFrom, inv.location)
        .set(Columns::LocationTo, inv.location)
        .set(QStringLiteral("FYID"), ctx.fyid)
        .set(QStringLiteral("UserAdded"), ctx.user)
        .set(QStringLiteral("TimeAdded"), now)
        .set(QStringLiteral("UserEdited"), ctx.user)
        .set(QStringLiteral("TimeEdited"), now)
        .set(QStringLiteral("Cancel"), source.cancelState != 0)
        .set(QStringLiteral("InvLedger"), ctx.invLedger != 0);

    int serial = 0;
    for (const ItemLine& l : inv.lines) {
        if (l.isBlank()) continue;
        RowValues r;
        r.set(QStringLiteral("Serial"), ++serial)
            .set(QStringLiteral("ItemCode"), l.itemCode)
            .set(ItemLineModel::ItemKeyColumn, l.itemKey)
            .set(QStringLiteral("ItemName"), l.itemName)
            .set(QStringLiteral("ProductSerials"), l.serials)
            .set(QStringLiteral("Packs"), 1)
            .set(QStringLiteral("PackPcs"), 1);
        setAmount(r, QStringLiteral("StockOut"), l.quantity);
        r.set(QStringLiteral("Unit"), l.unit);
        setAmount(r, QStringLiteral("Rate"), l.rate);
        setAmount(r, QStringLiteral("GrossAmt"), l.gross);
        setAmount(r, QStringLiteral("DiscRate"), l.discountRate);
        setAmount(r, QStringLiteral("DiscAmt"), l.discount);
        setAmount(r, QStringLiteral("ItemValue"), l.net);
        // At the location the header names, where the target's own window
        // writes its lines when it saves it again.
        r.set(QStringLiteral("LocationID"), inv.location).set(QStringLiteral("JobID"), source.job);
        p.lines.append(r);
    }
    // The target's own total of its lines, as its window works it out and
    // saves it again (not the invoice's net total with its VAT, nor its line
    // total of net values); the invoice's line total stays its balance.
    DocumentConversion::totalAsShown(h, p.lines, QStringLiteral("StockOut"), DispatchDocumentRows::totals(), ctx.date);
    h.set(Columns::Trade::Balance, source.lineTotal);
    return p;
}

RowValues mark(Route route, qint64 number, const QDate& date)
{
    if (route == Route::OutwardGatePass) return DocumentConversion::markText(Columns::Trade::SecondMark, TranOutwardGatePass, number);
    RowValues m;
    m.set(Columns::SaleInvoice::Challan, QString::number(number))
        .set(Columns::SaleInvoice::ChallanDate, Dates::format(date, QStringLiteral("dd/MM/yyyy")));
    return m;
}

DocumentConversion::Plan plan(Route route, const Source& source, const Context& proposed)
{
    // The target, and the challan's date marked on the invoice, are never
    // dated before the invoice.
    Context context = proposed;
    context.date = DocumentConversion::notBefore(proposed.date, source.invoice.date);
    // The challan is marked on the invoice's own reference and names
    // nothing; the gate pass names the challan the invoice names.
    return {targetKind(route), [=](qint64 number) { return target(route, source, number, context); },
            [=](qint64 number) { return mark(route, number, context.date); },
            route == Route::DeliveryChallan ? DocumentConversion::Names::Nothing : DocumentConversion::Names::SourcesReference};
}

} // namespace SaleInvoiceConversion
