#pragma once

#include "data/Amount.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The journal of a period: every posting line with a debit or credit other
// than zero of the year's documents dated in the period, cancelled
// documents included; by date, then the short reference compared as text
// ("JV 10" before "JV 9"), then debits largest first with lines without a
// debit last, then credits largest first. No widgets; failures throw DbError.
namespace JournalQuery {

struct Row {
    qint64 tranNo = 0;
    QDate tranDate;
    int tranType = 0;
    QString tranRefLong;  // "Sale Invoice No. 12"
    QString tranRefShort; // "SI 12"
    qint64 accCode = 0;
    QString accName;
    QString desc;
    std::optional<Amount> debit;
    std::optional<Amount> credit;
    int fyid = 0;
    bool cancel = false;
};

struct Journal {
    QList<Row> rows;
    Amount debits;  // empty amounts count 0; cancelled documents count
    Amount credits;
};

Journal read(const QSqlDatabase& db, int fyid, const QDate& from, const QDate& to);

} // namespace JournalQuery
