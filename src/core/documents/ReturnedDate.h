#pragma once

#include <QDate>
#include <QString>

// The date of the document a return note names, as the note keeps it in a
// text column.
namespace ReturnNoteParts {

// The form in which a note keeps its returned document's date.
inline const QString ReturnedDateFormat = QStringLiteral("dd/MM/yyyy");

// A returned date kept as text: the note's own form, else the database's
// (ISO); an invalid date when neither reads.
QDate readReturnedDate(const QString& text);

} // namespace ReturnNoteParts
