#include "sales/DeliveryChallans.h"

#include "common/printing/TemplateReports.h"
#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "sales/SalesDocumentKinds.h"
#include "sales/SalesFindWindows.h"

DispatchDocumentForm::Config DeliveryChallans::configuration()
{
    Config c = SalesDocumentKinds::dispatch();
    c.kind.tranType = TranDeliveryChallan;
    c.kind.viewRight = ViewRight;
    c.kind.findWindow = SalesFindWindows::FindDC;
    c.name = Name;
    c.caption = QStringLiteral("Delivery Challans");
    c.title = QStringLiteral("DELIVERY CHALLANS");
    c.marks = {{QStringLiteral("Text9"), QStringLiteral("O.G.P. No.")}, {QStringLiteral("Text10"), QStringLiteral("Invoice No.")}};
    c.settingsWindow = QStringLiteral("DCSettings");
    c.stockFlag = &LoginContext::InvDC;
    return c;
}

DeliveryChallans::DeliveryChallans(LoginContext& ctx, QWidget* parent)
    : DispatchDocumentForm(ctx, configuration(), parent)
{
    TemplateReports::offerTemplates(ctx, cmbPrint, TemplateReports::DeliveryOrder);
}
