#include "sales/SalesConversionRoutes.h"

#include "common/session/LoginContext.h"
#include "common/session/WindowNames.h"
#include "data/RightIds.h"
#include "sales/SalesChainConversion.h"

namespace SalesConversionRoutes {

Source quotation()
{
    return {QStringLiteral("quotation"), QStringLiteral("This quotation is cancelled. A cancelled quotation cannot be converted.")};
}

Source saleOrder()
{
    return {QStringLiteral("sale order"),
            QStringLiteral("This sale order is cancelled. A cancelled sale order cannot be converted.")};
}

Source deliveryChallan()
{
    return {QStringLiteral("delivery challan"),
            QStringLiteral("This delivery challan is cancelled. A cancelled delivery challan cannot be converted.")};
}

Source gatePass()
{
    return {QStringLiteral("gate pass"), QStringLiteral("This gate pass is cancelled. A cancelled gate pass cannot be converted.")};
}

DocumentEntryForm::ConversionRoute route(LoginContext& ctx, Target target, const Source& source, int afterSave)
{
    DocumentEntryForm::ConversionRoute r;
    r.afterSave = afterSave;
    r.cancelledMessage = source.cancelledMessage;
    r.sourceName = source.name;
    LoginContext* login = &ctx;
    switch (target) {
    case Target::SaleOrder:
        r.targetRight = RightSaleOrders;
        r.targetWindow = WindowNames::SaleOrders;
        r.plan = [login](const StoredDocument& saved) {
            return SalesChainConversion::toSaleOrder(saved, SalesChainConversion::contextOf(*login));
        };
        break;
    case Target::DeliveryChallan:
        r.targetRight = RightDeliveryChallans;
        r.targetWindow = WindowNames::DeliveryChallans;
        r.plan = [login](const StoredDocument& saved) {
            return SalesChainConversion::toChallan(saved, SalesChainConversion::contextOf(*login, login->InvDC));
        };
        break;
    case Target::OutwardGatePass:
        r.targetRight = RightOutwardGatePasses;
        r.targetWindow = WindowNames::GatePassesOut;
        r.plan = [login](const StoredDocument& saved) {
            return SalesChainConversion::toGatePass(saved, SalesChainConversion::contextOf(*login, login->InvOGP));
        };
        break;
    case Target::SaleInvoice:
        r.targetRight = RightSaleInvoices;
        r.targetWindow = WindowNames::SaleInvoicesSimple;
        r.plan = [login](const StoredDocument& saved) {
            return SalesChainConversion::toSaleInvoice(saved, SalesChainConversion::contextOf(*login, login->InvSI));
        };
        break;
    }
    return r;
}

} // namespace SalesConversionRoutes
