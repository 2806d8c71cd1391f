#include "inventory/ItemSettingsModel.h"

#include "core/documents/CellRefusal.h"

const QString ItemSettingsModel::WeightedAverage = QStringLiteral("Weighted Average Cost");
const QString ItemSettingsModel::ManualCost = QStringLiteral("Manual Cost");

namespace {

QString shown(const std::optional<Amount>& a) { return a ? a->format(u"0.00;(0.00)") : QString(); }

} // namespace

ItemSettingsModel::ItemSettingsModel(Kind kind, QObject* parent)
    : QAbstractTableModel(parent)
    , m_kind(kind)
{
    const Qt::Alignment centre = Qt::AlignCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    m_columns = {{QStringLiteral("Item Code"), centre, false}, {QStringLiteral("Item Name"), left, false}};
    switch (kind) {
    case Kind::ReorderLevels:
        m_columns.append({QStringLiteral("Unit"), centre, false});
        m_columns.append({QStringLiteral("Re-Order Level Quantity"), right, true});
        break;
    case Kind::Prices:
        m_columns.append({QStringLiteral("Unit"), centre, false});
        m_columns.append({QStringLiteral("Purchase Price"), right, true});
        m_columns.append({QStringLiteral("Selling Price"), right, true});
        break;
    case Kind::Valuation:
        m_columns.append({QStringLiteral("Method of Cost Valuation"), centre, false});
        break;
    }
}

void ItemSettingsModel::setRows(const QList<Row>& rows)
{
    beginResetModel();
    m_listed = rows;
    m_edited = rows;
    endResetModel();
}

QList<ItemSettingsStore::Change> ItemSettingsModel::changes() const
{
    QList<ItemSettingsStore::Change> out;
    for (qsizetype i = 0; i < m_edited.size(); ++i) {
        if (m_edited[i] != m_listed[i]) out.append({m_listed[i], m_edited[i]});
    }
    return out;
}

void ItemSettingsModel::markSaved() { m_listed = m_edited; }

void ItemSettingsModel::applyMargin(Amount margin)
{
    for (Row& r : m_edited) r.SellingPrice = ItemSettingsStore::priceWithMargin(r.purchaseprice, margin);
    rowsChanged(4);
}

void ItemSettingsModel::setValuationAll(bool weightedAverage)
{
    for (Row& r : m_edited) r.ValuationType = weightedAverage;
    rowsChanged(2);
}

void ItemSettingsModel::toggleValuation(int row)
{
    if (row < 0 || row >= m_edited.size()) return;
    std::optional<bool>& method = m_edited[row].ValuationType;
    if (!method) return;
    method = !*method;
    emit dataChanged(index(row, 2), index(row, 2));
}

void ItemSettingsModel::rowsChanged(int column)
{
    if (!m_edited.isEmpty()) emit dataChanged(index(0, column), index(int(m_edited.size()) - 1, column));
}

QString ItemSettingsModel::refusal(int column, const QString& text) const
{
    const QString caption = column >= 0 && column < m_columns.size() ? m_columns[column].caption : QString();
    if (!isEditableColumn(column)) return CellRefusal::notTyped(caption);
    if (ItemSettingsStore::cellValue(text)) return {};
    const std::optional<Amount> typed = text.trimmed().isEmpty() ? std::nullopt : Amount::parse(text);
    if (!typed) return CellRefusal::notANumber(caption, text);
    return CellRefusal::aboveLimit(caption, text, CellRefusal::limitText(ItemSettingsStore::MaxCellValue));
}

bool ItemSettingsModel::isEditableColumn(int column) const { return column >= 0 && column < m_columns.size() && m_columns[column].editable; }

int ItemSettingsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_edited.size()); }

int ItemSettingsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

QString ItemSettingsModel::text(const Row& row, int column) const
{
    switch (column) {
    case 0: return row.ItemCode;
    case 1: return row.ItemName;
    case 2:
        if (m_kind != Kind::Valuation) return row.Unit;
        if (!row.ValuationType) return QString();
        return *row.ValuationType ? WeightedAverage : ManualCost;
    case 3: return shown(m_kind == Kind::ReorderLevels ? row.ReorderLevel : row.purchaseprice);
    case 4: return shown(row.SellingPrice);
    default: return QString();
    }
}

QVariant ItemSettingsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_edited.size() || index.column() >= m_columns.size()) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text(m_edited[index.row()], index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_columns[index.column()].align);
    default:
        return {};
    }
}

QVariant ItemSettingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size()) return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) return m_columns[section].caption;
    return {};
}

Qt::ItemFlags ItemSettingsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (isEditableColumn(index.column())) f |= Qt::ItemIsEditable;
    return f;
}

bool ItemSettingsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_edited.size() || !isEditableColumn(index.column())) return false;
    const std::optional<Amount> typed = ItemSettingsStore::cellValue(value.toString());
    if (!typed) return false;
    Row& r = m_edited[index.row()];
    if (m_kind == Kind::ReorderLevels) r.ReorderLevel = typed;
    else if (index.column() == 3) r.purchaseprice = typed;
    else r.SellingPrice = typed;
    emit dataChanged(index, index);
    return true;
}
