#pragma once

#include "common/reporting/ReportWindowFrame.h"
#include "reports/FilterClauses.h"

class PartyModel;

// Trade per party, one class for both sides: SaleReportParty (customers,
// eight filter boxes) and PurchaseReportParty (vendors, four boxes). One
// row per party and the texts its documents carry, with the number of
// documents and the signed amounts; six totals; a print grouped by document
// type; a spreadsheet copy. Rows are parties, so a double-click does
// nothing.
class PartyReport : public ReportWindowFrame {
    Q_OBJECT
public:
    static Description description(const ReportSide& side);

    PartyReport(LoginContext& ctx, const ReportSide& side, QWidget* parent = nullptr);

    FilterValues filterValues() const;
    const PartyModel* model() const { return m_model; }

protected:
    bool ShowReport() override;
    void PrintReport() override;
    void ExportToExcel() override;
    std::pair<qint64, int> rowDocument(int) const override { return {0, 0}; }

private:
    ReportSide m_side;
    PartyModel* m_model;
};
