#include "pageengine/ReportPlaces.h"

#include "pageengine/ReportLayout.h"

#include <algorithm>

namespace ReportPlaces {

namespace {

QString place(const ReportItem& i) { return QStringLiteral("%1 [%2..%3]").arg(i.name).arg(i.left).arg(i.left + i.width); }

// Two texts print on one line when their heights meet by half the lower
// one's or more; less is a line above or below whose box reaches into it.
bool oneLine(const ReportItem& a, const ReportItem& b)
{
    const int shared = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return shared > 0 && 2 * shared >= std::min(a.height, b.height);
}

} // namespace

int contentWidth(const ReportLayout& layout)
{
    if (layout.width > 0) return layout.width;
    return layout.pageWidth() - layout.leftMargin - layout.rightMargin;
}

bool isColumn(const ReportItem& item)
{
    switch (item.kind) {
    case ItemKind::Label:
    case ItemKind::Field:
    case ItemKind::Sum:
    case ItemKind::Count: return item.visible && !item.overprint && item.width > 0 && item.height > 0;
    default: return false;
    }
}

bool overlap(int leftA, int widthA, int leftB, int widthB)
{
    return std::min(leftA + widthA, leftB + widthB) - std::max(leftA, leftB) > Grain;
}

QStringList faults(const ReportBand& band, int width)
{
    QStringList out;
    QList<const ReportItem*> columns;
    for (const ReportItem& i : band.items)
        if (isColumn(i)) columns.append(&i);
    const QString where = QStringLiteral("band %1: ").arg(band.name);
    for (qsizetype a = 0; a < columns.size(); ++a) {
        const ReportItem& x = *columns[a];
        if (x.left < -Grain) out << where + place(x) + QStringLiteral(" starts left of the margin");
        if (x.left + x.width > width + Grain) out << where + place(x) + QStringLiteral(" runs past the width %1").arg(width);
        for (qsizetype b = a + 1; b < columns.size(); ++b) {
            const ReportItem& y = *columns[b];
            if (oneLine(x, y) && overlap(x.left, x.width, y.left, y.width)) out << where + place(x) + QStringLiteral(" overlaps ") + place(y);
        }
    }
    return out;
}

QStringList faults(const ReportLayout& layout)
{
    QStringList out;
    const int width = contentWidth(layout);
    for (const ReportBand* band : layout.bands())
        if (band->visible) out << faults(*band, width);
    return out;
}

} // namespace ReportPlaces
