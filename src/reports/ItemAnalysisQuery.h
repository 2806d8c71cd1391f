#pragma once

#include "report/ReportData.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// Every stock line of one item on the year's documents of the analysed
// types that are not cancelled, one row per line, ordered by date and then
// by the reference text ("SI 10" before "SI 2"). Returns carry their
// quantity and amounts negated, never their rate. Each row has the columns
// TranNo, TranType, TranRefShort, D1, TranDate, Text1, EmpName, Department,
// Region1ID, Region2ID, SectorID, ItemCode, ItemName, Quantity, Unit, Rate,
// GrossAmount, DiscAmount, AmtExclTax (amounts as Amount; an empty one
// reads 0).
//
// The party's region, sub-region and sector are those of its account as it
// is now; the department is that of the employee named on the document.
// Every value is bound; the item is matched by its whole code without
// regard to case.
namespace ItemAnalysisQuery {

struct Kind {
    QList<int> types;     // document types listed
    int returnType = 0;   // the type whose lines are negated (in, not out)
};
// Sales-tax invoices, sale invoices and sale returns.
Kind sales();

struct Selection {
    QString itemCode;
    int fyid = 0;
    std::optional<qint64> party;
    std::optional<qint64> region1Id;
    std::optional<qint64> region2Id;
    std::optional<qint64> sectorId;
    std::optional<QString> department;
    std::optional<qint64> empId;
    std::optional<QDate> from; // both or neither
    std::optional<QDate> to;
};

// Throws DbError.
ReportData read(const QSqlDatabase& db, const Kind& kind, const Selection& s);

} // namespace ItemAnalysisQuery
