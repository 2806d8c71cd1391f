#include "common/reporting/ReportRowsModel.h"

#include "data/Amount.h"

#include <QDate>

namespace {

// A null or missing amount counts 0.
Amount amountOf(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Amount>()) return v.value<Amount>();
    return Amount();
}

// No value, a null or an empty text (an amount a row does not have).
bool isEmpty(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return true;
    return v.metaType() == QMetaType::fromType<QString>() && v.toString().isEmpty();
}

} // namespace

ReportRowsModel::ReportRowsModel(QList<Column> columns, QObject* parent)
    : RowsTableModel(int(columns.size()), parent)
    , m_columns(std::move(columns))
{
}

QVariant ReportRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows().size() || index.column() >= m_columns.size()) return {};
    const Column& c = m_columns[index.column()];
    const QVariant v = rows()[index.row()].value(c.field);
    switch (role) {
    case Qt::DisplayRole:
        switch (c.kind) {
        case Kind::Amount:
            if (c.blankWhenEmpty && isEmpty(v)) return QString();
            return amountOf(v).format(c.format);
        case Kind::Date: return v.toDate().toString(c.format);
        case Kind::Text: return v.toString();
        }
        return {};
    case Qt::EditRole:
        if (c.kind != Kind::Amount) return v;
        return QVariant::fromValue(amountOf(c.sumField.isEmpty() ? v : rows()[index.row()].value(c.sumField)));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(c.align | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ReportRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size() || role != Qt::DisplayRole) return {};
    return m_columns[section].caption;
}
