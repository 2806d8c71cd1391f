#include "sales/FindSalesSimple.h"

#include "data/Codes.h"
#include "data/RightIds.h"
#include "sales/SalesFindWindows.h"

FindDocumentConfig FindSalesSimple::configuration()
{
    FindDocumentConfig c = SalesFindWindows::invoicesOrReturns(
        FindDocumentConfig::of(Name, QStringLiteral("Find Sales"), QStringLiteral("Sale Invoices"), TranSaleInvoice,
                               RightViewSaleInvoices, WindowNames::SaleInvoicesSimple),
        {
            FindSearch::matching(QStringLiteral("Purchase Order No."), QStringLiteral("D1")),
            FindSearch::matching(QStringLiteral("Purchase Order Date"), QStringLiteral("D1Date")),
            FindSearch::matching(QStringLiteral("Delivery Challan No."), QStringLiteral("D2")),
            FindSearch::matching(QStringLiteral("Delivery Challan Date"), QStringLiteral("D2Date")),
        });
    c.columns = {
        FindColumn::serialNo(),
        FindColumn::date(QStringLiteral("      Date"), 1050),
        FindColumn::centred(QStringLiteral("        P. O. No."), QStringLiteral("D1"), 1500),
        FindColumn::centred(QStringLiteral("  P. O. Date"), QStringLiteral("D1Date"), 1050),
        FindColumn::centred(QStringLiteral("        D. C. No."), QStringLiteral("D2"), 1500),
        FindColumn::centred(QStringLiteral("  D. C. Date"), QStringLiteral("D2Date"), 1050),
        FindColumn::text(QStringLiteral("Customer"), QStringLiteral("Text1"), 3225),
        FindColumn::text(QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), 1545),
        FindColumn::amount(QStringLiteral("        Amount"), 1500),
        FindColumn::status(QStringLiteral("    Status")),
    };
    return c;
}

FindSalesSimple::FindSalesSimple(LoginContext& ctx, QWidget* parent)
    : FindDocumentForm(ctx, configuration(), parent)
{
}
