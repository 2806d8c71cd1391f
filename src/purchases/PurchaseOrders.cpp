#include "purchases/PurchaseOrders.h"

#include "common/printing/PartyLayoutBands.h"
#include "common/printing/TemplateReports.h"

#include <QPushButton>
#include "data/Codes.h"
#include "data/Columns.h"
#include "purchases/PurchaseConversionRoutes.h"
#include "purchases/PurchaseDocumentKinds.h"
#include "purchases/PurchaseFindWindows.h"
#include "purchases/PurchaseOrderPrints.h"

OrderDocumentForm::Config PurchaseOrders::configuration()
{
    Config c;
    c.kind.tranType = TranPurchaseOrder;
    c.kind.viewRight = ViewRight;
    c.kind.entryRight = MenuRight;
    c.kind.findWindow = PurchaseFindWindows::FindPO;
    c.kind.refreshesDashboard = false;
    c.kind.hasVoucher = false;
    c.name = Name;
    c.caption = QStringLiteral("Purchase Orders");
    c.title = QStringLiteral("PURCHASE ORDERS");

    PurchaseDocumentKinds::vendor(c);

    c.d1DateCaption = QStringLiteral("Date to be Delivered");
    c.job = true;
    c.employee = true;
    c.conditionsColumn = QStringLiteral("termspo");
    c.marks = {{Columns::Trade::FirstMark, QStringLiteral("I.G.P. No.")},
               {Columns::Trade::SecondMark, QStringLiteral("Purchase No.")}};
    c.templateListShown = true;
    c.settingsWindow = QStringLiteral("POSettings");
    c.print = PartyLayoutBands::printer(c.kind.tranType, TemplateReports::PurchaseOrder, PurchaseOrder::prepared);
    c.conversionButtons = {{QStringLiteral("ConvertBttn2"), QStringLiteral("Convert I.G.P.")},
                           {QStringLiteral("ConvertBttn3"), QStringLiteral("Convert Purchase")}};

    c.lines = PurchaseDocumentKinds::orderLines();
    c.totals = PurchaseDocumentKinds::orderTotals();
    return c;
}

PurchaseOrders::PurchaseOrders(LoginContext& ctx, QWidget* parent)
    : OrderDocumentForm(ctx, configuration(), parent)
{
    TemplateReports::offerTemplates(ctx, cmbPrint, TemplateReports::PurchaseOrder);

    using namespace PurchaseConversionRoutes;
    addConversion(conversionButton(QStringLiteral("ConvertBttn2")), &ConvertTimerIGP,
                  route(ctx, Target::InwardGatePass, purchaseOrder(), AfterSaveConvertGatePass));
    addConversion(conversionButton(QStringLiteral("ConvertBttn3")), &ConvertTimer2,
                  route(ctx, Target::PurchaseBill, purchaseOrder(), AfterSaveConvertPurchase));
}
