#pragma once

#include "common/controls/RowsTableModel.h"
#include "common/reporting/ReportColumns.h"
#include "core/rows/ReportData.h"

// The rows of a report statement as a read-only grid: each column shows one
// field of the rows (text, a date in its pattern, an amount in its
// pattern), as the report's column list states it. The edit role gives the
// row's own value, an Amount for the amount columns (the column's sumField
// where it has one), which the totals sum; the rows themselves are what the
// print layouts receive.
class ReportRowsModel : public RowsTableModel<ReportData> {
    Q_OBJECT
public:
    using Kind = ReportColumn::Kind;
    using Column = ReportColumn;

    explicit ReportRowsModel(QList<Column> columns, QObject* parent = nullptr);

    void setRows(ReportData rows) { resetContent(std::move(rows)); }
    const ReportData& rows() const { return content(); }
    const QList<Column>& columns() const { return m_columns; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<Column> m_columns;
};
