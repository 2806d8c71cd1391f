#include "statements/BalanceSheet.h"

#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/session/WindowNames.h"
#include "data/DbError.h"
#include "statements/ClosingStockPosting.h"
#include "statements/StatementLayouts.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>

BalanceSheet::BalanceSheet(LoginContext& ctx, QWidget* parent)
    : StatementWindow(ctx, WindowNames::BalanceSheet, QStringLiteral("Balance Sheet"), QStringLiteral("Preview Balance Sheet"), 1500,
                      parent)
{
    Period[0] = option(QStringLiteral("Period0"), QStringLiteral("&To date"));
    Period[1] = option(QStringLiteral("Period1"), QStringLiteral("On &Date"));
    auto* group = new QButtonGroup(this);
    group->addButton(Period[0]);
    group->addButton(Period[1]);
    DateOn = datePicker(QStringLiteral("DateOn"));

    auto* grid = new QGridLayout;
    grid->addWidget(Period[0], 0, 0);
    grid->addWidget(Period[1], 1, 0);
    grid->addWidget(DateOn, 1, 1);
    grid->setColumnStretch(2, 1);
    layOut(grid);

    // Today while it lies within the year, else the year's last day.
    const QDate today = QDate::currentDate();
    DateOn->setDate(today >= m_ctx.FYStart && today <= m_ctx.FYEnd ? today : m_ctx.FYEnd);
    ApplyFormTheme(this);
    Period[0]->setChecked(true);
    optionChosen();

    connect(group, &QButtonGroup::buttonClicked, this, &BalanceSheet::optionChosen);
    connect(PreviewBttn, &QPushButton::clicked, this, &BalanceSheet::onView);
    connect(&Timer1, &QTimer::timeout, this, &BalanceSheet::BuildBalanceSheet);
    connect(&Timer2, &QTimer::timeout, this, &BalanceSheet::ShowBalanceSheet);
}

void BalanceSheet::optionChosen() { DateOn->setEnabled(Period[1]->isChecked()); }

BalanceSheetQuery::Choice BalanceSheet::choice() const
{
    BalanceSheetQuery::Choice c;
    c.onDate = Period[1]->isChecked();
    c.DateOn = DateOn->date();
    return c;
}

void BalanceSheet::onView()
{
    StatementDate = BalanceSheetQuery::statementDate(choice(), m_ctx.FYEnd);
    PreviewBttn->setEnabled(false);
    Timer1.start();
}

void BalanceSheet::BuildBalanceSheet()
{
    Timer1.stop();
    const BalanceSheetQuery::Choice c = choice();
    try {
        const ClosingStockPosting::Pair closing{
            StatementDate,
            ClosingStockPosting::postClosingStock(m_ctx.ZELKconn, m_ctx.FYID, StatementDate, m_ctx.FYEnd, m_ctx.ZELKUser)};
        BalOnDate = BalanceSheetQuery::BalOnDate(c, QDate::currentDate());
        m_lines = BalanceSheetQuery::lines(m_ctx.ZELKconn, m_ctx.FYID, c.onDate ? std::optional<QDate>(c.DateOn) : std::nullopt,
                                           closing);
        BalanceSheetQuery::refill(m_ctx.ZELKconn, m_lines);
    } catch (const DbError& e) {
        failed(e);
        return;
    }
    Timer2.start();
}

void BalanceSheet::ShowBalanceSheet()
{
    Timer1.stop();
    // The layout reads the lines this run built, not the shared work table,
    // which another workstation may have refilled since.
    BSRptRst.clear();
    try {
        BSRptRst = BalanceSheetQuery::report(m_ctx.ZELKconn, m_lines);
    } catch (const DbError& e) {
        failed(e);
        return;
    }
    showLayout(StatementLayouts::preparedBalSheet(m_ctx, BalOnDate), BSRptRst);
}
