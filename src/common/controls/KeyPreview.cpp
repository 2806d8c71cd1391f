#include "common/controls/KeyPreview.h"

#include "common/session/WindowCloseKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window)
    , m_window(window)
    , m_handler(std::move(handler))
{
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() { qApp->removeEventFilter(this); }

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !m_window || !watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    // Only keys typed into this window (not into a window it shows).
    if (w->window() != m_window) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl+F4 closes the window; it is never the window's own key.
    if (WindowCloseKey::is(key)) return false;
    return m_handler(key);
}
