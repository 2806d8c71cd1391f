#pragma once

#include "common/controls/RowsTableModel.h"
#include "stock/ItemLedgerQuery.h"

// The stock ledger's grid: the twelve columns of the ledger window, the
// quantities and amounts as "0.00;(0.00)" (an empty quantity stays empty);
// the edit role gives the quantities and amounts as Amount.
class ItemLedgerModel : public RowsTableModel<ItemLedger> {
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

    explicit ItemLedgerModel(QObject* parent = nullptr)
        : RowsTableModel(ColumnCount, parent)
    {
    }

    // Reads an item's ledger (as ItemLedgerQuery::read) and shows it. The
    // lines are read over the ones shown before, so a Display after the
    // first reuses their memory. A failed read throws DbError and leaves the
    // model empty.
    void read(const QSqlDatabase& db, int fyid, const QString& itemCode, std::optional<std::pair<QDate, QDate>> period = std::nullopt,
              std::optional<qint64> location = std::nullopt);
    const ItemLedger& ledger() const { return content(); }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};
