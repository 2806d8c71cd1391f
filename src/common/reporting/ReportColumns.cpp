#include "common/reporting/ReportColumns.h"

#include "pageengine/ReportLayout.h"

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

} // namespace

QList<ReportColumn> printed(const QList<ReportColumn>& columns)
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
    return out;
}

void headings(ReportBand& band, const QList<ReportColumn>& columns, int top, int height, const HeadingLook& look)
{
    for (const ReportColumn& c : printed(columns)) {
        const ReportColumn::Printed& p = c.print;
        if (p.headingItem.isEmpty()) continue;
        const int left = p.headingLeft >= 0 ? p.headingLeft : p.left;
        const int width = p.headingWidth > 0 ? p.headingWidth : p.width;
        ReportItem& h = band.label(p.headingItem, p.heading, left, top, width, height);
        if (look.size > 0) h.size(look.size);
        h.bold(look.bold).italic().fill(look.fill);
        aligned(h, p.align);
    }
}

void fields(ReportBand& band, const QList<ReportColumn>& columns, int top, int height)
{
    for (const ReportColumn& c : printed(columns)) {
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
