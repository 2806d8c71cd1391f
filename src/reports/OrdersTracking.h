#pragma once

#include "common/reporting/ReportWindowFrame.h"
#include "reports/FilterClauses.h"
#include "reports/OrderTrackingQuery.h"

class CodeLookupBox;
class QCheckBox;
class ReportRowsModel;

// How much of each order line of the year has been supplied
// (SaleOrdersTracking) or received (PurchaseOrdersTracking): the order
// lines with the quantities ordered, supplied and still open (OrderGrid),
// and under them the supplying documents of the current line (DetailGrid),
// whose click opens the document. One order, one party and one item narrow
// it; nothing is read until Display or Print. It only reads.
class OrdersTracking : public ReportWindowFrame {
    Q_OBJECT
public:
    static Description description(const ReportSide& side);

    OrdersTracking(LoginContext& ctx, const ReportSide& side, QWidget* parent = nullptr);

    // The boxes as they stand.
    OrderTrackingQuery::Selection selection() const;
    const ReportRowsModel* model() const { return m_model; }
    const ReportRowsModel* detailModel() const { return m_detail; }

    QTableView* OrderGrid;
    QCheckBox* POOpt2;
    CodeLookupBox* Item;

protected:
    bool ShowReport() override;
    void PrintReport() override;
    std::pair<qint64, int> rowDocument(int row) const override;
    QStringList masterKey(int row) const override;
    bool ShowDetail(const QStringList& key) override;
    std::pair<qint64, int> detailDocument(int row) const override;

private:
    void loadOrders();
    void openSupply();

    ReportSide m_side;
    ReportRowsModel* m_model;
    ReportRowsModel* m_detail;
};
