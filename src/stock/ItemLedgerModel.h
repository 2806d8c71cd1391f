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

    // Reads an item's ledger (as ItemLedgerQuery::read) and shows it. The
    // lines are read over the ones shown before, so a Display after the
    // first reuses their memory. A failed read throws DbError and leaves the
    // model empty.
    void read(const QSqlDatabase& db, int fyid, const QString& itemCode, std::optional<std::pair<QDate, QDate>> period = std::nullopt,
              std::optional<qint64> location = std::nullopt);
    const ItemLedger& ledger() const { return m_ledger; }
    const ItemLedgerRow* row(int r) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ItemLedger m_ledger;
};
