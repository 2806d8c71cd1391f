#pragma once

#include <QHash>
#include <QString>

#include <optional>

// The decimals of a spreadsheet's number cells, exactly as the program
// holds them.
//
// libxlsxwriter writes a number cell's value with printf's "%.16G". Sixteen
// digits of a double are not the decimal it stands for: the double nearest
// 8400.61 is written "8400.610000000001", the one nearest 9.45
// "9.449999999999999", and no double at all is written "8400.61". So the
// export writes each number as the double nearest its decimal, notes the
// decimal by cell, and once libxlsxwriter has finished the workbook puts the
// decimal itself in place of the written digits (put). A reader then gets
// the very decimal, and parsing it gives the same double as before.
namespace ExcelDecimals {

struct Number {
    QString decimal;  // "8400.61", "-0.3", "13001001"
    double value = 0; // the double written for it: the one nearest the decimal
};

// The double nearest a plain decimal ("-12.5", "7"); nothing for any other
// text.
std::optional<double> nearest(const QString& decimal);

// The shortest decimal that reads back as the double ("0.30000000000000004"
// for 0.1 + 0.2, "9.45" for the double nearest 9.45).
QString shortest(double value);

// The digits libxlsxwriter writes for a double ("%.16G").
QString writtenDigits(double value);

// In the worksheet `member` ("xl/worksheets/sheet1.xml") of the workbook at
// path, replaces the value of each noted cell (by reference, "B5") with its
// decimal. A noted cell missing from the sheet, or holding other digits than
// libxlsxwriter writes for its double, fails it: the workbook is not the one
// the notes were made for. Returns the failure's text, or nothing when the
// workbook was rewritten.
std::optional<QString> put(const QString& path, const QString& member, const QHash<QString, Number>& numbers);

} // namespace ExcelDecimals
