#pragma once

#include "common/controls/RowsTableModel.h"
#include "core/rows/ReportData.h"

// The item-wise profit rows as the grid shows them: item code, name,
// quantity, unit, unit cost, total cost, sale value and profit, read-only.
// The edit role gives the row's own value (an Amount for the amounts), so
// the totals sum exact values.
class ItemProfitModel : public RowsTableModel<ReportData> {
    Q_OBJECT
public:
    explicit ItemProfitModel(QObject* parent = nullptr);

    void setRows(const ReportData& rows) { resetContent(rows); }
    const ReportData& rows() const { return content(); }
    // The column widths in twips.
    static QList<int> widthsTwips();

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
};
