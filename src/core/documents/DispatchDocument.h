#pragma once

#include "core/documents/DocumentTotals.h"
#include "core/documents/OrderDocument.h"

// A dispatch document as its window holds it: a delivery challan, an
// outward gate pass (and the inward gate pass). Beside an order-like
// document's fields it names the stock location its lines leave (or enter),
// the delivery challan it follows (a gate pass), the time of supply, the
// vehicle and the driver. It posts nothing; its lines count in stock when
// the stock-movement setting names its kind.
struct DispatchDocument : OrderDocument {
    qint64 location = 0;
    QString d2;           // the delivery challan number and its date (gate passes)
    QString d2Date;
    QString supplyTime;   // Text6
    QString vehicle;      // Text7
    QString driver;       // Text8
};

namespace DispatchDocumentRows {

// The total of a dispatch document, as its window keeps it and a conversion
// into one stores it: the sum of the lines' gross amounts rounded half to
// even to a whole amount, no VAT; the window shows no words.
DocumentTotals::Rule totals();

struct Context {
    int fyid = 0;
    int user = 0;
    QDateTime now;
    int invLedger = 0;    // the kind's stock-movement flag: 0 its lines count in stock
    QString quantityField = QStringLiteral("StockOut");
    QStringList marks;    // the conversion marks an edit leaves alone
    // The document follows no document of its own choosing (a delivery
    // challan, whose window shows no D2): what a conversion made it follow
    // (D2, D2Date and that document's identity) is the conversion's, and an
    // edit leaves it as it was stored, as it leaves the marks.
    bool sourceFromConversion = false;
};

// The Transactions row (47 columns, no employee) and the StockFlow lines at
// the document's location and job, with their serials and packing.
DocumentPosting post(const DispatchDocument& document, const Context& context);

} // namespace DispatchDocumentRows

namespace DispatchDocumentChecks {

struct Input : OrderDocumentChecks::Input {
    QString location;
    QStringList locations;
};

// In order: the party, the job, the location (which must name an entry).
std::optional<Refusal> validate(const Input& input, const QString& partyRequired);

} // namespace DispatchDocumentChecks
