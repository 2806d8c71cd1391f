#pragma once

#include "core/rows/ReportData.h"
#include "statements/AccountBalancesQuery.h"
#include "statements/BalancesLayout.h"

#include <QWidget>

class LoginContext;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class ReportFilterBoxes;
class ReportRowsModel;
class ReportTotalsFrame;

// The balances of one kind of account for a period of the current year:
// customers, vendors, or cash and bank accounts, each with its opening
// balance, the period's debits and credits and its closing balance (only
// accounts whose closing balance is not zero), the totals, the kind's
// filters, a print and a double-click to the account's ledger. One class,
// configured per kind; it only reads.
class PartyBalances : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Customers, Vendors, Cash };

    struct Config {
        Kind kind;
        QString name;          // registry and object name
        QString caption;
        QString heading;
        QList<qint64> types;   // main account types listed
        QString rowsName;      // the public rows: CusBalances, SupBalances, LiqBalances
        QString reportTitle;   // the layout's title and its preview's
        QString nameCaption;   // the layout's heading over the names
        int pageFooterHeight;  // twips
        int reportFooterHeight;
    };
    static Config config(Kind kind);
    // The kind's layout built and filled as the window prints it, for the
    // period and totals the window shows.
    static ReportLayout prepared(const LoginContext& ctx, Kind kind, const BalancesLayout::Snapshot& shown);
    // The same with the columns the window's grid shows.
    static ReportLayout prepared(const LoginContext& ctx, Kind kind, const BalancesLayout::Snapshot& shown,
                                 const QList<ReportColumn>& columns);

    PartyBalances(LoginContext& ctx, Kind kind, QWidget* parent = nullptr);

    // Runs the query with the filters as they stand (no check) and shows it.
    void QueryBalances();
    // The account selection of the ticked filters.
    AccountBalancesQuery::Selection selection() const;
    const Config& kindConfig() const { return m_config; }
    // The rows the grid shows and the layout reads (CusBalances,
    // SupBalances or LiqBalances).
    const ReportData& rows() const;

    QLabel* TitleLbl;
    QDateEdit* BalDt[2];
    QPushButton* ViewBttn;
    QPushButton* PrintBttn;
    ReportFilterBoxes* Filters = nullptr; // none in the cash window
    QTableView* DetailGrid;
    QLineEdit* BalCode;
    ReportTotalsFrame* LedgerTotals;
    QLabel* TtlLbl;
    QLineEdit* OpenBalance;
    QLineEdit* TotalDr;
    QLineEdit* TotalCr;
    QLineEdit* CloseBalance;

protected:
    void showEvent(QShowEvent* event) override;
    QSize sizeHint() const override;

private:
    // The filters' checks, then the period's (refused when reversed).
    bool checks();
    void onDisplay();
    void onPrint();
    void openLedger();
    QString codeAt(int row) const;

    LoginContext& m_ctx;
    Config m_config;
    ReportRowsModel* m_model;
};
