#include "purchases/FindPurchasesSimple.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/RightIds.h"
#include "purchases/PurchaseFindWindows.h"

FindDocumentConfig FindPurchasesSimple::configuration()
{
    return PurchaseFindWindows::billsOrReturns(
        FindDocumentConfig::of(Name, QStringLiteral("Find Purchases"), QStringLiteral("Purchases"), TranPurchaseBill,
                               RightViewPurchases, WindowNames::PurchaseBillsSimple),
        {
            FindSearch::matching(QStringLiteral("Vendor Invoice No."), Columns::Purchase::VendorInvoice),
            FindSearch::matching(QStringLiteral("Vendor Invoice Date"), Columns::Purchase::VendorInvoiceDate),
            FindSearch::matching(QStringLiteral("Purchase Order No."), Columns::Purchase::Source),
            FindSearch::matching(QStringLiteral("Purchase Order Date"), Columns::Purchase::SourceDate),
        },
        {
            FindColumn::centred(QStringLiteral("Vendor Invoice No."), Columns::Purchase::VendorInvoice, 1500),
            FindColumn::centred(QStringLiteral("Invoice Date"), Columns::Purchase::VendorInvoiceDate, 1050),
            FindColumn::centred(QStringLiteral("        P. O. No."), Columns::Purchase::Source, 1500),
            FindColumn::centred(QStringLiteral("  P. O. Date"), Columns::Purchase::SourceDate, 1050),
        });
}

FindPurchasesSimple::FindPurchasesSimple(LoginContext& ctx, QWidget* parent)
    : FindDocumentForm(ctx, configuration(), parent)
{
}
