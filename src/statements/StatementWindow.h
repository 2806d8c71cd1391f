#pragma once

#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

#include <QTimer>
#include <QWidget>

class DbError;
class LoginContext;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;

// What the balance sheet and the income statement windows share: the title,
// the View button and the two one-shot steps a run goes through after it
// (Timer1, then Timer2, which shows the layout). View stays disabled from
// the press until the layout closes or a step fails.
class StatementWindow : public QWidget {
    Q_OBJECT
public:
    QLabel* TitleLbl;
    QPushButton* PreviewBttn;
    QTimer Timer1;
    QTimer Timer2;

protected:
    StatementWindow(LoginContext& ctx, const QString& name, const QString& caption, const QString& tip, int timer2Ms,
                    QWidget* parent);

    QDateEdit* datePicker(const QString& name);
    QRadioButton* option(const QString& name, const QString& caption);
    // Lays the title, the given rows and the View button out.
    void layOut(QLayout* choices);

    // A failed step: shown, the steps disarmed, View enabled again.
    void failed(const DbError& error);
    // Shows the layout of a run over `member`, modally; when it closes (or
    // cannot be shown) the steps are disarmed and View is enabled again.
    void showLayout(ReportLayout layout, ReportData& member);

    LoginContext& m_ctx;
};
