#include "statements/IncomeStatement.h"

#include "common/controls/FormTheme.h"
#include "common/reporting/ReportPeriod.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "data/DbError.h"
#include "statements/StatementLayouts.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

IncomeStatement::IncomeStatement(LoginContext& ctx, QWidget* parent)
    : StatementWindow(ctx, WindowNames::IncomeStatement, QStringLiteral("Income Statement"),
                      QStringLiteral("Preview Income Statement"), 800, parent)
{
    Period[0] = option(QStringLiteral("Period0"), QStringLiteral("To &date"));
    Period[1] = option(QStringLiteral("Period1"), QStringLiteral("&Upto"));
    Period[2] = option(QStringLiteral("Period2"), QStringLiteral("For Period &From"));
    auto* group = new QButtonGroup(this);
    for (QRadioButton* o : Period) group->addButton(o);
    DateUpto = datePicker(QStringLiteral("DateUpto"));
    DateFrom = datePicker(QStringLiteral("DateFrom"));
    DateTo = datePicker(QStringLiteral("DateTo"));

    auto* grid = new QGridLayout;
    grid->addWidget(Period[0], 0, 0);
    grid->addWidget(Period[1], 1, 0);
    grid->addWidget(DateUpto, 1, 1);
    grid->addWidget(Period[2], 2, 0);
    grid->addWidget(DateFrom, 2, 1);
    auto* to = new QLabel(QStringLiteral("To"), this);
    to->setObjectName(QStringLiteral("ToLbl"));
    grid->addWidget(to, 2, 2);
    grid->addWidget(DateTo, 2, 3);
    grid->setColumnStretch(4, 1);
    layOut(grid);

    ApplyFormTheme(this);
    // Today while it lies within the year, else the year's bounds.
    const QDate today = QDate::currentDate();
    const bool inYear = today >= m_ctx.FYStart && today <= m_ctx.FYEnd;
    DateUpto->setDate(inYear ? today : m_ctx.FYEnd);
    DateFrom->setDate(inYear ? today : m_ctx.FYStart);
    DateTo->setDate(inYear ? today : m_ctx.FYEnd);
    Period[0]->setChecked(true);
    optionChosen();

    connect(group, &QButtonGroup::buttonClicked, this, &IncomeStatement::optionChosen);
    connect(PreviewBttn, &QPushButton::clicked, this, &IncomeStatement::onView);
    connect(&Timer1, &QTimer::timeout, this, &IncomeStatement::PostIncomeStatementStock);
    connect(&Timer2, &QTimer::timeout, this, &IncomeStatement::ShowIncomeStatement);
}

void IncomeStatement::optionChosen()
{
    DateUpto->setEnabled(Period[1]->isChecked());
    DateFrom->setEnabled(Period[2]->isChecked());
    DateTo->setEnabled(Period[2]->isChecked());
}

IncomeStatementQuery::Choice IncomeStatement::choice() const
{
    using Mode = IncomeStatementQuery::Mode;
    IncomeStatementQuery::Choice c;
    c.mode = Period[2]->isChecked() ? Mode::Period : Period[1]->isChecked() ? Mode::UpTo : Mode::ToDate;
    c.DateUpto = DateUpto->date();
    c.DateFrom = DateFrom->date();
    c.DateTo = DateTo->date();
    return c;
}

void IncomeStatement::onView()
{
    const IncomeStatementQuery::Choice c = choice();
    if (c.mode == IncomeStatementQuery::Mode::Period && !ReportPeriod::accepted(m_ctx, c.DateFrom, c.DateTo)) return;
    PreviewBttn->setEnabled(false);
    ClosingStock.reset();
    Timer1.start();
}

void IncomeStatement::PostIncomeStatementStock()
{
    Timer1.stop();
    try {
        ClosingStock = IncomeStatementQuery::postClosingStock(m_ctx.ZELKconn, m_ctx.FYID, choice(), m_ctx.FYEnd, m_ctx.ZELKUser);
    } catch (const DbError& e) {
        failed(e);
        return;
    }
    Timer2.start();
}

void IncomeStatement::ShowIncomeStatement()
{
    Timer1.stop();
    const IncomeStatementQuery::Choice c = choice();
    PLSPeriod = IncomeStatementQuery::PLSPeriod(c, QDate::currentDate());
    PLSRst.clear();
    try {
        PLSRst = IncomeStatementQuery::report(m_ctx.ZELKconn, m_ctx.FYID, c, ClosingStock);
    } catch (const DbError& e) {
        failed(e);
        return;
    }
    showLayout(StatementLayouts::preparedIncStatement(m_ctx, PLSPeriod), PLSRst);
}
