#pragma once

#include "stock/InventoryBalanceQuery.h"

#include <QAbstractTableModel>

// The balances grid: the nine columns of the balances window, quantities
// and amounts as "0.00;(0.00)"; the edit role gives them as Amount.
class InventoryBalanceModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColCode, ColName, ColOpening, ColIn, ColOut, ColClosing, ColUnit, ColCost, ColValue, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(QList<InventoryBalanceQuery::Row> rows);
    const QList<InventoryBalanceQuery::Row>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<InventoryBalanceQuery::Row> m_rows;
};
