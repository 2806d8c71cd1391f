#pragma once

#include "ItemLedgerFixture.h"

#include "stock/InventoryBalanceQuery.h"

// Beside PEN01's year (ItemLedgerFixture): INK02 first received inside
// January (4 on the 20th); ZERO1 in and out by the same 3; a code range
// A1, A10, A2, A3 (one in each, A1 at the yard) with a service A15 that
// holds stock; 2 of PEN01 moved to the yard on the 8th; an empty category
// "TOOLS" with a sub-category.
class InventoryBalancesFixture : public ItemLedgerFixture {
protected:
    explicit InventoryBalancesFixture(int user = 1)
        : ItemLedgerFixture(user)
    {
    }

    void SetUp() override
    {
        ItemLedgerFixture::SetUp();
        build::item(db(), QStringLiteral("ZERO1"), QStringLiteral("Zero"), QStringLiteral("GEN"), QStringLiteral("GEN02"), true,
                    Amount::fromUnits(2));
        for (const char* code : {"A1", "A10", "A2", "A3"})
            build::item(db(), QString::fromLatin1(code), QStringLiteral("Range ") + QString::fromLatin1(code), QStringLiteral("RNG"),
                        QStringLiteral("RNG01"), true, Amount::fromUnits(1));
        build::item(db(), QStringLiteral("A15"), QStringLiteral("Fitting"), ServiceCategory, QStringLiteral("SRV01"));
        build::category(db(), QStringLiteral("TOOLS"), QStringLiteral("Tools"));
        build::subCategory(db(), QStringLiteral("TOOLS1"), QStringLiteral("Hand tools"), QStringLiteral("TOOLS"));
        s.ctx.reloadInvList();

        stockDocument(TranPurchaseBill, jan(20), {line("INK02", "4")});
        stockDocument(TranPurchaseBill, jan(5), {line("ZERO1", "3")});
        stockDocument(TranSaleInvoice, jan(15), {line("ZERO1", "3", true)});
        stockDocument(TranInventoryTransfer, jan(8), {line("PEN01", "2", true), line("PEN01", "2", false, int(yard))});
        stockDocument(TranPurchaseBill, jan(6), {line("A1", "1", false, int(yard)), line("A10", "1"), line("A2", "1"), line("A3", "1"),
                                                 line("A15", "2")});
    }

    // A line of the item at its unit cost (so the weighted average of its
    // lines is the cost it was made with).
    static build::StockLine line(const char* item, const char* quantity, bool out = false, int location = 1)
    {
        build::StockLine l = out ? ItemLedgerFixture::out(quantity, location) : in(quantity, location);
        l.item = QString::fromLatin1(item);
        const QString code = l.item;
        l.rate = code == u"INK02" ? Amount::fromCents(550) : code == u"ZERO1" ? Amount::fromUnits(2)
                 : code.startsWith(u'A')  ? Amount::fromUnits(1)
                                          : l.rate;
        l.value = *(l.in ? l.in : l.out) * l.rate;
        return l;
    }

    InventoryBalanceQuery::Selection january() const
    {
        InventoryBalanceQuery::Selection s;
        s.from = jan(11);
        s.to = jan(31);
        return s;
    }

    QList<InventoryBalanceQuery::Row> read(const InventoryBalanceQuery::Selection& sel) const
    {
        return InventoryBalanceQuery::read(db(), 1, sel);
    }

    static QStringList codes(const QList<InventoryBalanceQuery::Row>& rows)
    {
        QStringList out;
        for (const auto& r : rows) out << r.ItemCode;
        return out;
    }
};
