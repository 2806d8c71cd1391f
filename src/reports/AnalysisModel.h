#pragma once

#include "common/controls/RowsTableModel.h"
#include "core/rows/ReportData.h"

// The analysis rows as the grid shows them: nine read-only columns
// (reference, date, party, quantity, unit, rate, gross, discount, net).
// The purchase side shows the vendor's invoice number (D1) first, heads the
// party "Vendor" and gives the rate a leading blank. The edit role gives the
// row's own value (an Amount for the amounts), so the totals sum exact
// values.
class AnalysisModel : public RowsTableModel<ReportData> {
    Q_OBJECT
public:
    explicit AnalysisModel(bool purchase, QObject* parent = nullptr);

    void setRows(const ReportData& rows) { resetContent(rows); }
    const ReportData& rows() const { return content(); }
    // The column widths in twips.
    static QList<int> widthsTwips();

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool m_purchase;
};
