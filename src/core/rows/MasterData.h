#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

class Sql;

// One row of a master-data table (a main type, a customer, a region ...):
// its columns by name, as the table names them.
using MasterRow = QVariantMap;

// A save or delete that a rule refuses: the information box to show, and the
// control that takes the focus afterwards (its object name; empty leaves the
// focus where it is).
struct Refusal {
    QString title;
    QString text;
    QString focus;

    bool operator==(const Refusal&) const = default;
};

namespace MasterData {

// The title of every question asked before a row is deleted.
inline const QString DeleteConfirmation = QStringLiteral("Delete Confirmation");
inline const QString CannotSave = QStringLiteral("Cannot Save");
inline const QString CannotDelete = QStringLiteral("Cannot Delete");

// Every row of an executed statement, each column under its own name.
QList<MasterRow> rows(Sql& executed);

// A value as the boxes show it: empty for NULL, the digits of a number.
QString text(const QVariant& value);

// The value read as a whole number; nothing when it holds none (NULL, empty
// text, letters, a fraction).
std::optional<qint64> number(const QVariant& value);

// A column of a row as the boxes show it.
inline QString textOf(const MasterRow& row, const QString& column) { return text(row.value(column)); }
// A column of a row read as a whole number; 0 when it holds none.
inline qint64 codeOf(const MasterRow& row, const QString& column) { return number(row.value(column)).value_or(0); }

} // namespace MasterData
