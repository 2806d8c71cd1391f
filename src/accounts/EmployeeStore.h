#pragma once

#include "core/rows/MasterData.h"

#include <QSqlDatabase>
#include <QStringList>

// Reading and writing employees. The table always keeps at least one
// employee. All functions throw DbError.
namespace EmployeeStore {

// The columns an employee is written with, in the order they are written.
// Texts are stored as typed (Salary too: it need not be a number), the
// three dates as dates, Status 1 for an employee who has left.
inline const QStringList Columns = {
    QStringLiteral("EmpName"),    QStringLiteral("FatherName"), QStringLiteral("Address"),     QStringLiteral("Telephone"),
    QStringLiteral("EMail"),      QStringLiteral("DateofBirth"), QStringLiteral("NICNo"),      QStringLiteral("Department"),
    QStringLiteral("Designation"), QStringLiteral("Salary"),    QStringLiteral("DateJoin"),    QStringLiteral("DateLeft"),
    QStringLiteral("Remarks"),    QStringLiteral("Reference"),  QStringLiteral("Status"),
};

// Every employee, those who have left included, by name.
QList<MasterRow> employees(const QSqlDatabase& db);
// The departments recorded so far, by name, each once (blank ones left out).
QStringList departments(const QSqlDatabase& db);

// A new employee from the row's columns; returns its EmpID.
qint64 addEmployee(const QSqlDatabase& db, const MasterRow& row);
// Rewrites the employee's columns from the row.
void updateEmployee(const QSqlDatabase& db, qint64 empId, const MasterRow& row);

// What keeps an employee from being deleted, in the order it is tested.
enum class DeleteBlock {
    None,
    LastEmployee, // the only employee on record
    Documents,    // named on a document of any year, cancelled ones too
    Customers,    // a customer's account manager
    Jobs,         // in charge of a job
    OtherRows,    // named by any other row that names employees (MasterReferences)
};

DeleteBlock deleteBlock(const QSqlDatabase& db, qint64 empId);
// Deletes the employee unless a block is found (tested again inside the
// write transaction); returns the block, None when deleted.
DeleteBlock deleteEmployee(const QSqlDatabase& db, qint64 empId);

} // namespace EmployeeStore
