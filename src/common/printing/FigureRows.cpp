#include "common/printing/FigureRows.h"

#include "pageengine/ReportLayout.h"

#include <QList>

namespace {

// The format of the box's amounts: a negative after a blank, in parentheses.
const QString Grouped = QStringLiteral("#,##0.00; (#,##0.00)");

struct Row {
    ReportItem& caption;
    ReportItem& amount;
};

Row row(ReportLayout& l, int n) { return {l.item(QStringLiteral("TLbl%1").arg(n)), l.item(QStringLiteral("T%1").arg(n))}; }

} // namespace

FigureRows FigureRows::of(Amount linesGross, Amount linesDiscount, Amount vat, Amount net, bool pricesHoldVat)
{
    FigureRows f;
    f.total = linesGross;
    f.lineDiscounts = linesDiscount;
    f.vat = vat;
    f.net = net;
    f.vatIncluded = pricesHoldVat && !vat.isZero();
    // What the totals row loses before the VAT is added to it (or, with the
    // VAT inside, before it is the net total): every discount, with the VAT
    // it carries where the prices hold the VAT, and any rounding of the
    // totals.
    f.discount = f.vatIncluded ? f.total - f.net : f.total + f.vat - f.net;
    return f;
}

std::optional<Amount> FigureRows::charged(std::optional<Amount> gross, std::optional<Amount> discount, std::optional<Amount> net,
                                          bool pricesHoldVat)
{
    if (pricesHoldVat && gross) return *gross - discount.value_or(Amount());
    return net;
}

void FigureRows::fillTotalsBox(ReportLayout& l, Amount discountShown, bool noDiscountRows) const
{
    const Row rows[] = {row(l, 1), row(l, 2), row(l, 3), row(l, 4)};
    rows[0].amount.text = discountShown.format(Grouped);
    rows[1].amount.text = afterDiscounts().format(Grouped);
    rows[2].amount.text = vat.format(Grouped);
    rows[3].amount.text = net.format(Grouped);
    const bool discountRows = !(noDiscountRows && discount.isZero());

    // The rows that print, top down, take the places of the first rows.
    QList<const Row*> printed;
    if (discountRows) printed << &rows[0];
    if (discountRows && !vatIncluded) printed << &rows[1];
    if (vatIncluded) printed << &rows[3] << &rows[2];
    else printed << &rows[2] << &rows[3];
    int places[4];
    for (int n = 0; n < 4; ++n) places[n] = rows[n].amount.top;
    for (const Row& r : rows) {
        const qsizetype place = printed.indexOf(&r);
        if (place < 0) {
            r.caption.hide();
            r.amount.hide();
            continue;
        }
        r.caption.top = r.amount.top = places[place];
    }
    const int closedUp = places[3] - places[printed.size() - 1];
    for (const int n : {5, 6}) {
        const Row below = row(l, n);
        below.caption.top -= closedUp;
        below.amount.top -= closedUp;
    }
    l.item(QStringLiteral("TBox")).height -= closedUp;
}
