#include "stock/InventoryBalanceModel.h"

QVariant InventoryBalanceModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows().size()) return {};
    const InventoryBalanceQuery::Row& r = rows().at(index.row());
    const int c = index.column();
    if (role == Qt::TextAlignmentRole) {
        if (c == ColName) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        if (c == ColCode || c == ColUnit) return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const bool edit = role == Qt::EditRole;
    const auto amount = [edit](const Amount& a) { return edit ? QVariant::fromValue(a) : QVariant(a.format(u"0.00;(0.00)")); };
    switch (c) {
    case ColCode: return r.ItemCode;
    case ColName: return r.ItemName;
    case ColOpening: return amount(r.OpBal);
    case ColIn: return amount(r.QtyIn);
    case ColOut: return amount(r.QtyOut);
    case ColClosing: return amount(r.ClBal);
    case ColUnit: return r.Unit;
    case ColCost: return amount(r.ValuationCost2);
    case ColValue: return amount(r.ItemValues);
    default: return {};
    }
}

QVariant InventoryBalanceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return QString();
    static const char* captions[] = {"       Item Code", " Item Name", " Opening Balance", "   Quantity In", " Quantity Out",
                                     " Closing Balance", "  Unit",     "        Cost",     "          Value"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(captions[section]) : QString();
}
