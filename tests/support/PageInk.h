#pragma once

#include "core/rows/ReportData.h"
#include "pageengine/ReportPage.h"

#include <QList>
#include <QVariant>

#include <initializer_list>
#include <utility>
#include <QRectF>
#include <QString>
#include <QStringList>

// What a reader of the paper meets, measured on what the painter draws: each
// page of a document is painted (ReportPainter, as printing and the PDF
// writer paint it) onto a device that records every run of text it draws
// with its place, and the runs are checked against one another, against the
// columns they belong to, against the rules and box borders of the page and
// against the paper. A document's bands are checked for rows split between
// pages, for groups continued on a page without their heading, and for a
// heading or a footing left alone on a page.
namespace pageink {

// A row of named values for a test layout, and an amount in cents as a
// row value.
ReportRow row(std::initializer_list<std::pair<const char*, QVariant>> values);
QVariant money(qint64 cents);

// A run of text as the painter drew it, in twips.
struct Run {
    QString text;
    double points = 0; // the size it was drawn in
    QRectF ink;        // from the top of its capitals to half its descent: where it reads
    double baseline = 0;
    int owner = -1;    // the page text (ReportPage::texts) it belongs to
};

// The runs the painter draws on a page, each given to the page text whose
// line it draws.
QList<Run> drawn(const ReportPage& page);

// The smallest size a figure or word may be drawn in and still be read.
inline constexpr double ReadablePoints = 5.0;
// The least room between two texts side by side on a line, so that they do
// not read as one ("0.00171,050.50").
inline constexpr double LeastGap = 30.0;

// Every fault on the page (page counted from 1 in the sentences), one
// sentence each naming the texts and items:
// - "overprints": two texts drawn over each other;
// - "runs into": two texts of a line with less than LeastGap between them;
// - "leaves its column": a text drawn outside its item's place;
// - "is struck through by": a rule or box border drawn across a text;
// - "leaves the paper";
// - "too small to read": drawn under ReadablePoints.
QStringList faults(const ReportPage& page, int pageNumber);

// Every fault of the document: those of each page, those of placing(), and
// - "is cut": a figure printed with less than all of it;
// - "ends cut": any other text printed with less than all of it (drawn
//   with an ellipsis, or elided; a text continued on the next page read
//   with its rest there), but a list's name whose row prints, whole, the
//   code beside it that names the row (PageText::namedBy);
// - "ends cut outside a list's row": such a name cut in a band that is no
//   list's row (a detail);
QStringList faults(const ReportDocument& doc);

// The faults of where the bands fall on the pages, read from the bands of
// the document's texts (nothing painted):
// - "is split across pages": a row (a band no taller than the page it
//   starts on) printed partly on one page and partly on the next;
// - "continues on page N without its heading": a group's rows on a page
//   after its first, with no heading of the group above them there;
// - "is repeated on page N with no row of its group under it": a heading
//   printed again at the top of a page that holds nothing else of its
//   group;
// - "stands on page N without a row of its group": a group's footing on a
//   page with none of its group's rows (nor its first heading) above it;
// - "ends page N with nothing of its group under it": a group's heading
//   whose group prints more after it (a row, a heading, its footing), none
//   of it on the heading's page;
// - "the report's footing ... stands on page N without a row above it": a
//   page that starts the report's footing holding, besides, only the page's
//   heading (its column captions), where rows printed before.
QStringList placing(const ReportDocument& doc);

} // namespace pageink
