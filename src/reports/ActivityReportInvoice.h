#pragma once

#include "common/reporting/ReportWindowFrame.h"
#include "reports/FilterClauses.h"

class ReportRowsModel;

// How far each invoice (SaleActivityReportInvoice) or bill
// (PurchaseActivityReportInvoice) of the year is settled: one line per
// invoice with its amount, what was received (paid), returned, withheld,
// adjusted and discounted against it, and its balance; under it the
// open-item rows of the current invoice, whose double-click opens the
// document that wrote the row. Print hands the invoice lines to the
// landscape layout. It only reads.
class ActivityReportInvoice : public ReportWindowFrame {
    Q_OBJECT
public:
    static Description description(const ReportSide& side);

    ActivityReportInvoice(LoginContext& ctx, const ReportSide& side, QWidget* parent = nullptr);

    const ReportRowsModel* model() const { return m_model; }
    const ReportRowsModel* detailModel() const { return m_detail; }

protected:
    bool ShowReport() override;
    void PrintReport() override;
    std::pair<qint64, int> rowDocument(int row) const override;
    QStringList masterKey(int row) const override;
    bool ShowDetail(const QStringList& key) override;
    std::pair<qint64, int> detailDocument(int row) const override;

private:
    ReportSide m_side;
    ReportRowsModel* m_model;
    ReportRowsModel* m_detail;
};
