#pragma once

#include "common/printing/FigureRows.h"

struct InvoiceSnapshot;

// The figure rows a printed sale invoice shows under its lines
// (FigureRows), from the saved invoice: its lines' gross amounts and
// discounts as the window summed them, its stored VAT and net total, and
// whether its prices hold the VAT.
struct InvoiceFigures : FigureRows {
    static InvoiceFigures of(const InvoiceSnapshot& invoice);
};
