#include "common/session/WindowCloseKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace {

void closeFrom(QWidget* typedIn)
{
    QWidget* window = typedIn->window();
    // A dropped-down list (a box's choices, a menu) is part of the window
    // it drops from.
    while (window->windowType() == Qt::Popup) {
        QWidget* owner = window->parentWidget();
        window->close();
        if (!owner) return;
        typedIn = owner;
        window = owner->window();
    }
    // Inside the main window: the child window the key was typed in, else
    // the area's active one; the main window itself stays.
    for (QWidget* w = typedIn; w && w != window; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            sub->close();
            return;
        }
    }
    if (auto* area = window->findChild<QMdiArea*>()) {
        if (QMdiSubWindow* sub = area->activeSubWindow()) sub->close();
        return;
    }
    window->close();
}

class CloseKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !watched->isWidgetType()) return false;
        if (!WindowCloseKey::is(static_cast<QKeyEvent*>(event))) return false;
        // Asked first whether a shortcut may have the key: no, it comes as
        // a key press, which closes the window here and goes no further.
        event->accept();
        if (type == QEvent::KeyPress) closeFrom(static_cast<QWidget*>(watched));
        return true;
    }
};

QPointer<CloseKeyFilter>& installed()
{
    static QPointer<CloseKeyFilter> filter;
    return filter;
}

} // namespace

namespace WindowCloseKey {

void install()
{
    if (installed() || !qApp) return;
    installed() = new CloseKeyFilter(qApp);
    qApp->installEventFilter(installed());
}

bool is(const QKeyEvent* event)
{
    return event->key() == Qt::Key_F4 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

} // namespace WindowCloseKey
