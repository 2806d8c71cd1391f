#include "common/reporting/ReportColumns.h"

#include "pageengine/ReportLayout.h"
#include "pageengine/ReportPlaces.h"

#include <algorithm>
#include <stdexcept>

namespace ReportColumns {

namespace {

ReportItem& aligned(ReportItem& item, Qt::Alignment align)
{
    if (align & Qt::AlignRight) return item.right();
    if (align & Qt::AlignHCenter) return item.center();
    return item;
}

// Where an item of a column stands along its line.
struct Place {
    QString item;
    int left = 0;
    int width = 0;
};

Place headingPlace(const ReportColumn::Printed& p)
{
    return {p.headingItem, p.headingLeft >= 0 ? p.headingLeft : p.left, p.headingWidth > 0 ? p.headingWidth : p.width};
}

QString text(const Place& p) { return QStringLiteral("%1 [%2..%3]").arg(p.item).arg(p.left).arg(p.left + p.width); }

// The places, all on one line, that overlap one another or run past width,
// by the rule of every printed layout (ReportPlaces).
QStringList placeFaults(const QList<Place>& places, int width)
{
    QStringList out;
    for (qsizetype a = 0; a < places.size(); ++a) {
        const Place& x = places[a];
        if (x.left + x.width > width + ReportPlaces::Grain) out << text(x) + QStringLiteral(" runs past the width %1").arg(width);
        for (qsizetype b = a + 1; b < places.size(); ++b) {
            const Place& y = places[b];
            if (ReportPlaces::overlap(x.left, x.width, y.left, y.width)) out << text(x) + QStringLiteral(" overlaps ") + text(y);
        }
    }
    return out;
}

} // namespace

QList<ReportColumn> printed(const QList<ReportColumn>& columns, int width)
{
    QList<ReportColumn> out;
    int next = 0;
    for (const ReportColumn& c : columns) {
        if (c.print.item.isEmpty()) continue;
        ReportColumn placed = c;
        if (placed.print.left < 0) placed.print.left = next;
        next = placed.print.left + placed.print.width;
        out.append(placed);
    }
    std::stable_sort(out.begin(), out.end(), [](const ReportColumn& a, const ReportColumn& b) { return a.print.left < b.print.left; });

    // Each field, and each heading, on its own part of the line.
    QList<Place> fieldPlaces;
    QList<Place> headingPlaces;
    for (const ReportColumn& c : out) {
        fieldPlaces.append({c.print.item, c.print.left, c.print.width});
        if (!c.print.headingItem.isEmpty()) headingPlaces.append(headingPlace(c.print));
    }
    const QStringList faults = placeFaults(fieldPlaces, width) + placeFaults(headingPlaces, width);
    if (!faults.isEmpty()) throw std::logic_error("printed columns out of place: " + faults.join(QStringLiteral("; ")).toStdString());
    return out;
}

void headings(ReportBand& band, const QList<ReportColumn>& columns, int width, int top, int height, const HeadingLook& look)
{
    for (const ReportColumn& c : printed(columns, width)) {
        const ReportColumn::Printed& p = c.print;
        if (p.headingItem.isEmpty()) continue;
        const Place at = headingPlace(p);
        ReportItem& h = band.label(p.headingItem, p.heading, at.left, top, at.width, height);
        if (look.size > 0) h.size(look.size);
        h.bold(look.bold).italic().fill(look.fill);
        aligned(h, p.align);
    }
}

void fields(ReportBand& band, const QList<ReportColumn>& columns, int width, int top, int height)
{
    for (const ReportColumn& c : printed(columns, width)) {
        const ReportColumn::Printed& p = c.print;
        ReportItem& f = band.field(p.item, c.field, p.left, top, p.width, height);
        if (!p.format.isEmpty()) {
            if (c.kind == ReportColumn::Kind::Date) f.date(p.format);
            else f.number(p.format);
        }
        aligned(f, p.align);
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

ReportColumn& column(QList<ReportColumn>& columns, const QString& field)
{
    for (ReportColumn& c : columns) {
        if (c.field.compare(field, Qt::CaseInsensitive) == 0) return c;
    }
    throw std::out_of_range("no report column shows " + field.toStdString());
}

} // namespace ReportColumns
