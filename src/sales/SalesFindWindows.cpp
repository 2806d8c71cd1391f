/*
 * Describes the find windows of four sales documents as plain configuration values and hands their
 * builder functions to the form class that registers them. Each builder starts from
 * FindDocumentConfig::of() with the window's name, captions, document type, view right and target
 * window, then adds searches and columns. Quotations and sale orders spell theirs out, while
 * challans and gate passes go through the shared dispatch() helper. invoicesOrReturns() stands
 * apart: it completes a configuration that its caller has begun and is not registered here.
 */
#include "sales/SalesFindWindows.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/RightIds.h"

namespace SalesFindWindows {

namespace {

// The two dispatch windows are one design.
FindDocumentConfig dispatch(FindDocumentConfig c)
{
    // The name, type, right and target window are already in c when it arrives; only what the two
    // windows share is added, so a change here reaches both challans and gate passes.
    c.dispatchDocuments(Columns::Order::Reference, QStringLiteral("Customer"));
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
        FindSearch::containing(QStringLiteral("Customer Name"), Columns::Trade::PartyName),
        FindSearch::amount(),
    };
    // Valid Till reads Columns::Order::ReferenceDate, the same column that saleOrders() shows as
    // Date To Be Delivered, so one field serves as a different date for each document type.
    c.columns = {
        FindColumn::serialNo(),
        FindColumn::date(QStringLiteral("        Date"), 1200),
        FindColumn::centred(QStringLiteral("    Valid Till"), Columns::Order::ReferenceDate, 1200),
        FindColumn::text(QStringLiteral("Customer"), Columns::Trade::PartyName, 3495),
        FindColumn::text(QStringLiteral("Terms of Payment"), Columns::Trade::Terms, 1995),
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
        FindSearch::containing(QStringLiteral("Customer Order Ref. No."), Columns::Order::Reference,
                               QStringLiteral("Give customer order ref. no. name to find.")),
        FindSearch::containing(QStringLiteral("Customer Name"), Columns::Trade::PartyName),
        FindSearch::amount(),
    };
    c.columns = {
        FindColumn::serialNo(),
        FindColumn::date(QStringLiteral("        Date"), 1200),
        FindColumn::text(QStringLiteral("Customer Order Ref. No."), Columns::Order::Reference, 1995),
        FindColumn::centred(QStringLiteral("Date To Be Delivered"), Columns::Order::ReferenceDate, 1500),
        FindColumn::text(QStringLiteral("Customer"), Columns::Trade::PartyName, 3495),
        FindColumn::text(QStringLiteral("Terms of Payment"), Columns::Trade::Terms, 1995),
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
    // The assignment replaces whatever searches c came with, so a caller has to pass its own ones
    // in references and not set them beforehand. They land between the terms of payment and the
    // customer's name: two references give seven searches, an empty list gives five.
    c.searches = {
        FindSearch::serialNo(),
        FindSearch::date(),
        FindSearch::matching(QStringLiteral("Terms of Payment"), Columns::Trade::Terms),
    };
    c.searches << references << FindSearch::containing(QStringLiteral("Customer Name"), Columns::Trade::PartyName)
               << FindSearch::amount();
    return c;
}

void registerWindows(WindowRegistry& registry)
{
    // The functions are passed, not their results. A further find window built in this way has to
    // join this list to be registered with the others; invoicesOrReturns() cannot, as it needs
    // arguments.
    FindDocumentForm::registerEach(registry, {&quotations, &saleOrders, &deliveryChallans, &gatePasses});
}

} // namespace SalesFindWindows
