#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The table of financial years as the financial-years window keeps it: the
// years listed by their label, the id a new year takes, the label built
// from the dates, and the save of a year together with its two header
// documents in one transaction.
namespace FinancialYearBook {

struct Year {
    int id = 0;
    QDate start;
    QDate end;
    QString abbreviation;
};

// The first and last day a year's dates may take.
inline const QDate FirstPossibleDay(2000, 7, 1);
inline const QDate LastPossibleDay(2030, 6, 30);

inline const QString InvalidDatesText = QStringLiteral("The ending date should be greater than the beginning date.");
inline const QString InvalidDatesTitle = QStringLiteral("Invalid Date");

// Every year, ordered by its label.
QList<Year> list(const QSqlDatabase& db);
// The id a new year takes: the largest stored id + 1 (1 for none).
int nextId(const QSqlDatabase& db);
// The four-digit year of the first day, "-", the two-digit year of the
// last day: 1 July 2019 to 30 June 2020 is "2019-20".
QString abbreviation(const QDate& start, const QDate& end);
// The one check of a save: the last day lies after the first.
bool datesValid(const QDate& start, const QDate& end);

// Stores the year (its label built from the dates) and, in the same
// transaction, adds its opening and closing headers (a new year) or
// re-dates them (an existing one). Returns the year as stored. Throws
// DbError, leaving nothing written.
Year save(const QSqlDatabase& db, int id, const QDate& start, const QDate& end, bool isNew, int user);

} // namespace FinancialYearBook
