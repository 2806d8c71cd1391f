#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

// Reads back the first sheet of a written .xlsx as a spreadsheet program
// does: each cell that holds a value, by its address ("A1"): text as
// QString, numbers as the double their digits give. Empty map when the file
// cannot be read.
namespace xlsx {

struct Cell {
    QVariant value;      // a number whose digits are no number (a decimal comma) reads as nothing
    bool bold = false;
    bool number = false; // a number cell (dates included)
    QString format;      // the cell's number format ("0.00"), empty for none
    QString text;        // the value as the sheet's XML holds it, for failure messages
};
QMap<QString, Cell> cells(const QString& path);
// The row numbers that hold at least one cell, ascending.
QList<int> rows(const QMap<QString, Cell>& cells);
// The widths of the sheet's columns as written ("13.28515625"), in order.
QStringList columnWidths(const QString& path);

} // namespace xlsx
