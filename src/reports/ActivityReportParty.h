#pragma once

#include "common/reporting/ReportWindowFrame.h"
#include "reports/FilterClauses.h"

class ReportRowsModel;

// How far each customer's (SaleActivityReportParty) or vendor's
// (PurchaseActivityReportParty) invoices of the year are settled: one row
// per customer, or per vendor and document employee, with the amounts
// invoiced, received (paid), returned, withheld, adjusted and discounted,
// the total realized and the balance; the eight totals; a landscape print.
// No row opens a document. It only reads.
class ActivityReportParty : public ReportWindowFrame {
    Q_OBJECT
public:
    static Description description(const ReportSide& side);

    ActivityReportParty(LoginContext& ctx, const ReportSide& side, QWidget* parent = nullptr);

    const ReportRowsModel* model() const { return m_model; }

protected:
    bool ShowReport() override;
    void PrintReport() override;
    std::pair<qint64, int> rowDocument(int row) const override;

private:
    ReportSide m_side;
    ReportRowsModel* m_model;
};
