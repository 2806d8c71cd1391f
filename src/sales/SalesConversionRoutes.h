#pragma once

#include "common/documents/DocumentEntryForm.h"

class LoginContext;

// The conversion routes of the sales windows on the engine's conversion
// wait: each names its target's right and window, the source's refusal of a
// ticked Cancel box, and builds its plan (SalesChainConversion) when the
// wait ends, with the stock-movement flag of its target as it stands then.
namespace SalesConversionRoutes {

enum class Target { SaleOrder, DeliveryChallan, OutwardGatePass, SaleInvoice };

// The source as the routes' messages name it.
struct Source {
    QString name;             // "quotation": names the source in a failure
    QString cancelledMessage; // the refusal of a ticked Cancel box
};

Source quotation();
Source saleOrder();
Source deliveryChallan();
Source gatePass();

DocumentEntryForm::ConversionRoute route(LoginContext& ctx, Target target, const Source& source, int afterSave);

} // namespace SalesConversionRoutes
