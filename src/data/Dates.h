#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

// Dates are QDate in code and ISO text in the database: "yyyy-MM-dd" for
// document and other dates, "yyyy-MM-ddTHH:mm:ss" for the times a document
// was added and edited. The display formats of the system live here too.
namespace Dates {

QString toSql(const QDate& d);                 // "2026-12-13"; empty text for an invalid date
QString timestampToSql(const QDateTime& t);    // "2026-12-13T18:30:05"
QString nowSql();                              // the current local time as a timestamp
QDate fromSql(const QVariant& v);              // reads either form; invalid for NULL or empty
QDateTime timestampFromSql(const QVariant& v);
QVariant toVariant(const QDate& d);            // NULL for an invalid date

QString documentFormat(const QDate& d);        // "dd-MM-yyyy", printed documents
QString headingFormat(const QDate& d);         // "MMMM dd, yyyy", report headings
QString shortMonthFormat(const QDate& d);      // "MMM d, yyyy", the status bar
QString monthName(int month);                  // "January"
// Formats a date with a Qt pattern using English month and day names,
// whatever the machine's locale.
QString format(const QDate& d, const QString& pattern);

} // namespace Dates
