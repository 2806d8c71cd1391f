#pragma once

#include "data/Amount.h"

#include <optional>

class ReportLayout;

// The figure rows a printed trade document (a sale invoice, a credit note, a
// purchase bill, a debit note) shows under its lines, worked out once so
// that every layout prints the same figures and they add up as they read.
// The totals row is the sum of the lines' gross amounts, as the amount
// column prints them; the discount row holds every discount at the footing
// of that row, so that totals less discount plus the VAT is the net total.
// Where the prices hold the VAT the printed amounts already hold it: totals
// less discount is the net total, and the VAT row says how much of it is
// VAT. The VAT and the net total are the stored ones.
struct FigureRows {
    Amount total;         // the totals row
    Amount lineDiscounts; // the lines' own discounts
    Amount discount;      // every discount, at the footing of the totals row
    Amount vat;
    Amount net;
    bool vatIncluded = false; // the VAT is inside the net total, not added to it

    // The additional discount at the footing of the totals row: where the
    // prices hold the VAT, the discount typed with the VAT it carries, and
    // any rounding of the totals.
    Amount additionalDiscount() const { return discount - lineDiscounts; }
    // What the discounts leave of the totals row: the gross total the VAT
    // is added to, or with the VAT included the net total.
    Amount afterDiscounts() const { return total - discount; }

    // The rows of a document from the sums of its lines' gross amounts and
    // discounts, its stored VAT and net total, and whether its prices (and
    // so its lines' gross amounts) hold the VAT.
    static FigureRows of(Amount linesGross, Amount linesDiscount, Amount vat, Amount net, bool pricesHoldVat);

    // What a line charges at the footing of its gross amount, as the amount
    // column of its line prints it so that the line adds across: its net
    // where the VAT is added to the prices, its gross less its discount
    // where the prices hold the VAT (its net leaves that VAT out). None
    // where the line has no such amount.
    static std::optional<Amount> charged(std::optional<Amount> gross, std::optional<Amount> discount, std::optional<Amount> net,
                                         bool pricesHoldVat);

    // Fills the totals box of the A4 layouts (items TLbl1 to TLbl6, T1 to T6
    // and TBox) in the grouped format: the discount row T1 with `discount`,
    // the gross total T2 (what the discounts leave), the VAT T3 and the net
    // total T4; the received and balance rows under them keep their texts.
    // Where the VAT is included the gross total does not print and the net
    // total stands above the VAT; with noDiscountRows, a document without
    // any discount prints neither the discount nor the gross-total row. Rows
    // that do not print leave no gap: the rows under them move up and the
    // box closes up.
    void fillTotalsBox(ReportLayout& layout, Amount discount, bool noDiscountRows) const;
};
