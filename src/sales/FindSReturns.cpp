#include "sales/FindSReturns.h"

#include "data/Codes.h"
#include "sales/SaleReturns.h"

FindDocumentConfig FindSReturns::configuration()
{
    using K = FindSearch::Kind;
    using F = FindColumn::Format;
    FindDocumentConfig c;
    c.name = Name;
    c.caption = QStringLiteral("Find Sale Returns");
    c.heading = QStringLiteral("Sale Returns");
    c.tranType = TranSaleReturn;
    c.viewRight = SaleReturns::ViewRight;
    c.documentWindow = SaleReturns::Name;
    c.searches = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), K::WholeNumber, QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), QStringLiteral("TranDate"), K::Date, QString()},
        {QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), K::Matches, QStringLiteral("Give terms of payment to find.")},
        {QStringLiteral("Invoice No."), QStringLiteral("D1"), K::Matches, QStringLiteral("Give invoice no. to find.")},
        {QStringLiteral("Invoice Date"), QStringLiteral("D1Date"), K::Matches, QStringLiteral("Give invoice date to find.")},
        {QStringLiteral("Customer Name"), QStringLiteral("Text1"), K::Contains, QStringLiteral("Give customer name to find.")},
        {QStringLiteral("Amount"), QStringLiteral("TrAmount"), K::Amount, QStringLiteral("Give amount to find.")},
    };
    c.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), F::Text, Qt::AlignHCenter, 1000, true},
        {QStringLiteral("Date"), QStringLiteral("TranDate"), F::Date, Qt::AlignHCenter, 1500, true},
        {QStringLiteral("Invoice No."), QStringLiteral("D1"), F::Text, Qt::AlignHCenter, 1200, false},
        {QStringLiteral("Invoice Date"), QStringLiteral("D1Date"), F::Text, Qt::AlignHCenter, 1500, false},
        {QStringLiteral("Customer"), QStringLiteral("Text1"), F::Text, Qt::AlignLeft, 2700, false},
        {QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), F::Text, Qt::AlignLeft, 1700, false},
        {QStringLiteral("Amount"), QStringLiteral("TrAmount"), F::Amount, Qt::AlignRight, 1300, false},
        {QStringLiteral("Status"), QStringLiteral("Cancel"), F::Cancelled, Qt::AlignHCenter, 1005, false},
    };
    return c;
}

FindSReturns::FindSReturns(LoginContext& ctx, QWidget* parent)
    : FindDocumentForm(ctx, configuration(), parent)
{
}
