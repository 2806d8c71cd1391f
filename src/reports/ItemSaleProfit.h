#pragma once

#include "core/rows/ReportData.h"
#include "reports/ItemProfitQuery.h"

#include <QWidget>

class ItemProfitModel;
class LoginContext;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class ReportFilterBoxes;
class ReportTotalsFrame;

// The profit or loss of every item sold in the year: net quantity and sale
// value, cost at the item's unit cost as of the period's last day (the
// year's last day without a period), profit, with the totals of
// cost, value and profit; items of all categories or of one category or
// sub-category, of a brand; lines narrowed by customer, employee, period
// and job. Print groups the same rows by sub-category. Opening it starts the
// weighted-average cost update. It only reads.
class ItemSaleProfit : public QWidget {
    Q_OBJECT
public:
    // The filter boxes beside the party (0), employee (1) and period (3).
    enum Box { PartyBox = 0, EmployeeBox = 1, PeriodBox = 3, JobBox = 10, BrandBox = 11 };

    ItemSaleProfit(LoginContext& ctx, QWidget* parent = nullptr);

    // The choices as they stand, for the query.
    ItemProfitQuery::Selection selection() const;
    // The rows of the last Display or Print (ProfitRst).
    const ReportData& ProfitRst() const;

    QLabel* HeadingLbl;
    QRadioButton* AllOpt;
    QRadioButton* SelectOpt;
    QComboBox* Cat;
    QCheckBox* SubTypeOpt;
    QComboBox* SubList;
    ReportFilterBoxes* Filters;
    QLineEdit* ACodeTxt;
    QLineEdit* Acc;
    QDateEdit* DateFrom;
    QDateEdit* DateTo;
    QPushButton* ViewBttn;
    QPushButton* PrintBttn;
    QTableView* DetailGrid;
    ReportTotalsFrame* DetailTotals;
    QLabel* TotLbl;
    QLineEdit* cTtl;
    QLineEdit* STtl;
    QLineEdit* pTtl;

protected:
    void showEvent(QShowEvent* event) override;
    QSize sizeHint() const override;

private:
    // The six checks in order; false at the first failure.
    bool checks(bool print);
    // Runs the query into the grid and the totals; false when it failed.
    bool ShowItemProfits();
    void onDisplay();
    void onPrint();
    void scopeChanged();
    void categoryChanged();

    LoginContext& m_ctx;
    ItemProfitModel* m_model;
};
