#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

// Data handed to a print layout: rows of named values, each optionally with
// child rows (and those with their own), in place of shaped recordsets.
// Names are matched without regard to case, as the layouts' field names are.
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
