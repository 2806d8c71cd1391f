#pragma once

#include "pageengine/ReportData.h"

#include <QAbstractTableModel>

// The item-wise profit rows as the grid shows them: item code, name,
// quantity, unit, unit cost, total cost, sale value and profit, read-only.
// The edit role gives the row's own value (an Amount for the amounts), so
// the totals sum exact values.
class ItemProfitModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const ReportData& rows);
    const ReportData& rows() const { return m_rows; }
    // The column widths in twips.
    static QList<int> widthsTwips();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    ReportData m_rows;
};
