#pragma once

#include "core/rows/ReportData.h"
#include "reports/FilterClauses.h"

#include <QSqlDatabase>

#include <optional>

// How much of each order line of the year has been supplied (sale orders,
// by the customer's reference in D1) or received (purchase orders, by the
// order's number as text in D2 of the receiving documents). Only supplying
// documents that move stock count, so a challan and the invoice made from
// it are counted once.
namespace OrderTrackingQuery {

// Every order of the year in stored order, cancelled ones too: TranNo, the
// order's name (Key) and PODesc (the name, "  (Dated " the date ") " and
// the party's name).
ReportData orders(const QSqlDatabase& db, int fyid, const ReportSide& side);

struct Selection {
    std::optional<qint64> party;
    std::optional<QString> order; // the order's name
    std::optional<QString> item;
};

// One row per line of the year's orders that are not cancelled and have a
// party: Key, TranDate, Serial, ItemCode, ItemName, PartyCode2, Text1,
// QtyOrder, QtyOut (the supplied quantity of the order's name, party and
// item) and Bal; by party name, the order's name as text, line. Throws
// DbError.
ReportData lines(const QSqlDatabase& db, int fyid, const ReportSide& side, const Selection& selection);

// The supplying stock lines of one order line's name, party and item, by
// date: TranNo, DocNo, TranDate, TranRefShort, TranType, the key column,
// PartyCode2, ItemCode, StockIn, StockOut, Unit, Rate, GrossAmt, DiscRate,
// DiscAmt, ItemValue. Throws DbError.
ReportData supplies(const QSqlDatabase& db, int fyid, const ReportSide& side, const QString& order, qint64 party, const QString& item);

} // namespace OrderTrackingQuery
