#pragma once

#include "reports/PartyModel.h"
#include "reports/TradeRowsReport.h"

// Trade per party, one class for both sides: SaleReportParty (customers,
// eight filter boxes) and PurchaseReportParty (vendors, four boxes). One
// row per party and the texts its documents carry, with the number of
// documents and the signed amounts; six totals; a print grouped by document
// type; a spreadsheet copy. Rows are parties, so a double-click does
// nothing.
class PartyReport : public TradeRowsReport<PartyModel> {
    Q_OBJECT
public:
    static Description description(const ReportSide& side);

    PartyReport(LoginContext& ctx, const ReportSide& side, QWidget* parent = nullptr);

protected:
    void ExportToExcel() override;
};
