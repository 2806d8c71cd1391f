#pragma once

#include "inventory/ItemSettingsStore.h"

#include <QAbstractTableModel>

// The rows of an item settings grid with their unsaved edits: every change
// typed into the grid or made by a bulk button stays here until Save writes
// it (changes()) or the rows are read again (setRows()). Only the window's
// editable columns take typed values, and only values the grid's rule
// accepts (ItemSettingsStore::cellValue); a refused value leaves the cell
// as it was.
class ItemSettingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Row = ItemSettingsStore::Row;
    using Kind = ItemSettingsStore::Kind;

    explicit ItemSettingsModel(Kind kind, QObject* parent = nullptr);

    Kind kind() const { return m_kind; }
    // Replaces the rows; unsaved edits are dropped.
    void setRows(const QList<Row>& rows);
    const QList<Row>& rows() const { return m_edited; }

    // The edited rows that differ from how they were listed.
    QList<ItemSettingsStore::Change> changes() const;
    // After a save: the edited values are the stored ones.
    void markSaved();

    // Selling price from the margin on every row (prices).
    void applyMargin(Amount margin);
    // Every row's costing method (valuation).
    void setValuationAll(bool weightedAverage);
    // Yes becomes No and No becomes Yes; an empty method stays empty.
    void toggleValuation(int row);

    // Whether typing into the column is allowed.
    bool isEditableColumn(int column) const;
    // Why a typed value is refused in the column ("Selling Price: \"abc\"
    // is not a number."); empty when it is taken.
    QString refusal(int column, const QString& text) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    static const QString WeightedAverage;
    static const QString ManualCost;

private:
    struct Column {
        QString caption;
        Qt::Alignment align;
        bool editable;
    };
    QString text(const Row& row, int column) const;
    void rowsChanged(int column);

    Kind m_kind;
    QList<Column> m_columns;
    QList<Row> m_listed;
    QList<Row> m_edited;
};
