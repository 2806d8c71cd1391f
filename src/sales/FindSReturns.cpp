#include "sales/FindSReturns.h"

#include "data/Codes.h"
#include "data/Columns.h"
#include "sales/SaleReturns.h"
#include "sales/SalesFindWindows.h"

FindDocumentConfig FindSReturns::configuration()
{
    FindDocumentConfig c = SalesFindWindows::invoicesOrReturns(
        FindDocumentConfig::of(Name, QStringLiteral("Find Sale Returns"), QStringLiteral("Sale Returns"),
                               TranSaleReturn, SaleReturns::ViewRight, SaleReturns::Name),
        {
            FindSearch::matching(QStringLiteral("Invoice No."), Columns::SaleReturn::ReturnedInvoice),
            FindSearch::matching(QStringLiteral("Invoice Date"), Columns::SaleReturn::ReturnedInvoiceDate),
        });
    c.columns = {
        FindColumn::serialNo(1000),
        FindColumn::date(QStringLiteral("Date"), 1500),
        FindColumn::centred(QStringLiteral("Invoice No."), Columns::SaleReturn::ReturnedInvoice, 1200),
        FindColumn::centred(QStringLiteral("Invoice Date"), Columns::SaleReturn::ReturnedInvoiceDate, 1500),
        FindColumn::text(QStringLiteral("Customer"), Columns::Trade::PartyName, 2700),
        FindColumn::text(QStringLiteral("Terms of Payment"), Columns::Trade::Terms, 1700),
        FindColumn::amount(QStringLiteral("Amount"), 1300),
        FindColumn::status(QStringLiteral("Status")),
    };
    return c;
}

FindSReturns::FindSReturns(LoginContext& ctx, QWidget* parent)
    : FindDocumentForm(ctx, configuration(), parent)
{
}
