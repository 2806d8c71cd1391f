#pragma once

#include "common/controls/RowsTableModel.h"
#include "reports/SummaryQuery.h"

// The summary's rows for its grid: number (sale: the reference; purchase:
// the vendor's invoice number), date, party, employee, and the signed gross
// amount, discount, VAT and net total; a hidden ninth column holds the
// signed amount before VAT. Amount cells also give their Amount
// under Qt::EditRole, which the totals sum.
class SummaryModel : public RowsTableModel<QList<SummaryQuery::Row>> {
    Q_OBJECT
public:
    // The eight shown columns and the hidden amount before VAT.
    static constexpr int ColumnCount = 9;
    static constexpr int ColTotExTax = 8;

    explicit SummaryModel(const ReportSide& side, QObject* parent = nullptr);

    void setRows(QList<SummaryQuery::Row> rows) { resetContent(std::move(rows)); }
    const QList<SummaryQuery::Row>& rows() const { return content(); }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ReportSide m_side;
};
