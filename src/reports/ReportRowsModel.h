#pragma once

#include "common/controls/RowsTableModel.h"
#include "core/rows/ReportData.h"

// The rows of a report statement as a read-only grid: each column shows one
// field of the rows (text, a date in its pattern, an amount in its
// pattern). The edit role gives the row's own value, an Amount for the
// amount columns, which the totals sum; the rows themselves are what the
// print layouts receive.
class ReportRowsModel : public RowsTableModel<ReportData> {
    Q_OBJECT
public:
    enum class Kind { Text, Date, Amount };
    struct Column {
        QString caption;
        QString field;
        Kind kind = Kind::Text;
        QString format; // the date or amount pattern
        Qt::Alignment align = Qt::AlignLeft;
        int widthTwips = 0;
        bool blankWhenEmpty = false; // Amount: an empty value shows blank (else as 0)
    };

    explicit ReportRowsModel(QList<Column> columns, QObject* parent = nullptr);

    void setRows(ReportData rows) { resetContent(std::move(rows)); }
    const ReportData& rows() const { return content(); }
    const QList<Column>& columns() const { return m_columns; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<Column> m_columns;
};
