#pragma once

#include "common/controls/RowsTableModel.h"
#include "reports/PartyQuery.h"

// The per-party rows for their grid: code, name, number of documents and
// the signed gross, discount, total before VAT, VAT and net total. Number
// cells also give their value as an Amount under Qt::EditRole, which the
// totals sum.
class PartyModel : public RowsTableModel<QList<PartyQuery::Row>> {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 8;

    explicit PartyModel(const ReportSide& side, QObject* parent = nullptr);

    void setRows(QList<PartyQuery::Row> rows) { resetContent(std::move(rows)); }
    const QList<PartyQuery::Row>& rows() const { return content(); }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ReportSide m_side;
};
