#pragma once

#include "common/controls/CodeLookupBox.h"
#include "common/documents/OpenDocumentByTranType.h"
#include "common/reporting/ReportFilterBoxes.h"
#include "core/rows/ReportData.h"
#include "reports/ItemAnalysisQuery.h"

#include <QWidget>

class AnalysisModel;
class LoginContext;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class ReportTotalsFrame;

// Every line of one item (or service) in the current year on the analysed
// documents that are not cancelled, narrowed by party, the filter boxes of
// the kind and period; the totals of quantity, gross, discount and net
// amount under the grid; a double-click opens the document; Print hands the
// rows to the analysis layout. It only reads.
//
// One window class serves the three analyses; a Config says which side's
// documents, party, filters, checks, columns and wording it uses.
class AnalysisWindow : public QWidget {
    Q_OBJECT
public:
    struct Config {
        QString name;    // window name
        QString caption; // caption and heading
        QString prompt;  // the label left of the item code
        ItemAnalysisQuery::Kind kind;
        CodeLookupBox::Config::Items items = CodeLookupBox::Config::Items::Products;
        QString partyCaption; // SelectionOpt0
        int partyType = 0;    // the accounts the party list offers
        // The list filters (employee, regions, sector, department, job) in
        // the order of their rows; the check orders of Display and Print.
        QList<ReportFilterBoxes::Filter> filters;
        QList<int> viewOrder;
        QList<int> printOrder;
        // The first two checks' messages on Display and Print.
        QString itemMessage, itemPrintMessage, itemTitle;
        QString partyMessage, partyPrintMessage;
        bool purchaseColumns = false; // the vendor's invoice number first, "Vendor"
        bool ledgerButtons = true;    // "Inventory Ledgers" and "Inventory Balances"
        int inputColumnTwips = 3120;  // left edge of the inputs
        QList<DrillTarget> targets;   // the documents a row opens
        int saleOrPurchase = 3;       // the layout's wording: 1 purchase, 3 sale, 5 services
    };
    // The filter box numbers.
    enum Box { PartyBox = 0, EmployeeBox = 1, PeriodBox = 3, SectorBox = 4, DepartmentBox = 5, MainRegionBox = 6, SubRegionBox = 7, JobBox = 10 };

    static Config sale();     // InventorySaleAnalysis
    static Config purchase(); // InventoryPurchAnalysis
    static Config services(); // ServicesAnalysis

    AnalysisWindow(LoginContext& ctx, const Config& config, QWidget* parent = nullptr);

    const Config& config() const { return m_config; }
    // The filters as they stand, for the query.
    ItemAnalysisQuery::Selection selection() const;
    // The rows of the last run (SAnalysisRst, PAnalysisRst or ServAnalysisRst).
    const ReportData& AnalysisRst() const;

    QLabel* HeadingLbl;
    CodeLookupBox* Item;
    QLineEdit* ICode;
    QLineEdit* IName;
    QCheckBox* SelectionOpt0;
    CodeLookupBox* Party;
    QLineEdit* ACodeTxt;
    QLineEdit* Acc;
    ReportFilterBoxes* Filters;
    QCheckBox* SelectionOpt3;
    QDateEdit* DateFrom;
    QDateEdit* DateTo;
    QPushButton* ViewBttn;
    QPushButton* PrintBttn;
    QPushButton* LedgerBttn = nullptr; // not on the services analysis
    QPushButton* TrialBttn = nullptr;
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
    // The checks of Display or Print; false at the first failure.
    bool checks(bool print);
    // Runs the query and shows its rows and totals; false when it failed.
    bool LoadAnalysis();
    void onDisplay();
    void onPrint();
    void drillDown();
    void openWindow(int right, const QString& window);
    void currentRowChanged();

    LoginContext& m_ctx;
    Config m_config;
    AnalysisModel* m_model;
};
