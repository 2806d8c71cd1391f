#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class QComboBox;

// Lists whose entries show a name and stand for a row id (jobs, employees,
// stock locations): the window chooses an entry by its id, reads back the id
// of the entry the user chose or typed, and checks typed text against the
// entries.

// Fills the list from a query whose first column is the id and whose second
// is the text shown; no entry is chosen afterwards. Throws DbError.
void fillIdList(QComboBox* list, const QSqlDatabase& db, const QString& sql);
// Chooses the entry whose id is id; none (an empty text) when no entry has it.
void selectById(QComboBox* list, qint64 id);
// The id of the entry whose text the list shows (letter case aside); 0 for
// none or for typed text that names no entry.
qint64 boundId(const QComboBox* list);
// The texts of the entries, top to bottom.
QStringList entryTexts(const QComboBox* list);
