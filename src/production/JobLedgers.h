#pragma once

#include "production/JobLedgerModel.h"
#include "production/JobStore.h"

#include <QWidget>

#include <array>

class LoginContext;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// A job's profit or loss in the current financial year: every posting that
// a document charged to the job made to an income or expense account, with
// the running balance (credits less debits) and the totals. The ledger
// prints, and a double-click opens the document behind a line. It only
// reads.
class JobLedgers : public QWidget {
    Q_OBJECT
public:
    static const QString Name;

    explicit JobLedgers(LoginContext& ctx, QWidget* parent = nullptr);

    // Reads the ledger of the job chosen in JobList and shows it.
    void LoadJobLedger();
    const JobLedger& JobLedgerQry() const { return m_model->ledger(); }

    QLabel* Label1;                  // "Job Ledgers"
    QComboBox* JobList;
    std::array<QLineEdit*, 4> JobTxt{};
    QPushButton* ViewBttn;           // "Display"
    QPushButton* PrintBttn;
    QTableView* LedgerGrid;
    QLineEdit* LTranNo;              // hidden: the current row's document
    QLineEdit* LTranType;
    QGroupBox* LedgerTotals;
    QLabel* TranType;                // the current row's long reference
    QLineEdit* TotalDr;
    QLineEdit* TotalCr;
    QLineEdit* Balance;

protected:
    void showEvent(QShowEvent* event) override;
    QSize sizeHint() const override;

private:
    bool jobChosen();
    void jobChanged();
    void onDisplay();
    void onPrint();
    void currentRowChanged();
    void openDocument();

    LoginContext& m_ctx;
    JobLedgerModel* m_model;
    QList<JobStore::LedgerJob> m_jobs;
};
