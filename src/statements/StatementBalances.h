#pragma once

#include "data/Amount.h"
#include "core/rows/ReportData.h"
#include "statements/ClosingStockPosting.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// What the balance sheet and the income statement share: the balance of
// every main account type over some dates of the year, and the statement
// sides with their natures.
//
// A side (FS) holds natures (FSNature), a nature holds main types
// (AccLevel1.NatureID). Sides 1 and 2 make the balance sheet, sides 3 and 4
// the income statement.
namespace StatementBalances {

struct TypeBalance {
    qint64 typeId = 0;
    qint64 natureId = 0;
    int fsid = 0; // the side of the type's nature
    QString type;
    Amount dif; // credits less debits
};

// Every main type whose nature lies on a side, ordered by TypeID, with the
// credits less the debits of the lines on its accounts, over the year's
// documents that are not cancelled and are dated within the bounds given
// (each end is left open when not set); a type without lines has 0.
// With `closing`, the year's closing-stock pair counts as that run posted
// it, whatever the stored pair holds now; without it, as stored.
// Throws DbError.
QList<TypeBalance> read(const QSqlDatabase& db, int fyid, const std::optional<QDate>& from, const std::optional<QDate>& to,
                        const std::optional<ClosingStockPosting::Pair>& closing = std::nullopt);

// The credits less the debits of the types on sides 3 and 4: the profit
// (positive) or loss of the balances read.
Amount profit(const QList<TypeBalance>& balances);

// The sides asked for, in FSID order (FSID, FSType), each with its natures
// as child rows in NatureID order (NatureID, AccNatureTop, FSID).
// Throws DbError.
ReportData sides(const QSqlDatabase& db, const QList<int>& fsids);

// Puts under every nature of `sides` the rows whose NatureID is its own.
void placeUnderNatures(ReportData& sides, const ReportData& lines);

} // namespace StatementBalances
