#pragma once

#include "report/ReportData.h"
#include "reports/ItemAnalysisQuery.h"

#include <QWidget>

class AnalysisModel;
class CodeLookupBox;
class LoginContext;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class ReportFilterBoxes;
class ReportTotalsFrame;

// Every sale line of one item in the current year (sales-tax invoices, sale
// invoices and sale returns not cancelled), narrowed by customer, region,
// sector, department, employee and period; the totals of quantity, gross,
// discount and net amount under the grid; a double-click opens the
// document; Print hands the rows to the analysis layout. It only reads.
class InventorySaleAnalysis : public QWidget {
    Q_OBJECT
public:
    InventorySaleAnalysis(LoginContext& ctx, QWidget* parent = nullptr);

    // The filters as they stand, for the query.
    ItemAnalysisQuery::Selection selection() const;
    // The rows of the last run (SAnalysisRst).
    const ReportData& SAnalysisRst() const;

    QLabel* HeadingLbl;
    CodeLookupBox* Item;
    QLineEdit* ICode;
    QLineEdit* IName;
    QCheckBox* SelectionOpt0;
    CodeLookupBox* Customer;
    QLineEdit* ACodeTxt;
    QLineEdit* Acc;
    ReportFilterBoxes* Filters;
    QCheckBox* SelectionOpt3;
    QDateEdit* DateFrom;
    QDateEdit* DateTo;
    QPushButton* ViewBttn;
    QPushButton* PrintBttn;
    QPushButton* LedgerBttn;
    QPushButton* TrialBttn;
    QTableView* DetailGrid;
    QLineEdit* LTranNo;
    QLineEdit* LTranType;
    ReportTotalsFrame* DetailTotals;
    QLabel* TotLbl;
    QLineEdit* QTtl;
    QLineEdit* GTtl;
    QLineEdit* DTtl;
    QLineEdit* ExTtl;

protected:
    void showEvent(QShowEvent* event) override;
    QSize sizeHint() const override;

private:
    // The seven checks of Display and Print; false at the first failure.
    bool checks();
    // Runs the query and shows its rows and totals; false when it failed.
    bool LoadAnalysis();
    void onDisplay();
    void onPrint();
    void drillDown();
    void openWindow(int right, const QString& window);
    void currentRowChanged();

    LoginContext& m_ctx;
    AnalysisModel* m_model;
};
