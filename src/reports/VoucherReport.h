#pragma once

#include "common/reporting/ReportWindowFrame.h"
#include "reports/FilterClauses.h"

class ReportRowsModel;

// The money vouchers of the year: ReceiptReport (bank and cash receipts)
// and PaymentReport (bank and cash payments), petty ones too, one row per
// voucher with the amount, the tax withheld, the advance adjusted and the
// discount; the four totals; a double-click opens the voucher; a landscape
// print with the window's period. It only reads.
class VoucherReport : public ReportWindowFrame {
    Q_OBJECT
public:
    static Description description(const ReportSide& side);

    VoucherReport(LoginContext& ctx, const ReportSide& side, QWidget* parent = nullptr);

    const ReportRowsModel* model() const { return m_model; }
    QString periodLine(const QDate& today) const;

protected:
    bool ShowReport() override;
    void PrintReport() override;
    std::pair<qint64, int> rowDocument(int row) const override;

private:
    ReportSide m_side;
    ReportRowsModel* m_model;
};
