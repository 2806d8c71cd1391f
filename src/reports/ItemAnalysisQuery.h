#pragma once

#include "core/rows/ReportData.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// Every stock line of one item on the year's documents of the analysed
// types that are not cancelled, one row per line, in the kind's order (the
// sale analysis: by date and then by the reference text, "SI 10" before
// "SI 2"). Returns carry their amounts negated, never their rate, and the
// quantity they take back (send back) negated: none on a rate adjustment.
// Each row has the columns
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
    enum class Order {
        DateThenReference,     // by date, then "SI 10" before "SI 2"
        DateThenVendorInvoice, // by date, then the vendor's invoice number D1 as text
        ReferenceThenDate,     // by the reference text, then by date
    };
    QList<int> types;   // document types listed
    int returnType = 0; // the type whose lines are negated
    // Purchases: the quantity is the line's StockIn (a return's StockOut),
    // and a document lists even when its party is no longer an account.
    // Sales: the quantity is StockOut (a return's StockIn) and the party
    // must be an existing level-3 account.
    bool purchase = false;
    Order order = Order::DateThenReference;
};
// Sales-tax invoices, sale invoices and sale returns.
Kind sales();
// Purchases with sales tax, purchase bills and purchase returns.
Kind purchases();
// The sale documents, ordered by reference text first.
Kind services();

struct Selection {
    QString itemCode;
    int fyid = 0;
    std::optional<qint64> party;
    std::optional<qint64> region1Id;
    std::optional<qint64> region2Id;
    std::optional<qint64> sectorId;
    std::optional<QString> department;
    std::optional<qint64> empId;
    std::optional<qint64> jobId; // the document's job (JobIDFrom)
    std::optional<QDate> from;   // both or neither
    std::optional<QDate> to;
};

// Throws DbError.
ReportData read(const QSqlDatabase& db, const Kind& kind, const Selection& s);

} // namespace ItemAnalysisQuery
