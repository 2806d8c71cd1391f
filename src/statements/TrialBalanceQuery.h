#pragma once

#include "statements/AccountBalancesQuery.h"

#include <optional>

// The trial balance of the current year over the level-3 accounts of a
// selection, in its two forms with their totals as the window shows them.
namespace TrialBalanceQuery {

// The six-column form: balance before the first day, the period's debits
// and credits, balance at the last day, each balance with its side.
struct SixColumnRow {
    qint64 AccCode = 0;
    QString AccName;
    Amount ODiff;
    Amount OBalance;
    QString OStatus;
    Amount Debits;
    Amount Credits;
    Amount CDiff;
    Amount CBalance;
    QString CStatus;
    qint64 Level1ID = 0;
    qint64 Level2ID = 0;
};

// The two-column form: the net balance at the last day on its side.
struct TwoColumnRow {
    qint64 AccCode = 0;
    QString AccName;
    Amount Debit1;
    Amount Credit1;
    Amount Diff;
    std::optional<Amount> Debits;  // Diff when 0 or more
    std::optional<Amount> Credits; // -Diff when below 0
    qint64 Level1ID = 0;
    qint64 Level2ID = 0;
};

struct TrialBalance {
    QList<SixColumnRow> six;
    QList<TwoColumnRow> two;
    // The totals' texts: "1500.00  Debit " / "12.00 Credit ", and the sums
    // of the period's and of the two-column debits and credits.
    QString OpenBalance;
    QString TotalDr;
    QString TotalCr;
    QString CloseBalance;
    QString TDr;
    QString TCr;
};

// Six columns list an account unless its opening, debits, credits and
// closing are all zero; two columns list the accounts whose net balance at
// the last day is not zero. Both ordered by code. `closing` as for
// AccountBalancesQuery::read. Throws DbError.
TrialBalance read(const QSqlDatabase& db, int fyid, const QDate& from, const QDate& to,
                  const AccountBalancesQuery::Selection& selection,
                  const std::optional<ClosingStockPosting::Pair>& closing = std::nullopt);
// The same from balances already read (in their order).
TrialBalance fromBalances(const QList<AccountBalancesQuery::AccountBalance>& balances);

// An account's row of the six-column form.
SixColumnRow sixColumnRow(const AccountBalancesQuery::AccountBalance& b);

// The texts of a balance total: the amount and "  Debit " at 0 or more,
// the absolute amount and " Credit " below.
QString balanceText(Amount sum);

} // namespace TrialBalanceQuery
