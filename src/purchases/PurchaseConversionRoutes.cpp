#include "purchases/PurchaseConversionRoutes.h"

#include "common/session/LoginContext.h"
#include "common/session/WindowNames.h"
#include "data/Columns.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "purchases/PurchaseChainConversion.h"

namespace PurchaseConversionRoutes {

Source purchaseOrder() { return ConversionRouteParts::named(QStringLiteral("purchase order")); }

Source gatePass()
{
    // The gate pass's refusal names a delivery challan, as the window has
    // always said it.
    return {QStringLiteral("gate pass"), QStringLiteral("This gate pass is cancelled. A cancelled delivery challan cannot be converted.")};
}

QString vendorTaxNumber(const QSqlDatabase& db, qint64 vendor)
{
    Sql q(db, QStringLiteral("SELECT SalesTaxRegnNo FROM AccLevel3 WHERE AccCode = :code"));
    q.bind(QStringLiteral(":code"), vendor);
    return q.scalar().toString();
}

DocumentEntryForm::ConversionRoute route(LoginContext& ctx, Target target, const Source& source, int afterSave)
{
    using ConversionRouteParts::routeInto;
    LoginContext* login = &ctx;
    switch (target) {
    case Target::InwardGatePass:
        return routeInto(source, afterSave, RightInwardGatePasses, WindowNames::GatePassesIn,
                         [login](const StoredDocument& saved) {
                             return PurchaseChainConversion::toGatePass(
                                 saved, PurchaseChainConversion::contextOf(*login, login->InvIGP));
                         });
    case Target::PurchaseBill: {
        DocumentEntryForm::ConversionRoute r =
            routeInto(source, afterSave, RightPurchases, WindowNames::PurchaseBillsSimple, [login](const StoredDocument& saved) {
                const QString taxNumber = vendorTaxNumber(login->ZELKconn, saved.header.integer(Columns::Trade::Party));
                return PurchaseChainConversion::toPurchaseBill(saved, taxNumber,
                                                               PurchaseChainConversion::contextOf(*login, login->InvPB));
            });
        r.refusal = [login](const StoredDocument& source) {
            return PurchaseChainConversion::refusal(source, PurchaseChainConversion::contextOf(*login, login->InvPB));
        };
        return r;
    }
    }
    return {};
}

} // namespace PurchaseConversionRoutes
