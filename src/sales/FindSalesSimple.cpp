#include "sales/FindSalesSimple.h"

#include "data/Codes.h"
#include "data/Columns.h"
#include "data/RightIds.h"
#include "sales/SalesFindWindows.h"

FindDocumentConfig FindSalesSimple::configuration()
{
    FindDocumentConfig c = SalesFindWindows::invoicesOrReturns(
        FindDocumentConfig::of(Name, QStringLiteral("Find Sales"), QStringLiteral("Sale Invoices"), TranSaleInvoice,
                               RightViewSaleInvoices, WindowNames::SaleInvoicesSimple),
        {
            FindSearch::matching(QStringLiteral("Purchase Order No."), Columns::SaleInvoice::CustomerOrder),
            FindSearch::matching(QStringLiteral("Purchase Order Date"), Columns::SaleInvoice::CustomerOrderDate),
            FindSearch::matching(QStringLiteral("Delivery Challan No."), Columns::SaleInvoice::Challan),
            FindSearch::matching(QStringLiteral("Delivery Challan Date"), Columns::SaleInvoice::ChallanDate),
        });
    c.columns = {
        FindColumn::serialNo(),
        FindColumn::date(QStringLiteral("      Date"), 1050),
        FindColumn::centred(QStringLiteral("        P. O. No."), Columns::SaleInvoice::CustomerOrder, 1500),
        FindColumn::centred(QStringLiteral("  P. O. Date"), Columns::SaleInvoice::CustomerOrderDate, 1050),
        FindColumn::centred(QStringLiteral("        D. C. No."), Columns::SaleInvoice::Challan, 1500),
        FindColumn::centred(QStringLiteral("  D. C. Date"), Columns::SaleInvoice::ChallanDate, 1050),
        FindColumn::text(QStringLiteral("Customer"), Columns::Trade::PartyName, 3225),
        FindColumn::text(QStringLiteral("Terms of Payment"), Columns::Trade::Terms, 1545),
        FindColumn::amount(QStringLiteral("        Amount"), 1500),
        FindColumn::status(QStringLiteral("    Status")),
    };
    return c;
}

FindSalesSimple::FindSalesSimple(LoginContext& ctx, QWidget* parent)
    : FindDocumentForm(ctx, configuration(), parent)
{
}
