#pragma once

#include "common/controls/RowsTableModel.h"
#include "reports/ItemQuery.h"

// The per-item rows for their grid: code, name, quantity, unit, amount and
// the lowest, highest and average rate. Number cells also give their
// Amount under Qt::EditRole, which the total sums.
class ItemModel : public RowsTableModel<QList<ItemQuery::Row>> {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 8;
    static constexpr int ColAmount = 4;

    explicit ItemModel(QObject* parent = nullptr);

    void setRows(QList<ItemQuery::Row> rows) { resetContent(std::move(rows)); }
    const QList<ItemQuery::Row>& rows() const { return content(); }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
};
