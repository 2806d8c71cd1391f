#include "sales/SaleOrders.h"

#include "common/printing/TemplateReports.h"

#include <QPushButton>
#include "data/Codes.h"
#include "data/Columns.h"
#include "sales/SalesChainConversion.h"
#include "sales/SalesConversionRoutes.h"
#include "sales/SalesDocumentKinds.h"
#include "sales/OrderPrints.h"
#include "sales/SalesFindWindows.h"

OrderDocumentForm::Config SaleOrders::configuration()
{
    Config c;
    c.kind.tranType = TranSaleOrder;
    c.kind.viewRight = ViewRight;
    c.kind.entryRight = MenuRight;
    c.kind.findWindow = SalesFindWindows::FindSO;
    c.kind.refreshesDashboard = false;
    c.kind.hasVoucher = false;
    c.name = Name;
    c.caption = QStringLiteral("Sale Orders");
    c.title = QStringLiteral("SALE ORDERS");

    SalesDocumentKinds::customer(c);

    c.d1Name = QStringLiteral("D1");
    c.d1Caption = QStringLiteral("Customer Order Ref.");
    c.d1Required = QStringLiteral("Select a correct sale order customer reference no.");
    c.d1DateCaption = QStringLiteral("Delivery Date");
    c.job = true;
    c.employee = true;
    c.marks = {{Columns::Trade::FirstMark, QStringLiteral("D.C. No.")}, {Columns::Trade::SecondMark, QStringLiteral("Invoice No.")}};
    c.templateListShown = true;
    c.conversionButtons = {{QStringLiteral("ConvertBttn2"), QStringLiteral("Convert D.C.")},
                           {QStringLiteral("ConvertBttn4"), QStringLiteral("Convert Invoice")}};

    c.lines = SalesDocumentKinds::orderLines();
    c.lines.stockPanel = false;
    c.lines.listItemsAlone = true;

    c.totals = SalesChainConversion::saleOrderTotals();
    c.print = SaleOrder::print;
    return c;
}

SaleOrders::SaleOrders(LoginContext& ctx, QWidget* parent)
    : OrderDocumentForm(ctx, configuration(), parent)
{
    TemplateReports::offerTemplates(ctx, cmbPrint, TemplateReports::SalesOrder);

    using namespace SalesConversionRoutes;
    addConversion(conversionButton(QStringLiteral("ConvertBttn2")), &ConvertTimerDC,
                  route(ctx, Target::DeliveryChallan, saleOrder(), AfterSaveConvertChallan));
    addConversion(conversionButton(QStringLiteral("ConvertBttn4")), &ConvertTimerInvoiceSimple,
                  route(ctx, Target::SaleInvoice, saleOrder(), AfterSaveConvertInvoice));
}
