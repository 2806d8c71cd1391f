#include "common/session/WindowHost.h"

#include "common/session/KeyboardReturn.h"
#include "common/session/LostWindows.h"
#include "common/session/RightsCheck.h"
#include "common/session/WindowCloseKey.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <optional>

WindowHost::WindowHost(LoginContext& ctx, QMdiArea* area, QWidget* owner)
    : m_ctx(ctx)
    , m_area(area)
    , m_owner(owner)
    , m_runModal(&WindowHost::runModalBlocking)
{
    // Ctrl+F4 closes whichever of the windows brought up here is active.
    WindowCloseKey::install();
    // A window whose native window is destroyed from outside is closed, so
    // that a modal one cannot block the program unseen.
    LostWindows::install();
}

void WindowHost::registerWindow(const QString& name, Factory factory) { m_factories.insert(name, std::move(factory)); }

QStringList WindowHost::names() const
{
    QStringList all = m_factories.keys();
    all.sort();
    return all;
}

bool WindowHost::isRegistered(const QString& name) const { return m_factories.contains(name); }

QWidget* WindowHost::find(const QString& name) const
{
    const auto it = m_openWindows.constFind(name);
    if (it == m_openWindows.constEnd() || it.value().isNull()) return nullptr;
    return it.value().data();
}

void WindowHost::close(const QString& name)
{
    if (QWidget* w = find(name)) {
        // A closed window is deleted later: forget it now, so that opening
        // it again at once makes a new one instead of showing the old one
        // just before it goes.
        if (m_area) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
                if (sub->close()) m_openWindows.remove(name);
                return;
            }
        }
        if (w->close()) m_openWindows.remove(name);
    }
}

void WindowHost::runModalBlocking(QWidget* w)
{
    if (auto* dialog = qobject_cast<QDialog*>(w)) {
        dialog->exec();
        return;
    }
    QPointer<QWidget> guard(w);
    QEventLoop loop;
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    loop.exec();
}

void WindowHost::bringToFront(QMdiSubWindow* sub)
{
    m_area->setActiveSubWindow(sub);
    // The area makes active whichever child window holds the focus, and a
    // menu hands the focus back to where it was once it has closed, which
    // would bring the previous window forward again. So the window brought
    // up also takes the focus, and is made active again once the events of
    // the moment (the closing menu's among them) have run.
    const auto focus = [sub] {
        QWidget* w = sub->widget();
        if (!w) return;
        if (QWidget* inner = w->focusWidget()) inner->setFocus(Qt::OtherFocusReason);
        else w->setFocus(Qt::OtherFocusReason);
    };
    focus();
    QPointer<QMdiSubWindow> guard(sub);
    QPointer<QMdiArea> area(m_area);
    QTimer::singleShot(0, sub, [guard, area, focus] {
        if (!guard || !area) return;
        area->setActiveSubWindow(guard);
        focus();
    });
}

