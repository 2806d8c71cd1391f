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

// A date typed into a date box or a grid's date cell, read whole: the date
// it names, or why it is refused. Every box and cell that takes a typed
// date reads it here, so that all take the same forms.
//
// The day, month and year stand in that order, with "/", "-" or "."
// between them ("31/12/2026", "31-12-26", "1.7.2026") or as digits alone
// ("31122026", "311226"); a year of two digits is of this century (the
// last, where only that lies within the years allowed). A day alone ("15",
// "5") or a day and a month ("15/3", "1503") take the rest from the date
// shown (today's where none is shown). Nothing is ever moved to another
// day: a day the month does not have, a month above 12, or a date outside
// the years allowed is refused, saying which.
struct TypedDate {
    QDate date;      // the date, when taken
    QString refusal; // why not, when refused

    // The years a date may lie in where nothing narrower is set: those a
    // date box allows unless told otherwise.
    static const QDate Earliest;
    static const QDate Latest;

    // shown: the date the box shows; first, last: the dates it allows;
    // format: its display format (dates in the refusals are written in it).
    static TypedDate read(const QString& typed, const QDate& shown, const QDate& first, const QDate& last, const QString& format);
    // A date typed where any date may stand (a grid's date cell), between
    // Earliest and Latest.
    static TypedDate read(const QString& typed, const QDate& shown, const QString& format);
    // A date kept as the text typed (a job's completion date), read where
    // no date is shown to lend a part: only a text with its day, month and
    // year is a date; one without its year is refused as no date.
    static TypedDate readWhole(const QString& typed, const QString& format);
    // Whether the typed text is a whole date with a year of four digits:
    // nothing more can be typed to it, so the box takes it at once.
    static bool complete(const QString& typed);
    // Whether a character may stand in a typed date (a digit or a
    // separator), and whether it separates day, month and year.
    static bool typable(QChar c);
    static bool separator(QChar c);
    // Whether the text is digits alone (and not empty).
    static bool digitsOnly(const QString& text);

    static QString notADate(const QString& typed);
    static QString noMonth(int month);
    static QString noDay(int day, int month, int year);
    static QString outside(const QString& first, const QString& last);
    static QString onlyDateCharacters();
};
