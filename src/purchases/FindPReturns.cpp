#include "purchases/FindPReturns.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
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
            FindSearch::matching(QStringLiteral("Purchase No."), QStringLiteral("D2")),
            FindSearch::matching(QStringLiteral("Purchase Date"), QStringLiteral("D1Date")),
        },
        {
            FindColumn::centred(QStringLiteral("Vendor Invoice No."), QStringLiteral("D1"), 1500),
            FindColumn::centred(QStringLiteral("Purchase Date"), QStringLiteral("D1Date"), 1050),
        });
}

FindPReturns::FindPReturns(LoginContext& ctx, QWidget* parent)
    : FindDocumentForm(ctx, configuration(), parent)
{
}
