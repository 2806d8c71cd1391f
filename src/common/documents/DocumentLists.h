#pragma once

#include <QSqlDatabase>

class QComboBox;

// The job, employee and stock-location lists of a document's header, each
// bound to its id: open jobs as "number (description)" by number, active
// employees by name, every location by name. A window without one of the
// lists passes null for it. Throws DbError.
void fillDocumentLists(const QSqlDatabase& db, QComboBox* jobs, QComboBox* employees, QComboBox* locations = nullptr);
