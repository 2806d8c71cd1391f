#include "common/documents/DocumentLists.h"

#include "common/controls/BoundList.h"

void fillDocumentLists(const QSqlDatabase& db, QComboBox* jobs, QComboBox* employees, QComboBox* locations)
{
    fillBoundList(jobs, db, BoundListQueries::ActiveJobs);
    fillBoundList(employees, db, BoundListQueries::ActiveEmployees);
    fillBoundList(locations, db, BoundListQueries::Locations);
}
