#include "purchases/FindPReturns.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/RightIds.h"
#include "purchases/PurchaseFindWindows.h"

FindDocumentConfig FindPReturns::configuration()
{
    // "Purchase No." is the returned bill's number (D2), as the return
    // window names it.
    return PurchaseFindWindows::billsOrReturns(
        FindDocumentConfig::of(Name, QStringLiteral("Find Purchase Returns"), QStringLiteral("Purchase Returns"),
                               TranPurchaseReturn, RightViewPurchaseReturns, WindowNames::PurchaseReturns),
        {
            FindSearch::matching(QStringLiteral("Purchase No."), Columns::Purchase::Source),
            FindSearch::matching(QStringLiteral("Purchase Date"), Columns::Purchase::VendorInvoiceDate),
        },
        {
            FindColumn::centred(QStringLiteral("Vendor Invoice No."), Columns::Purchase::VendorInvoice, 1500),
            FindColumn::centred(QStringLiteral("Purchase Date"), Columns::Purchase::VendorInvoiceDate, 1050),
        });
}

FindPReturns::FindPReturns(LoginContext& ctx, QWidget* parent)
    : FindDocumentForm(ctx, configuration(), parent)
{
}
