#pragma once

#include <QSqlDatabase>

class QComboBox;

// The job, employee and stock-location lists of a stock document's header,
// each bound to its id: open jobs as "number (description)" by number,
// active employees by name, every location by name. Throws DbError.
void fillDocumentLists(const QSqlDatabase& db, QComboBox* jobs, QComboBox* employees, QComboBox* locations);
