#include "sales/Quotations.h"

#include "common/printing/TemplateReports.h"

#include <QPushButton>
#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "sales/SalesChainConversion.h"
#include "sales/SalesDocumentKinds.h"
#include "sales/SalesFindWindows.h"

OrderDocumentForm::Config Quotations::configuration()
{
    Config c;
    c.kind.tranType = TranQuotation;
    c.kind.viewRight = ViewRight;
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
    c.d1Caption = QStringLiteral("Subject Line");
    c.d1Default = QStringLiteral("QUOTATION");
    c.d1DateCaption = QStringLiteral("Valid Till");
    c.employee = true;
    c.conditionsColumn = QStringLiteral("termsquote");
    c.marks = {{QStringLiteral("Text9"), QStringLiteral("Order No.")},
               {QStringLiteral("Text10"), QStringLiteral("D.C. No.")},
               {QStringLiteral("Text11"), QStringLiteral("Invoice No.")}};
    c.templateListShown = false;
    c.settingsWindow = QStringLiteral("QuoteSettings");
    c.conversionButtons = {{QStringLiteral("ConvertBttn"), QStringLiteral("Convert Order")}};

    c.lines = SalesDocumentKinds::orderLines();
    c.lines.listWidthTwips = 7560;
    c.lines.stockPanel = true;
    c.lines.historyTypes = {TranSalesTaxInvoice, TranSaleInvoice};

    c.totals.summed = ::DocumentTotals::Rule::Summed::Gross;
    c.totals.rounding = ::DocumentTotals::Rule::Rounding::Sum;
    c.totals.vat = false;
    c.totals.wordsFactor = Amount::fromRaw(10500); // 5 % VAT added to the words
    c.totals.wordsOfSize = true;
    return c;
}

Quotations::Quotations(LoginContext& ctx, QWidget* parent)
    : OrderDocumentForm(ctx, configuration(), parent)
{
    // The quotation templates are listed (when custom printing is on) but the
    // list is never shown.
    TemplateReports::offerTemplates(ctx, cmbPrint, TemplateReports::Quotation);

    ConversionRoute order;
    order.afterSave = AfterSaveConvertOrder;
    order.targetRight = RightSaleOrders;
    order.cancelledMessage = CancelledMessage;
    order.targetWindow = WindowNames::SaleOrders;
    order.sourceName = QStringLiteral("quotation");
    order.plan = [this](const StoredDocument& saved) {
        return SalesChainConversion::toSaleOrder(saved, SalesChainConversion::contextOf(this->ctx()));
    };
    addConversion(conversionButton(QStringLiteral("ConvertBttn")), &ConvertTimerOrder, order);
}
