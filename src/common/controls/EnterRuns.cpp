#include "common/controls/EnterRuns.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

namespace {

bool isSelectionBox(const QWidget* w)
{
    if (!w) return false;
    // The edit inside a date box or an editable list belongs to that box.
    if (qobject_cast<const QLineEdit*>(w)) {
        const auto* box = qobject_cast<const QLineEdit*>(w);
        return !box->isReadOnly() || qobject_cast<const QAbstractSpinBox*>(w->parentWidget())
               || qobject_cast<const QComboBox*>(w->parentWidget());
    }
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
}

class EnterFilter : public QObject {
public:
    EnterFilter(QWidget* window, QAbstractButton* button)
        : QObject(window)
        , m_window(window)
        , m_button(button)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The key comes to the window when the box it was pressed in left
        // it unused.
        if (watched != m_window || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        QWidget* focus = QApplication::focusWidget();
        if (!m_button || !m_window->isAncestorOf(focus) || !isSelectionBox(focus)) return false;
        if (!m_button->isEnabled() || !m_button->isVisibleTo(m_window)) return false;
        m_button->click();
        return true;
    }

private:
    QWidget* m_window;
    QPointer<QAbstractButton> m_button;
};

} // namespace

void EnterRuns(QWidget* window, QAbstractButton* button)
{
    if (window && button) new EnterFilter(window, button);
}
