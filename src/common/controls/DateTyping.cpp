#include "common/controls/DateTyping.h"

#include "common/controls/InputRefusal.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QValidator>

namespace {

const char* const Marked = "briscoDateTyping";

// "31/12/2026" is the longest date a box takes typed.
constexpr int LongestTyped = 10;

// Boxes showing day, month and year in that order, and nothing else.
bool dayMonthYear(const QString& format)
{
    static const QRegularExpression re(QStringLiteral("^d{1,2}[/.-]M{1,2}[/.-]y{2,4}$"));
    return re.match(format).hasMatch();
}

// The part of a date's text (0 day, 1 month, 2 year) that position lies in.
int partAt(const QString& text, int position)
{
    int part = 0;
    for (int i = 0; i < position && i < text.size(); ++i)
        if (TypedDate::separator(text.at(i))) ++part;
    return part;
}

// The window or child window the widget belongs to.
QWidget* formOf(QWidget* w)
{
    while (w) {
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget())) return w;
        w = w->parentWidget();
    }
    return nullptr;
}

// Drops the click under way (its press, double click and release) on the
// controls of one window: the click that would take the focus from a box
// that refused what was typed into it.
class ClickDropper : public QObject {
public:
    explicit ClickDropper(QWidget* form)
        : QObject(form)
        , m_form(form)
    {
        qApp->installEventFilter(this);
        // A press that never comes (a focus moved by the program) leaves
        // nothing behind.
        QTimer::singleShot(1500, this, [this] { finish(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            auto* w = qobject_cast<QWidget*>(watched);
            if (m_done || !m_form || !w || (w != m_form && !m_form->isAncestorOf(w))) return false;
            event->accept();
            if (event->type() == QEvent::MouseButtonRelease) finish();
            return true;
        }
        default: return false;
        }
    }

private:
    void finish()
    {
        if (m_done) return;
        m_done = true;
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> m_form;
    bool m_done = false;
};

class DateTypingFilter : public QObject {
public:
    explicit DateTypingFilter(QDateTimeEdit* box)
        : QObject(box)
        , m_box(box)
        , m_edit(box->findChild<QLineEdit*>())
    {
        setObjectName(QStringLiteral("DateTypingFilter"));
        box->installEventFilter(this);
        if (m_edit) m_edit->installEventFilter(this);
        // The program setting another date ends the typing.
        connect(box, &QDateTimeEdit::dateTimeChanged, this, [this] {
            if (m_typing && !m_committing) end();
        });
    }

    bool pending() const { return m_typing; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_edit) {
            if (event->type() == QEvent::MouseButtonRelease && m_clicked) {
                m_clicked = false;
                if (!m_typing) selectLater();
            }
            return false;
        }
        if (watched != m_box) return false;
        switch (event->type()) {
        case QEvent::FocusIn: return focusIn(static_cast<QFocusEvent*>(event));
        case QEvent::FocusOut: return focusOut(static_cast<QFocusEvent*>(event));
        case QEvent::ShortcutOverride: return shortcutOverride(static_cast<QKeyEvent*>(event));
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (wholeDates() && typingKey(key)) return true;
            // Tab and Shift+Tab leave the box for the next control, as in
            // every other box; the arrows move between day, month and year.
            if (key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                m_box->setCurrentSectionIndex(m_box->sectionCount() - 1);
            else if (key->key() == Qt::Key_Backtab)
                m_box->setCurrentSectionIndex(0);
            return false;
        }
        default: return false;
        }
    }

private:
    bool wholeDates() const
    {
        return m_edit && m_box->isEnabled() && !m_box->isReadOnly() && dayMonthYear(m_box->displayFormat());
    }

    bool focusIn(QFocusEvent* event)
    {
        if (m_typing) {
            // Back to typing that waits for correction: the text stays as
            // typed (the box would show its date again).
            QCoreApplication::sendEvent(m_edit, event);
            return true;
        }
        // The click that gave the focus places the cursor after this; the
        // day is selected once the button is released.
        const auto reason = event->reason();
        if (reason == Qt::MouseFocusReason) m_clicked = true;
        else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) selectLater();
        return false;
    }

