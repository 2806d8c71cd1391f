#pragma once

#include "common/reporting/ReportWindowFrame.h"
#include "reports/FilterClauses.h"

class ItemModel;

// Trade per item, one class for both sides: SaleReportItem and
// PurchaseReportItem. The trade filter boxes and, in front, the item's
// category (8) and sub-category (9); one row per item with its net quantity
// and amount and its lowest, highest and average line rate; the amount's
// total; a print by category and sub-category; a spreadsheet copy. Rows
// are items, so a double-click does nothing.
class ItemReport : public ReportWindowFrame {
    Q_OBJECT
public:
    static Description description(const ReportSide& side);

    ItemReport(LoginContext& ctx, const ReportSide& side, QWidget* parent = nullptr);

    FilterValues filterValues() const;
    const ItemModel* model() const { return m_model; }

protected:
    bool ShowReport() override;
    void PrintReport() override;
    void ExportToExcel() override;
    std::pair<qint64, int> rowDocument(int) const override { return {0, 0}; }

private:
    ReportSide m_side;
    ItemModel* m_model;
};
