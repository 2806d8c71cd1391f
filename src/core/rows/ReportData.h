#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QAbstractItemModel;
class Sql;

// Data handed to a print layout: rows of named values, each optionally with
// child rows (and those with their own), in place of shaped recordsets.
// Names are matched without regard to case, as the layouts' field names are.
//
// Amounts are held as Amount values (QVariant::fromValue(Amount)); whole
// numbers, dates and text as themselves. A layout formats and sums any of
// them; text that holds a number counts as that number.
class ReportRow {
public:
    ReportRow() = default;

    QVariant value(const QString& name) const { return m_values.value(name.toLower()); }
    bool has(const QString& name) const { return m_values.contains(name.toLower()); }
    ReportRow& set(const QString& name, const QVariant& value)
    {
        const QString key = name.toLower();
        if (!m_values.contains(key)) m_names.append(name);
        m_values.insert(key, value);
        return *this;
    }
    // Field names in the order they were first set.
    const QStringList& names() const { return m_names; }
    // A copy of the row's values without its children.
    ReportRow withoutChildren() const;

    QList<ReportRow> children;

private:
    QHash<QString, QVariant> m_values;
    QStringList m_names;
};

using ReportData = QList<ReportRow>;

namespace ReportRows {

// How a NULL in an amount column reads.
enum class NullAmounts {
    Zero,  // as 0 (sums and lists that show every amount)
    Empty, // as NULL, so the field prints empty (a voucher's empty credit)
};

// Reads every remaining row of an executed statement, one value per column
// under the column's name. The listed columns hold amounts (ten-thousandths)
// and are read as Amount. Throws DbError.
ReportData read(Sql& query, const QStringList& amountColumns = {}, NullAmounts nulls = NullAmounts::Zero);

// An in-memory copy of a window's rows (a grid's model): one row per model
// row, each column under its header text (or, when set, the header's
// Qt::UserRole text), with the cell's value of the given role.
ReportData copy(const QAbstractItemModel& model, int role = Qt::EditRole);

// Relates child rows to their parents, as a shaped recordset's RELATE does:
// every parent gets, in their order, the rows of children whose childKey
// equals its parentKey (compared as text without regard to case). Replaces
// the parents' children.
void relate(ReportData& parents, const ReportData& children, const QString& parentKey, const QString& childKey);

// The number of rows at every level (for tests and diagnostics).
int countAll(const ReportData& rows);

} // namespace ReportRows
