#include "sales/SalesFindWindows.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"

namespace SalesFindWindows {

namespace {

// The two dispatch windows are one design.
FindDocumentConfig dispatch(FindDocumentConfig c)
{
    c.dispatchDocuments(QStringLiteral("D1"), QStringLiteral("Customer"));
    c.hintAboveGrid = true;
    c.limitDates();
    return c;
}

} // namespace

FindDocumentConfig quotations()
{
    FindDocumentConfig c = FindDocumentConfig::of(FindQuotations, QStringLiteral("Find Quotations"),
                                                  QStringLiteral("Quotations"), TranQuotation, RightViewQuotations,
                                                  WindowNames::Quotations);
    c.searches = {
        FindSearch::serialNo(),
        FindSearch::date(),
        FindSearch::containing(QStringLiteral("Customer Name"), QStringLiteral("Text1")),
        FindSearch::amount(),
    };
    c.columns = {
        FindColumn::serialNo(),
        FindColumn::date(QStringLiteral("        Date"), 1200),
        FindColumn::centred(QStringLiteral("    Valid Till"), QStringLiteral("D1Date"), 1200),
        FindColumn::text(QStringLiteral("Customer"), QStringLiteral("Text1"), 3495),
        FindColumn::text(QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), 1995),
        FindColumn::text(QStringLiteral("Employee"), QStringLiteral("EmpName"), 1995),
        FindColumn::amount(QStringLiteral("        Amount"), 1500),
        FindColumn::status(QStringLiteral("    Status")),
    };
    // A quotation is listed whatever its location.
    c.list.location = false;
    return c;
}

FindDocumentConfig saleOrders()
{
    FindDocumentConfig c = FindDocumentConfig::of(FindSO, QStringLiteral("Find Sale Orders"),
                                                  QStringLiteral("Sale Orders"), TranSaleOrder, RightViewSaleOrders,
                                                  WindowNames::SaleOrders);
    c.searches = {
        FindSearch::serialNo(),
        FindSearch::date(),
        FindSearch::containing(QStringLiteral("Customer Order Ref. No."), QStringLiteral("D1"),
                               QStringLiteral("Give customer order ref. no. name to find.")),
        FindSearch::containing(QStringLiteral("Customer Name"), QStringLiteral("Text1")),
        FindSearch::amount(),
    };
    c.columns = {
        FindColumn::serialNo(),
        FindColumn::date(QStringLiteral("        Date"), 1200),
        FindColumn::text(QStringLiteral("Customer Order Ref. No."), QStringLiteral("D1"), 1995),
        FindColumn::centred(QStringLiteral("Date To Be Delivered"), QStringLiteral("D1Date"), 1500),
        FindColumn::text(QStringLiteral("Customer"), QStringLiteral("Text1"), 3495),
        FindColumn::text(QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), 1995),
        FindColumn::amount(QStringLiteral("        Amount"), 1500),
        FindColumn::status(QStringLiteral("    Status")),
    };
    // A sale order whose location is gone is not listed.
    c.list.location = true;
    return c;
}

FindDocumentConfig deliveryChallans()
{
    return dispatch(FindDocumentConfig::of(FindDC, QStringLiteral("Find Delivery Challans"),
                                           QStringLiteral("Delivery Challans"), TranDeliveryChallan,
                                           RightViewDeliveryChallans, WindowNames::DeliveryChallans));
}

FindDocumentConfig gatePasses()
{
    return dispatch(FindDocumentConfig::of(FindOGP, QStringLiteral("Find Outwards Gate Passes"),
                                           QStringLiteral("Outwards Gate Passes"), TranOutwardGatePass,
                                           RightViewOutwardGatePasses, WindowNames::GatePassesOut));
}

FindDocumentConfig invoicesOrReturns(FindDocumentConfig c, const QList<FindSearch>& references)
{
    c.searches = {
        FindSearch::serialNo(),
        FindSearch::date(),
        FindSearch::matching(QStringLiteral("Terms of Payment"), QStringLiteral("Nature")),
    };
    c.searches << references << FindSearch::containing(QStringLiteral("Customer Name"), QStringLiteral("Text1"))
               << FindSearch::amount();
    return c;
}

void registerWindows(WindowRegistry& registry)
{
    FindDocumentForm::registerEach(registry, {&quotations, &saleOrders, &deliveryChallans, &gatePasses});
}

} // namespace SalesFindWindows
