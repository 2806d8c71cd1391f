#include "sales/FindSReturns.h"

#include "data/Codes.h"
#include "sales/SaleReturns.h"
#include "sales/SalesFindWindows.h"

FindDocumentConfig FindSReturns::configuration()
{
    FindDocumentConfig c = SalesFindWindows::invoicesOrReturns(
        FindDocumentConfig::of(Name, QStringLiteral("Find Sale Returns"), QStringLiteral("Sale Returns"),
                               TranSaleReturn, SaleReturns::ViewRight, SaleReturns::Name),
        {
            FindSearch::matching(QStringLiteral("Invoice No."), QStringLiteral("D1")),
            FindSearch::matching(QStringLiteral("Invoice Date"), QStringLiteral("D1Date")),
        });
    c.columns = {
        FindColumn::serialNo(1000),
        FindColumn::date(QStringLiteral("Date"), 1500),
        FindColumn::centred(QStringLiteral("Invoice No."), QStringLiteral("D1"), 1200),
        FindColumn::centred(QStringLiteral("Invoice Date"), QStringLiteral("D1Date"), 1500),
        FindColumn::text(QStringLiteral("Customer"), QStringLiteral("Text1"), 2700),
        FindColumn::text(QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), 1700),
        FindColumn::amount(QStringLiteral("Amount"), 1300),
        FindColumn::status(QStringLiteral("Status")),
    };
    return c;
}

FindSReturns::FindSReturns(LoginContext& ctx, QWidget* parent)
    : FindDocumentForm(ctx, configuration(), parent)
{
}
