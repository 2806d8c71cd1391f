#pragma once

#include "common/reporting/ReportWindowFrame.h"
#include "reports/SummaryQuery.h"

class SummaryModel;

// The trade summary window, one class for both sides: SaleReport (sale
// invoices and returns, customers, eight filter boxes) and PurchaseReport
// (bills and returns, vendors, four boxes). One row per document with its
// signed amounts, the totals, a grouped print, a spreadsheet copy and a
// double-click to the document.
class SummaryReport : public ReportWindowFrame {
    Q_OBJECT
public:
    static Description description(const ReportSide& side);

    SummaryReport(LoginContext& ctx, const ReportSide& side, QWidget* parent = nullptr);

    // The filter boxes' values as they stand (a box without a valid choice
    // gives none).
    FilterValues filterValues() const;
    const SummaryModel* model() const { return m_model; }
    QString periodLine(const QDate& today) const;

protected:
    bool ShowReport() override;
    void PrintReport() override;
    void ExportToExcel() override;
    std::pair<qint64, int> rowDocument(int row) const override;

private:
    ReportSide m_side;
    SummaryModel* m_model;
};
