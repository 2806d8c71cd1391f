#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

// Reads back the first sheet of a written .xlsx: each cell that holds a
// value, by its address ("A1"): text as QString, numbers as double. Empty
// map when the file cannot be read.
namespace xlsx {

struct Cell {
    QVariant value;
    bool bold = false;
    bool number = false; // a number cell (dates included)
    QString written;     // the value's text in the sheet's XML: a number's very digits
    QString format;      // the cell's number format ("0.00"), empty for none
};
QMap<QString, Cell> cells(const QString& path);
// The row numbers that hold at least one cell, ascending.
QList<int> rows(const QMap<QString, Cell>& cells);

} // namespace xlsx
