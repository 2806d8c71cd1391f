#pragma once

#include "common/printing/ExcelExport.h"

#include <QColor>
#include <QList>
#include <QString>
#include <Qt>

class ReportBand;
class ReportLayout;

// One column of a report, stated once: the value of the report's rows it
// shows, and how the grid, the printed page and the spreadsheet show it.
// A report keeps one list of its columns. Its grid (ReportRowsModel), the
// headings and fields of its print (ReportColumns::headings and ::fields)
// and the columns of its sheet (ReportColumns::sheet) are all made from
// that list, so a column added to it shows on screen, on paper and in the
// sheet.
struct ReportColumn {
    enum class Kind { Text, Date, Amount };

    // --- the grid ---------------------------------------------------------
    QString caption;
    QString field;               // the rows' value (names match without regard to case)
    Kind kind = Kind::Text;
    QString format;              // the grid's date or amount pattern
    Qt::Alignment align = Qt::AlignLeft;
    int widthTwips = 0;
    bool blankWhenEmpty = false; // Amount: an empty value shows blank (else as 0)
    // The value the totals under the grid sum where it is not the one shown
    // (a balance shown without its sign sums its signed difference).
    QString sumField;

    // --- the print: the field on each line and the heading over it -------
    struct Printed {
        QString item;            // the line's item; empty: the column is not printed
        int left = -1;           // twips; -1: just right of the column printed before it
        int width = 0;
        QString format;          // the number pattern of an amount, the pattern of a date
        Qt::Alignment align = Qt::AlignLeft;
        QString headingItem;     // empty: no heading of its own (the one before spans it)
        QString heading;
        int headingLeft = -1;    // -1: the field's left
        int headingWidth = 0;    // 0: the field's width
        // A name that may end shortened where its column cannot hold it:
        // the field of the column beside it whose code names the row.
        QString namedBy;
    } print;

    // --- the spreadsheet --------------------------------------------------
    struct InSheet {
        QString heading;         // empty: not in the sheet
        double width = 10;       // characters
        ExcelExport::Decimals decimals = ExcelExport::Decimals::Cents;
    } sheet;
};

namespace ReportColumns {

// How a print draws its column headings: italic on a shade, at a size
// (0: the layout's) and bold or not.
struct HeadingLook {
    double size = 0;
    bool bold = false;
    QColor fill;
};

// The printed columns left to right: each at its place (a column without
// one just right of the column printed before it in the list). The places
// are refused, as a fault of the layout code (std::logic_error naming the
// columns), where two fields or two headings share more than a grain of
// their line or one runs past the layout's width, by the rule of every
// printed layout (ReportPlaces::faults and contentWidth).
QList<ReportColumn> printed(const QList<ReportColumn>& columns, const ReportLayout& layout);

// The headings of the printed columns, left to right, at top, in a band of
// the layout (places refused as by printed).
void headings(ReportBand& band, const QList<ReportColumn>& columns, const ReportLayout& layout, int top, int height,
              const HeadingLook& look);
// The fields of the printed columns, left to right, at top (places refused
// as by printed); a name named by the code of another column is shortened
// beside that column's field (ReportItem::shortensBeside).
void fields(ReportBand& band, const QList<ReportColumn>& columns, const ReportLayout& layout, int top, int height);

// The columns of the sheet, in the list's order.
QList<ExcelExport::Column> sheet(const QList<ReportColumn>& columns);

// The column of the list that shows field (compared without regard to
// case); a layout drawn with places of its own moves it through this.
// Throws std::out_of_range when no column shows it.
ReportColumn& column(QList<ReportColumn>& columns, const QString& field);

} // namespace ReportColumns
