#pragma once

#include "data/Amount.h"
#include "core/rows/ReportData.h"
#include "statements/ClosingStockPosting.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The income statement of the current year: under sides 3 and 4 their
// natures, and under each nature every main type with its credits less
// debits over the chosen dates (incomes positive, costs negative); the sum
// of all lines is the net profit or loss.
namespace IncomeStatementQuery {

enum class Mode {
    ToDate, // every posting of the year; stock and costs to the year's
            // last day
    UpTo,   // postings dated on or before DateUpto
    Period, // postings dated from DateFrom to DateTo
};

struct Choice {
    Mode mode = Mode::ToDate;
    QDate DateUpto;
    QDate DateFrom;
    QDate DateTo;
};

// The date the closing stock is posted for, and its unit costs taken as
// of: to date, the day ClosingStockPosting::toDateDay gives (the year's
// last day); else DateUpto or DateTo.
QDate closingDate(const Choice& choice, const QDate& fyEnd);
// The layout's period heading (PLSPeriod).
QString PLSPeriod(const Choice& choice, const QDate& today);

// The amount the closing-stock entry takes: the closing value at the
// closing date at the costs as of that day, or for a period that value less
// the value of the stock before DateFrom at the costs before that day.
// Throws DbError.
Amount closingAmount(const QSqlDatabase& db, int fyid, const Choice& choice, const QDate& fyEnd);

// Reads the amount and posts it for the closing date, in one transaction.
// Returns the pair posted. Throws DbError (nothing is posted then).
ClosingStockPosting::Pair postClosingStock(const QSqlDatabase& db, int fyid, const Choice& choice, const QDate& fyEnd, int user);

// The data the layout binds: sides 3 and 4 (FSID, FSType), their natures
// (NatureID, AccNatureTop, FSID), and under each nature every main type of
// it in TypeID order (TypeID, NatureID, Type, Diff). With `closing`, the
// closing stock is the run's own pair, not the stored one. Throws DbError.
ReportData report(const QSqlDatabase& db, int fyid, const Choice& choice,
                  const std::optional<ClosingStockPosting::Pair>& closing = std::nullopt);

// The sum of Diff over every line of the report: the net profit or loss.
Amount netProfit(const ReportData& report);

} // namespace IncomeStatementQuery
