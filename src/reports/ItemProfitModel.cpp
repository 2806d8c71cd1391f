#include "reports/ItemProfitModel.h"

#include "data/Amount.h"

namespace {

struct Column {
    const char* caption;
    const char* field;
    bool amount;
    Qt::Alignment align;
    int width;
};

const Column Columns[] = {
    {"       Item Code", "ItemCode", false, Qt::AlignCenter, 1500},
    {"Item Name", "ItemName", false, Qt::AlignLeft | Qt::AlignVCenter, 5145},
    {"       Quantity", "QtySold", true, Qt::AlignCenter, 1395},
    {"   Unit", "Unit", false, Qt::AlignCenter, 705},
    {"      Unit Cost", "ValuationCost2", true, Qt::AlignRight | Qt::AlignVCenter, 1395},
    {"    Total Cost", "TtlCost", true, Qt::AlignRight | Qt::AlignVCenter, 1395},
    {"    Sales Value", "SaleValue", true, Qt::AlignRight | Qt::AlignVCenter, 1395},
    {"   Profit / (Loss)", "Profit", true, Qt::AlignRight | Qt::AlignVCenter, 1395},
};
constexpr int ColumnCount = int(sizeof(Columns) / sizeof(Columns[0]));

Amount amountOf(const QVariant& v) { return v.metaType() == QMetaType::fromType<Amount>() ? v.value<Amount>() : Amount(); }

} // namespace

ItemProfitModel::ItemProfitModel(QObject* parent)
    : RowsTableModel(ColumnCount, parent)
{
}

QList<int> ItemProfitModel::widthsTwips()
{
    QList<int> w;
    for (const Column& c : Columns) w << c.width;
    return w;
}

QVariant ItemProfitModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows().size() || index.column() >= ColumnCount) return {};
    const Column& c = Columns[index.column()];
    const QVariant v = rows()[index.row()].value(QString::fromLatin1(c.field));
    switch (role) {
    case Qt::DisplayRole:
        return c.amount ? amountOf(v).format(u"0.00;(0.00)") : v.toString();
    case Qt::EditRole:
        return c.amount ? QVariant::fromValue(amountOf(v)) : v;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(c.align);
    default:
        return {};
    }
}

QVariant ItemProfitModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount || role != Qt::DisplayRole) return {};
    return QString::fromLatin1(Columns[section].caption);
}
