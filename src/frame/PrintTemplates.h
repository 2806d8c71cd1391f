#pragma once

#include "data/SettingsRow.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The registered print templates (tblPrint): what the template list shows
// and the editor reads and writes. Every call throws DbError.
namespace PrintTemplates {

struct Template {
    qint64 id = 0;
    QString type;         // a document type text, or one typed by the user
    QString templateName; // shown in the document windows' template lists
    QString file;         // a file name in the Reports folder (column "template")
    bool active = false;  // "1" offered, "0" withdrawn
};

// Every template, in the table's order.
QList<Template> all(const QSqlDatabase& db);
// The template with the id, if it still exists.
std::optional<Template> find(const QSqlDatabase& db, qint64 id);
// The same row as the editor reads it, for update().
SettingsRow readRow(const QSqlDatabase& db, qint64 id);
Template of(const SettingsRow& row);
// Adds a template and returns its id.
qint64 add(const QSqlDatabase& db, const Template& t);
// Writes the fields of the template that differ from the row as the editor
// read it; false when that row no longer exists (nothing is written then).
// A field another login changed meanwhile is kept, and a save that would put
// one back is refused (SettingsRow).
bool update(const QSqlDatabase& db, const SettingsRow& asRead, const Template& t);

} // namespace PrintTemplates
