/*
 * Checks that the texts of a layout stand apart, working on plain rectangles. The layout check
 * hands its visible bands and one common width to the band check, which turns the band's columns
 * into places and passes them to the pairwise check. Faults come back as sentences and nothing is
 * thrown, so a caller gets all of them in one pass.
 */
#include "pageengine/ReportPlaces.h"

#include "pageengine/ReportLayout.h"

#include <algorithm>

namespace ReportPlaces {

namespace {

QString shown(const Place& p) { return QStringLiteral("%1 [%2..%3]").arg(p.name).arg(p.left).arg(p.left + p.width); }

// Two texts print on one line when their heights meet by half the lower
// one's or more; less is a line above or below whose box reaches into it.
bool oneLine(const Place& a, const Place& b)
{
    // Two texts 240 high with tops 0 and 100 share 140, and 280 >= 240 puts them on one line; with
    // tops 0 and 200 they share 40, and 80 is too little.
    const int shared = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    // Without the test for more than 0, a text of no height that merely touches another would
    // count as on its line.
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
    // The shared length is negative across a gap and 0 where places touch. [5616..6912] and
    // [6768..8208] share 144, more than a grain.
    return std::min(leftA + widthA, leftB + widthB) - std::max(leftA, leftB) > Grain;
}

QStringList faults(const QList<Place>& places, int width)
{
    QStringList out;
    for (qsizetype a = 0; a < places.size(); ++a) {
        const Place& x = places[a];
        if (x.left < -Grain) out << shown(x) + QStringLiteral(" starts left of the margin");
        if (x.left + x.width > width + Grain) out << shown(x) + QStringLiteral(" runs past the width %1").arg(width);
        // Starting after a names each pair once and never compares a place with itself.
        for (qsizetype b = a + 1; b < places.size(); ++b) {
            const Place& y = places[b];
            if (oneLine(x, y) && overlap(x.left, x.width, y.left, y.width)) out << shown(x) + QStringLiteral(" overlaps ") + shown(y);
        }
    }
    return out;
}

QStringList faults(const ReportBand& band, int width)
{
    QList<Place> columns;
    for (const ReportItem& i : band.items)
        if (isColumn(i)) columns.append({i.name, i.left, i.width, i.top, i.height});
    QStringList out = faults(columns, width);
    for (QString& fault : out) fault.prepend(QStringLiteral("band %1: ").arg(band.name));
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
