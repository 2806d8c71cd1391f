#include "sales/InvoiceFigures.h"

#include "sales/InvoiceSnapshot.h"

InvoiceFigures InvoiceFigures::of(const InvoiceSnapshot& invoice)
{
    InvoiceFigures f;
    f.total = invoice.GrTot;
    f.lineDiscounts = invoice.Disc;
    f.vat = invoice.Carriage;
    f.net = invoice.NetTotal;
    f.vatIncluded = invoice.pricesHoldVat() && !f.vat.isZero();
    // What the totals row loses before the VAT is added to it (or, with the
    // VAT inside, before it is the net total): every discount, with the VAT
    // it carries where the prices hold the VAT, and any rounding of the
    // totals.
    f.discount = f.vatIncluded ? f.total - f.net : f.total + f.vat - f.net;
    return f;
}
