#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class QComboBox;

// The choice lists of the document windows (locations, jobs, employees):
// each entry shows a name and keeps the row's id. A stored document selects
// its entry by id; before a save the typed text must name an entry, and the
// id of that entry is what the document keeps.
namespace ChoiceLists {

// The rows behind the lists: the id first, then the text shown.
inline const QString OpenJobs =
    QStringLiteral("SELECT JobID, CAST(JobNo AS TEXT) || ' (' || COALESCE(JobDesc, '') || ')' AS Job "
                   "FROM Jobs WHERE Status = 0 ORDER BY JobNo");
inline const QString ActiveEmployees =
    QStringLiteral("SELECT EmpID, EmpName FROM Employees WHERE Status = 0 ORDER BY EmpName");
inline const QString Locations =
    QStringLiteral("SELECT LocationID, LocationName FROM StockLocation ORDER BY LocationName");

// Replaces the entries with the rows of the query, none chosen. Throws
// DbError (the list is then left empty).
void fill(QComboBox* box, const QSqlDatabase& db, const QString& sql);
// Chooses the entry whose id is id; none (an empty text) when no entry has it.
void selectById(QComboBox* box, qint64 id);
// The id of the entry the typed text names (case-free); 0 for an empty text
// or one that names no entry.
qint64 boundId(const QComboBox* box);
// The texts of the entries, top to bottom.
QStringList entries(const QComboBox* box);

} // namespace ChoiceLists
