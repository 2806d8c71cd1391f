#include "years/OpeningBalanceForm.h"

#include "common/controls/WindowPlacement.h"
#include "core/documents/DocumentStore.h"
#include "common/documents/LineGridEditing.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/DbError.h"
#include "years/OpeningHeader.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>

OpeningBalanceForm::OpeningBalanceForm(LoginContext& ctx, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
{
}

void OpeningBalanceForm::connectCommands()
{
    connect(SearchBox, &QLineEdit::textEdited, this, [this](const QString& text) { onSearch(text); });
    connect(FindBttn, &QPushButton::clicked, this, [this] { onFindNext(); });
    connect(SaveBttn, &QPushButton::clicked, this, [this] { SaveOpeningBalances(); });
    connect(CancelBttn, &QPushButton::clicked, this, [this] { onCancel(); });
    connect(PrintBill, &QPushButton::clicked, this, [this] { onPrint(); });

    // Ctrl+S anywhere in the window (the grid included) saves, once per press.
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    save->setContext(Qt::WidgetWithChildrenShortcut);
    save->setAutoRepeat(false);
    connect(save, &QShortcut::activated, this, [this] {
        if (SaveBttn->isEnabled()) SaveOpeningBalances();
    });

    PrintTimer.setSingleShot(true);
    PrintTimer.setInterval(1000);
    connect(&PrintTimer, &QTimer::timeout, this, [this] { onPrintTimer(); });
}

QSize OpeningBalanceForm::sizeHint() const
{
    // Room for the grid's columns, within a 1024 × 768 screen.
    return QSize(990, 640);
}

void OpeningBalanceForm::enable(const QList<QPushButton*>& buttons, bool enabled)
{
    for (QPushButton* b : buttons) b->setEnabled(enabled);
}

int OpeningBalanceForm::currentRow() const
{
    const QModelIndex at = lineView()->currentIndex();
    return at.isValid() ? at.row() : -1;
}

QString OpeningBalanceForm::headerNumberText() const { return TranNo->text(); }

bool OpeningBalanceForm::hasUnsavedEdits() const { return shownRows() != m_asRead; }

void OpeningBalanceForm::beginImport()
{
    finishGridEditing();
    enable(importCommands(), false);
    lineView()->setEnabled(false);
}

void OpeningBalanceForm::endImport()
{
    // The imported lines are stored: the lines are read again (unsaved
    // edits dropped).
    lineView()->setEnabled(true);
    readLines();
    enable(importCommands(), true);
}

void OpeningBalanceForm::importFailed()
{
    lineView()->setEnabled(true);
    enable(importCommands(), true);
}

void OpeningBalanceForm::readLines()
{
    QList<RowValues> lines;
    try {
        // The header is looked up on every read: a cleared year has a new one.
        m_tranNo = OpeningHeader::find(m_ctx.ZELKconn, m_ctx.FYID);
        TranNo->setText(m_tranNo ? QString::number(*m_tranNo) : QString());
        if (!m_tranNo) throw DocumentStore::goneError();
        lines = readStored(*m_tranNo, m_read);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
    showLines(lines);
    m_asRead = shownRows();
}

bool OpeningBalanceForm::SaveOpeningBalances(bool buttonsBack)
{
    // A refused value still in its cell stops the save and says why.
    if (refusedCellStopsSave(m_ctx.messages(), this)) return false;
    finishGridEditing();
    if (!readyToSave()) return false;
    enable(saveCommands(), false);
    try {
        if (!m_tranNo) throw DocumentStore::goneError();
        // Refused when another login changed the lines since they were read.
        storeLines(*m_tranNo, m_read);
        // Read back, so that every stored line carries its key.
        showLines(readStored(*m_tranNo, m_read));
        m_asRead = shownRows();
    } catch (const DbError& e) {
        // Nothing was stored: the lines stay as edited.
        enable(saveCommands(), true);
        m_ctx.messages().error(e);
        return false;
    }
    if (buttonsBack) enable(saveCommands(), true);
    return true;
}

void OpeningBalanceForm::onCancel()
{
    finishGridEditing();
    readLines();
}

void OpeningBalanceForm::onPrint()
{
    // The print runs only after a successful save, and reads what it
    // stored; the buttons stay off until it has been shown.
    if (SaveOpeningBalances(false)) PrintTimer.start();
}

void OpeningBalanceForm::onPrintTimer()
{
    try {
        showPrint();
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
    enable(printCommands(), true);
}

void OpeningBalanceForm::onSearch(const QString& text)
{
    if (text.isEmpty()) {
        readLines();
        return;
    }
    findFrom(0);
}

void OpeningBalanceForm::onFindNext()
{
    if (SearchBox->text().isEmpty()) {
        readLines();
        return;
    }
    findFrom(currentRow() + 1);
    lineView()->setFocus(Qt::OtherFocusReason);
}

void OpeningBalanceForm::findFrom(int from)
{
    // The typed text is matched as it stands, % and _ included, without
    // regard to case.
    const QString text = SearchBox->text();
    const QStringList names = lineNames();
    for (int r = qMax(0, from); r < names.size(); ++r) {
        if (!names[r].isEmpty() && names[r].contains(text, Qt::CaseInsensitive)) {
            const QModelIndex at = foundCell(r);
            lineView()->setCurrentIndex(at);
            lineView()->scrollTo(at);
            return;
        }
    }
    lineView()->setCurrentIndex(QModelIndex());
}

void OpeningBalanceForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // At the top left corner of the main window's work area.
    WindowPlacement::toTopLeft(this);
}

void OpeningBalanceForm::closeEvent(QCloseEvent* event)
{
    PrintTimer.stop();
    m_ctx.TodayTimer.start();
    QWidget::closeEvent(event);
}
