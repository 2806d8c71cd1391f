#pragma once

#include "data/Amount.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The ledgers of many accounts as the printed ledgers show them: one entry
// per selected level-3 account in ascending code, with its balance brought
// forward, its lines of the year (or of a period) with the running balances
// stored in them (RunningBalances), and its closing balance. No widgets;
// failures throw DbError.
namespace MultiLedgerQuery {

// Which accounts print.
struct Selection {
    enum class Kind { All, MainType, SubType, Range };
    Kind kind = Kind::All;
    qint64 typeId = 0;   // MainType: AccLevel1.TypeID
    qint64 level2Id = 0; // SubType: AccLevel2.Level2ID
    qint64 from = 0;     // Range: first and last account code, both included
    qint64 to = 0;
};

struct Line {
    qint64 tranNo = 0;
    QDate tranDate;
    QString tranRefShort; // "JV 1"
    QString desc;
    std::optional<Amount> debit;
    std::optional<Amount> credit;
    std::optional<Amount> balance; // as stored; empty when never computed
    QString status;
    qint64 serial = 0;
};

struct Account {
    qint64 accCode = 0;
    QString accountName;
    // Debits minus credits of the year's lines before the period (zero
    // without a period): absolute value and side.
    Amount opBalance;
    QString opStatus;
    // The stored balance of the last line printed, or the opening balance
    // when no line prints.
    Amount clBalance;
    QString clStatus;
    QList<Line> lines;
};

// The accounts of the selection with their lines of year fyid whose debit
// or credit is not zero, of documents that are not cancelled, by date and
// Serial; within from-to (both included) when a period is given.
QList<Account> read(const QSqlDatabase& db, int fyid, const Selection& selection,
                    std::optional<std::pair<QDate, QDate>> period = std::nullopt);

} // namespace MultiLedgerQuery
