#include "sales/DispatchKinds.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "sales/SalesLineGrids.h"

DispatchDocumentForm::Config dispatchConfiguration()
{
    DispatchDocumentForm::Config c;
    c.kind.refreshesDashboard = false;
    c.kind.hasVoucher = false;
    c.party.caption = QStringLiteral("Customer");
    c.party.accountType = AccTypeCustomers;
    c.party.walkInCode = AccWalkInCustomer;
    c.newPartyRight = RightChartOfAccounts;
    c.newPartyWindow = WindowNames::ModifyCustomers;
    c.d1Name = QStringLiteral("D1");
    c.d1Caption = QStringLiteral("Purchase Order No.");
    c.d1MaxLength = 100;
    c.d1DateCaption = QStringLiteral("Dated ");
    c.job = true;
    c.employee = false;
    c.templateListShown = true;
    c.lines = SalesLineGrids::dispatchLines();
    c.totals.summed = ::DocumentTotals::Rule::Summed::Gross;
    c.totals.rounding = ::DocumentTotals::Rule::Rounding::Sum;
    c.totals.vat = false;
    c.totals.words = false;
    return c;
}
