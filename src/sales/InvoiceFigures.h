#pragma once

#include "data/Amount.h"

struct InvoiceSnapshot;

// The figure rows a printed sale invoice shows under its lines, worked out
// once from the saved invoice so that every layout prints the same figures
// and they add up as they read. The totals row is the sum of the lines'
// gross amounts, as the amount column prints them; the discount row holds
// every discount at the footing of that row, so that totals less discount
// plus the VAT is the net total. Where the prices hold the VAT the printed
// amounts already hold it: totals less discount is the net total, and the
// VAT row says how much of it is VAT. The VAT and the net total are the
// stored ones.
struct InvoiceFigures {
    Amount total;         // the totals row
    Amount lineDiscounts; // the lines' own discounts
    Amount discount;      // every discount, at the footing of the totals row
    Amount vat;
    Amount net;
    bool vatIncluded = false; // the VAT is inside the net total, not added to it

    // The additional discount at the footing of the totals row: where the
    // prices hold the VAT, the discount typed with the VAT it carries.
    Amount additionalDiscount() const { return discount - lineDiscounts; }
    // What the discounts leave of the totals row: the gross total the VAT
    // is added to, or with the VAT included the net total.
    Amount afterDiscounts() const { return total - discount; }

    static InvoiceFigures of(const InvoiceSnapshot& invoice);
};
