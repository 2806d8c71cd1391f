/*
 * Ties each target of the sales chain to its conversion, the right and window name of the target,
 * and the login's settings. A route holds functions, not results: the context is read from the
 * login when a saved document is converted, so it reflects the session at that moment.
 */
#include "sales/SalesConversionRoutes.h"

#include "common/session/LoginContext.h"
#include "common/session/WindowNames.h"
#include "data/RightIds.h"
#include "sales/SalesChainConversion.h"

namespace SalesConversionRoutes {

// These differ in nothing but the wording. route() chooses by target alone, and the conversions
// read the type from the saved document.
Source quotation() { return ConversionRouteParts::named(QStringLiteral("quotation")); }
Source saleOrder() { return ConversionRouteParts::named(QStringLiteral("sale order")); }
Source deliveryChallan() { return ConversionRouteParts::named(QStringLiteral("delivery challan")); }
Source gatePass() { return ConversionRouteParts::named(QStringLiteral("gate pass")); }

DocumentEntryForm::ConversionRoute route(LoginContext& ctx, Target target, const Source& source, int afterSave)
{
    using ConversionRouteParts::routeInto;
    // The functions below keep this pointer, so the login must outlive every route built from it.
    LoginContext* login = &ctx;
    switch (target) {
    case Target::SaleOrder:
        return routeInto(source, afterSave, RightSaleOrders, WindowNames::SaleOrders, [login](const StoredDocument& saved) {
            return SalesChainConversion::toSaleOrder(saved, SalesChainConversion::contextOf(*login));
        });
    case Target::DeliveryChallan:
        return routeInto(source, afterSave, RightDeliveryChallans, WindowNames::DeliveryChallans,
                         [login](const StoredDocument& saved) {
                             // Each target that takes a flag passes its own; the sale order passes
                             // none.
                             return SalesChainConversion::toChallan(saved, SalesChainConversion::contextOf(*login, login->InvDC));
                         });
    case Target::OutwardGatePass:
        return routeInto(source, afterSave, RightOutwardGatePasses, WindowNames::GatePassesOut,
                         [login](const StoredDocument& saved) {
                             return SalesChainConversion::toGatePass(saved, SalesChainConversion::contextOf(*login, login->InvOGP));
                         });
    case Target::SaleInvoice: {
        DocumentEntryForm::ConversionRoute r =
            routeInto(source, afterSave, RightSaleInvoices, WindowNames::SaleInvoicesSimple, [login](const StoredDocument& saved) {
                return SalesChainConversion::toSaleInvoice(saved, SalesChainConversion::contextOf(*login, login->InvSI));
            });
        // Uses the same InvSI context as the conversion above, so the check and the invoice are
        // priced alike.
        r.refusal = [login](const StoredDocument& source) {
            return SalesChainConversion::refusal(source, SalesChainConversion::contextOf(*login, login->InvSI));
        };
        return r;
    }
    }
    // Reached for a value outside the listed targets, and gives an empty route.
    return {};
}

} // namespace SalesConversionRoutes
