#pragma once

#include "data/Amount.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The all-accounts summary: per account code and the account name stored
// in its lines, the total debits, total credits and balance (debits minus
// credits, signed) over every posting line of the documents that stand (not
// cancelled) in the database: every year, every document type; optionally
// only documents dated within a period. No widgets; failures throw DbError.
namespace AccountTotalsQuery {

struct Row {
    qint64 accCode = 0;
    QString accName;
    Amount debit;   // 0 when the group has no debit amount
    Amount credit;  // 0 when it has no credit amount
    Amount balance;
};

using Period = std::optional<std::pair<QDate, QDate>>;

// The statement as it runs, its dates written in, for the clipboard.
QString statementText(const Period& period);
QList<Row> read(const QSqlDatabase& db, const Period& period);

} // namespace AccountTotalsQuery
