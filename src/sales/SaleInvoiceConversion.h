#pragma once

#include "core/documents/DocumentConversion.h"
#include "sales/SaleInvoice.h"

#include <QDateTime>

// The sale invoice's two conversions: into a delivery challan (marked on
// the invoice in D2 and D2Date) and into an outward gate pass (marked in
// Text10 as "O.G.P. No. n"). No widgets: the window gathers the saved
// invoice and calls convert().
namespace SaleInvoiceConversion {

enum class Route { DeliveryChallan, OutwardGatePass };

inline const QString CancelledMessage =
    QStringLiteral("This sale invoice is cancelled. A cancelled sale invoice cannot be converted.");

// What each route sets for itself.
int targetRight(Route route);      // the target's menu right
int targetType(Route route);
QString targetWindow(Route route); // the registry name of the target's window
DocumentKind targetKind(Route route);

// The saved invoice as its window holds it.
struct Source {
    qint64 tranNo = 0;
    SaleInvoice invoice; // header boxes and lines (blank slots are skipped)
    Amount lineTotal;    // TExc: the total of the line net amounts
    qint64 job = 0;      // JobRef
    int cancelState = 0; // CancelState
};

// What a conversion takes from the login besides the invoice.
struct Context {
    int fyid = 0;
    int user = 0;
    QDateTime now;
    QDate date;              // proposed (DocumentConversion::targetDate); plan()
                             // moves it up to the invoice's date
    int invLedger = 0;       // the target's stock-movement flag (InvDC or InvOGP)
};

// The target's rows for a number: its total its own window's of the lines
// (DispatchDocumentRows::totals), the invoice's line total its balance.
DocumentPosting target(Route route, const Source& source, qint64 number, const Context& context);
// The mark the target leaves on the invoice.
RowValues mark(Route route, qint64 number, const QDate& date);
// The conversion: the target's kind, its rows and the mark.
DocumentConversion::Plan plan(Route route, const Source& source, const Context& context);

} // namespace SaleInvoiceConversion
