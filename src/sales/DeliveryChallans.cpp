#include "sales/DeliveryChallans.h"

#include "common/printing/PartyLayoutBands.h"
#include "common/printing/TemplateReports.h"

#include <QPushButton>
#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "sales/SalesConversionRoutes.h"
#include "sales/SalesDocumentKinds.h"
#include "sales/DispatchPrints.h"
#include "sales/SalesFindWindows.h"

DispatchDocumentForm::Config DeliveryChallans::configuration()
{
    Config c = SalesDocumentKinds::dispatch();
    c.kind.tranType = TranDeliveryChallan;
    c.kind.viewRight = ViewRight;
    c.kind.entryRight = MenuRight;
    c.kind.findWindow = SalesFindWindows::FindDC;
    c.name = Name;
    c.caption = QStringLiteral("Delivery Challans");
    c.title = QStringLiteral("DELIVERY CHALLANS");
    c.marks = {{Columns::Trade::FirstMark, QStringLiteral("O.G.P. No.")}, {Columns::Trade::SecondMark, QStringLiteral("Invoice No.")}};
    c.settingsWindow = QStringLiteral("DCSettings");
    c.conversionButtons = {{QStringLiteral("ConvertBttn5"), QStringLiteral("Convert O.G.P.")},
                           {QStringLiteral("ConvertBttn4"), QStringLiteral("Convert Invoice")}};
    c.stockFlag = &LoginContext::InvDC;
    c.print = PartyLayoutBands::printer(c.kind.tranType, TemplateReports::DeliveryOrder, DeliveryChallan::prepared);
    return c;
}

DeliveryChallans::DeliveryChallans(LoginContext& ctx, QWidget* parent)
    : DispatchDocumentForm(ctx, configuration(), parent)
{
    TemplateReports::offerTemplates(ctx, cmbPrint, TemplateReports::DeliveryOrder);

    using namespace SalesConversionRoutes;
    addConversion(conversionButton(QStringLiteral("ConvertBttn4")), &ConvertTimerInvoice2,
                  route(ctx, Target::SaleInvoice, deliveryChallan(), AfterSaveConvertInvoice));
    addConversion(conversionButton(QStringLiteral("ConvertBttn5")), &ConvertTimerOGP,
                  route(ctx, Target::OutwardGatePass, deliveryChallan(), AfterSaveConvertGatePass));
}
