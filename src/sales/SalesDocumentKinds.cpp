/*
 * Builds the configuration values that give sales document windows their customer frame, item grid
 * and dispatch settings. salesLines() is the common start of both grids; orderLines() and
 * dispatchLines() each change a copy of it, and dispatch() puts a whole window together from
 * customer() and dispatchLines(). Nothing is kept between calls, so a caller may alter the value
 * it gets without touching another window's.
 */
#include "sales/SalesDocumentKinds.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"

namespace SalesDocumentKinds {

namespace {

ItemLineConfig salesLines()
{
    ItemLineConfig l = ItemLineConfig::wideColumns();
    l.vatInclusive = false;
    return l;
}

} // namespace

void customer(PartyDocumentForm::Config& c)
{
    c.party.caption = QStringLiteral("Customer");
    c.party.accountType = AccTypeCustomers;
    c.party.walkInCode = AccWalkInCustomer;
    c.partyRequired = QStringLiteral("Select a correct customer.");
    c.newPartyRight = RightChartOfAccounts;
    c.newPartyWindow = WindowNames::ModifyCustomers;
    c.newPartyCaption = QStringLiteral("New Customer");
}

ItemLineConfig orderLines()
{
    ItemLineConfig l = salesLines();
    l.hiddenColumns = {1, 7, 8, 9, 10};
    l.serialButton = false;
    l.shortStockWarning = false;
    return l;
}

ItemLineConfig dispatchLines()
{
    ItemLineConfig l = salesLines();
    // Columns 5 and 6 are hidden here and shown by orderLines(), while column 10 is the other way
    // round; 1, 7, 8 and 9 are hidden in both.
    l.hiddenColumns = {1, 5, 6, 7, 8, 9};
    // The panel beside the item list: balance, category and description.
    l.stockPanel = true;
    l.panelPrice = false;
    l.stockHistory = false;
    l.panelWidthTwips = 3000;
    l.panelCountsServices = true;
    l.rowBalanceAsPanel = true;
    l.serialButton = true;
    l.shortStockWarning = true;
    return l;
}

DispatchDocumentForm::Config dispatch()
{
    DispatchDocumentForm::Config c;
    c.kind.refreshesDashboard = false;
    c.kind.hasVoucher = false;
    // Fills the party part of c in place and leaves the dispatch fields alone.
    customer(c);
    c.party.balance = false;
    c.d1Name = QStringLiteral("D1");
    c.d1Caption = QStringLiteral("Purchase Order No.");
    c.d1MaxLength = 100;
    c.d1DateCaption = QStringLiteral("Dated ");
    c.job = true;
    c.employee = false;
    c.templateListShown = true;
    c.lines = dispatchLines();
    c.totals = DispatchDocumentRows::totals();
    return c;
}

} // namespace SalesDocumentKinds
