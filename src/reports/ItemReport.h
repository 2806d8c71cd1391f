#pragma once

#include "reports/ItemModel.h"
#include "reports/TradeRowsReport.h"

// Trade per item, one class for both sides: SaleReportItem and
// PurchaseReportItem. The trade filter boxes and, in front, the item's
// category (8) and sub-category (9); one row per item with its net quantity
// and amount and its lowest, highest and average line rate; the amount's
// total; a print by category and sub-category; a spreadsheet copy. Rows
// are items, so a double-click does nothing.
class ItemReport : public TradeRowsReport<ItemModel> {
    Q_OBJECT
public:
    static Description description(const ReportSide& side);

    ItemReport(LoginContext& ctx, const ReportSide& side, QWidget* parent = nullptr);

protected:
    void ExportToExcel() override;
};
