#include "common/documents/PettyLineGrid.h"

#include "common/controls/AccountListEntries.h"
#include "common/controls/InputRefusal.h"
#include "common/controls/Twips.h"
#include "common/session/LoginContext.h"
#include "data/DbError.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

PettyLineGrid::PettyLineGrid(LoginContext& ctx, PettyLineConfig config, int listWidthTwips, int listHeightTwips,
                             QWidget* window)
    : EditableLineGrid(ctx.messages(), new PettyLineModel(std::move(config), ctx.AccListRst), window)
    , m_ctx(ctx)
    , m_window(window)
    , m_listWidth(Twips::toPixels(listWidthTwips, window))
    , m_listHeight(Twips::toPixels(listHeightTwips, window))
{
    m_model = static_cast<PettyLineModel*>(lineModel());
    m_model->setParent(this);
    setObjectName(QStringLiteral("Grid"));
    const int widths[] = {1305, 4200, 6060, 1800, 1800};
    for (int c = 0; c < m_model->columnCount(); ++c) setColumnWidth(c, Twips::toPixels(widths[c], window));
    // The amount column takes the width left, so the total sits under it.
    horizontalHeader()->setStretchLastSection(true);

    m_list = new FloatingCodeList(window);
    m_list->setObjectName(QStringLiteral("AccCodeList"));
    m_list->installEventFilter(this);
    m_list->closeOnScroll(this);
    // A line picked fills the line's account; Esc in the list returns to
    // the grid.
    connect(m_list, &FloatingCodeList::picked, this, [this] {
        takeListAccount();
        setFocus(Qt::OtherFocusReason);
    });
    connect(m_list, &FloatingCodeList::dismissed, this, [this] { setFocus(Qt::OtherFocusReason); });

    // Esc ends the account cell's edit and closes its list with it.
    connect(this, &EditableLineGrid::escapePressed, m_list, &QWidget::hide);

    m_listTimer.setObjectName(QStringLiteral("IListTimer"));
    m_listTimer.setInterval(500);
    connect(&m_listTimer, &QTimer::timeout, this, [this] {
        if (m_inUse || focusInside() || m_list->hasFocus()) return;
        m_list->hide();
        m_listTimer.stop();
    });
}

void PettyLineGrid::clear()
{
    m_list->hide();
    m_model->clear();
    setDocumentStored(false);
    setCurrentIndex(m_model->index(0, PettyLineModel::ColAccCode));
}

void PettyLineGrid::setStored(const QList<RowValues>& ledger)
{
    m_list->hide();
    m_model->setStored(ledger);
    setDocumentStored(m_model->filledLines() > 0);
    setCurrentIndex(m_model->index(0, PettyLineModel::ColAccCode));
}

bool PettyLineGrid::focusInside() const
{
    const QWidget* f = QApplication::focusWidget();
    return f && (f == this || isAncestorOf(f));
}

void PettyLineGrid::editStarting(const QModelIndex& index)
{
    if (index.column() == PettyLineModel::ColAccCode) openList(index.row());
}

void PettyLineGrid::openList(int row)
{
    // Below the row on the first visible rows, above it further down.
    const int firstVisible = qMax(0, rowAt(0));
    const bool below = row - firstVisible < m_rowsWithListBelow;
    const int x = columnViewportPosition(PettyLineModel::ColAccCode);
    const int y = below ? rowViewportPosition(row) + rowHeight(row) : rowViewportPosition(row) - m_listHeight;
    QPoint at = viewport()->mapTo(m_window, QPoint(x, y));
    at.setY(qMax(0, at.y()));
    refreshList(QString());
    m_list->showAt(at, m_listWidth, m_listHeight);
}

void PettyLineGrid::refreshList(const QString& text)
{
    try {
        m_list->setEntries(accountListEntries(m_ctx.ZELKconn, {}, text));
    } catch (const DbError&) {
        // The list keeps what it showed.
    }
}

void PettyLineGrid::takeListAccount()
{
    const QString code = m_list->currentCode();
    if (code.isEmpty()) return;
    const QModelIndex cur = currentIndex();
    const int row = cur.isValid() ? cur.row() : 0;
    // An account the grid bars is refused beside its cell, as when typed.
    const QVariantMap data = m_list->currentData();
    if (!m_model->setAccount(row, code, data.value(QStringLiteral("AccName")).toString(), data.value(QStringLiteral("AccKey")).toLongLong()))
        showInputRefusal(this, m_model->index(row, PettyLineModel::ColAccCode), m_model->barredRefusal(code));
}

bool PettyLineGrid::editorKeyPressed(const QModelIndex& index, QKeyEvent* event)
{
    Q_UNUSED(index);
    if ((event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) && m_list->isVisible()) {
        m_list->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

void PettyLineGrid::editorKeyReleased(const QModelIndex& index, const QString& text)
{
    if (index.column() == PettyLineModel::ColAccCode) refreshList(text);
}

bool PettyLineGrid::gridKeyPressed(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) && m_list->isVisible()) {
        m_list->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

void PettyLineGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    EditableLineGrid::currentChanged(current, previous);
    // Leaving the account cell hides its list, which offers every account
    // again.
    if (previous.isValid() && previous.column() == PettyLineModel::ColAccCode && current != previous) {
        m_list->hide();
        if (m_inUse) refreshList(QString());
    }
}

void PettyLineGrid::focusInEvent(QFocusEvent* event)
{
    m_inUse = true;
    EditableLineGrid::focusInEvent(event);
}

void PettyLineGrid::focusOutEvent(QFocusEvent* event)
{
    m_inUse = false;
    // Gone to a control outside the grid and its list, the list closes at
    // once rather than lie over that control until the timer.
    if (const QWidget* now = QApplication::focusWidget(); now && now != m_list && !focusInside() && !m_list->isAncestorOf(now)) {
        m_list->hide();
        m_listTimer.stop();
    } else {
        m_listTimer.start();
    }
    EditableLineGrid::focusOutEvent(event);
}

bool PettyLineGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list) {
        if (event->type() == QEvent::FocusIn) m_inUse = true;
        else if (event->type() == QEvent::FocusOut) m_inUse = false;
    }
    return EditableLineGrid::eventFilter(watched, event);
}

FloatingCodeList* PettyLineGrid::pickList(const QModelIndex& index) const
{
    return index.column() == PettyLineModel::ColAccCode ? m_list : nullptr;
}

bool PettyLineGrid::namesCode(const QModelIndex& index, const QString& text) const
{
    Q_UNUSED(index);
    // An account the grid bars is named all the same: Enter then says why
    // the line may not take it.
    return m_model->namesAccount(text);
}
