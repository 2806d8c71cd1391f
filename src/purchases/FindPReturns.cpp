#include "purchases/FindPReturns.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"

FindDocumentConfig FindPReturns::configuration()
{
    using K = FindSearch::Kind;
    using F = FindColumn::Format;
    FindDocumentConfig c;
    c.name = Name;
    c.caption = QStringLiteral("Find Purchase Returns");
    c.heading = QStringLiteral("Purchase Returns");
    c.hintAboveGrid = true;
    c.tranType = TranPurchaseReturn;
    c.viewRight = RightViewPurchaseReturns;
    c.documentWindow = WindowNames::PurchaseReturns;
    // "Purchase No." is the returned bill's number (D2), as the return
    // window names it.
    c.searches = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), K::WholeNumber, QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), QStringLiteral("TranDate"), K::Date, QString()},
        {QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), K::Matches, QStringLiteral("Give terms of payment to find.")},
        {QStringLiteral("Purchase No."), QStringLiteral("D2"), K::Matches, QStringLiteral("Give purchase no. to find.")},
        {QStringLiteral("Purchase Date"), QStringLiteral("D1Date"), K::Matches, QStringLiteral("Give purchase date to find.")},
        {QStringLiteral("Vendor Name"), QStringLiteral("Text1"), K::Contains, QStringLiteral("Give vendor name to find.")},
        {QStringLiteral("Amount"), QStringLiteral("TrAmount"), K::Amount, QStringLiteral("Give amount to find.")},
    };
    c.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), F::Text, Qt::AlignHCenter, 885, true},
        {QStringLiteral("      Date"), QStringLiteral("TranDate"), F::Date, Qt::AlignHCenter, 1050, true},
        {QStringLiteral("Vendor Invoice No."), QStringLiteral("D1"), F::Text, Qt::AlignHCenter, 1500, false},
        {QStringLiteral("Purchase Date"), QStringLiteral("D1Date"), F::Text, Qt::AlignHCenter, 1050, false},
        {QStringLiteral("Vendor"), QStringLiteral("Text1"), F::Text, Qt::AlignLeft, 3225, false},
        {QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), F::Text, Qt::AlignLeft, 1545, false},
        {QStringLiteral("        Amount"), QStringLiteral("TrAmount"), F::Amount, Qt::AlignRight, 1500, false},
        {QStringLiteral("    Status"), QStringLiteral("Cancel"), F::Cancelled, Qt::AlignHCenter, 1005, false},
    };
    return c;
}

FindPReturns::FindPReturns(LoginContext& ctx, QWidget* parent)
    : FindDocumentForm(ctx, configuration(), parent)
{
}