namespace {

// The frame a window manager draws around a window of its own: what the
// platform reports once a window manager has framed the window (a title bar
// above it), and until then (or where none frames it) a title bar of the
// style's title-bar height and borders of the style's frame width. A window
// is placed before its frame is known, as the window manager frames it only
// as it maps it, so the room the frame will take is reckoned with from the
// start.
QMargins frameOf(const QWidget* w)
{
    const QRect outer = w->frameGeometry();
    const QRect inner = w->geometry();
    const QMargins known(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    if (known.top() > known.bottom()) return known;
    const QStyle* style = w->style();
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, w);
    return QMargins(std::max(known.left(), border), std::max(known.top(), title), std::max(known.right(), border),
                    std::max(known.bottom(), border));
}

// Keeps a window of its own inside the screen's free area, its frame (title
// bar and close box included) and all: placed as it is shown, before the
// window system maps it, when it chose its own place; placed again once it
// is mapped and framed and its place and frame are known; and again whenever
// it changes its size itself (a window sized from its contents, a find
// window as wide as its columns, grows after it shows). A window too large
// for the screen is made smaller where it can be, and otherwise keeps its
// title bar in view. A window the user moves or sizes
// is left where he puts it.
class StayOnScreen : public QObject {
public:
    explicit StayOnScreen(QWidget* w)
        : QObject(w)
        , m_window(w)
    {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window) {
            switch (event->type()) {
            case QEvent::Show:
                // Sent before the window is mapped: a window that chose its
                // own place maps where it belongs. One that did not is placed
                // by its own show handling (a dialog centres itself on its
                // owner) or the window manager, and checked once mapped.
                m_framed = false;
                m_chosen.reset();
                if (m_window->testAttribute(Qt::WA_Moved)) {
                    // Where it put its frame's corner (a window's position
                    // is its frame's).
                    m_chosen = m_window->pos();
                    placeOnce();
                }
                watchFrame();
                break;
            case QEvent::Resize:
                // Sized by the program (not the user dragging its frame),
                // once mapped: until then the placing after the mapping
                // takes the size it has then.
                if (m_framed && m_window->isVisible() && !event->spontaneous() && !m_placing) placeOnce();
                break;
            default:
                break;
            }
        } else if (watched == m_handle && event->type() == QEvent::Expose && m_handle->isExposed() && !m_framed) {
            // Mapped: the window manager has placed and framed it.
            m_framed = true;
            QTimer::singleShot(0, this, [this] {
                placeOnce();
                m_chosen.reset();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void place()
    {
        const QScreen* s = m_window->screen();
        if (!s || m_window->isMaximized() || m_window->isFullScreen()) return;
        const QRect free = s->availableGeometry();
        const QMargins frame = frameOf(m_window);
        QRect inner = m_window->geometry();
        // A window that chose its place keeps its frame's corner there.
        if (m_chosen) inner.moveTopLeft(*m_chosen + QPoint(frame.left(), frame.top()));
        const QSize room = free.marginsRemoved(frame).size();
        if (inner.width() > room.width() || inner.height() > room.height()) {
            // As small as the screen allows, never below what the window needs.
            inner.setSize(inner.size().boundedTo(room).expandedTo(m_window->minimumSize()));
        }
        QRect outer = inner.marginsAdded(frame);
        if (outer.right() > free.right()) outer.moveRight(free.right());
        if (outer.bottom() > free.bottom()) outer.moveBottom(free.bottom());
        if (outer.left() < free.left()) outer.moveLeft(free.left());
        if (outer.top() < free.top()) outer.moveTop(free.top());
        inner = outer.marginsRemoved(frame);
        if (inner != m_window->geometry()) m_window->setGeometry(inner);
    }

    void placeOnce()
    {
        m_placing = true;
        place();
        m_placing = false;
    }

    void watchFrame()
    {
        QWindow* handle = m_window->windowHandle();
        if (!handle || handle == m_handle) return;
        m_handle = handle;
        handle->installEventFilter(this);
    }

    QWidget* m_window;
    QPointer<QWindow> m_handle;
    std::optional<QPoint> m_chosen;
    bool m_framed = false;
    bool m_placing = false;
};

// A window of its own opens as a dialog owned by the main window, so that
// the window manager keeps it in front of the main window: a window of plain
// type would go behind the main window as soon as the main window is clicked
// or takes the keyboard back.
void ownBy(QWidget* w, QWidget* owner)
{
    Qt::WindowFlags flags = w->windowFlags();
    const Qt::WindowType type = flags.testFlag(Qt::Window) ? Qt::WindowType(int(flags & Qt::WindowType_Mask)) : Qt::Widget;
    if (type == Qt::Widget || type == Qt::Window) flags = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
    if (owner && w->parentWidget() != owner) w->setParent(owner, flags);
    else if (flags != w->windowFlags()) w->setWindowFlags(flags);
}

// Keeps a modal window in front of the window it was opened from (a find
// window over the window that opened it, not only over the main window), so
// that a click on that window cannot hide the modal one behind it. The
// window system learns it as the window shows, before it is mapped.
class InFrontOf : public QObject {
public:
    InFrontOf(QWidget* w, QWidget* opener)
        : QObject(w)
        , m_window(w)
        , m_opener(opener->window())
    {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Show && m_opener && m_opener->isVisible()) {
            QWindow* own = m_window->windowHandle();
            QWindow* below = m_opener->windowHandle();
            if (own && below && own != below && own->transientParent() != below) own->setTransientParent(below);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
    QPointer<QWidget> m_opener;
};

} // namespace

QWidget* WindowHost::open(const QString& name, OpenMode mode, int rightId, const Prepare& prepare)
{
    if (rightId != 0 && !RightsCheck(m_ctx, rightId)) return nullptr;
    if (!m_factories.contains(name)) return nullptr;
    return bringUp(name, mode, prepare);
}

QWidget* WindowHost::openOn(const QString& name, OpenMode mode, const WindowRequest& request, int rightId)
{
    if (rightId != 0 && !RightsCheck(m_ctx, rightId)) return nullptr;
    if (!m_factories.contains(name)) return nullptr;
    const auto ask = [&request](bool opening) {
        return [&request, opening](QWidget* w) {
            if (auto* target = dynamic_cast<RequestedWindow*>(w)) target->showRequest(request, opening);
        };
    };
    return bringUp(name, mode, ask(true), ask(false));
}

QWidget* WindowHost::make(const QString& name)
{
    QWidget* w = m_factories.value(name)(m_ctx, nullptr);
    if (!w) return nullptr;
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (w->objectName().isEmpty()) w->setObjectName(name);
    m_opened.append(name);
    return w;
}

QWidget* WindowHost::openBehind(const QString& name)
{
    if (!m_factories.contains(name)) return nullptr;
    if (QWidget* existing = find(name)) return existing;
    // With no child window the user is in, it comes up as any other.
    QMdiSubWindow* front = m_area ? m_area->currentSubWindow() : nullptr;
    if (!front || !front->isVisible()) return bringUp(name, OpenMode::Child, {});

    QWidget* w = make(name);
    if (!w) return nullptr;
    m_openWindows.insert(name, w);
    QMdiSubWindow* sub = m_area->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A child window makes itself the active one as it shows, taking the
    // keyboard from the window the user is in; a disabled one does not.
    sub->setEnabled(false);
    sub->show();
    sub->lower();
    sub->setEnabled(true);
    // Never made active, it would be passed over when the window in front
    // closes; it then becomes the one the user is in, as a window left
    // behind does.
    QPointer<QMdiArea> area(m_area);
    QObject::connect(front, &QObject::destroyed, sub, [area, sub] {
        if (area && !area->activeSubWindow() && sub->isVisible()) area->setActiveSubWindow(sub);
    });
    return w;
}

QWidget* WindowHost::bringUp(const QString& name, OpenMode mode, const Prepare& prepare, const Prepare& whenOpen)
{
    if (mode != OpenMode::Modal) {
        if (QWidget* existing = find(name)) {
            if (prepare && !whenOpen) prepare(existing);
            if (m_area) {
                if (auto* sub = qobject_cast<QMdiSubWindow*>(existing->parentWidget())) {
                    // Unchanged: a maximized window stays maximized; only
                    // a minimized one comes back to its size.
                    if (sub->isMinimized()) sub->showNormal();
                    else sub->show();
                    bringToFront(sub);
                }
            } else {
                existing->show();
                existing->raise();
                existing->activateWindow();
            }
            if (whenOpen) {
                QPointer<QWidget> guard(existing);
                whenOpen(existing);
                return guard.data();
            }
            return existing;
        }
    }

    QWidget* w = make(name);
    if (!w) return nullptr;
    if (prepare) prepare(w);

    switch (mode) {
    case OpenMode::Child:
        m_openWindows.insert(name, w);
        if (m_area) {
            QMdiSubWindow* sub = m_area->addSubWindow(w);
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->show();
            bringToFront(sub);
        } else {
            w->show();
        }
        return w;
    case OpenMode::Modeless:
        ownBy(w, m_owner);
        new StayOnScreen(w);
        m_openWindows.insert(name, w);
        w->show();
        return w;
    case OpenMode::Modal: {
        QPointer<QWidget> guard(w);
        // The window the user is in opened it: the modal one stays in front of it.
        QWidget* opener = QApplication::activeWindow();
        ownBy(w, w->parentWidget() ? w->parentWidget() : m_owner);
        if (opener && opener->window() != w->parentWidget()) new InFrontOf(w, opener);
        new StayOnScreen(w);
        m_openWindows.insert(name, w);
        // Closed, the window hands the keyboard back to where it was.
        KeyboardReturn::whenHidden(w);
        m_runModal(w);
        return guard.data();
    }
    }
    return nullptr;
}
