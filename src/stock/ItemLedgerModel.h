#pragma once

#include "stock/ItemLedgerQuery.h"

#include <QAbstractTableModel>

// The stock ledger's grid: the twelve columns of the ledger window, the
// quantities and amounts as "0.00;(0.00)" (an empty quantity stays empty);
// the edit role gives the quantities and amounts as Amount.
class ItemLedgerModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        ColDate,
        ColRef,
        ColParty,
        ColLocation,
        ColIn,
        ColOut,
        ColUnit,
        ColRate,
        ColGross,
        ColDiscount,
        ColNet,
        ColBalance,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setLedger(ItemLedger ledger);
    const ItemLedger& ledger() const { return m_ledger; }
    const ItemLedgerRow* row(int r) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ItemLedger m_ledger;
};
