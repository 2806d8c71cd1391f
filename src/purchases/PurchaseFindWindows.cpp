#include "purchases/PurchaseFindWindows.h"

#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/RightIds.h"

namespace PurchaseFindWindows {

namespace {

using K = FindSearch::Kind;
using F = FindColumn::Format;

// What both windows share: the number and date criteria and columns, the
// vendor's name and the status column.
FindDocumentConfig common(const QString& name, const QString& caption, const QString& heading, int tranType,
                          int viewRight, const QString& documentWindow)
{
    FindDocumentConfig c;
    c.name = name;
    c.caption = caption;
    c.heading = heading;
    c.tranType = tranType;
    c.viewRight = viewRight;
    c.documentWindow = documentWindow;
    c.searches = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), K::WholeNumber, QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), QStringLiteral("TranDate"), K::Date, QString()},
    };
    c.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), F::Text, Qt::AlignHCenter, 885, true},
        {QStringLiteral("        Date"), QStringLiteral("TranDate"), F::Date, Qt::AlignHCenter, 1200, true},
    };
    return c;
}

// Text criteria find the typed text anywhere in the column.
FindSearch contains(const QString& entry, const QString& column, const QString& message)
{
    return {entry, column, K::Contains, message};
}
FindSearch vendorName()
{
    return contains(QStringLiteral("Vendor Name"), QStringLiteral("Text1"), QStringLiteral("Give vendor name to find."));
}
FindColumn statusColumn() { return {QStringLiteral("    Status"), QStringLiteral("Cancel"), F::Cancelled, Qt::AlignHCenter, 1005, false}; }

} // namespace

FindDocumentConfig purchaseOrders()
{
    FindDocumentConfig c = common(FindPO, QStringLiteral("Find Purchase Orders"), QStringLiteral("Purchase Orders"),
                                  TranPurchaseOrder, RightViewPurchaseOrders, WindowNames::PurchaseOrders);
    c.searches << vendorName()
               << FindSearch{QStringLiteral("Amount"), QStringLiteral("TrAmount"), K::Amount, QStringLiteral("Give amount to find.")};
    c.columns << FindColumn{QStringLiteral("Date Required"), QStringLiteral("D1Date"), F::Text, Qt::AlignHCenter, 1200, false}
              << FindColumn{QStringLiteral("Vendor"), QStringLiteral("Text1"), F::Text, Qt::AlignLeft, 5220, false}
              << FindColumn{QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), F::Text, Qt::AlignLeft, 3300, false}
              << FindColumn{QStringLiteral("        Amount"), QStringLiteral("TrAmount"), F::Amount, Qt::AlignRight, 1500, false}
              << statusColumn();
    // An order whose location is gone is not listed.
    c.list.location = true;
    return c;
}

FindDocumentConfig gatePasses()
{
    FindDocumentConfig c = common(FindIGP, QStringLiteral("Find Inwards Gate Passes"), QStringLiteral("Inwards Gate Passes"),
                                  TranInwardGatePass, RightViewInwardGatePasses, WindowNames::GatePassesIn);
    c.searches << contains(QStringLiteral("Purchase Order No."), QStringLiteral("D2"),
                           QStringLiteral("Give purchase order no. to find."))
               << vendorName()
               << contains(QStringLiteral("Vehicle"), QStringLiteral("Text7"), QStringLiteral("Give vehicle description to find."))
               << contains(QStringLiteral("Driver"), QStringLiteral("Text8"), QStringLiteral("Give driver name to find."));
    c.columns << FindColumn{QStringLiteral("        P.O. No."), QStringLiteral("D2"), F::Text, Qt::AlignHCenter, 1515, false}
              << FindColumn{QStringLiteral("   P.O. Date"), QStringLiteral("D2Date"), F::Text, Qt::AlignHCenter, 1200, false}
              << FindColumn{QStringLiteral("Vendor"), QStringLiteral("Text1"), F::Text, Qt::AlignLeft, 3495, false}
              << FindColumn{QStringLiteral("Vehicle"), QStringLiteral("Text7"), F::Text, Qt::AlignLeft, 2505, false}
              << FindColumn{QStringLiteral("Driver"), QStringLiteral("Text8"), F::Text, Qt::AlignLeft, 2505, false}
              << statusColumn();
    // Gate passes are listed whatever their location.
    c.list.location = false;
    return c;
}

void registerWindows(WindowRegistry& registry)
{
    for (FindDocumentConfig (*config)() : {&purchaseOrders, &gatePasses}) {
        registry.registerWindow(config().name,
                                [config](LoginContext& ctx, QWidget* parent) { return new FindDocumentForm(ctx, config(), parent); });
    }
}

} // namespace PurchaseFindWindows
