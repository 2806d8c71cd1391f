#pragma once

#include <QString>
#include <QStringList>

class ReportBand;
class ReportLayout;
struct ReportItem;

// The places of a layout's printed columns. The texts of a band that print
// on one line (labels, fields, sums and counts whose heights meet by half
// the lower one's or more) stand apart: no two share more than a grain of
// the line's width. And no text runs more than a grain past the layout's
// width (its design width; the page inside its margins where it has none).
// A column placed over another prints over it, and one past the width over
// the margin, whatever the rows hold: a layout is checked as it is built,
// not by what one print of it happened to show.
//
// The layouts keep the places of the program they stand in for, drawn on a
// grid of a grain (15 twips, a pixel of its screen): two neighbours whose
// boxes meet within a grain print apart. A text printed across the others on
// purpose (ReportItem::overprint, a "CANCELLED" stamp) and a hidden one take
// no place.
namespace ReportPlaces {

inline constexpr int Grain = 15;

// The width the layout's texts stay inside.
int contentWidth(const ReportLayout& layout);

// Whether an item is a text that takes a place of its own on its line.
bool isColumn(const ReportItem& item);

// Whether two places along a line, [left, left + width) each, share more
// than a grain.
bool overlap(int leftA, int widthA, int leftB, int widthB);

// Where a text stands: along its line (left, width) and across it (top,
// height). Places left at the same top and height print on one line.
struct Place {
    QString name;
    int left = 0;
    int width = 0;
    int top = 0;
    int height = 1;
};

// Every fault of the places, one sentence each naming the texts ("Text3
// [5616..6912] overlaps Text5 [6768..8208]", "Text6 [9360..10200] runs past
// the width 10080", "... starts left of the margin"); empty when every one
// stands apart from those on its line and inside the width.
QStringList faults(const QList<Place>& places, int width);
// The faults of the band's columns (isColumn), each sentence after the
// band's name ("band Section1: Text3 [5616..6912] overlaps ...").
QStringList faults(const ReportBand& band, int width);
// The faults of every band of the layout that prints.
QStringList faults(const ReportLayout& layout);

} // namespace ReportPlaces
