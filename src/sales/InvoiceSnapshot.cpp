/*
 * Gathers what an invoice print needs into one value: the stored header, the stored lines and the
 * few figures that only the window knows. WindowValues::of() takes the window's totals first, the
 * caller adds the words, the TRN and any tender, and read() then joins them with the database
 * rows. The basis from the window also decides how each line's charged amount is worked out, so it
 * has to belong to the same invoice as the number.
 */
#include "sales/InvoiceSnapshot.h"

#include "common/printing/FigureRows.h"
#include "core/documents/DocumentTotals.h"
#include "core/rows/RowValues.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/Sql.h"
#include "data/Vat.h"

// Leaves AmtWords, lblTRN, tendered and change unset; they have to be filled in before read(),
// which copies them as they are.
InvoiceSnapshot::WindowValues InvoiceSnapshot::WindowValues::of(const DocumentTotals::Figures& totals,
                                                                const DocumentTotals::Rule& rule)
{
    WindowValues v;
    v.GrTot = totals.lineGross.value_or(Amount());
    v.Disc = totals.lineDiscount.value_or(Amount());
    v.TExc = totals.lineTotal.value_or(Amount());
    v.GTotal = totals.gross.value_or(Amount());
    v.basis = rule.basis;
    return v;
}

InvoiceSnapshot InvoiceSnapshot::read(const QSqlDatabase& db, qint64 tranNo, const WindowValues& window)
{
    // The type is part of the condition, so the number of another kind of transaction counts as
    // not found and throws below.
    Sql head(db, QStringLiteral("SELECT * FROM Transactions WHERE TranNo = :t AND TranType = :type"));
    head.bind(QStringLiteral(":t"), tranNo).bind(QStringLiteral(":type"), int(TranSaleInvoice)).exec();
    if (!head.next()) throw DbError(DbError::Kind::Other, QStringLiteral("The saved invoice was not found; nothing was printed."));
    const RowValues h = RowValues::fromRecord(head.query().record());

    InvoiceSnapshot s;
    s.tranNo = tranNo;
    s.docNo = h.text(QStringLiteral("DocNo"));
    s.date = h.date(QStringLiteral("TranDate"));
    const QString kindText = h.text(Columns::SaleInvoice::Kind);
    // Only "0" and "2" are told apart; an empty or unknown kind reads as an ordinary sale.
    s.kind = kindText == u"0" ? SaleInvoice::PointOfSale : kindText == u"2" ? SaleInvoice::Service : SaleInvoice::Sale;
    s.cancelled = h.yes(QStringLiteral("Cancel"));
    bool payModeOk = false;
    const int payMode = h.text(Columns::SaleInvoice::PayMode).trimmed().toInt(&payModeOk);
    // An empty or non-numeric pay mode falls back to cash; any whole number is kept without a
    // check against the known modes.
    s.payMode = payModeOk ? payMode : SaleInvoice::PayModeCash;
    s.partyName = h.text(Columns::Trade::PartyName);
    s.partyAddress = h.text(Columns::Trade::PartyAddress);
    s.partyTel = h.text(Columns::Trade::PartyTel);
    s.partyTrn = window.lblTRN;
    s.terms = h.text(Columns::Trade::Terms);
    s.d1 = h.text(Columns::SaleInvoice::CustomerOrder);
    s.d1Date = h.text(Columns::SaleInvoice::CustomerOrderDate);
    s.d2 = h.text(Columns::SaleInvoice::Challan);
    s.d2Date = h.text(Columns::SaleInvoice::ChallanDate);

    s.GrTot = window.GrTot;
    s.Disc = window.Disc;
    s.TExc = window.TExc;
    s.GTotal = window.GTotal;
    s.basis = window.basis;
    s.AmtWords = window.AmtWords;
    // The stored figures, to the cent as their boxes show them.
    s.Discount = h.amount(Columns::Trade::Discount).roundedToCents();
    // The item and field names say carriage, but the value is the stored VAT.
    s.Carriage = h.amount(Columns::Trade::Vat).roundedToCents();
    s.NetTotal = h.amount(QStringLiteral("TrAmount")).roundedToCents();
    s.Received = h.amount(Columns::Trade::Received).roundedToCents();
    s.Balance = h.amount(Columns::Trade::Balance).roundedToCents();
    // A tender replaces both figures together, so a tendered amount never stands beside a stored
    // balance. Without a change value the balance is 0.
    if (window.tendered) {
        s.Received = *window.tendered;
        s.Balance = window.change.value_or(Amount());
    }

    // FlowId settles the order of lines with the same Serial. An invoice without lines gives an
    // empty list, not an error.
    Sql lines(db, QStringLiteral("SELECT * FROM StockFlow WHERE TranNo = :t ORDER BY Serial, FlowId"));
    lines.bind(QStringLiteral(":t"), tranNo).exec();
    s.lines = ReportRows::read(lines,
                               {QStringLiteral("StockIn"), QStringLiteral("StockOut"), QStringLiteral("Rate"), QStringLiteral("GrossAmt"),
                                QStringLiteral("DiscRate"), QStringLiteral("DiscAmt"), QStringLiteral("ItemValue"), QStringLiteral("Balance")},
                               ReportRows::NullAmounts::Empty);
    // Tells an empty amount from a zero one, which FigureRows::charged() receives as separate
    // cases.
    const auto amount = [](const ReportRow& line, const char* column) {
        const QVariant value = line.value(QString::fromLatin1(column));
        return value.canConvert<Amount>() ? std::optional<Amount>(value.value<Amount>()) : std::nullopt;
    };
    for (ReportRow& line : s.lines) {
        const std::optional<Amount> net = amount(line, "ItemValue");
        // Set on every line; a line without a net amount takes the VAT on 0.
        line.set(QStringLiteral("vat"), QVariant::fromValue(Vat::on(net.value_or(Amount()))));
        const std::optional<Amount> gross = amount(line, "GrossAmt");
        // Where the prices hold the VAT, a gross of 210.00 with a discount of 10.00 charges
        // 200.00; where it is added, the line's net is taken. Without a result the column is left
        // unset rather than shown as 0.
        const std::optional<Amount> charged = FigureRows::charged(gross, amount(line, "DiscAmt"), net, s.pricesHoldVat());
        if (charged) line.set(QStringLiteral("charged"), QVariant::fromValue(*charged));
        line.set(QStringLiteral("itm"), line.value(QStringLiteral("ItemCode")).toString() + QStringLiteral("\r\n ") +
                                            line.value(QStringLiteral("ItemName")).toString());
    }
    return s;
}
