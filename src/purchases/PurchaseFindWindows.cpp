#include "purchases/PurchaseFindWindows.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/RightIds.h"

namespace PurchaseFindWindows {

FindDocumentConfig purchaseOrders()
{
    FindDocumentConfig c = FindDocumentConfig::of(FindPO, QStringLiteral("Find Purchase Orders"),
                                                  QStringLiteral("Purchase Orders"), TranPurchaseOrder,
                                                  RightViewPurchaseOrders, WindowNames::PurchaseOrders);
    c.searches = {
        FindSearch::serialNo(),
        FindSearch::date(),
        FindSearch::containing(QStringLiteral("Vendor Name"), Columns::Trade::PartyName),
        FindSearch::amount(),
    };
    c.columns = {
        FindColumn::serialNo(),
        FindColumn::date(QStringLiteral("        Date"), 1200),
        FindColumn::centred(QStringLiteral("Date Required"), Columns::Order::ReferenceDate, 1200),
        FindColumn::text(QStringLiteral("Vendor"), Columns::Trade::PartyName, 5220),
        FindColumn::text(QStringLiteral("Terms of Payment"), Columns::Trade::Terms, 3300),
        FindColumn::amount(QStringLiteral("        Amount"), 1500),
        FindColumn::status(QStringLiteral("    Status")),
    };
    // An order whose location is gone is not listed.
    c.list.location = true;
    return c;
}

FindDocumentConfig gatePasses()
{
    FindDocumentConfig c = FindDocumentConfig::of(FindIGP, QStringLiteral("Find Inwards Gate Passes"),
                                                  QStringLiteral("Inwards Gate Passes"), TranInwardGatePass,
                                                  RightViewInwardGatePasses, WindowNames::GatePassesIn);
    // The order a gate pass follows stands in D2.
    c.dispatchDocuments(Columns::Dispatch::Source, QStringLiteral("Vendor"));
    return c;
}

FindDocumentConfig billsOrReturns(FindDocumentConfig c, const QList<FindSearch>& references,
                                  const QList<FindColumn>& referenceColumns)
{
    c.hintAboveGrid = true;
    c.searches = {
        FindSearch::serialNo(),
        FindSearch::date(),
        FindSearch::matching(QStringLiteral("Terms of Payment"), Columns::Trade::Terms),
    };
    c.searches << references << FindSearch::containing(QStringLiteral("Vendor Name"), Columns::Trade::PartyName)
               << FindSearch::amount();
    c.columns = {FindColumn::serialNo(), FindColumn::date(QStringLiteral("      Date"), 1050)};
    c.columns << referenceColumns << FindColumn::text(QStringLiteral("Vendor"), Columns::Trade::PartyName, 3225)
              << FindColumn::text(QStringLiteral("Terms of Payment"), Columns::Trade::Terms, 1545)
              << FindColumn::amount(QStringLiteral("        Amount"), 1500)
              << FindColumn::status(QStringLiteral("    Status"));
    return c;
}

void registerWindows(WindowRegistry& registry)
{
    FindDocumentForm::registerEach(registry, {&purchaseOrders, &gatePasses});
}

} // namespace PurchaseFindWindows
