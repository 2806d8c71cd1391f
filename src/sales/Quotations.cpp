#include "sales/Quotations.h"

#include "common/printing/PartyLayoutBands.h"
#include "common/printing/TemplateReports.h"

#include <QPushButton>
#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "sales/SalesConversionRoutes.h"
#include "sales/SalesDocumentKinds.h"
#include "sales/OrderPrints.h"
#include "sales/SalesFindWindows.h"

OrderDocumentForm::Config Quotations::configuration()
{
    Config c;
    c.kind.tranType = TranQuotation;
    c.kind.viewRight = ViewRight;
    c.kind.entryRight = MenuRight;
    c.kind.findWindow = SalesFindWindows::FindQuotations;
    c.kind.refreshesDashboard = false;
    c.kind.hasVoucher = false;
    c.name = Name;
    c.caption = QStringLiteral("Quotations");
    c.title = QStringLiteral("QUOTATIONS");

    SalesDocumentKinds::customer(c);
    c.party.contact = true;
    c.party.taxNumber = true;

    c.d1Name = QStringLiteral("Subject");
    c.d1AfterLists = true;
    c.d1Caption = QStringLiteral("Subject Line");
    c.d1Default = QStringLiteral("QUOTATION");
    c.d1DateCaption = QStringLiteral("Valid Till");
    c.employee = true;
    c.conditionsColumn = QStringLiteral("termsquote");
    c.marks = {{Columns::Trade::FirstMark, QStringLiteral("Order No.")},
               {Columns::Trade::SecondMark, QStringLiteral("D.C. No.")},
               {Columns::Trade::ThirdMark, QStringLiteral("Invoice No.")}};
    c.templateListShown = false;
    c.settingsWindow = QStringLiteral("QuoteSettings");
    c.conversionButtons = {{QStringLiteral("ConvertBttn"), QStringLiteral("Convert Order")},
                           {QStringLiteral("ConvertBttn2"), QStringLiteral("Convert D.C.")},
                           {QStringLiteral("ConvertBttn4"), QStringLiteral("Convert Invoice")}};

    c.lines = SalesDocumentKinds::orderLines();
    c.lines.listWidthTwips = 7560;
    c.lines.stockPanel = true;
    c.lines.historyTypes = {TranSalesTaxInvoice, TranSaleInvoice};

    c.totals.summed = ::DocumentTotals::Rule::Summed::Gross;
    c.totals.rounding = ::DocumentTotals::Rule::Rounding::Sum;
    c.totals.vat = false;
    c.printsVat = true; // the print shows the total with its VAT, and words it
    c.print = PartyLayoutBands::printer(c.kind.tranType, TemplateReports::Quotation, Quotation::prepared);
    return c;
}

Quotations::Quotations(LoginContext& ctx, QWidget* parent)
    : OrderDocumentForm(ctx, configuration(), parent)
{
    // The quotation templates are listed (when custom printing is on) but the
    // list is never shown.
    TemplateReports::offerTemplates(ctx, cmbPrint, TemplateReports::Quotation);

    using namespace SalesConversionRoutes;
    addConversion(conversionButton(QStringLiteral("ConvertBttn")), &ConvertTimerOrder,
                  route(ctx, Target::SaleOrder, quotation(), AfterSaveConvertOrder));
    addConversion(conversionButton(QStringLiteral("ConvertBttn2")), &ConvertTimerDC,
                  route(ctx, Target::DeliveryChallan, quotation(), AfterSaveConvertChallan));
    addConversion(conversionButton(QStringLiteral("ConvertBttn4")), &ConvertTimerInvoiceSimple,
                  route(ctx, Target::SaleInvoice, quotation(), AfterSaveConvertInvoice));
}
