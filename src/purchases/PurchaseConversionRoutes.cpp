#include "purchases/PurchaseConversionRoutes.h"

#include "common/session/LoginContext.h"
#include "common/session/WindowNames.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "purchases/PurchaseChainConversion.h"

namespace PurchaseConversionRoutes {

Source purchaseOrder()
{
    return {QStringLiteral("purchase order"),
            QStringLiteral("This purchase order is cancelled. A cancelled purchase order cannot be converted.")};
}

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
    DocumentEntryForm::ConversionRoute r;
    r.afterSave = afterSave;
    r.cancelledMessage = source.cancelledMessage;
    r.sourceName = source.name;
    LoginContext* login = &ctx;
    switch (target) {
    case Target::InwardGatePass:
        r.targetRight = RightInwardGatePasses;
        r.targetWindow = WindowNames::GatePassesIn;
        r.plan = [login](const StoredDocument& saved) {
            return PurchaseChainConversion::toGatePass(saved, PurchaseChainConversion::contextOf(*login, login->InvIGP));
        };
        break;
    case Target::PurchaseBill:
        r.targetRight = RightPurchases;
        r.targetWindow = WindowNames::PurchaseBillsSimple;
        r.plan = [login](const StoredDocument& saved) {
            const QString taxNumber = vendorTaxNumber(login->ZELKconn, saved.header.integer(QStringLiteral("PartyCode2")));
            return PurchaseChainConversion::toPurchaseBill(saved, taxNumber,
                                                           PurchaseChainConversion::contextOf(*login, login->InvPB));
        };
        break;
    }
    return r;
}

} // namespace PurchaseConversionRoutes
