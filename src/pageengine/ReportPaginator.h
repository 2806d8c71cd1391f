#pragma once

#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"
#include "pageengine/ReportPage.h"

#include <QDate>

// Lays a layout's bands out over its data, page after page.
//
// Order: the report header (first page, above the page header), then for
// every row the group headers, the detail and the group footers, then the
// report footer; the page header tops every page and the page footer sits
// at the bottom of every page. A roll has one page as long as its content
// and no page breaks.
//
// Data: the groups without a key field take one level of nested rows each,
// outermost first; the detail prints the rows of the next level (so a group
// row with no child rows prints its header and footer alone). Groups with a
// key field split the rows of their level into runs of equal key. A field
// is looked up in its row, then in the rows above it; report and page bands
// read the first row printed (headers) or the last (footers).
//
// Sums and counts in a group's header or footer go over that group's rows,
// anywhere else over the whole report.
//
// Brought forward: on a page after one that printed detail rows, the page
// header's carrying items (ReportItem::carry) print the last of those rows'
// value of their field; so do a repeated group heading's on a page its group
// continues on, from the group's own last row. Items printed on such pages
// alone (carriedOnly) print nowhere else, and their band takes their room
// there only.
//
// Groups on pages: a group's heading prints again at the top of a page only
// where the page goes on with the group's rows (or, a row and its footing
// being taller than a page, with its footing). No page holds a heading or a
// footing alone: a heading never ends a page (it goes to the next with the
// headings it opens and their first row, where those do not fit below it),
// and a footing, a group's or the report's, goes to a new page only with
// the last row of what it foots (the row goes with the footings after it,
// where they do not all fit below it, and so do the headings over it where
// it is their group's first row). Where they are together taller than a
// new page has room for, they part as each band fits.
//
// Text: a growing item takes the lines its text needs and pushes every item
// whose top is at or below its bottom down by its growth (items beside it
// stay), and its band grows by the same. Other items print the lines that
// fit their height, and a text those lines cannot hold grows as a growing
// item does (ReportTextFit): only a list's name beside its code is cut.
class ReportPaginator {
public:
    // printDate prints in place of "%d".
    static ReportDocument paginate(const ReportLayout& layout, const ReportData& data, const QDate& printDate = QDate::currentDate());
};
