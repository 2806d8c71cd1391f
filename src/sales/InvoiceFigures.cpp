#include "sales/InvoiceFigures.h"

#include "sales/InvoiceSnapshot.h"

InvoiceFigures InvoiceFigures::of(const InvoiceSnapshot& invoice)
{
    InvoiceFigures f;
    static_cast<FigureRows&>(f) = FigureRows::of(invoice.GrTot, invoice.Disc, invoice.Carriage, invoice.NetTotal, invoice.pricesHoldVat());
    return f;
}
