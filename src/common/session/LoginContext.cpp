#include "common/session/LoginContext.h"

#include "common/session/Messages.h"
#include "core/valuation/WeightedAverageCostUpdate.h"
#include "data/Codes.h"
#include "data/DbError.h"

void WeightedAverageCostUpdate(LoginContext& ctx)
{
    WeightedAverageCost::update(ctx.ZELKconn, ctx.FYID, ctx.FYEnd);
}

LoginContext::LoginContext()
{
    const auto oneShot = [](QTimer& t, int ms) {
        t.setSingleShot(true);
        t.setInterval(ms);
    };
    oneShot(AccTimer, 1000);
    oneShot(InvTimer, 1000);
    oneShot(CostTimer, 100);
    oneShot(TodayTimer, 2000);
    // The cost update is the cost timer's work unless a caller sets another.
    onCostTimer = [this] { WeightedAverageCostUpdate(*this); };
    QObject::connect(&AccTimer, &QTimer::timeout, [this] { runSafely([this] { reloadAccList(); }); });
    QObject::connect(&InvTimer, &QTimer::timeout, [this] { runSafely([this] { reloadInvList(); }); });
    QObject::connect(&CostTimer, &QTimer::timeout, [this] {
        if (onCostTimer) runSafely(onCostTimer);
    });
    QObject::connect(&TodayTimer, &QTimer::timeout, [this] {
        if (onTodayTimer) runSafely(onTodayTimer);
    });
}

LoginContext::~LoginContext()
{
    AccTimer.stop();
    InvTimer.stop();
    CostTimer.stop();
    TodayTimer.stop();
}

void LoginContext::reloadAccList() { AccListRst.load(ZELKconn, ListQueries::Accounts, QStringLiteral("AccCode")); }

void LoginContext::reloadInvList() { InvListRst.load(ZELKconn, ListQueries::Items, QStringLiteral("ItemCode")); }

void LoginContext::setStockMovement(int code)
{
    if (const auto flags = StockFlags::fromCode(code)) {
        InvIGP = flags->InvIGP;
        InvPB = flags->InvPB;
        InvOGP = flags->InvOGP;
        InvDC = flags->InvDC;
        InvSI = flags->InvSI;
    }
}

void LoginContext::runSafely(const std::function<void()>& work)
{
    try {
        work();
    } catch (const DbError& e) {
        if (onTimerError) onTimerError(e.description());
        else if (m_messages) m_messages->error(e);
    }
}
