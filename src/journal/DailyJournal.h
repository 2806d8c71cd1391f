#pragma once

#include "core/rows/ReportData.h"

#include <QWidget>

class JournalModel;
class LoginContext;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The journal of a period of the current year: every posting line of every
// document (cancelled ones marked), with the debit and credit totals. It
// prints, and opens the document behind a line on a double-click. It only
// reads.
class DailyJournal : public QWidget {
    Q_OBJECT
public:
    explicit DailyJournal(LoginContext& ctx, QWidget* parent = nullptr);

    // Reads the journal of the two dates and shows it; false when the
    // period runs backwards (refused) or the read failed (shown).
    bool ShowJournal();
    const JournalModel* model() const { return m_model; }

    QLabel* Label2; // "Journal Report"
    QDateEdit* LedgerDt[2];
    QPushButton* ViewBttn;
    QPushButton* PrintBttn;
    QTableView* GJGrid;
    QGroupBox* LedgerTotals;
    QLabel* TtlLbl;
    QLineEdit* TotalDr;
    QLineEdit* TotalCr;
    QLabel* TranType; // the current row's long reference
    QLineEdit* LTranNo;
    QLineEdit* LTranType;

    // The rows handed to the print (emptied when its preview closes).
    ReportData GJQry;

protected:
    void showEvent(QShowEvent* event) override;
    QSize sizeHint() const override;

private:
    void currentRowChanged();
    void onPrint();

    LoginContext& m_ctx;
    JournalModel* m_model;
};
