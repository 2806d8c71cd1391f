#include "sales/GatePassesOut.h"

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

DispatchDocumentForm::Config GatePassesOut::configuration()
{
    Config c = SalesDocumentKinds::dispatch();
    c.kind.tranType = TranOutwardGatePass;
    c.kind.viewRight = ViewRight;
    c.kind.entryRight = MenuRight;
    c.kind.findWindow = SalesFindWindows::FindOGP;
    c.name = Name;
    c.caption = QStringLiteral("Outwards Gate Passes");
    c.title = QStringLiteral("OUTWARDS GATE PASSES");
    c.marks = {{Columns::Trade::FirstMark, QStringLiteral("Invoice No.")}};
    c.challanReference = true;
    c.stockFlag = &LoginContext::InvOGP;
    c.conversionButtons = {{QStringLiteral("ConvertBttn4"), QStringLiteral("Convert Invoice")}};
    c.print = PartyLayoutBands::printer(c.kind.tranType, TemplateReports::GatePassOut, OGP::prepared);
    return c;
}

GatePassesOut::GatePassesOut(LoginContext& ctx, QWidget* parent)
    : DispatchDocumentForm(ctx, configuration(), parent)
{
    TemplateReports::offerTemplates(ctx, cmbPrint, TemplateReports::GatePassOut);

    using namespace SalesConversionRoutes;
    addConversion(conversionButton(QStringLiteral("ConvertBttn4")), &ConvertTimerInvoice2,
                  route(ctx, Target::SaleInvoice, gatePass(), AfterSaveConvertInvoice));
}
