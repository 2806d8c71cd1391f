#include "purchases/FindPurchasesSimple.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "purchases/PurchaseFindWindows.h"

FindDocumentConfig FindPurchasesSimple::configuration()
{
    return PurchaseFindWindows::billsOrReturns(
        FindDocumentConfig::of(Name, QStringLiteral("Find Purchases"), QStringLiteral("Purchases"), TranPurchaseBill,
                               RightViewPurchases, WindowNames::PurchaseBillsSimple),
        {
            FindSearch::matching(QStringLiteral("Vendor Invoice No."), QStringLiteral("D1")),
            FindSearch::matching(QStringLiteral("Vendor Invoice Date"), QStringLiteral("D1Date")),
            FindSearch::matching(QStringLiteral("Purchase Order No."), QStringLiteral("D2")),
            FindSearch::matching(QStringLiteral("Purchase Order Date"), QStringLiteral("D2Date")),
        },
        {
            FindColumn::centred(QStringLiteral("Vendor Invoice No."), QStringLiteral("D1"), 1500),
            FindColumn::centred(QStringLiteral("Invoice Date"), QStringLiteral("D1Date"), 1050),
            FindColumn::centred(QStringLiteral("        P. O. No."), QStringLiteral("D2"), 1500),
            FindColumn::centred(QStringLiteral("  P. O. Date"), QStringLiteral("D2Date"), 1050),
        });
}

FindPurchasesSimple::FindPurchasesSimple(LoginContext& ctx, QWidget* parent)
    : FindDocumentForm(ctx, configuration(), parent)
{
}
