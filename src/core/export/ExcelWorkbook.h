#pragma once

#include "core/rows/ReportData.h"

#include <QList>
#include <QString>

#include <optional>

// Writes what a report or ledger window shows into a new spreadsheet
// (.xlsx) (ExcelExport.h of common/printing opens it with the desktop's
// program for such files):
//
//   row 1  the title, bold and blue
//   row 2  the period line, bold and blue
//   row 4  the column headings, bold
//   then   the rows the window puts before its data (a brought-forward
//          line), then one row per data row, in order
//   then   an empty row and the totals, bold, when there is a data row
//
// Dates are written as dates, amounts as numbers (see Decimals), empty
// values as empty cells; a total whose text reads as a number ("(x)" is
// negative) is written as that number, any other as text. A number cell
// holds the figure as the shortest decimal that reads back as the double
// nearest it ("98.4", never "98.40000000000001"), with a decimal point
// whatever the desktop's language. The column widths follow the C
// library's numeric conventions, which every program of ours sets to C at
// start-up (NumericLocale).
namespace ExcelExport {

// How a column writes its amounts.
enum class Decimals {
    // Money: to the cent, as the report shows it, so that a column foots to
    // the total shown under it. Format "0.00".
    Cents,
    // Quantities, rates and unit costs: every decimal the program holds
    // (up to four), so that a unit cost times a quantity gives the row's
    // value. Format "0.00##".
    Held,
};

struct Column {
    double width = 10;   // in characters of the standard font
    QString heading;
    QString field;       // the row value the column shows
    Decimals decimals = Decimals::Cents;
};

struct Total {
    QString field;       // the column it stands in
    QString text;        // the window's total box
};

struct Sheet {
    QString title;
    QString periodLine;
    QList<Column> columns;
    ReportData before;   // rows written between the headings and the data
    ReportData rows;
    QList<Total> totals;
};

// Writes the sheet to a new workbook at path. Returns the failure's text,
// or nothing when the file was written. A failed write leaves the file at
// path as it was; the company database's folder is refused (OutputFiles).
std::optional<QString> write(const Sheet& sheet, const QString& path);

// A new file name in the folder (the system's temporary folder when empty)
// that no file holds yet: "<stem>-XXXXXX.xlsx".
QString newFilePath(const QString& stem, const QString& folder = QString());

} // namespace ExcelExport
