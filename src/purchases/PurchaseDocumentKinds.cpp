#include "purchases/PurchaseDocumentKinds.h"

#include "common/session/WindowNames.h"
#include "core/documents/DispatchDocument.h"
#include "data/Codes.h"
#include "data/RightIds.h"

namespace PurchaseDocumentKinds {

namespace {

ItemLineConfig purchaseLines()
{
    ItemLineConfig l = ItemLineConfig::wideColumns();
    l.quantityField = QStringLiteral("StockIn");
    l.priceColumn = QStringLiteral("PurchasePrice");
    l.stockPanel = false;
    l.stockHistory = false;
    l.shortStockWarning = false;
    l.vatInclusive = false;
    return l;
}

} // namespace

void vendor(PartyDocumentForm::Config& c)
{
    c.party.caption = QStringLiteral("Vendor");
    c.party.accountType = AccTypeSuppliers;
    c.party.walkInCode = 0;
    c.partyRequired = QStringLiteral("Select a correct vendor.");
    c.partyFillsEmployee = false;
    c.newPartyRight = RightChartOfAccounts;
    c.newPartyWindow = WindowNames::ModifySuppliers;
    c.newPartyCaption = QStringLiteral("New Vendor");
}

ItemLineConfig orderLines()
{
    ItemLineConfig l = purchaseLines();
    l.hiddenColumns = {1, 7, 8, 9, 10};
    l.serialButton = false;
    l.listItemsAlone = true;
    return l;
}

ItemLineConfig gatePassLines()
{
    ItemLineConfig l = purchaseLines();
    l.hiddenColumns = {1, 5, 6, 7, 8, 9};
    l.serialButton = true;
    return l;
}

::DocumentTotals::Rule orderTotals()
{
    ::DocumentTotals::Rule r = DispatchDocumentRows::totals();
    r.words = true;
    return r;
}

} // namespace PurchaseDocumentKinds
