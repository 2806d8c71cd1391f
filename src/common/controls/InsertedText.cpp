#include "common/controls/InsertedText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace {

class InsertedTextFilter : public QObject {
public:
    InsertedTextFilter(QLineEdit* box, std::function<bool(QChar)> takes)
        : QObject(box)
        , m_box(box)
        , m_takes(std::move(takes))
    {
        setObjectName(QStringLiteral("InsertedTextFilter"));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_box || m_box->isReadOnly()) return false;
        switch (event->type()) {
        case QEvent::ContextMenu: showMenu(static_cast<QContextMenuEvent*>(event)->globalPos()); return true;
        case QEvent::Drop: return drop(static_cast<QDropEvent*>(event));
        case QEvent::MouseButtonRelease: {
            // The middle button pastes the selection where the platform has one.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) return false;
            m_box->deselect();
            typeThrough(m_box, QGuiApplication::clipboard()->text(QClipboard::Selection), m_takes);
            return true;
        }
        case QEvent::InputMethod: {
            auto* ime = static_cast<QInputMethodEvent*>(event);
            if (ime->commitString().isEmpty()) return false;
            typeThrough(m_box, ime->commitString(), m_takes);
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
            if (byName || byFunction) {
                connect(a, &QAction::triggered, m_box, [this] {
                    typeThrough(m_box, QGuiApplication::clipboard()->text(QClipboard::Clipboard), m_takes);
                });
            }
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    bool drop(QDropEvent* event)
    {
        if (!event->mimeData()->hasText()) return false;
        m_box->deselect();
        m_box->setCursorPosition(m_box->cursorPositionAt(event->position().toPoint()));
        typeThrough(m_box, event->mimeData()->text(), m_takes);
        event->setDropAction(Qt::CopyAction);
        event->accept();
        m_box->setFocus(Qt::MouseFocusReason);
        return true;
    }

    QLineEdit* m_box;
    std::function<bool(QChar)> m_takes;
};

} // namespace

void typeThrough(QLineEdit* box, const QString& text, const std::function<bool(QChar)>& takes)
{
    for (const QChar c : text) {
        if (takes(c)) box->insert(QString(c));
    }
}

void filterInsertedText(QLineEdit* box, std::function<bool(QChar)> takes)
{
    if (!box || box->findChild<InsertedTextFilter*>(QStringLiteral("InsertedTextFilter"), Qt::FindDirectChildrenOnly)) return;
    box->installEventFilter(new InsertedTextFilter(box, std::move(takes)));
}
