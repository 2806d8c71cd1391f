#pragma once

#include <QDate>
#include <QString>

class QDateTimeEdit;
class QWidget;

// A date typed into a date box, read whole: the date it names, or why the
// box refuses it. No widgets.
//
// The day, month and year stand in that order, with "/", "-" or "."
// between them ("31/12/2026", "31-12-26", "1.7.2026") or as digits alone
// ("31122026", "311226"); a year of two digits is of this century (the
// last, where only that lies within the box's years). A day alone ("15",
// "5") or a day and a month ("15/3", "1503") take the rest from the date the
// box shows. Nothing is ever moved to another day: a day the month does not
// have, a month above 12, or a date outside the years the box allows is
// refused, saying which.
struct TypedDate {
    QDate date;      // the date, when taken
    QString refusal; // why not, when refused

    // shown: the date the box shows; first, last: the dates it allows;
    // format: its display format (dates in the refusals are written in it).
    static TypedDate read(const QString& typed, const QDate& shown, const QDate& first, const QDate& last, const QString& format);
    // Whether the typed text is a whole date with a year of four digits:
    // nothing more can be typed to it, so the box takes it at once.
    static bool complete(const QString& typed);
    // Whether a character may stand in a typed date (a digit or a
    // separator).
    static bool typable(QChar c);

    static QString notADate(const QString& typed);
    static QString noMonth(int month);
    static QString noDay(int day, int month, int year);
    static QString outside(const QString& first, const QString& last);
    static QString onlyDateCharacters();
};

// A date box that takes a date typed whole. Tab or a click into it selects
// the day (the first part where the box shows no day), so that "01122026"
// typed at once reads day, month and year; typing that starts on the month
// or the year replaces that part, and a separator typed before one moves
// to the next part. What is typed is read whole (TypedDate) when it is
// complete (a four-digit year typed at the end), and on Enter, Tab, Up,
// Down, a shortcut key or the focus leaving for another control: the box
// then shows exactly the date typed, or refuses it, saying why beside the
// box (showInputRefusal), keeps the text for correction and keeps the focus
// (a click on another control of its window is dropped). Esc drops the
// typing and shows the box's date again; so does the focus leaving for
// another window with a refused text. Select all, copy, cut, paste and
// undo work on the typed text; a paste goes in only when it is digits and
// separators. The box's own date changed by the program ends the typing.
// Tab and Shift+Tab leave the box; the arrows move between its parts.
// Boxes whose display format is not day, month and year keep Qt's own
// typing.
void DateTyping(QDateTimeEdit* box);
// The same for every date box inside the window.
void DateTypingIn(QWidget* window);
// Whether the box holds typed text that it has not read yet (a refused
// date waiting for correction, or typing under way).
bool dateTypingPending(const QDateTimeEdit* box);
