// The window "frmOtherSetting": the account card payments at the till go into.
#include "frame/CardAccountSettingWindow.h"

#include "common/session/CompanySettings.h"
#include "common/controls/Controls.h"
#include "common/controls/FloatingCodeList.h"
#include "common/controls/FormTheme.h"
#include "common/controls/InputRefusal.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/controls/SelectAllOnFocus.h"
#include "data/AccountKinds.h"
#include "data/DbError.h"
#include "frame/CardAccounts.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CardAccountSettingWindow::CardAccountSettingWindow(LoginContext& ctx, QWidget* parent)
    : SystemDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmOtherSetting"));
    buildControls();
    ApplyFormTheme(this);

    const QString stored = UserSettings::cardPaymentAccount();
    ACodeTxt->setText(stored);
    onCodeChanged(stored);
    setWindowTitle(stored);
}

void CardAccountSettingWindow::buildControls()
{
    Label1 = new QLabel(QStringLiteral("Default Credit Card Acc."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ACodeTxt = makeBox(QStringLiteral("ACodeTxt"), this, CodeMaxLength);
    SelectAllOnFocus(ACodeTxt);
    Acc = makeBox(QStringLiteral("Acc"), this);
    Acc->setReadOnly(true);

    // The drop-down lies in the window's layout, under the box; it picks
    // and closes as every code list does.
    AccCodeList = new FloatingCodeList(this);
    AccCodeList->setObjectName(QStringLiteral("AccCodeList"));
    AccCodeList->follow(ACodeTxt);

    Command1 = makeButton(QStringLiteral("Command1"), QStringLiteral("Save"), this);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(ACodeTxt, 0, 1);
    grid->addWidget(Acc, 0, 2);
    grid->addWidget(AccCodeList, 1, 1, 1, 2);
    grid->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
    setMinimumWidth(460);

    ACodeTxt->installEventFilter(this);
    connect(ACodeTxt, &QLineEdit::textChanged, this, &CardAccountSettingWindow::onCodeChanged);
    // A line picked takes its code; by a key the focus moves on to the name,
    // by a click it comes back to the box.
    connect(AccCodeList, &FloatingCodeList::picked, this, [this](FloatingCodeList::Pick how) {
        if (const QString code = AccCodeList->currentCode(); !code.isEmpty()) ACodeTxt->setText(code);
        if (how == FloatingCodeList::Pick::Key) Acc->setFocus();
        else ACodeTxt->setFocus();
    });
    // Esc in the drop-down: the box keeps its code and takes the focus back.
    connect(AccCodeList, &FloatingCodeList::dismissed, this, [this] { ACodeTxt->setFocus(); });
    connect(Command1, &QPushButton::clicked, this, &CardAccountSettingWindow::onSave);
}

void CardAccountSettingWindow::onCodeChanged(const QString& text)
{
    // A numeric code is looked up in the account list cache; while the
    // cache holds no rows the name box keeps what it shows.
    bool numeric = false;
    text.trimmed().toDouble(&numeric);
    if (numeric) {
        if (m_ctx.AccListRst.rows().isEmpty()) return;
        if (const QSqlRecord* row = m_ctx.AccListRst.find(text.trimmed())) {
            // Only a cash or bank account is taken: another kind is refused
            // as a code of no account is, with a note beside the box.
            const qint64 typeId = row->value(QStringLiteral("Level1ID")).toLongLong();
            const QString name = row->value(QStringLiteral("AccName")).toString();
            if (AccountKinds::takes(AccountKinds::Takes::CashOrBank, typeId)) {
                Acc->setText(name);
                return;
            }
            if (ACodeTxt->hasFocus())
                showInputRefusal(ACodeTxt, AccountKinds::refusal(AccountKinds::Takes::CashOrBank, text.trimmed(), name, typeId));
        }
    }
    Acc->clear();
}

void CardAccountSettingWindow::requery()
{
    QList<CardAccounts::Entry> rows;
    try {
        rows = CardAccounts::matching(m_ctx.ZELKconn, ACodeTxt->text());
    } catch (const DbError&) {
        return; // the list keeps its previous rows
    }
    QList<FloatingCodeList::Entry> entries;
    for (const CardAccounts::Entry& e : rows) entries.append({QString::number(e.code), e.account, {}});
    AccCodeList->setEntries(entries);
}

bool CardAccountSettingWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ACodeTxt) {
        if (event->type() == QEvent::KeyPress) {
            if (codeBoxKey(static_cast<QKeyEvent*>(event))) return true;
            m_keysDown.insert(static_cast<QKeyEvent*>(event)->key());
        }
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) m_keysDown.clear();
        if (event->type() == QEvent::KeyRelease) {
            // After every key typed in the box: the drop-down follows the
            // typed text. A key pressed elsewhere (the Tab that brought the
            // focus) opens nothing.
            const auto* release = static_cast<QKeyEvent*>(event);
            if (!m_keysDown.contains(release->key())) return QDialog::eventFilter(watched, event);
            if (!release->isAutoRepeat()) m_keysDown.remove(release->key());
            AccCodeList->setVisible(!ACodeTxt->text().isEmpty());
            requery();
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool CardAccountSettingWindow::codeBoxKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (AccCodeList->isVisible()) AccCodeList->setFocus();
        return true;
    case Qt::Key_Escape:
        // An open drop-down closes, the code staying; with none open the
        // box empties.
        if (!AccCodeList->isVisible()) ACodeTxt->clear();
        AccCodeList->hide();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Part of a code or name typed: Enter takes the account the
        // drop-down highlights (a cash or bank account's code, which shows
        // its name, stands).
        const QString typed = ACodeTxt->text();
        if (const QString code = AccCodeList->entryForEnter(typed, !Acc->text().isEmpty()); !code.isEmpty())
            ACodeTxt->setText(code);
        Acc->setFocus();
        AccCodeList->hide();
        return true;
    }
    default:
        return false;
    }
}

void CardAccountSettingWindow::onSave()
{
    // The setting keeps a cash or bank account with its own key and name (an
    // empty box clears it); anything else is refused and nothing is stored.
    CardAccounts::Choice chosen;
    try {
        chosen = CardAccounts::choose(m_ctx.ZELKconn, ACodeTxt->text());
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    if (!chosen.refusal.isEmpty()) {
        m_ctx.messages().information(chosen.refusal + QStringLiteral(" Nothing was stored."), QStringLiteral("Other Settings"));
        ACodeTxt->setFocus();
        ACodeTxt->selectAll();
        return;
    }
    if (!UserSettings::setCardPaymentAccount(chosen.code, chosen.key, chosen.name))
        m_ctx.messages().error(QStringLiteral("The card-payment account could not be stored on this machine."),
                               QStringLiteral("Other Settings"));
}
