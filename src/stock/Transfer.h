#pragma once

#include "core/documents/DocumentChecks.h"
#include "core/documents/ItemLineModel.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// A transfer of stock from one location (and job) to another, as its window
// holds it (blank line slots included). Its lines are the quantities that
// leave the source.
struct Transfer {
    QString docNo;
    QDate date;
    qint64 locationFrom = 0;
    qint64 locationTo = 0;
    qint64 jobFrom = 0;  // 0: none
    qint64 jobTo = 0;    // 0: none
    qint64 employee = 0; // 0: none
    QString remarks;
    bool cancelled = false;
    QList<ItemLine> lines;
};

// The transfer's own checks, after the engine's: the two locations must
// name a listed location, the two jobs and the employee must be blank or
// listed; the first failure, titled "Cannot Save".
namespace TransferChecks {

std::optional<Refusal> lists(const DocumentChecks::Choice& locationFrom, const DocumentChecks::Choice& locationTo,
                             const DocumentChecks::Choice& jobFrom, const DocumentChecks::Choice& jobTo,
                             const DocumentChecks::Choice& employee);

} // namespace TransferChecks
