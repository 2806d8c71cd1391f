#include "reports/ItemModel.h"

ItemModel::ItemModel(QObject* parent)
    : RowsTableModel(ColumnCount, parent)
{
}

QVariant ItemModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const ItemQuery::Row& r = rows().at(index.row());
    const int c = index.column();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | (c == 1 ? Qt::AlignLeft : c == 0 || c == 3 ? Qt::AlignHCenter : Qt::AlignRight));
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const auto amount = [&](Amount a) -> QVariant {
        return role == Qt::EditRole ? QVariant::fromValue(a) : QVariant(a.format(u"#,##0.00;(#,##0.00)"));
    };
    switch (c) {
    case 0: return r.ItemCode;
    case 1: return r.ItemName;
    case 2: return amount(r.Quantity);
    case 3: return r.Unit;
    case 4: return amount(r.ItemValues);
    case 5: return amount(r.MinRate);
    case 6: return amount(r.MaxRate);
    case 7: return amount(r.AvgRate);
    }
    return {};
}

QVariant ItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList captions = {QStringLiteral("        Item Code"), QStringLiteral("Item Name"),
                                         QStringLiteral("       Quantity"),   QStringLiteral("    Unit"),
                                         QStringLiteral("         Amount"),   QStringLiteral("   Minimum Rate"),
                                         QStringLiteral("   Maximum Rate"),   QStringLiteral("    Average Rate")};
    return section >= 0 && section < captions.size() ? QVariant(captions.at(section)) : QVariant();
}
