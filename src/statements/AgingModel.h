#pragma once

#include "common/controls/RowsTableModel.h"
#include "statements/AgingQuery.h"

// The aging lines for the aging windows' grid: the fifteen columns (code,
// party, number, date, days, amount, the eight buckets, balance) with the
// side's captions. Amounts show "0.00;(0.00)", a bucket the line is not in
// stays empty, dates "dd-MM-yyyy". Under Qt::EditRole an amount column gives
// its Amount (an empty bucket nothing).
class AgingModel : public RowsTableModel<QList<AgingQuery::Line>> {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 15;
    static constexpr int FirstBucketColumn = 6;
    static constexpr int BalanceColumn = 14;

    explicit AgingModel(OpenItemTable side, QObject* parent = nullptr);

    void setLines(const QList<AgingQuery::Line>& lines) { resetContent(lines); }
    const QList<AgingQuery::Line>& lines() const { return content(); }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Column widths in twips, as the grid has them.
    static QList<int> widthsTwips();

private:
    OpenItemTable m_side;
};
