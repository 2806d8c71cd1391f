#pragma once

#include "common/documents/DocumentConversionSteps.h"
#include "core/rows/MasterData.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

class LoginContext;

// The conversions along the sales chain that start from a saved quotation,
// sale order, delivery challan or outward gate pass: each builds its target
// from the source as stored (its header and lines) and names the mark it
// leaves on the source. No widgets, no database: DocumentConversion::write
// stores a plan in one transaction.
namespace SalesChainConversion {

// What a conversion takes from the login besides the source. Every route
// dates its target as the context proposes, but never before its source.
using DocumentConversion::Context;
using DocumentConversion::contextOf;

// The totals of a sale order: the sum of its lines' gross amounts as they
// stand (no rounding to a whole amount, no VAT). Its window and a
// conversion into an order both total by them.
DocumentTotals::Rule saleOrderTotals();

// A quotation into a sale order: the quotation's customer, terms, remarks,
// employee and lines, no reference, job 0; as the order's amount and
// balance the total its window shows of those lines (saleOrderTotals: the
// quotation's whole-unit rounding is the quotation's own); marked
// "Order No. n" in Text9.
DocumentConversion::Plan toSaleOrder(const StoredDocument& quotation, const Context& context);

// A quotation or sale order into a delivery challan carrying the
// stock-movement flag of challans: the source's customer, terms, remarks
// and lines at the default location with the challan's own total of them
// (DispatchDocumentRows::totals), the time of day as the time of supply, no
// employee. From a sale order also its reference (D1), its
// number (D2), its date (D1Date, D2Date) and its job. Marked "D.C. No. n"
// in the quotation's Text10, the order's Text9.
DocumentConversion::Plan toChallan(const StoredDocument& source, const Context& context);

// A delivery challan into an outward gate pass carrying the stock-movement
// flag of gate passes: the challan's customer, terms, remarks, reference,
// time of supply, vehicle, driver, location, job and lines with their
// serials and the gate pass's own total of them, the challan's number and
// date in D2 and D2Date. Marked
// "O.G.P. No. n" in the challan's Text9.
DocumentConversion::Plan toGatePass(const StoredDocument& challan, const Context& context);

// A quotation, sale order, delivery challan or outward gate pass into a
// sale invoice (convertedInvoice); marked "Invoice No. n" in the
// quotation's Text11, the order's and the challan's Text10, the gate pass's
// Text9. Throws DbError (Refused, with refusal()'s text) for an invoice its
// window would refuse.
DocumentConversion::Plan toSaleInvoice(const StoredDocument& source, const Context& context);

// What the invoice window would refuse of the invoice made from the source
// (its header and lines, stored or as its window is about to save them): a
// net total below zero (DocumentConversion::totalBelowZero).
std::optional<Refusal> refusal(const StoredDocument& source, const Context& context);

// What a converted sale invoice takes from its source beyond the customer,
// terms, remarks, total and lines.
struct InvoiceSource {
    QString d1, d1Date, d2, d2Date;
    qint64 employee = 0;
    qint64 job = 0;          // the header's and every line's job
    qint64 location = 0;     // the header's and every line's location
    bool serials = false;    // the lines keep their product serials
};

// The sale invoice numbered n made from a saved source (header and lines):
// sold on account 40001001 to the source's customer (PartyCode2), the texts
// beyond the customer's empty, no discount; the lines copied and priced as
// the invoice window prices typed ones under the user's "Price
// IncludeVAT", with the invoice's VAT from its date, and totalled by the
// invoice window's rule (SaleInvoiceTotals), so the net total is what the
// same lines typed into an invoice would cost and the window opened on it
// shows what it stores. An ordinary customer receives nothing: the net
// total is the balance, debited to the customer and open on it. The walk-in
// customer pays at once: the net total is received, debited to cash in hand
// (10001001, also named as the invoice's debit account), and its open item
// is paid. "Sales" is credited with the gross total and the VAT account with
// the VAT (the customer's name, " - " and the lines' narration); the
// postings are the invoice window's (SaleInvoicePosting).
DocumentPosting convertedInvoice(const StoredDocument& source, const InvoiceSource& fields, qint64 number,
                                 const Context& context);

} // namespace SalesChainConversion
