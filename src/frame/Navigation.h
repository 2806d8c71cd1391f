#pragma once

#include "common/controls/ShortenedLabel.h"

#include <QDate>
#include <QMap>
#include <QWidget>

struct DashboardFigures;
class DashboardLink;
class LoginContext;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The welcome window: the user's home page inside the main window. For one
// day (today at first) it shows the day's sales, the cash and bank position
// and the customers' and vendors' movement and balance, each block only to
// a user who holds its right, and the number of items at or below their
// re-order level. Beside them: shortcuts to documents and reports (each
// after its rights test), the item search box, the user's own notes and
// the troubleshooting questions.
//
// Its load computes no figure: it arms the context's TodayTimer, whose work
// fills them 2000 ms later. Other windows ask for a refresh the same way,
// by arming TodayTimer; when the window is closed at that moment, the timer
// opens it again on today's date.
class Navigation : public QWidget {
    Q_OBJECT
public:
    explicit Navigation(LoginContext& ctx, QWidget* parent = nullptr);
    ~Navigation() override;

    // The name the window registry knows it by.
    static const QString Name;

    // The work of TodayTimer: refreshes the open welcome window, or opens
    // it again (on today's date, its figures following 2000 ms later) when
    // it is closed. A user without the welcome right never sees it.
    static void todayTimerWork(LoginContext& ctx);

    // Recomputes every figure for the dashboard date and then reloads the
    // item list cache. A failure is shown and leaves the figures marked
    // unavailable (never the figures of another day).
    void RefreshDashboard();
    // Shows the company's name as the login context holds it now (after a
    // rename in the company settings too).
    void showCompanyName();

    QDate dashboardDate() const { return m_day; }

    // The captions of the shortcuts and questions, by index.
    static const QMap<int, QString>& recordNewCaptions();
    static const QMap<int, QString>& viewRepCaptions();
    static const QStringList& troubleQuestions();

    // Controls, named as the window names them (label arrays by index:
    // RecordNew0 ... RecordNew10, ViewRep0 ..., Trouble0 ... Trouble5).
    QLabel* TitleLbl = nullptr;
    ShortenedLabel* cotxt = nullptr;
    QLabel* DtLbl = nullptr;
    QDateEdit* PositionDt = nullptr;
    QPushButton* PrevBttn = nullptr;
    QPushButton* NextBttn = nullptr;
    QLabel* SLbl = nullptr;
    QLabel* C1Lbl = nullptr;
    QLabel* C2Lbl = nullptr;
    QLabel* C3Lbl = nullptr;
    QLabel* C4Lbl = nullptr;
    QLabel* D1Lbl = nullptr;
    QLabel* D2Lbl = nullptr;
    QLabel* D3Lbl = nullptr;
    QLabel* D4Lbl = nullptr;
    QLabel* V1Lbl = nullptr;
    QLabel* V2Lbl = nullptr;
    QLabel* V3Lbl = nullptr;
    QLabel* V4Lbl = nullptr;
    QLabel* BelowLbl = nullptr;
    QPushButton* ReorderBttn = nullptr;
    QMap<int, DashboardLink*> RecordNew;
    QMap<int, DashboardLink*> ViewRep;
    QList<DashboardLink*> Trouble;
    QLineEdit* SearchBox = nullptr;
    QPlainTextEdit* NotesTxt = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    QLabel* figureLabel(const QString& name);

    void setDashboardDate(const QDate& day);
    void stepDay(int days);
    void showFigures(const DashboardFigures& figures);
    void markFiguresUnavailable();

    void openRecordNew(int index);
    void openViewRep(int index);
    void openTrouble(int index);
    void openBelowReorder();
    void openAllAccountLedgers();
    void searchItem();

    void loadNotes();
    void saveNotes();
    void cancelNotes();

    LoginContext& m_ctx;
    QDate m_day;
    bool m_placed = false;
};
