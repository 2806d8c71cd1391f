/*
 * Fills a database with a year of made-up trade, sized by the spec passed in. One random generator
 * drives the dates, customers, items and prices, so the result depends on the seed and on the
 * order of the draws. Customers and items go in first, since the documents refer to them. Invoices
 * then pass through posting and the document store, while returns are inserted straight into
 * Transactions and StockFlow. One transaction surrounds it all.
 */
#include "support/SaleYear.h"

#include "core/documents/DocumentStore.h"
#include "data/Codes.h"
#include "data/Shares.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "sales/SaleInvoicePosting.h"
#include "sales/SaleInvoicesSimple.h"
#include "support/Builders.h"

#include <QRandomGenerator>

namespace build {

namespace {

QString itemCode(int i) { return QStringLiteral("ITEM%1").arg(i, 4, 10, QChar(u'0')); }

} // namespace

void saleYear(const QSqlDatabase& db, const SaleYear& spec)
{
    // Each draw moves the generator on, so adding, dropping or reordering one changes the
    // documents that follow, even with the same seed.
    QRandomGenerator rng(spec.seed);
    WriteTransaction tx(db);
    for (int i = 0; i < spec.items; ++i) item(db, itemCode(i), QStringLiteral("Item %1").arg(i));
    for (int c = 0; c < spec.customers; ++c) customer(db, 12002000 + c, QStringLiteral("Customer %1").arg(c));
    const QDate start = yearStart(db);
    DocumentStore store(db, SaleInvoicesSimple::documentKind(), 1);
    PostingContext ctx;
    ctx.fyid = 1;
    ctx.user = 1;
    ctx.now = QDateTime::currentDateTime();
    ctx.currencySymbol = QStringLiteral("USD");
    for (int n = 1; n <= spec.invoices; ++n) {
        SaleInvoice inv;
        inv.docNo = QString::number(n);
        // The offset runs from 0 to 359 days, which keeps the date inside a year that begins at
        // start.
        inv.date = start.addDays(int(rng.bounded(360)));
        inv.incomeCode = QStringLiteral("40001001");
        inv.incomeName = QStringLiteral("Sales");
        const int c = int(rng.bounded(spec.customers));
        inv.partyCode = QString::number(12002000 + c);
        inv.partyName = QStringLiteral("Customer %1").arg(c);
        inv.location = 1;
        Amount total;
        for (int l = 0; l < spec.linesPerInvoice; ++l) {
            ItemLine line;
            line.itemCode = itemCode(int(rng.bounded(spec.items)));
            line.itemKey = itemKey(db, line.itemCode);
            line.itemName = QStringLiteral("Item ") + line.itemCode;
            // Quantities run from 1 to 9 and prices from 1.00 to 200.99, so the gross is in whole
            // cents and at least 1.00.
            line.quantity = Amount::fromUnits(1 + rng.bounded(9));
            line.unit = QStringLiteral("Pcs");
            line.rate = Amount::fromCents(100 + rng.bounded(20000));
            line.gross = *line.quantity * *line.rate;
            // About one line in four gets a discount, of 0 to 99 cents. That stays below the
            // smallest gross of 1.00, so the net is above zero.
            line.discount = rng.bounded(4) == 0 ? Amount::fromCents(rng.bounded(100)) : Amount();
            line.net = *line.gross - *line.discount;
            total += *line.net;
            inv.lines.append(line);
        }
        // The VAT is added to the net lines and kept in carriage: lines of 200.00 give 10.00 and a
        // net total of 210.00.
        const Amount vat = Shares::of(total, Amount::fromUnits(5), Shares::Hundred);
        inv.grossTotal = total.roundedToCents();
        inv.discount = Amount();
        inv.carriage = vat.roundedToCents();
        inv.netTotal = (total + vat).roundedToCents();
        inv.received = Amount();
        inv.balance = (total + vat).roundedToCents();
        store.save(0, SaleInvoicePosting::post(inv, ctx));
    }
    for (int n = 1; n <= spec.returns; ++n) {
        const int c = int(rng.bounded(spec.customers));
        const Amount qty = Amount::fromUnits(1 + rng.bounded(3));
        const Amount rate = Amount::fromCents(100 + rng.bounded(20000));
        const Amount value = qty * rate;
        const Amount vat = Shares::of(value, Amount::fromUnits(5), Shares::Hundred);
        Sql h(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranDate, TranType, PartyCode2, Text1, TrAmount, Carriage, Discount, "
                                 "Cancel, FYID) VALUES (:no, :date, :type, :party, :name, :total, :vat, 0, 0, 1)"));
        h.bind(QStringLiteral(":no"), qint64(n))
            .bind(QStringLiteral(":date"), start.addDays(int(rng.bounded(360))))
            .bind(QStringLiteral(":type"), int(TranSaleReturn))
            .bind(QStringLiteral(":party"), qint64(12002000 + c))
            .bind(QStringLiteral(":name"), QStringLiteral("Customer %1").arg(c))
            .bind(QStringLiteral(":total"), value + vat)
            .bind(QStringLiteral(":vat"), vat)
            .exec();
        const QString code = itemCode(int(rng.bounded(spec.items)));
        Sql l(db, QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockIn, Unit, Rate, GrossAmt, DiscAmt, "
                                 "ItemValue, LocationID) VALUES (:t, 1, :code, :name, :qty, 'Pcs', :rate, :value, 0, :value2, 1)"));
        // The key of the header just inserted ties the stock line to it, so the header has to be
        // executed first.
        l.bind(QStringLiteral(":t"), h.lastInsertId())
            .bind(QStringLiteral(":code"), code)
            .bind(QStringLiteral(":name"), QStringLiteral("Item ") + code)
            .bind(QStringLiteral(":qty"), qty)
            .bind(QStringLiteral(":rate"), rate)
            .bind(QStringLiteral(":value"), value)
            .bind(QStringLiteral(":value2"), value)
            .exec();
    }
    tx.commit();
}

} // namespace build
