#pragma once

#include "common/reporting/ReportWindowFrame.h"
#include "reports/FilterClauses.h"

class RegisterModel;

// The trade register window, one class for both sides: SaleReportRegister
// (sale invoice and return lines, customers, eight filter boxes) and
// PurchaseReportRegister (bill and return lines, vendors, four boxes). One
// row per stock line with its signed quantity and amounts, read as the
// grid scrolls; the totals summed by the query; a grouped print, a
// spreadsheet copy and a double-click to the line's document.
class RegisterReport : public ReportWindowFrame {
    Q_OBJECT
public:
    static Description description(const ReportSide& side);

    RegisterReport(LoginContext& ctx, const ReportSide& side, QWidget* parent = nullptr);

    FilterValues filterValues() const;
    RegisterModel* model() const { return m_model; }

protected:
    bool ShowReport() override;
    void FillTotals() override;
    void PrintReport() override;
    void ExportToExcel() override;
    std::pair<qint64, int> rowDocument(int row) const override;

private:
    ReportSide m_side;
    RegisterModel* m_model;
};
