#include "common/documents/DocumentLists.h"

#include "common/controls/IdLists.h"

void fillDocumentLists(const QSqlDatabase& db, QComboBox* jobs, QComboBox* employees, QComboBox* locations)
{
    fillIdList(jobs, db,
               QStringLiteral("SELECT JobID, CAST(JobNo AS TEXT) || ' (' || COALESCE(JobDesc, '') || ')' AS Job "
                              "FROM Jobs WHERE Status = 0 ORDER BY JobNo"));
    fillIdList(employees, db, QStringLiteral("SELECT EmpID, EmpName FROM Employees WHERE Status = 0 ORDER BY EmpName"));
    fillIdList(locations, db, QStringLiteral("SELECT LocationID, LocationName FROM StockLocation ORDER BY LocationName"));
}
