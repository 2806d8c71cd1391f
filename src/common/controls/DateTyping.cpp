#include "common/controls/DateTyping.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

const char* const Marked = "briscoDateTyping";

class DateTypingFilter : public QObject {
public:
    explicit DateTypingFilter(QDateTimeEdit* box)
        : QObject(box)
        , m_box(box)
        , m_edit(box->findChild<QLineEdit*>())
    {
        box->installEventFilter(this);
        if (m_edit) m_edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && event->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // The click that gave the focus places the cursor after this;
            // the day is selected once the button is released.
            if (reason == Qt::MouseFocusReason) m_clicked = true;
            else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) selectLater();
        } else if (watched == m_edit && event->type() == QEvent::MouseButtonRelease && m_clicked) {
            m_clicked = false;
            selectLater();
        } else if (watched == m_box && event->type() == QEvent::KeyPress) {
            // Tab and Shift+Tab leave the box for the next control, as in
            // every other box; the arrows move between day, month and year.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                m_box->setCurrentSectionIndex(m_box->sectionCount() - 1);
            else if (key->key() == Qt::Key_Backtab)
                m_box->setCurrentSectionIndex(0);
        } else if (watched == m_box && event->type() == QEvent::FocusOut) {
            m_clicked = false;
        }
        return false;
    }

private:
    void selectLater()
    {
        QPointer<QDateTimeEdit> box(m_box);
        QTimer::singleShot(0, m_box, [box] {
            if (!box || !box->hasFocus()) return;
            const bool hasDay = box->displayedSections() & QDateTimeEdit::DaySection;
            box->setSelectedSection(hasDay ? QDateTimeEdit::DaySection : box->sectionAt(0));
        });
    }

    QDateTimeEdit* m_box;
    QLineEdit* m_edit;
    bool m_clicked = false;
};

} // namespace

void DateTyping(QDateTimeEdit* box)
{
    if (!box || box->property(Marked).toBool()) return;
    box->setProperty(Marked, true);
    new DateTypingFilter(box);
}

void DateTypingIn(QWidget* window)
{
    if (!window) return;
    for (QDateTimeEdit* box : window->findChildren<QDateTimeEdit*>()) DateTyping(box);
}
