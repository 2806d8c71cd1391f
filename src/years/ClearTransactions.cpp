#include "years/ClearTransactions.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/DbError.h"
#include "years/YearClearing.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

const QString ClearTransactions::Caption = QStringLiteral("Clear Transactions");
const QString ClearTransactions::Prompt =
    QStringLiteral("This is an irreversible process and you would not be able to recover your transactions once cleared.\n"
                   "Type Yes to clear the transaction");
const QString ClearTransactions::PromptTitle = QStringLiteral("Confirmation");

namespace {
QLabel* note(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}
} // namespace

ClearTransactions::ClearTransactions(LoginContext& ctx, QWidget* parent)
    : SystemDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(QStringLiteral("ClearTransactions"));
    setWindowTitle(Caption);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeHeading(QStringLiteral("HeadingLbl"), Caption, this));
    layout->addWidget(note(QStringLiteral("Note1"),
                           QStringLiteral("You can use this utility to clear all the transactions in your software. This "
                                          "will let you start you software from scratch."),
                           this));
    layout->addWidget(note(QStringLiteral("Note2"),
                           QStringLiteral("It is strongly advised that you take back-up of your latest data, to save "
                                          "yourself from any mis-happenning."),
                           this));
    layout->addWidget(note(QStringLiteral("Note3"),
                           QStringLiteral("To speed-up your database, this is recommended that you use \"Compact & "
                                          "Repair Data\" from your back-up utility."),
                           this));
    ClearBttn = makeButton(QStringLiteral("ClearBttn"), Caption, this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ClearBttn);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(460, 260);

    ApplyFormTheme(this);
    connect(ClearBttn, &QPushButton::clicked, this, &ClearTransactions::onClear);
}

void ClearTransactions::onClear()
{
    if (!YearClearing::confirmed(m_ctx.messages().typedWord(Prompt, PromptTitle))) return;
    try {
        // Dated by the first day read at login, whatever the year's stored
        // dates are now.
        YearClearing::clear(m_ctx.ZELKconn, m_ctx.FYID, m_ctx.FYStart, m_ctx.ZELKUser);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    m_ctx.TodayTimer.start();
    accept();
}
