#pragma once

#include "common/documents/ConversionRouteParts.h"

class LoginContext;

// The conversion routes of the purchase order and inward gate pass windows
// on the engine's conversion wait: each names its target's right and
// window, the source's refusal of a ticked Cancel box, and builds its plan
// (PurchaseChainConversion) when the wait ends, with the stock-movement
// flag of its target as it then stands.
namespace PurchaseConversionRoutes {

enum class Target { InwardGatePass, PurchaseBill };

using Source = ConversionRouteParts::Source;

Source purchaseOrder();
Source gatePass();

DocumentEntryForm::ConversionRoute route(LoginContext& ctx, Target target, const Source& source, int afterSave);

// The vendor's tax registration number as its account holds it (empty for
// no such account). Throws DbError.
QString vendorTaxNumber(const QSqlDatabase& db, qint64 vendor);

} // namespace PurchaseConversionRoutes
