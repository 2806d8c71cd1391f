#include "core/rows/ReportData.h"

#include "data/Amount.h"
#include "data/Sql.h"

#include <QAbstractItemModel>
#include <QSqlRecord>

ReportRow ReportRow::withoutChildren() const
{
    ReportRow r = *this;
    r.children.clear();
    return r;
}

namespace ReportRows {

ReportData read(Sql& query, const QStringList& amountColumns, NullAmounts nulls)
{
    ReportData rows;
    QSqlQuery& q = query.query();
    const QSqlRecord rec = q.record();
    QList<bool> isAmount;
    for (int c = 0; c < rec.count(); ++c) isAmount.append(amountColumns.contains(rec.fieldName(c), Qt::CaseInsensitive));
    while (query.next()) {
        ReportRow row;
        for (int c = 0; c < rec.count(); ++c) {
            const QVariant v = q.value(c);
            if (isAmount[c] && !(v.isNull() && nulls == NullAmounts::Empty)) row.set(rec.fieldName(c), QVariant::fromValue(Amount::fromVariant(v)));
            else row.set(rec.fieldName(c), v);
        }
        rows.append(std::move(row));
    }
    return rows;
}

ReportData copy(const QAbstractItemModel& model, int role)
{
    QStringList names;
    for (int c = 0; c < model.columnCount(); ++c) {
        QString n = model.headerData(c, Qt::Horizontal, Qt::UserRole).toString();
        if (n.isEmpty()) n = model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        names.append(n);
    }
    ReportData rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        ReportRow row;
        for (int c = 0; c < names.size(); ++c) {
            if (!names[c].isEmpty()) row.set(names[c], model.data(model.index(r, c), role));
        }
        rows.append(std::move(row));
    }
    return rows;
}

namespace {
QString keyText(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed().toLower(); }
} // namespace

void relate(ReportData& parents, const ReportData& children, const QString& parentKey, const QString& childKey)
{
    QHash<QString, QList<qsizetype>> byKey;
    for (qsizetype i = 0; i < children.size(); ++i) byKey[keyText(children[i].value(childKey))].append(i);
    for (ReportRow& p : parents) {
        p.children.clear();
        const QVariant key = p.value(parentKey);
        if (key.isNull()) continue;
        for (const qsizetype i : byKey.value(keyText(key))) p.children.append(children[i]);
    }
}

int countAll(const ReportData& rows)
{
    int n = 0;
    for (const ReportRow& r : rows) n += 1 + countAll(r.children);
    return n;
}

} // namespace ReportRows