    bool focusOut(QFocusEvent* event)
    {
        m_clicked = false;
        if (!m_typing) return false;
        const auto reason = event->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
            // Another window or a menu for a moment: the typing waits.
            QCoreApplication::sendEvent(m_edit, event);
            return true;
        }
        if (commit()) return false;
        QWidget* form = formOf(m_box);
        if (form && formOf(QApplication::focusWidget()) == form) {
            // Refused: the box keeps the text and the focus; the click that
            // took the focus does nothing.
            if (reason == Qt::MouseFocusReason) new ClickDropper(form);
            QPointer<QDateTimeEdit> box(m_box);
            QTimer::singleShot(0, m_box, [box] {
                if (box) box->setFocus(Qt::OtherFocusReason);
            });
            QCoreApplication::sendEvent(m_edit, event);
            return true;
        }
        // Gone to another window: the box shows its own date again, so
        // that no other date stands in it unread.
        drop();
        return false;
    }

    bool shortcutOverride(QKeyEvent* key)
    {
        if (!m_typing || !wholeDates()) return false;
        // The editing keys stay with the box; any other key reads the
        // typing first, and a refused date keeps its key from the window.
        if (editingKey(key) || !commit()) {
            key->accept();
            return true;
        }
        return false;
    }

    static bool typedCharacter(const QKeyEvent* key)
    {
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        const QString text = key->text();
        return !text.isEmpty() && text.at(0).isPrint();
    }

    // A modifier pressed on its own (the Ctrl of Ctrl+A) does nothing yet.
    static bool modifierAlone(const QKeyEvent* key)
    {
        switch (key->key()) {
        case Qt::Key_Control:
        case Qt::Key_Shift:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock: return true;
        default: return false;
        }
    }

    static bool editingKey(const QKeyEvent* key)
    {
        if (typedCharacter(key) || modifierAlone(key)) return true;
        for (const auto standard : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                                    QKeySequence::Undo, QKeySequence::Redo})
            if (key->matches(standard)) return true;
        switch (key->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Escape: return true;
        default: return false;
        }
    }

    // A key pressed in the box; true when taken here.
    bool typingKey(QKeyEvent* key)
    {
        if (key->matches(QKeySequence::Paste)) {
            paste(QGuiApplication::clipboard()->text());
            return true;
        }
        if (modifierAlone(key)) return false;
        if (!m_typing) {
            if (typedCharacter(key)) {
                startTyping();
                type(key->text());
                return true;
            }
            if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete || key->matches(QKeySequence::Cut)) {
                startTyping(false);
                QCoreApplication::sendEvent(m_edit, key);
                return true;
            }
            return false; // the box's own keys: arrows, select all, copy
        }
        if (typedCharacter(key)) {
            type(key->text());
            return true;
        }
        switch (key->key()) {
        case Qt::Key_Escape: drop(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // Read first; a date taken lets the key go on to its meaning.
            return !commit();
        default: break;
        }
        if (editingKey(key)) {
            QCoreApplication::sendEvent(m_edit, key);
            tryComplete();
            return true;
        }
        // Any other key (a shortcut, a function key) reads the typing first.
        return !commit();
    }

    // Typing starts: on the day (or the whole text selected) a date typed
    // anew; on the month or the year, that part is replaced. Not fresh:
    // on the text as it stands (Backspace, Delete).
    void startTyping(bool fresh = true)
    {
        const QString shown = m_edit->text();
        const bool selected = m_edit->hasSelectedText();
        const int from = selected ? m_edit->selectionStart() : m_edit->cursorPosition();
        begin();
        if (!fresh) return;
        if (partAt(shown, from) == 0 || m_edit->selectedText() == shown) m_edit->selectAll();
        else if (!selected) selectPart(partAt(shown, from));
    }

    void begin()
    {
        m_typing = true;
        // The box's own reading of each key stays out of the typing: it
        // would move a day the month lacks, or take a part at a time.
        m_validator = m_edit->validator();
        m_edit->setValidator(nullptr);
        m_edit->blockSignals(true);
    }

    void end()
    {
        m_typing = false;
        m_edit->blockSignals(false);
        m_edit->setValidator(m_validator);
    }

    void selectPart(int part)
    {
        const QString text = m_edit->text();
        int start = 0;
        for (int p = 0; p < part && start < text.size(); ++start)
            if (TypedDate::separator(text.at(start))) ++p;
        int stop = start;
        while (stop < text.size() && !TypedDate::separator(text.at(stop))) ++stop;
        m_edit->setSelection(start, stop - start);
    }

    void type(const QString& text)
    {
        for (const QChar c : text) {
            if (!m_typing) startTyping(false);
            if (!TypedDate::typable(c)) {
                showInputRefusal(m_box, TypedDate::onlyDateCharacters());
                return;
            }
            const QString now = m_edit->text();
            const int at = m_edit->cursorPosition();
            // A separator where one stands already moves on to the next part.
            if (TypedDate::separator(c) && !m_edit->hasSelectedText() && at < now.size() && TypedDate::separator(now.at(at))) {
                selectPart(partAt(now, at + 1));
                continue;
            }
            if (now.size() - m_edit->selectedText().size() >= LongestTyped) {
                showInputRefusal(m_box, InputRefusal::tooLong(LongestTyped));
                return;
            }
            m_edit->insert(QString(c));
            tryComplete();
        }
    }

    void paste(const QString& clipboard)
    {
        const QString text = clipboard.trimmed();
        if (text.isEmpty()) return;
        for (const QChar c : text) {
            if (!TypedDate::typable(c)) {
                showInputRefusal(m_box, InputRefusal::notPasted(clipboard, TypedDate::onlyDateCharacters()));
                return;
            }
        }
        if (!m_typing) startTyping();
        if (m_edit->text().size() - m_edit->selectedText().size() + text.size() > LongestTyped) {
            showInputRefusal(m_box, InputRefusal::notPasted(clipboard, InputRefusal::tooLong(LongestTyped)));
            return;
        }
        m_edit->insert(text);
        tryComplete();
    }

    // A whole date is read at once when the part just typed is full: the
    // year's four digits typed at its end, or the two of a day or a month
    // typed into a whole date (a month typed over the one shown).
    void tryComplete()
    {
        const QString text = m_edit->text();
        const int at = m_edit->cursorPosition();
        if (!m_typing || !TypedDate::complete(text) || (at < text.size() && !TypedDate::separator(text.at(at)))) return;
        if (TypedDate::digitsOnly(text)) {
            if (at == text.size()) commit();
            return;
        }
        int start = at;
        while (start > 0 && !TypedDate::separator(text.at(start - 1))) --start;
        if (at - start == (partAt(text, at) == 2 ? 4 : 2)) commit();
    }

    // Reads the typing: true when the box took it (or there was none).
    bool commit()
    {
        if (!m_typing) return true;
        const TypedDate typed =
            TypedDate::read(m_edit->text(), m_box->date(), m_box->minimumDate(), m_box->maximumDate(), m_box->displayFormat());
        if (!typed.refusal.isEmpty()) {
            showInputRefusal(m_box, typed.refusal);
            return false;
        }
        end();
        showDate(typed.date);
        // The cursor after the year, as after typing it.
        m_box->setCurrentSectionIndex(m_box->sectionCount() - 1);
        m_edit->deselect();
        m_edit->setCursorPosition(m_edit->text().size());
        hideInputRefusal(m_box);
        return true;
    }

    // Drops the typing: the box shows its date again, the day selected.
    void drop()
    {
        if (!m_typing) return;
        end();
        showDate(m_box->date());
        if (m_box->hasFocus()) m_box->setSelectedSection(QDateTimeEdit::DaySection);
    }

    // The box shows the date (its text written again even when the date
    // is the one it held).
    void showDate(const QDate& date)
    {
        m_committing = true;
        m_box->setDate(date);
        m_committing = false;
        const QString text = m_box->locale().toString(date, m_box->displayFormat());
        if (m_edit->text() != text) m_edit->setText(text);
    }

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
    QPointer<const QValidator> m_validator;
    bool m_clicked = false;
    bool m_typing = false;
    bool m_committing = false;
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

bool dateTypingPending(const QDateTimeEdit* box)
{
    if (!box) return false;
    for (const QObject* child : box->children())
        if (const auto* filter = dynamic_cast<const DateTypingFilter*>(child)) return filter->pending();
    return false;
}
