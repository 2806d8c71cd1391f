#pragma once

// The number conventions of the C library for the whole program.
//
// The application object hands the desktop's language to the C library
// (setlocale with LANG and LC_*), and under a language that writes a decimal
// comma printf then writes "8400,61". The spreadsheet library writes the
// column widths of a workbook (and would write its numbers) with printf,
// and a workbook holding "12,57" is broken. Qt's own conversions (QString::number, QLocale) do
// not read the C library's locale, so the program loses nothing by it.
namespace NumericLocale {

// Sets the C library's numeric conventions to C's ("8400.61"). Called right
// after the application object is made, as Qt advises for programs that use
// printf-style conversions, by every program of ours (ProgramStart::start).
void useC();

} // namespace NumericLocale
