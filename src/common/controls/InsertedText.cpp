/*
 * Puts text that arrives in one go (pasted, dropped, or committed by an input method) into a
 * one-line box whole or not at all. The event filter set by filterInsertedText catches the ways
 * that are not key presses, and pasteKey serves the paste shortcut for the code that handles the
 * box's keys. Both end in insertWhole, which tries the text on a copy, character by character, and
 * shows a note when the rule or the box's length refuses it.
 */
#include "common/controls/InsertedText.h"

#include "common/controls/InputRefusal.h"
#include "data/Amount.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace {

class InsertedTextFilter : public QObject {
public:
    InsertedTextFilter(QLineEdit* box, CharacterRule rule, PastedForm form)
        : QObject(box)
        , m_box(box)
        , m_rule(std::move(rule))
        , m_form(std::move(form))
    {
        setObjectName(QStringLiteral("InsertedTextFilter"));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A read-only box keeps Qt's own handling, its standard menu included.
        if (watched != m_box || m_box->isReadOnly()) return false;
        switch (event->type()) {
        case QEvent::ContextMenu: showMenu(static_cast<QContextMenuEvent*>(event)->globalPos()); return true;
        case QEvent::Drop: return drop(static_cast<QDropEvent*>(event));
        case QEvent::MouseButtonRelease: {
            // The middle button pastes the selection where the platform has one.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) return false;
            // insertWhole replaces selected text, so the selection is dropped first and the text
            // is added at the cursor.
            m_box->deselect();
            insertWhole(m_box, QGuiApplication::clipboard()->text(QClipboard::Selection), m_rule, m_form);
            return true;
        }
        case QEvent::InputMethod: {
            auto* ime = static_cast<QInputMethodEvent*>(event);
            // While text is still being composed there is no commit string, and the event goes on
            // to the box, which displays the composition.
            if (ime->commitString().isEmpty()) return false;
            insertWhole(m_box, ime->commitString(), m_rule, m_form);
            return true;
        }
        default: return false;
        }
    }

private:
    void showMenu(const QPoint& at)
    {
        QMenu* menu = m_box->createStandardContextMenu();
        for (QAction* a : menu->actions()) {
            // Sub-menus (control characters) would put in what no key can.
            if (a->menu()) {
                menu->removeAction(a);
                continue;
            }
            // The menu's Paste is the action connected to the box's paste()
            // (by name or by function, as Qt's versions make it).
            const bool byName = QObject::disconnect(a, SIGNAL(triggered()), m_box, SLOT(paste()));
            const bool byFunction = QObject::disconnect(a, &QAction::triggered, m_box, &QLineEdit::paste);
            // A disconnect succeeds only where the connection existed, which tells Paste from the
            // other actions and also stops Qt's own paste from running beside ours.
            if (byName || byFunction) {
                connect(a, &QAction::triggered, m_box, [this] {
                    // The clipboard is read when Paste is chosen, not when the menu opens.
                    insertWhole(m_box, QGuiApplication::clipboard()->text(QClipboard::Clipboard), m_rule, m_form);
                });
            }
        }
        // popup() returns at once, so the menu has to delete itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    bool drop(QDropEvent* event)
    {
        if (!event->mimeData()->hasText()) return false;
        m_box->deselect();
        m_box->setCursorPosition(m_box->cursorPositionAt(event->position().toPoint()));
        insertWhole(m_box, event->mimeData()->text(), m_rule, m_form);
        // A copy is reported even if the drag proposed a move, so that the source does not remove
        // its text, which may have been refused here.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        m_box->setFocus(Qt::MouseFocusReason);
        return true;
    }

    QLineEdit* m_box;
    CharacterRule m_rule;
    PastedForm m_form;
};

} // namespace

QString amountPastedForm(const QString& text)
{
    // Without a comma or parenthesis, as in 12.5, the text goes on as it is. One that does not
    // parse is also returned unchanged, leaving the rule to judge it.
    if (!text.contains(u',') && !text.contains(u'(')) return text;
    const std::optional<Amount> value = Amount::parse(text);
    return value ? value->toPlain() : text;
}

bool insertWhole(QLineEdit* box, const QString& offered, const CharacterRule& rule, const PastedForm& form)
{
    const QString trimmed = offered.trimmed();
    if (trimmed.isEmpty()) return false;
    const QString text = form ? form(trimmed) : trimmed;

    // The box's text as the paste makes it: the selection goes, and each
    // character is judged on what stands before it, as a typed one is.
    QString built = box->text();
    int at = box->cursorPosition();
    if (box->hasSelectedText()) {
        at = box->selectionStart();
        // With all of "1.2" selected and "3.4" pasted, the rule sees an empty text, then "3", then
        // "3."; the old decimal point no longer counts.
        built.remove(at, box->selectedText().size());
    }
    for (const QChar c : text) {
        if (const QString why = rule(built, c); !why.isEmpty()) {
            showInputRefusal(box, InputRefusal::notPasted(offered, why));
            return false;
        }
        built.insert(at++, c);
    }
    // Checked on the result, since insert() would cut the text to fit: 8 characters with 3
    // selected and 6 pasted make 11, too many for a box of 10.
    if (built.size() > box->maxLength()) {
        showInputRefusal(box, InputRefusal::notPasted(offered, InputRefusal::tooLong(box->maxLength())));
        return false;
    }
    box->insert(text);
    return true;
}

QString typedRefusal(const QLineEdit* box, QChar c, const CharacterRule& rule)
{
    // Where both would refuse, the rule's reason is given rather than the length.
    if (QString why = rule(box->text(), c); !why.isEmpty()) return why;
    // The box's own length refuses a character that has no room.
    if (box->text().size() - box->selectedText().size() + 1 > box->maxLength()) return InputRefusal::tooLong(box->maxLength());
    return {};
}

bool isStandardEditingKey(const QKeyEvent* key)
{
    // Paste is left out on purpose of this list: pasteKey deals with it, under the rule.
    for (const auto standard : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo})
        if (key->matches(standard)) return true;
    return false;
}

bool pasteKey(QLineEdit* box, const QKeyEvent* key, const CharacterRule& rule, const PastedForm& form)
{
    if (!key->matches(QKeySequence::Paste)) return false;
    if (!box->isReadOnly()) insertWhole(box, QGuiApplication::clipboard()->text(QClipboard::Clipboard), rule, form);
    // True means the key was the paste key, not that text went in; a refused paste or a read-only
    // box gives true as well.
    return true;
}

void filterInsertedText(QLineEdit* box, CharacterRule rule, PastedForm form)
{
    // A box keeps its first filter: a second call changes neither the rule nor the form.
    if (!box || box->findChild<InsertedTextFilter*>(QStringLiteral("InsertedTextFilter"), Qt::FindDirectChildrenOnly)) return;
    box->installEventFilter(new InsertedTextFilter(box, std::move(rule), std::move(form)));
}
