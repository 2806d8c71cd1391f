#include "purchases/GatePassesIn.h"

#include "common/printing/PartyLayoutBands.h"
#include "common/printing/TemplateReports.h"

#include <QPushButton>
#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Dates.h"
#include "purchases/PurchaseConversionRoutes.h"
#include "purchases/PurchaseDocumentKinds.h"
#include "purchases/PurchaseFindWindows.h"
#include "purchases/PurchaseLookups.h"
#include "purchases/PurchaseOrderPrints.h"

DispatchDocumentForm::Config GatePassesIn::configuration()
{
    Config c;
    c.kind.tranType = TranInwardGatePass;
    c.kind.viewRight = ViewRight;
    c.kind.entryRight = MenuRight;
    c.kind.findWindow = PurchaseFindWindows::FindIGP;
    c.kind.refreshesDashboard = false;
    c.kind.hasVoucher = false;
    c.name = Name;
    c.caption = QStringLiteral("Inwards Gate Passes");
    c.title = QStringLiteral("INWARDS GATE PASSES");

    PurchaseDocumentKinds::vendor(c);
    c.party.balance = false;

    // The vendor's delivery challan, under the purchase order the goods answer.
    c.d1Name = QStringLiteral("D1");
    c.d1Caption = QStringLiteral("Delivery Challan No.");
    c.d1MaxLength = 100;
    c.d1DateCaption = QStringLiteral("Dated ");
    c.d1FollowsSaleOrder = false;
    c.challanReference = true;
    c.d2Caption = QStringLiteral("Purchase Order No.");
    c.d2First = true;
    c.d2Date = [](const QSqlDatabase& db, const QString& number, int fyid,
                  std::optional<qint64> named) -> std::optional<SaleOrderReference::Found> {
        const std::optional<PurchaseLookups::Order> order = PurchaseLookups::order(db, fyid, number, named);
        if (!order) return std::nullopt;
        return SaleOrderReference::Found{order->tranNo, Dates::format(order->date, QStringLiteral("dd/MM/yyyy"))};
    };

    c.job = true;
    c.employee = false;
    c.marks = {{Columns::Trade::FirstMark, QStringLiteral("Purchase No.")}};
    c.templateListShown = true;
    c.conversionButtons = {{QStringLiteral("ConvertBttn4"), QStringLiteral("Convert Purchase")}};
    c.stockFlag = &LoginContext::InvIGP;
    c.print = PartyLayoutBands::printer(c.kind.tranType, TemplateReports::GatePassIn, IGP::prepared);

    c.lines = PurchaseDocumentKinds::gatePassLines();
    c.totals = DispatchDocumentRows::totals();
    return c;
}

GatePassesIn::GatePassesIn(LoginContext& ctx, QWidget* parent)
    : DispatchDocumentForm(ctx, configuration(), parent)
{
    TemplateReports::offerTemplates(ctx, cmbPrint, TemplateReports::GatePassIn);

    using namespace PurchaseConversionRoutes;
    addConversion(conversionButton(QStringLiteral("ConvertBttn4")), &ConvertTimerInvoice2,
                  route(ctx, Target::PurchaseBill, gatePass(), AfterSaveConvertPurchase));
}
