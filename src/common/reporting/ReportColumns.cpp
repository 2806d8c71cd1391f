/*
 * Turns one list of report columns into the headings and fields of a print and the columns of a
 * sheet. headings and fields both start from printed, which drops the unprinted columns, settles
 * where each one stands and throws when places clash, so a heading and its field work from the
 * same places. sheet reads the list directly and depends on no print setting. Nothing is kept
 * between calls.
 */
#include "common/reporting/ReportColumns.h"

#include "pageengine/ReportLayout.h"
#include "pageengine/ReportPlaces.h"

#include <algorithm>
#include <stdexcept>

namespace ReportColumns {

namespace {

ReportItem& aligned(ReportItem& item, Qt::Alignment align)
{
    // The flags are tested by bit, so a vertical flag combined with them does no harm; left or no
    // horizontal flag leaves the item as it is.
    if (align & Qt::AlignRight) return item.right();
    if (align & Qt::AlignHCenter) return item.center();
    return item;
}

using ReportPlaces::Place;

// Where the column's heading stands along its line.
Place headingPlace(const ReportColumn::Printed& p)
{
    return {p.headingItem, p.headingLeft >= 0 ? p.headingLeft : p.left, p.headingWidth > 0 ? p.headingWidth : p.width};
}

} // namespace

QList<ReportColumn> printed(const QList<ReportColumn>& columns, const ReportLayout& layout)
{
    QList<ReportColumn> out;
    int next = 0;
    for (const ReportColumn& c : columns) {
        if (c.print.item.isEmpty()) continue;
        ReportColumn placed = c;
        // Widths 1000 and 500 without a left land at 0 and 1000; after a column fixed at 3000 with
        // width 400, the next one lands at 3400.
        if (placed.print.left < 0) placed.print.left = next;
        next = placed.print.left + placed.print.width;
        out.append(placed);
    }
    // Sorted only after the loop, because a missing left counts from the column before it in the
    // list, not on the page.
    std::stable_sort(out.begin(), out.end(), [](const ReportColumn& a, const ReportColumn& b) { return a.print.left < b.print.left; });

    // Each field, and each heading, on its own part of the line.
    QList<Place> fieldPlaces;
    QList<Place> headingPlaces;
    for (const ReportColumn& c : out) {
        fieldPlaces.append({c.print.item, c.print.left, c.print.width});
        // A column without a heading item claims no heading place, so a wider heading beside it
        // may reach over its field.
        if (!c.print.headingItem.isEmpty()) headingPlaces.append(headingPlace(c.print));
    }
    // The layout's texts stay inside the width of every printed layout.
    const int width = ReportPlaces::contentWidth(layout);
    const QStringList faults = ReportPlaces::faults(fieldPlaces, width) + ReportPlaces::faults(headingPlaces, width);
    // Thrown before headings or fields puts its first item in the band, so no half-drawn line is
    // left behind.
    if (!faults.isEmpty()) throw std::logic_error("printed columns out of place: " + faults.join(QStringLiteral("; ")).toStdString());
    return out;
}

void headings(ReportBand& band, const QList<ReportColumn>& columns, const ReportLayout& layout, int top, int height,
              const HeadingLook& look)
{
    for (const ReportColumn& c : printed(columns, layout)) {
        const ReportColumn::Printed& p = c.print;
        if (p.headingItem.isEmpty()) continue;
        const Place at = headingPlace(p);
        ReportItem& h = band.label(p.headingItem, p.heading, at.left, top, at.width, height);
        if (look.size > 0) h.size(look.size);
        h.bold(look.bold).italic().fill(look.fill);
        aligned(h, p.align);
    }
}

void fields(ReportBand& band, const QList<ReportColumn>& columns, const ReportLayout& layout, int top, int height)
{
    const QList<ReportColumn> shown = printed(columns, layout);
    for (const ReportColumn& c : shown) {
        const ReportColumn::Printed& p = c.print;
        ReportItem& f = band.field(p.item, c.field, p.left, top, p.width, height);
        if (!p.format.isEmpty()) {
            if (c.kind == ReportColumn::Kind::Date) f.date(p.format);
            else f.number(p.format);
        }
        aligned(f, p.align);
    }
    // A second pass, since the code column may stand to the right of the name and its field must
    // already be in the band. When the code column is not printed, nothing matches and the name is
    // not shortened.
    for (const ReportColumn& c : shown) {
        if (c.print.namedBy.isEmpty()) continue;
        for (const ReportColumn& code : shown) {
            if (code.field.compare(c.print.namedBy, Qt::CaseInsensitive) == 0) band.find(c.print.item)->shortensBeside(code.print.item);
        }
    }
}

QList<ExcelExport::Column> sheet(const QList<ReportColumn>& columns)
{
    QList<ExcelExport::Column> out;
    for (const ReportColumn& c : columns) {
        if (!c.sheet.heading.isEmpty()) out.append({c.sheet.width, c.sheet.heading, c.field, c.sheet.decimals});
    }
    return out;
}

// The reference points into the caller's list, so it holds only until that list is changed in
// size; the first match wins.
ReportColumn& column(QList<ReportColumn>& columns, const QString& field)
{
    for (ReportColumn& c : columns) {
        if (c.field.compare(field, Qt::CaseInsensitive) == 0) return c;
    }
    throw std::out_of_range("no report column shows " + field.toStdString());
}

} // namespace ReportColumns
