#pragma once

#include "core/documents/ItemLineModel.h"
#include "core/rows/RowValues.h"
#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

#include <QByteArray>
#include <QSqlDatabase>

#include <optional>

class LoginContext;

// The opening stock of a year: stock-in lines under the year's opening
// header, one set per location. No widgets: the inventory opening-balance
// window, the carry-forward and tests use it.
namespace OpeningStock {

// The rows the stock window's grid is padded to beyond its base count.
constexpr int SpareRows = 500;

// Items and services in the chart of inventory, active or not.
int itemCount(const QSqlDatabase& db);

// The stored lines of the header at the location, in Serial order.
QList<RowValues> lines(const QSqlDatabase& db, qint64 tranNo, qint64 location);

// One zero line per item that is not a service, in code order, its rate the
// item's purchase price (Import Items).
QList<RowValues> importLines(const QSqlDatabase& db);

// The rows a grid's lines are stored as: blank lines dropped, the others
// numbered 1, 2, 3 ... in order, one pack of one piece each, no job; a line
// read from the database keeps its FlowId.
QList<RowValues> rows(const QList<ItemLine>& lines);

// Writes the location's lines under the header in one transaction (lines of
// other locations untouched; stored lines left out are deleted). Throws
// DbError, the store's "no longer in the company database" one when the
// header is gone.
void save(const QSqlDatabase& db, int fyid, qint64 tranNo, qint64 location, const QList<ItemLine>& lines,
          const std::optional<QByteArray>& asRead = std::nullopt);
// The stamp of a location's lines as they are read (DocumentStore::linesStamp):
// a save given it is refused when another login changed them since.
QByteArray stamp(const QSqlDatabase& db, qint64 tranNo, qint64 location);

// The print's data: one row per category (by code) that has lines at the
// location, its lines (by item code) as children. Lines of deleted items or
// categories are left out.
ReportData printData(const QSqlDatabase& db, qint64 tranNo, qint64 location);

// The print layout, its texts set for the login and the location's name.
ReportLayout layout(const LoginContext& ctx, const QString& locationName);

} // namespace OpeningStock
