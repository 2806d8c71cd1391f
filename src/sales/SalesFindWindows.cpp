#include "sales/SalesFindWindows.h"

#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/RightIds.h"

namespace SalesFindWindows {

namespace {

using K = FindSearch::Kind;
using F = FindColumn::Format;

FindDocumentConfig common(const QString& name, const QString& caption, const QString& heading, int tranType,
                          int viewRight, const QString& documentWindow)
{
    FindDocumentConfig c;
    c.name = name;
    c.caption = caption;
    c.heading = heading;
    c.tranType = tranType;
    c.viewRight = viewRight;
    c.documentWindow = documentWindow;
    return c;
}

FindSearch serialNo()
{
    return {QStringLiteral("Serial No."), QStringLiteral("DocNo"), K::WholeNumber, QStringLiteral("Give serial no. to find.")};
}
FindSearch date() { return {QStringLiteral("Date"), QStringLiteral("TranDate"), K::Date, QString()}; }
// Text criteria find the typed text anywhere in the column; a typed % or _
// still stands for any text or any one character.
FindSearch text(const QString& entry, const QString& column, const QString& message)
{
    return {entry, column, K::Contains, message};
}
FindSearch amount() { return {QStringLiteral("Amount"), QStringLiteral("TrAmount"), K::Amount, QStringLiteral("Give amount to find.")}; }

FindColumn serialColumn() { return {QStringLiteral("Serial No."), QStringLiteral("DocNo"), F::Text, Qt::AlignHCenter, 885, true}; }
FindColumn dateColumn() { return {QStringLiteral("        Date"), QStringLiteral("TranDate"), F::Date, Qt::AlignHCenter, 1200, true}; }
FindColumn statusColumn() { return {QStringLiteral("    Status"), QStringLiteral("Cancel"), F::Cancelled, Qt::AlignHCenter, 1005, false}; }

// The two dispatch windows are one design.
FindDocumentConfig dispatch(const QString& name, const QString& caption, const QString& heading, int tranType, int viewRight,
                            const QString& documentWindow)
{
    FindDocumentConfig c = common(name, caption, heading, tranType, viewRight, documentWindow);
    c.searches = {
        serialNo(),
        date(),
        text(QStringLiteral("Purchase Order No."), QStringLiteral("D1"), QStringLiteral("Give purchase order no. to find.")),
        text(QStringLiteral("Customer Name"), QStringLiteral("Text1"), QStringLiteral("Give customer name to find.")),
        text(QStringLiteral("Vehicle"), QStringLiteral("Text7"), QStringLiteral("Give vehicle description to find.")),
        text(QStringLiteral("Driver"), QStringLiteral("Text8"), QStringLiteral("Give driver name to find.")),
    };
    c.columns = {
        serialColumn(),
        dateColumn(),
        {QStringLiteral("        P.O. No."), QStringLiteral("D1"), F::Text, Qt::AlignHCenter, 1515, false},
        {QStringLiteral("   P.O. Date"), QStringLiteral("D1Date"), F::Text, Qt::AlignHCenter, 1200, false},
        {QStringLiteral("Customer"), QStringLiteral("Text1"), F::Text, Qt::AlignLeft, 3495, false},
        {QStringLiteral("Vehicle"), QStringLiteral("Text7"), F::Text, Qt::AlignLeft, 2505, false},
        {QStringLiteral("Driver"), QStringLiteral("Text8"), F::Text, Qt::AlignLeft, 2505, false},
        statusColumn(),
    };
    c.hintAboveGrid = true;
    // Challans and gate passes are listed whatever their location.
    c.list.location = false;
    c.earliestDate = QDate(2000, 1, 1);
    c.latestDate = QDate(2030, 12, 31);
    return c;
}

} // namespace

FindDocumentConfig quotations()
{
    FindDocumentConfig c = common(FindQuotations, QStringLiteral("Find Quotations"), QStringLiteral("Quotations"), TranQuotation,
                                  RightViewQuotations, WindowNames::Quotations);
    c.searches = {
        serialNo(),
        date(),
        text(QStringLiteral("Customer Name"), QStringLiteral("Text1"), QStringLiteral("Give customer name to find.")),
        amount(),
    };
    c.columns = {
        serialColumn(),
        dateColumn(),
        {QStringLiteral("    Valid Till"), QStringLiteral("D1Date"), F::Text, Qt::AlignHCenter, 1200, false},
        {QStringLiteral("Customer"), QStringLiteral("Text1"), F::Text, Qt::AlignLeft, 3495, false},
        {QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), F::Text, Qt::AlignLeft, 1995, false},
        {QStringLiteral("Employee"), QStringLiteral("EmpName"), F::Text, Qt::AlignLeft, 1995, false},
        {QStringLiteral("        Amount"), QStringLiteral("TrAmount"), F::Amount, Qt::AlignRight, 1500, false},
        statusColumn(),
    };
    // A quotation is listed whatever its location.
    c.list.location = false;
    return c;
}

FindDocumentConfig saleOrders()
{
    FindDocumentConfig c = common(FindSO, QStringLiteral("Find Sale Orders"), QStringLiteral("Sale Orders"), TranSaleOrder,
                                  RightViewSaleOrders, WindowNames::SaleOrders);
    c.searches = {
        serialNo(),
        date(),
        text(QStringLiteral("Customer Order Ref. No."), QStringLiteral("D1"),
             QStringLiteral("Give customer order ref. no. name to find.")),
        text(QStringLiteral("Customer Name"), QStringLiteral("Text1"), QStringLiteral("Give customer name to find.")),
        amount(),
    };
    c.columns = {
        serialColumn(),
        dateColumn(),
        {QStringLiteral("Customer Order Ref. No."), QStringLiteral("D1"), F::Text, Qt::AlignLeft, 1995, false},
        {QStringLiteral("Date To Be Delivered"), QStringLiteral("D1Date"), F::Text, Qt::AlignHCenter, 1500, false},
        {QStringLiteral("Customer"), QStringLiteral("Text1"), F::Text, Qt::AlignLeft, 3495, false},
        {QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), F::Text, Qt::AlignLeft, 1995, false},
        {QStringLiteral("        Amount"), QStringLiteral("TrAmount"), F::Amount, Qt::AlignRight, 1500, false},
        statusColumn(),
    };
    // A sale order whose location is gone is not listed.
    c.list.location = true;
    return c;
}

FindDocumentConfig deliveryChallans()
{
    return dispatch(FindDC, QStringLiteral("Find Delivery Challans"), QStringLiteral("Delivery Challans"), TranDeliveryChallan,
                    RightViewDeliveryChallans, WindowNames::DeliveryChallans);
}

FindDocumentConfig gatePasses()
{
    return dispatch(FindOGP, QStringLiteral("Find Outwards Gate Passes"), QStringLiteral("Outwards Gate Passes"),
                    TranOutwardGatePass, RightViewOutwardGatePasses, WindowNames::GatePassesOut);
}

void registerWindows(WindowRegistry& registry)
{
    for (FindDocumentConfig (*config)() : {&quotations, &saleOrders, &deliveryChallans, &gatePasses}) {
        registry.registerWindow(config().name,
                                [config](LoginContext& ctx, QWidget* parent) { return new FindDocumentForm(ctx, config(), parent); });
    }
}

} // namespace SalesFindWindows
