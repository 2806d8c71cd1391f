#pragma once

#include "common/controls/RowsTableModel.h"
#include "stock/InventoryBalanceQuery.h"

// The balances grid: the nine columns of the balances window, quantities
// and amounts as "0.00;(0.00)"; the edit role gives them as Amount.
class InventoryBalanceModel : public RowsTableModel<QList<InventoryBalanceQuery::Row>> {
    Q_OBJECT
public:
    enum Column { ColCode, ColName, ColOpening, ColIn, ColOut, ColClosing, ColUnit, ColCost, ColValue, ColumnCount };

    explicit InventoryBalanceModel(QObject* parent = nullptr)
        : RowsTableModel(ColumnCount, parent)
    {
    }

    void setRows(QList<InventoryBalanceQuery::Row> rows) { resetContent(std::move(rows)); }
    const QList<InventoryBalanceQuery::Row>& rows() const { return content(); }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};
