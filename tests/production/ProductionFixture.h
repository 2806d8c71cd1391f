#pragma once

#include "production/ProductionWindows.h"
#include "stock/StockFixture.h"

// The stock session with the production windows registered and a supplier
// to outsource to.
class ProductionFixture : public StockFixture {
protected:
    explicit ProductionFixture(int user = 1)
        : StockFixture(user)
    {
    }

    void SetUp() override
    {
        StockFixture::SetUp();
        registerProductionWindows(*s.host);
        build::account(db(), Supplier, QStringLiteral("Weld Works"));
        build::item(db(), QStringLiteral("CHAIR"), QStringLiteral("Oak Chair"), QStringLiteral("GEN"), QStringLiteral("GEN01"),
                    true, Amount::fromUnits(40));
        s.ctx.reloadInvList();
    }

    static constexpr qint64 Supplier = 21001005;
};
