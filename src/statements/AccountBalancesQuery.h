#pragma once

#include "data/Amount.h"
#include "statements/ClosingStockPosting.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The balances of level-3 accounts in the current financial year: for a
// period, each account's balance before its first day, the period's debits
// and credits, and its balance at its last day. Only documents of the year
// that are not cancelled count; an account without lines counts 0.
//
// The figures come from the totals per account and day (AccountDayTotals,
// kept by the database), so a run reads one row per account and day; they
// equal plain sums over the lines.
namespace AccountBalancesQuery {

// Which accounts are listed.
struct Selection {
    enum class Kind {
        All,      // every account of a main type (Level1ID > 0)
        MainType, // the accounts of one main type (AccLevel1.TypeID)
        SubType,  // the accounts of one sub-type (AccLevel2.Level2ID)
        Range,    // the codes from `from` to `to`, both included
        Types,    // the accounts of any of the main types in `types`
    };
    Kind kind = Kind::All;
    qint64 id = 0; // the main type or the sub-type
    qint64 from = 0;
    qint64 to = 0;
    QList<qint64> types;

    // Further conditions on the account, each only when set: its employee,
    // that employee's department (the whole name), its business sector,
    // main region and sub-region.
    std::optional<qint64> empId;
    std::optional<QString> department;
    std::optional<qint64> sectorId;
    std::optional<qint64> region1Id;
    std::optional<qint64> region2Id;

    static Selection all() { return {}; }
    static Selection mainType(qint64 typeId)
    {
        Selection s;
        s.kind = Kind::MainType;
        s.id = typeId;
        return s;
    }
    static Selection subType(qint64 level2Id)
    {
        Selection s;
        s.kind = Kind::SubType;
        s.id = level2Id;
        return s;
    }
    static Selection range(qint64 from, qint64 to)
    {
        Selection s;
        s.kind = Kind::Range;
        s.from = from;
        s.to = to;
        return s;
    }
    static Selection ofTypes(const QList<qint64>& typeIds)
    {
        Selection s;
        s.kind = Kind::Types;
        s.types = typeIds;
        return s;
    }
};

// Which of the selected accounts are returned.
enum class RowRule {
    Every,          // every account of the selection
    ClosingNotZero, // only accounts whose balance at the last day is not zero
};

struct AccountBalance {
    qint64 code = 0;
    QString name;
    qint64 level1 = 0;
    qint64 level2 = 0;
    qint64 empId = 0;
    QString department; // of the account's employee, empty without one
    qint64 sectorId = 0;
    qint64 region1Id = 0;
    qint64 region2Id = 0;
    Amount openingDebit;  // lines before the first day
    Amount openingCredit;
    Amount closingDebit;  // lines up to the last day
    Amount closingCredit;

    Amount ODiff() const { return openingDebit - openingCredit; }
    Amount CDiff() const { return closingDebit - closingCredit; }
    // The period's movements: to the last day less before the first day
    // (negative when the first day lies after the last).
    Amount debits() const { return closingDebit - openingDebit; }
    Amount credits() const { return closingCredit - openingCredit; }
};

// A balance's side: "Credit" below zero, else "Debit".
QString side(Amount balance);

// The accounts of the selection that the rule keeps, ordered by code.
// With `closing`, the year's closing-stock pair counts as that run of the
// statement posted it, whatever the stored pair holds now (another window
// or login may have posted another date since); without it, as stored.
// Throws DbError.
QList<AccountBalance> read(const QSqlDatabase& db, int fyid, const QDate& from, const QDate& to, const Selection& selection,
                           RowRule rule = RowRule::Every,
                           const std::optional<ClosingStockPosting::Pair>& closing = std::nullopt);

} // namespace AccountBalancesQuery
