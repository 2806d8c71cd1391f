#include "common/controls/SelectAllOnFocus.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

namespace {

void selectAll(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    else if (auto* t = qobject_cast<QTextEdit*>(w)) t->selectAll();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->selectAll();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) s->selectAll();
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) c->lineEdit()->selectAll();
}

class SelectAllFilter : public QObject {
public:
    explicit SelectAllFilter(QWidget* box)
        : QObject(box)
        , m_box(box)
    {
        setObjectName(QStringLiteral("SelectAllOnFocusFilter"));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && event->type() == QEvent::FocusIn) {
            selectAll(m_box);
            // A click places the cursor after the focus arrives: select
            // again once the click has been handled.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
                QPointer<QWidget> box(m_box);
                QTimer::singleShot(0, m_box, [box] {
                    if (box && box->hasFocus()) selectAll(box);
                });
            }
        }
        return false;
    }

private:
    QWidget* m_box;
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
