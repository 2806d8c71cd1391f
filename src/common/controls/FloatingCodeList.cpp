#include "common/controls/FloatingCodeList.h"

#include <algorithm>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimer>

namespace {

// After a click has picked a line the list is gone at once, and the second
// click of a double-click (the way a line was picked before a single click
// did it) would land on whatever lay under the list: a grid's cell, another
// box. A press there that follows the picking click within the double-click
// time (by the events' own times) goes nowhere, with its release.
class SecondClickGuard : public QObject {
public:
    SecondClickGuard(const QRect& area, quint64 clickTime)
        : QObject(qApp)
        , m_area(area)
        , m_clickTime(clickTime)
    {
        qApp->installEventFilter(this);
        // Long after any second click could come, the guard goes.
        QTimer::singleShot(4 * QApplication::doubleClickInterval(), this, [this] { m_done = true; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        Q_UNUSED(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (!m_done && mouse->timestamp() - m_clickTime <= quint64(QApplication::doubleClickInterval())
                && m_area.contains(mouse->globalPosition().toPoint())) {
                m_pressTaken = true;
                return true;
            }
            finish();
            return false;
        }
        case QEvent::MouseButtonRelease:
            if (m_pressTaken) {
                if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) finish();
                return true;
            }
            if (m_done) finish();
            return false;
        default: return false;
        }
    }

private:
    void finish()
    {
        m_done = true;
        m_pressTaken = false;
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QRect m_area;
    quint64 m_clickTime;
    bool m_done = false;
    bool m_pressTaken = false;
};

} // namespace

FloatingCodeList::FloatingCodeList(QWidget* window)
    : QListView(window)
    , m_model(new QStandardItemModel(this))
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    hide();
    connect(this, &QAbstractItemView::clicked, this, &FloatingCodeList::pickByClick);
    connect(this, &QAbstractItemView::doubleClicked, this, &FloatingCodeList::pickByClick);
}

void FloatingCodeList::setEntries(const QList<Entry>& entries)
{
    m_model->clear();
    for (const Entry& e : entries) {
        auto* item = new QStandardItem(e.text);
        item->setData(e.code, Qt::UserRole);
        item->setData(e.data, Qt::UserRole + 1);
        item->setEditable(false);
        m_model->appendRow(item);
    }
    if (m_model->rowCount() > 0) setCurrentIndex(m_model->index(0, 0));
}

int FloatingCodeList::count() const { return m_model->rowCount(); }

QString FloatingCodeList::currentCode() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.data(Qt::UserRole).toString() : QString();
}

QVariantMap FloatingCodeList::currentData() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.data(Qt::UserRole + 1).toMap() : QVariantMap();
}

QString FloatingCodeList::codeAt(int row) const { return m_model->index(row, 0).data(Qt::UserRole).toString(); }

void FloatingCodeList::selectCode(const QString& code)
{
    for (int r = 0; r < m_model->rowCount(); ++r) {
        if (m_model->index(r, 0).data(Qt::UserRole).toString().compare(code, Qt::CaseInsensitive) == 0) {
            setCurrentIndex(m_model->index(r, 0));
            return;
        }
    }
}

void FloatingCodeList::showAt(const QPoint& topLeft, int width, int height)
{
    // A list under a box near the window's right edge moves left so that
    // its whole width shows.
    QPoint at = topLeft;
    if (const QWidget* window = parentWidget(); window && at.x() + width > window->width())
        at.setX(std::max(0, window->width() - width));
    setGeometry(QRect(at, QSize(width, height)));
    watchWindows();
    show();
    raise();
}

void FloatingCodeList::watchWindows()
{
    // The window the list lies over may have been put into another (a child
    // window of the main window) since the list was made: every widget
    // holding the list now is watched, each once.
    m_windows.removeAll(nullptr);
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (!m_windows.contains(w)) {
            w->installEventFilter(this);
            m_windows.append(w);
        }
    }
}

void FloatingCodeList::follow(QWidget* box)
{
    if (m_followed == box) return;
    if (m_followed) {
        m_followed->removeEventFilter(this);
        disconnect(m_followed, &QObject::destroyed, this, nullptr);
    }
    m_followed = box;
    if (!box) return;
    box->installEventFilter(this);
    connect(box, &QObject::destroyed, this, &FloatingCodeList::hideUnlessFocused);
}

void FloatingCodeList::closeOnScroll(QAbstractScrollArea* view)
{
    for (const QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { hide(); });
}

QString FloatingCodeList::entryForEnter(const QString& typed, bool typedNamesCode) const
{
    if (!isVisible() || typed.trimmed().isEmpty() || typedNamesCode) return {};
    return currentCode();
}

void FloatingCodeList::pickByClick(const QModelIndex& index)
{
    if (!index.isValid() || !isVisible()) return;
    setCurrentIndex(index);
    if (m_release) new SecondClickGuard(QRect(mapToGlobal(QPoint(0, 0)), size()), m_release->timestamp());
    emit picked(Pick::Click);
    hide();
}

void FloatingCodeList::mouseReleaseEvent(QMouseEvent* event)
{
    // The release that makes a click: a pick it makes knows its time.
    m_release = event;
    QListView::mouseReleaseEvent(event);
    m_release = nullptr;
}

void FloatingCodeList::hideUnlessFocused()
{
    if (!hasFocus()) hide();
}

bool FloatingCodeList::event(QEvent* event)
{
    // Tab is the list's own here (no move to the next control): it picks,
    // as Enter does.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
            emit picked(Pick::Key);
            hide();
            return true;
        }
        if (key == Qt::Key_Escape) {
            emit dismissed();
            hide();
            return true;
        }
    }
    return QListView::event(event);
}

bool FloatingCodeList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_followed) {
        switch (event->type()) {
        case QEvent::FocusOut: {
            // Gone to another control, the list closes at once: left open it
            // would lie over that control and take the click meant for it.
            // A move into the list itself, to another window (a message) or
            // to no control leaves it standing.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
            if (const QWidget* now = QApplication::focusWidget(); now && now != this) hide();
            break;
        }
        case QEvent::Hide: hideUnlessFocused(); break;
        default: break;
        }
    } else if ((event->type() == QEvent::Move || event->type() == QEvent::Hide) && !isHidden()
               && m_windows.contains(qobject_cast<QWidget*>(watched))) {
        // The window moved or went: the list no longer lies under its box.
        // (Hidden with its window, the list would come back with it.)
        hide();
    }
    return QListView::eventFilter(watched, event);
}

void FloatingCodeList::focusOutEvent(QFocusEvent* event)
{
    QListView::focusOutEvent(event);
    hide();
}
