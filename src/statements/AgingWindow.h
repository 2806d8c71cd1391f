#pragma once

#include "core/rows/ReportData.h"
#include "statements/AgingQuery.h"

#include <QWidget>

class CodeLookupBox;
class LoginContext;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class ReportFilterBoxes;
class ReportRowsModel;
class ReportTotalsFrame;

// The aging of the year's open invoices (AgingDebtors) or bills
// (AgingCreditors) on today's date: all parties or one, for receivables
// also the customers of one employee; the balances in 10-day or 30-day
// buckets with their totals, and the print in the chosen set. One class,
// configured per side; it only reads.
class AgingWindow : public QWidget {
    Q_OBJECT
public:
    struct Config {
        OpenItemTable side;
        QString name;       // registry and object name
        QString caption;    // window caption and heading
        QString partyWord;  // "Customer" / "Vendor"
        QList<int> partyTypes;
        int saleOrPurchase; // the layouts' wording
    };
    static Config config(OpenItemTable side);

    AgingWindow(LoginContext& ctx, OpenItemTable side, QWidget* parent = nullptr);

    // Runs the query with the options as they stand (no check) and shows
    // the lines and totals; a failure is shown and the last result stays.
    bool ShowAging();
    const Config& sideConfig() const { return m_config; }
    const QList<AgingQuery::Line>& lines() const;

    QLabel* Label5;
    QRadioButton* AllOpt;
    QRadioButton* SelectOpt;
    CodeLookupBox* PartyBox;
    QLineEdit* ACodeTxt;
    QLineEdit* Acc;
    ReportFilterBoxes* Filters = nullptr; // receivables: the Employee box
    QRadioButton* GapOpt[2];
    QPushButton* ViewBttn;
    QPushButton* PrintBttn;
    QTableView* Grid;
    ReportTotalsFrame* LedgerTotals;
    QLabel* TtlLbl;
    QLineEdit* T[10]; // T[1] to T[9]; T[0] unused

protected:
    void showEvent(QShowEvent* event) override;
    QSize sizeHint() const override;

private:
    bool checks(bool print);
    void onDisplay();
    void onPrint();
    void showGap();

    LoginContext& m_ctx;
    Config m_config;
    QList<AgingQuery::Line> m_lines;
    ReportRowsModel* m_model;
};
