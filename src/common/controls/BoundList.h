#pragma once

#include "data/MasterReferences.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class QComboBox;

// Lists whose entries stand for rows (jobs, employees, locations): each
// entry shows a text and carries the row's id as its bound value.

// Fills the list from a query whose first column is the id and second the
// text, and selects nothing. A list of accounts whose query also reads the
// columns AccKey and Level1ID keeps each account's own key with its entry
// (boundChoice). Throws DbError.
void fillBoundList(QComboBox* list, const QSqlDatabase& db, const QString& sql);
// The same with values bound to the query's placeholders.
void fillBoundList(QComboBox* list, const QSqlDatabase& db, const QString& sql, const QVariantMap& values);
// Selects the entry whose bound value is id; none (an empty text) otherwise.
void selectById(QComboBox* list, qint64 id);
// The bound value of the entry the (typed) text names; 0 for none.
qint64 boundId(const QComboBox* list);
// The same for lists bound to text ids (categories); none for no entry.
std::optional<QVariant> boundValue(const QComboBox* list);
// The account the (typed) text names in a list of accounts (one whose
// query's first column is AccCode), as the list was filled: its code, key,
// name and what a refusal calls it. The document engine hands it to the
// store, which refuses the save when the code no longer names that account,
// and fails it when the list was read without the accounts' keys. None for
// no entry, and for lists of other rows.
std::optional<MasterReferences::Chosen> boundChoice(const QComboBox* list);
// The roles of those entries' key and word, and the property that marks a
// list of accounts.
constexpr int AccountKeyRole = Qt::UserRole + 1;
constexpr int AccountWordRole = Qt::UserRole + 2;
constexpr const char* AccountListProperty = "accountList";
// The texts of the entries, top to bottom.
QStringList entryTexts(const QComboBox* list);

// The lists of the document windows: the jobs and employees still active,
// the stock locations.
namespace BoundListQueries {
inline const QString ActiveJobs = QStringLiteral(
    "SELECT JobID, CAST(JobNo AS TEXT) || ' (' || COALESCE(JobDesc, '') || ')' AS Job FROM Jobs WHERE Status = 0 ORDER BY JobNo");
inline const QString ActiveEmployees =
    QStringLiteral("SELECT EmpID, EmpName FROM Employees WHERE Status = 0 ORDER BY EmpName");
// Every stock location.
inline const QString Locations =
    QStringLiteral("SELECT LocationID, LocationName FROM StockLocation ORDER BY LocationName");
} // namespace BoundListQueries
