#pragma once

#include "data/Amount.h"
#include "core/rows/ReportData.h"
#include "statements/ClosingStockPosting.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The balance sheet of the current year: side 1 (assets) shows each main
// type's debits less credits, side 2 (liabilities and equity) its credits
// less debits, and side 2 carries the profit or loss of the year so far
// (sides 3 and 4) as one more line under nature 30.
namespace BalanceSheetQuery {

inline constexpr qint64 ProfitTypeID = 9999;
inline constexpr qint64 ProfitNatureID = 30;
extern const QString ProfitCaption; // "Profit / (Loss) For The Period"

// How the statement is dated: to date (every posting of the year) or on a
// date (postings up to that date).
struct Choice {
    bool onDate = false;
    QDate DateOn;
};

// The date the closing stock is posted for, and its unit costs taken as
// of: to date, the day ClosingStockPosting::toDateDay gives (the year's
// last day); on a date, that date.
QDate statementDate(const Choice& choice, const QDate& fyEnd);
// The layout's heading: "As On  " and today or the chosen date.
QString BalOnDate(const Choice& choice, const QDate& today);

// One line of the work table TempBS.
struct Line {
    qint64 TypeID = 0;
    qint64 NatureID = 0;
    QString Type;
    Amount Balance;

    bool operator==(const Line&) const = default;
};

// The lines of a run: the profit line first, then every main type of sides
// 1 and 2 in type order (a type without postings shows 0). `upTo` limits
// the postings to those dated on or before it; without it the whole year
// counts. With `closing`, the closing stock is the run's own pair, not the
// stored one. Throws DbError.
QList<Line> lines(const QSqlDatabase& db, int fyid, const std::optional<QDate>& upTo,
                  const std::optional<ClosingStockPosting::Pair>& closing = std::nullopt);

// Empties TempBS and writes the lines into it, in one transaction.
// Throws DbError (TempBS is then as it was).
void refill(const QSqlDatabase& db, const QList<Line>& lines);

// The data the layout binds: sides 1 and 2 (FSID, FSType), their natures
// (NatureID, AccNatureTop, FSID) and under each nature its lines (TypeID,
// NatureID, Type, Balance) in TypeID order, so the profit line comes last
// under nature 30. Throws DbError.
ReportData report(const QSqlDatabase& db, const QList<Line>& lines);

} // namespace BalanceSheetQuery
