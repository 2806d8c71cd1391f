#include "core/rows/MasterData.h"

#include "data/Sql.h"

#include <QSqlRecord>

namespace MasterData {

QList<MasterRow> rows(Sql& executed)
{
    QList<MasterRow> out;
    while (executed.next()) {
        const QSqlRecord record = executed.query().record();
        MasterRow row;
        for (int i = 0; i < record.count(); ++i) row.insert(record.fieldName(i), record.value(i));
        out.append(row);
    }
    return out;
}

QString text(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) return {};
    return value.toString();
}

std::optional<qint64> number(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong();
    default:
        break;
    }
    bool ok = false;
    const qint64 n = value.toString().trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

} // namespace MasterData
