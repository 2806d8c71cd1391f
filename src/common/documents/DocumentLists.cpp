/*
 * Fills each header list the window has from its own bound query, skipping the ones passed as
 * null.
 */
#include "common/documents/DocumentLists.h"

#include "common/controls/BoundList.h"

void fillDocumentLists(const QSqlDatabase& db, QComboBox* jobs, QComboBox* employees, QComboBox* locations)
{
    if (jobs) fillBoundList(jobs, db, BoundListQueries::ActiveJobs);
    if (employees) fillBoundList(employees, db, BoundListQueries::ActiveEmployees);
    if (locations) fillBoundList(locations, db, BoundListQueries::Locations);
}
