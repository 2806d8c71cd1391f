#include "accounts/EmployeeStore.h"

#include "accounts/RowChecks.h"
#include "data/Columns.h"
#include "data/Dates.h"
#include "data/MasterReferences.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

namespace EmployeeStore {

namespace {

bool isDate(const QString& column)
{
    return column == QLatin1String("DateofBirth") || column == QLatin1String("DateJoin") || column == QLatin1String("DateLeft");
}

// Binds the row's columns to the placeholders :c0 ... :c14.
void bindColumns(Sql& q, const MasterRow& row)
{
    for (int i = 0; i < Columns.size(); ++i) {
        const QString& column = Columns.at(i);
        const QString placeholder = QStringLiteral(":c%1").arg(i);
        const QVariant value = row.value(column);
        if (isDate(column)) {
            q.bind(placeholder, Dates::fromSql(value));
        } else if (column == QLatin1String("Status")) {
            q.bind(placeholder, MasterData::number(value).value_or(0) != 0);
        } else {
            q.bind(placeholder, MasterData::text(value));
        }
    }
}

QStringList placeholders()
{
    QStringList out;
    for (int i = 0; i < Columns.size(); ++i) out.append(QStringLiteral(":c%1").arg(i));
    return out;
}

} // namespace

QList<MasterRow> employees(const QSqlDatabase& db)
{
    Sql q(db, QStringLiteral("SELECT * FROM Employees ORDER BY EmpName, EmpID"));
    q.exec();
    return MasterData::rows(q);
}

QStringList departments(const QSqlDatabase& db)
{
    // Departments are told apart without regard to case, as names are.
    Sql q(db, QStringLiteral("SELECT MIN(Department) FROM Employees WHERE TRIM(COALESCE(Department, '')) <> '' "
                             "GROUP BY Department COLLATE NOCASE ORDER BY MIN(Department) COLLATE NOCASE"));
    q.exec();
    QStringList out;
    while (q.next()) out.append(q.value(0).toString());
    return out;
}

qint64 addEmployee(const QSqlDatabase& db, const MasterRow& row)
{
    Sql q(db, QStringLiteral("INSERT INTO Employees (") + Columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                  + placeholders().join(QStringLiteral(", ")) + u')');
    bindColumns(q, row);
    q.exec();
    return q.lastInsertId();
}

void updateEmployee(const QSqlDatabase& db, qint64 empId, const MasterRow& row)
{
    QStringList sets;
    const QStringList names = placeholders();
    for (int i = 0; i < Columns.size(); ++i) sets.append(Columns.at(i) + QStringLiteral(" = ") + names.at(i));
    Sql q(db, QStringLiteral("UPDATE Employees SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE EmpID = :k"));
    bindColumns(q, row);
    q.bind(QStringLiteral(":k"), empId).exec();
    RowChecks::requireRow(q, QStringLiteral("The employee"));
}

DeleteBlock deleteBlock(const QSqlDatabase& db, qint64 empId)
{
    if (Sql(db, QStringLiteral("SELECT COUNT(*) FROM Employees")).scalar().toLongLong() <= 1) return DeleteBlock::LastEmployee;
    if (RowChecks::exists(db, QStringLiteral("SELECT 1 FROM Transactions WHERE %1 = :k LIMIT 1").arg(Columns::Employee), empId))
        return DeleteBlock::Documents;
    if (RowChecks::exists(db, QStringLiteral("SELECT 1 FROM AccLevel3 WHERE EmpID = :k LIMIT 1"), empId)) return DeleteBlock::Customers;
    // Beyond documents and customers, an employee in charge of a job, or
    // named by any other row that names employees, is kept too: like every
    // master, an employee is deleted only while no row names it, so that no
    // job or record is left pointing at someone who is gone.
    if (RowChecks::exists(db, QStringLiteral("SELECT 1 FROM Jobs WHERE InchargeID = :k LIMIT 1"), empId)) return DeleteBlock::Jobs;
    if (MasterReferences::firstUse(db, MasterReferences::Master::Employee, empId)) return DeleteBlock::OtherRows;
    return DeleteBlock::None;
}

DeleteBlock deleteEmployee(const QSqlDatabase& db, qint64 empId)
{
    WriteTransaction t(db);
    const DeleteBlock block = deleteBlock(db, empId);
    if (block != DeleteBlock::None) return block;
    Sql q(db, QStringLiteral("DELETE FROM Employees WHERE EmpID = :k"));
    q.bind(QStringLiteral(":k"), empId).exec();
    t.commit();
    return DeleteBlock::None;
}

} // namespace EmployeeStore
