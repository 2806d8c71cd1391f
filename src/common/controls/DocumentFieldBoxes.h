#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The boxes and lists of a document window's header and totals, beside the
// general builders of Controls.h.

// A box the window computes (a total): read only, right-aligned, never
// focused, on the window's own background.
QLineEdit* makeShownBox(const QString& name, QWidget* parent);
// A box of several lines that keeps at most maxLength characters; Tab
// leaves it.
QPlainTextEdit* makeNotesBox(const QString& name, QWidget* parent, int maxLength);
// A list whose entries are picked, never typed.
QComboBox* makeDropDownList(const QString& name, QWidget* parent);

// Fills a list with the rows of a query of two columns (the bound id, the
// text shown), nothing selected. Throws DbError.
void fillIdList(QComboBox* list, const QSqlDatabase& db, const QString& sql);
// Selects the entry whose bound id is id; none (an empty text) otherwise.
void selectById(QComboBox* list, qint64 id);
// The bound id of the entry the list's text names (letter case aside); 0
// for a blank text or one that names no entry.
qint64 boundId(const QComboBox* list);
// The entries of a list, top to bottom.
QStringList listEntries(const QComboBox* list);

// Writes a text only when it differs, so a box's change handler runs only
// for a real change.
void setIfChanged(QLineEdit* box, const QString& text);
