#include "common/controls/SelectAllOnFocus.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

void selectAll(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    else if (auto* t = qobject_cast<QTextEdit*>(w)) t->selectAll();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->selectAll();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) s->selectAll();
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) c->lineEdit()->selectAll();
}

// The part of the box a mouse click lands on: the box itself, the page of a
// multi-line box, the edit inside a date or number box or an editable list.
QWidget* clickedPart(QWidget* box)
{
    if (auto* t = qobject_cast<QAbstractScrollArea*>(box)) return t->viewport();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(box)) {
        if (auto* edit = s->findChild<QLineEdit*>()) return edit;
    }
    if (auto* c = qobject_cast<QComboBox*>(box); c && c->lineEdit()) return c->lineEdit();
    return box;
}

class SelectAllFilter : public QObject {
public:
    explicit SelectAllFilter(QWidget* box)
        : QObject(box)
        , m_box(box)
        , m_clicked(clickedPart(box))
    {
        setObjectName(QStringLiteral("SelectAllOnFocusFilter"));
        if (m_clicked != m_box) m_clicked->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && event->type() == QEvent::FocusIn) {
            selectAll(m_box);
            // A click places the cursor after the focus arrives: the whole
            // text is selected again as the click ends, in the order of
            // the user's input, so that a key typed at once after the
            // click replaces the old value and is itself never selected
            // over by a later step.
            m_afterClick = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        } else if (watched == m_box && event->type() == QEvent::FocusOut) {
            m_afterClick = false;
        } else if (watched == m_clicked && event->type() == QEvent::MouseButtonRelease && m_afterClick && !m_ending) {
            m_afterClick = false;
            // The box ends the click its own way first.
            m_ending = true;
            QCoreApplication::sendEvent(m_clicked, event);
            m_ending = false;
            if (m_box->hasFocus()) selectAll(m_box);
            return true;
        }
        return false;
    }

private:
    QWidget* m_box;
    QWidget* m_clicked;
    bool m_afterClick = false;
    bool m_ending = false;
};

} // namespace

void SelectAllOnFocus(QWidget* box)
{
    if (!box || box->findChild<SelectAllFilter*>(QStringLiteral("SelectAllOnFocusFilter"), Qt::FindDirectChildrenOnly))
        return;
    box->installEventFilter(new SelectAllFilter(box));
}

void SelectAllOnFocus(std::initializer_list<QWidget*> boxes)
{
    for (QWidget* box : boxes) SelectAllOnFocus(box);
}
