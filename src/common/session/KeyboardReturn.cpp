#include "common/session/KeyboardReturn.h"

#include <QApplication>
#include <QEvent>

KeyboardReturn::KeyboardReturn()
    : m_focus(QApplication::focusWidget())
{
    m_window = m_focus ? m_focus->window() : QApplication::activeWindow();
    if (m_window) m_windowFocus = m_window->focusWidget();
}

void KeyboardReturn::restore()
{
    if (m_done) return;
    m_done = true;
    if (!m_window || !m_window->isVisible()) return;
    // Not past a modal window still open above it.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != m_window && modal->isVisible()) return;
    m_window->activateWindow();
    QWidget* target = m_focus;
    if (QWidget* now = m_window->focusWidget(); now && now != m_windowFocus && now->isVisible()) target = now;
    if (target && target->isVisible() && target->isEnabled() && target->window() == m_window)
        target->setFocus(Qt::ActiveWindowFocusReason);
}

void KeyboardReturn::redirect(QWidget* target)
{
    if (!target) return;
    m_focus = target;
    m_window = target->window();
    m_windowFocus = m_window->focusWidget();
}

namespace {

const QString ReturnName = QStringLiteral("KeyboardReturn");

class ReturnOnHide : public QObject {
public:
    explicit ReturnOnHide(QWidget* modal)
        : QObject(modal)
    {
        setObjectName(ReturnName);
        modal->installEventFilter(this);
    }
    ~ReturnOnHide() override { m_return.restore(); }

    void redirect(QWidget* target) { m_return.redirect(target); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched == parent()) m_return.restore();
        return false;
    }

private:
    KeyboardReturn m_return;
};

} // namespace

void KeyboardReturn::whenHidden(QWidget* modal)
{
    if (modal) new ReturnOnHide(modal);
}

void KeyboardReturn::handTo(QWidget* modal, QWidget* target)
{
    if (!modal) return;
    for (QObject* child : modal->children()) {
        if (child->objectName() != ReturnName) continue;
        if (auto* back = dynamic_cast<ReturnOnHide*>(child)) back->redirect(target);
    }
}
