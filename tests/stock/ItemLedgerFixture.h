/*
 * Stores a small, fixed history of one item before each test and keeps the numbers of the
 * documents that count, so that tests can look for them in a ledger. The static helpers build
 * single stock lines, which stockDocument and sale wrap into documents. Tests add further
 * documents through the same helpers.
 */
#pragma once

#include "StockFixture.h"

#include "stock/ItemLedgerQuery.h"

// PEN01's year: an opening quantity of 10, a purchase of 5 on the 10th at
// Main Store, a sale of 12 and 8 (two lines, in that order) on the 12th,
// and two documents that never count: a cancelled sale of 100 and a sale
// of 50 marked as not moving stock.
class ItemLedgerFixture : public StockFixture {
protected:
    explicit ItemLedgerFixture(int user = 1)
        : StockFixture(user)
    {
    }

    void SetUp() override
    {
        // Must run first: the database and the year's start date used below come from the base
        // class.
        StockFixture::SetUp();
        start = s.ctx.FYStart;
        // Dated one day before the year, so a period that begins on its first day brings these 10
        // forward.
        openingTran = stockDocument(TranOpeningBalance, start.addDays(-1), {in("10")});
        purchaseTran = stockDocument(TranPurchaseBill, jan(10), {in("5")}, QStringLiteral("Paper Mills"));
        saleTran = stockDocument(TranSaleInvoice, jan(12), {out("12"), out("8")}, QStringLiteral("Corner Shop"));
        build::Document cancelled = sale(jan(11), "100");
        cancelled.cancelled = true;
        build::document(db(), cancelled);
        build::Document notMoving = sale(jan(11), "50");
        notMoving.invLedger = true;
        build::document(db(), notMoving);
    }

    // Days count from 1, so jan(1) is the start date itself and jan(10) is nine days later.
    QDate jan(int day) const { return start.addDays(day - 1); }

    static build::StockLine in(const char* quantity, int location = 1)
    {
        build::StockLine l;
        l.item = QStringLiteral("PEN01");
        l.in = Amount::parse(QString::fromLatin1(quantity));
        l.location = location;
        l.unit = QStringLiteral("Pcs");
        l.rate = Amount::fromUnits(10);
        l.value = *l.in * l.rate;
        return l;
    }
    static build::StockLine out(const char* quantity, int location = 1)
    {
        build::StockLine l = in(quantity, location);
        // The value was already worked out from the quantity in, so it stays positive: 12 out at
        // 10 is 120.
        l.out = l.in;
        l.in.reset();
        return l;
    }
    build::Document sale(const QDate& date, const char* quantity) const
    {
        build::Document d;
        d.type = TranSaleInvoice;
        d.date = date;
        d.stock = {out(quantity)};
        return d;
    }
    qint64 stockDocument(int type, const QDate& date, const QList<build::StockLine>& lines, const QString& party = QString())
    {
        build::Document d;
        d.type = type;
        d.date = date;
        d.stock = lines;
        d.text1 = party;
        return build::document(db(), d);
    }

    // Negative balances appear in brackets, -5 as "(5.00)".
    static QStringList balances(const ItemLedger& l)
    {
        QStringList out;
        for (const ItemLedgerRow& r : l.rows) out << r.balance.format(u"0.00;(0.00)");
        return out;
    }

    QDate start;
    qint64 openingTran = 0;
    qint64 purchaseTran = 0;
    qint64 saleTran = 0;
};
