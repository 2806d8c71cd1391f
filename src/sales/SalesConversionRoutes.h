#pragma once

#include "common/documents/ConversionRouteParts.h"

class LoginContext;

// The conversion routes of the sales windows on the engine's conversion
// wait: each names its target's right and window, the source's refusal of a
// ticked Cancel box, and builds its plan (SalesChainConversion) when the
// wait ends, with the stock-movement flag of its target as it stands then.
namespace SalesConversionRoutes {

enum class Target { SaleOrder, DeliveryChallan, OutwardGatePass, SaleInvoice };

using Source = ConversionRouteParts::Source;

Source quotation();
Source saleOrder();
Source deliveryChallan();
Source gatePass();

DocumentEntryForm::ConversionRoute route(LoginContext& ctx, Target target, const Source& source, int afterSave);

} // namespace SalesConversionRoutes
