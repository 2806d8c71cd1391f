/*
 * Turns Enter in a window's selection boxes into a click on one button. A key the focused box
 * leaves unused travels up to the window, where the filter checks key, modifiers and focus before
 * pressing. Code boxes reach the same press through their enterPressed signal instead. Each Show
 * takes in new code boxes and then places the focus.
 */
#include "common/controls/EnterRuns.h"

#include "common/controls/CodeLookupBox.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>

namespace {

class EnterFilter : public QObject {
public:
    EnterFilter(QWidget* window, QAbstractButton* button)
        : QObject(window)
        , m_window(window)
        , m_button(button)
    {
        window->installEventFilter(this);
        takeCodeBoxes();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window) return false;
        if (event->type() == QEvent::Show) {
            takeCodeBoxes();
            focusFirstBox();
            return false;
        }
        // The key comes to the window when the box it was pressed in left
        // it unused.
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // The keypad's Enter carries KeypadModifier and still counts; with Ctrl, Shift or Alt held
        // the key passes on.
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        if (!isSelectionBox(QApplication::focusWidget())) return false;
        return press();
    }

private:
    bool isNameBox(const QWidget* w) const
    {
        for (const CodeLookupBox* l : m_lookups)
            if (l && l->nameBox() == w) return true;
        return false;
    }

    bool isSelectionBox(const QWidget* w) const
    {
        if (!w || !m_window->isAncestorOf(w)) return false;
        // The edit inside a date box or an editable list belongs to that box.
        if (const auto* box = qobject_cast<const QLineEdit*>(w)) {
            // A read-only text box counts only as a code box's name box or as the edit inside a
            // spin box or list.
            return !box->isReadOnly() || isNameBox(w) || qobject_cast<const QAbstractSpinBox*>(w->parentWidget())
                   || qobject_cast<const QComboBox*>(w->parentWidget());
        }
        return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
               || qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
    }

    bool press()
    {
        // False leaves the key unhandled, so it goes on as usual; m_button turns null once the
        // button is deleted.
        if (!m_button || !m_button->isEnabled() || !m_button->isVisibleTo(m_window)) return false;
        m_button->click();
        return true;
    }

    // A code box takes Enter itself (its list's pick, the move to the name
    // box) and tells what it did.
    void takeCodeBoxes()
    {
        for (CodeLookupBox* l : m_window->findChildren<CodeLookupBox*>()) {
            // Runs in the constructor and at each Show; a second connection to the same box would
            // click the button twice for one Enter.
            if (m_lookups.contains(l)) continue;
            m_lookups.insert(l);
            connect(l, &CodeLookupBox::enterPressed, this, [this](bool tookListEntry) {
                if (!tookListEntry) press();
            });
        }
    }

    void focusFirstBox()
    {
        const QWidget* focus = m_window->focusWidget();
        // This is the child the window remembers, so a focus set before the window was shown is
        // kept.
        if (focus && focus != m_window && focus->isVisibleTo(m_window)) return;
        // The chain is a ring: coming back to the window means no box fits, and the focus is left
        // alone.
        for (QWidget* w = m_window->nextInFocusChain(); w && w != m_window; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && w->isVisibleTo(m_window)
                && isSelectionBox(w)) {
                w->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }

    QWidget* m_window;
    QPointer<QAbstractButton> m_button;
    QSet<CodeLookupBox*> m_lookups;
};

} // namespace

void EnterRuns(QWidget* window, QAbstractButton* button)
{
    if (window && button) new EnterFilter(window, button);
}
