#include "statements/StatementWindow.h"

#include "common/controls/Controls.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/DbError.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

StatementWindow::StatementWindow(LoginContext& ctx, const QString& name, const QString& caption, const QString& tip, int timer2Ms,
                                 QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
{
    setObjectName(name);
    setWindowTitle(caption);
    TitleLbl = makeHeading(QStringLiteral("TitleLbl"), caption, this, 14);
    PreviewBttn = makeButton(QStringLiteral("PreviewBttn"), QStringLiteral("View"), this);
    PreviewBttn->setToolTip(tip);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setSingleShot(true);
    Timer1.setInterval(800);
    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer2.setSingleShot(true);
    Timer2.setInterval(timer2Ms);
}

QDateEdit* StatementWindow::datePicker(const QString& name) { return makeDatePicker(name, this, {.wide = true}); }

QRadioButton* StatementWindow::option(const QString& name, const QString& caption)
{
    auto* o = new QRadioButton(caption, this);
    o->setObjectName(name);
    return o;
}

void StatementWindow::layOut(QLayout* choices)
{
    auto* root = new QVBoxLayout(this);
    root->addWidget(TitleLbl, 0, Qt::AlignHCenter);
    root->addSpacing(8);
    root->addLayout(choices);
    root->addSpacing(8);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(PreviewBttn);
    root->addLayout(buttons);
}

void StatementWindow::failed(const DbError& error)
{
    Timer1.stop();
    Timer2.stop();
    m_ctx.messages().error(error);
    PreviewBttn->setEnabled(true);
}

void StatementWindow::showLayout(ReportLayout layout, ReportData& member)
{
    Timer1.stop();
    Timer2.stop();
    ReportHandOver::show(m_ctx, std::move(layout), member, ReportHandOver::ByLine::PrintedBy);
    PreviewBttn->setEnabled(true);
}
