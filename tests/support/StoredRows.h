#pragma once

#include "core/rows/RowValues.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// A stored document's rows as the tests read them back.
namespace stored {

// The rows of document tranNo in `table` (Transactions, StockFlow,
// SubTransactions, AgingDr, AgingCr...) in Serial order.
QList<RowValues> rows(const QSqlDatabase& db, const QString& table, qint64 tranNo);
// The first such row; empty when there is none.
RowValues row(const QSqlDatabase& db, const QString& table, qint64 tranNo);
// How many documents of the type are stored.
qint64 documents(const QSqlDatabase& db, int tranType);

} // namespace stored
