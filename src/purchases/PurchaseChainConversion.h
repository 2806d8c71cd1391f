#pragma once

#include "common/documents/DocumentConversionSteps.h"
#include "core/rows/MasterData.h"

#include <QString>

// The conversions along the purchase chain: a saved purchase order into an
// inward gate pass or a purchase bill, a saved inward gate pass into a
// purchase bill. Each builds its target from the source as stored (header
// and lines) and names the mark it leaves on the source. No widgets, no
// database: DocumentConversion::write stores a plan in one transaction.
namespace PurchaseChainConversion {

using DocumentConversion::Context;
using DocumentConversion::contextOf;

// A purchase order into an inward gate pass carrying the stock-movement
// flag of inward passes: the order's vendor, terms, remarks, employee, job
// and lines at the default location with the pass's own total of them, its
// number and date as the pass's purchase order reference (D2, D2Date), the
// time of day as the time of supply. Marked "I.G.P. No. n" in the order's
// Text9. Like every route, dated as the context proposes but never before
// its source.
DocumentConversion::Plan toGatePass(const StoredDocument& order, const Context& context);

// A purchase order or an inward gate pass into a purchase bill
// (convertedBill); marked "Purchase No. n" in the order's Text10, the
// pass's Text9. vendorTaxNumber is the vendor's tax registration number as
// its account holds it, which the bill keeps in Text3. Throws DbError
// (Refused, with refusal()'s text) for a bill its window would refuse.
DocumentConversion::Plan toPurchaseBill(const StoredDocument& source, const QString& vendorTaxNumber,
                                        const Context& context);

// What the bill window would refuse of the bill made from the source (its
// header and lines, stored or as its window is about to save them): a net
// total below zero (DocumentConversion::totalBelowZero), then a bill of the
// retail purchase vendor left to pay (PurchaseChecks::retailBalance).
std::optional<Refusal> refusal(const StoredDocument& source, const Context& context);

// What a converted bill takes from its source beyond the vendor, terms,
// remarks, total and lines.
struct BillSource {
    QString d2, d2Date;      // the purchase order the goods answer
    QString vendorTaxNumber; // Text3
    qint64 employee = 0;
    qint64 job = 0;          // the header's and every line's job
    qint64 location = 0;     // the header's and every line's location
    bool serials = false;    // the lines keep their product serials
};

// The purchase bill numbered n made from a saved source (header and lines):
// bought on account 50001002 from the source's vendor (PartyCode2), no
// discount or payment; its lines and totals as the bill window works them
// out for the same lines typed (PurchaseKind::totals: the gross total to a
// whole amount, 5 % VAT from its date), posted by the bill's own posting
// (PurchasePosting) with an empty vendor invoice number: the whole net
// total left to pay and open with the vendor; the source's lines received
// into stock with the amounts priced.
DocumentPosting convertedBill(const StoredDocument& source, const BillSource& fields, qint64 number, const Context& context);

} // namespace PurchaseChainConversion
