#include "common/session/WindowHost.h"

#include "common/session/KeyboardReturn.h"
#include "common/session/RightsCheck.h"
#include "common/session/WindowCloseKey.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QScreen>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

WindowHost::WindowHost(LoginContext& ctx, QMdiArea* area, QWidget* owner)
    : m_ctx(ctx)
    , m_area(area)
    , m_owner(owner)
    , m_runModal(&WindowHost::runModalBlocking)
{
    // Ctrl+F4 closes whichever of the windows brought up here is active.
    WindowCloseKey::install();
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

// Keeps a window of its own inside the screen's free area once it shows,
// its frame included: a window sized from its contents (a find window
// as wide as its columns) is narrowed or moved back into view.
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
        if (watched == m_window && event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] { fit(); });
        return QObject::eventFilter(watched, event);
    }

private:
    void fit()
    {
        const QScreen* s = m_window->screen();
        if (!s || !m_window->isVisible() || m_window->isMaximized()) return;
        const QRect free = s->availableGeometry();
        const QRect frame = m_window->frameGeometry();
        const QSize extra = frame.size() - m_window->size();
        if (frame.width() > free.width() || frame.height() > free.height())
            m_window->resize(std::min(m_window->width(), free.width() - extra.width()),
                             std::min(m_window->height(), free.height() - extra.height()));
        const QRect now = m_window->frameGeometry();
        QPoint to = now.topLeft();
        if (now.right() > free.right()) to.setX(free.right() - now.width() + 1);
        if (now.bottom() > free.bottom()) to.setY(free.bottom() - now.height() + 1);
        to.setX(std::max(to.x(), free.left()));
        to.setY(std::max(to.y(), free.top()));
        if (to != now.topLeft()) m_window->move(to);
    }

    QWidget* m_window;
};

} // namespace

QWidget* WindowHost::open(const QString& name, OpenMode mode, int rightId, const Prepare& prepare)
{
    if (rightId != 0 && !RightsCheck(m_ctx, rightId)) return nullptr;
    if (!m_factories.contains(name)) return nullptr;
    return bringUp(name, mode, prepare);
}

QWidget* WindowHost::bringUp(const QString& name, OpenMode mode, const Prepare& prepare)
{
    if (mode != OpenMode::Modal) {
        if (QWidget* existing = find(name)) {
            if (prepare) prepare(existing);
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
            return existing;
        }
    }

    QWidget* w = m_factories.value(name)(m_ctx, nullptr);
    if (!w) return nullptr;
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (w->objectName().isEmpty()) w->setObjectName(name);
    m_opened.append(name);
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
        new StayOnScreen(w);
        m_openWindows.insert(name, w);
        if (m_owner) {
            w->setParent(m_owner, Qt::Window);
        }
        w->show();
        return w;
    case OpenMode::Modal: {
        QPointer<QWidget> guard(w);
        if (m_owner && !w->parent()) w->setParent(m_owner, w->windowFlags() | Qt::Window);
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
