#include "common/controls/InputRefusal.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

namespace {

const QString NoteName = QStringLiteral("InputRefusal");

// The window a note stands in: the child window of the main window's area
// that holds the box (the note moves, hides and closes with it), else the
// box's own window.
QWidget* hostOf(const QWidget* w)
{
    for (auto* p = const_cast<QWidget*>(w); p; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<QMdiSubWindow*>(p)) return p;
    return nullptr;
}

// The note under the box or cell that refused. It stays under it while
// the box, or anything between the box and the note's window, moves or
// changes size (the window dragged inside the main window, the grid
// scrolled under an open cell), and hides with them. When the box itself
// goes (a cell's editor closed), the note stays with the place it stood
// in.
class Note : public QLabel {
public:
    explicit Note(QWidget* host)
        : QLabel(host)
    {
        setObjectName(NoteName);
        setWordWrap(true);
        setFrameShape(QFrame::Box);
        setMargin(4);
        setAutoFillBackground(true);
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setPalette(QApplication::palette("QTipLabel"));
        // The note shows and never takes a click or the focus from the box.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        m_timer.setObjectName(QStringLiteral("InputRefusalTimer"));
        m_timer.setSingleShot(true);
        m_timer.setInterval(InputRefusal::ShownFor);
        QObject::connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
    }

    void showAt(QWidget* at, const QString& reason, const QRect& area)
    {
        setText(reason);
        follow(at, area);
        place();
        show();
        raise();
        m_timer.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            if (isVisible()) place();
            break;
        case QEvent::Hide:
            if (watched == m_at) keepPlace();
            else hide();
            break;
        default: break;
        }
        return false;
    }

private:
    // Watches the box and every widget between it and the note's window.
    void follow(QWidget* at, const QRect& area)
    {
        for (const QPointer<QWidget>& w : std::as_const(m_watched))
            if (w) w->removeEventFilter(this);
        m_watched.clear();
        if (m_at) QObject::disconnect(m_at, &QObject::destroyed, this, nullptr);
        m_at = at;
        m_area = area.isValid() ? area : at->rect();
        for (QWidget* w = at; w && w != parentWidget(); w = w->parentWidget()) {
            w->installEventFilter(this);
            m_watched << w;
        }
        QObject::connect(at, &QObject::destroyed, this, [this] { keepPlace(); });
    }

    // The box is gone: the note keeps to where it stood, in the widget that
    // held it.
    void keepPlace()
    {
        if (!m_holder) return;
        QWidget* holder = m_holder;
        const QRect area = m_inHolder;
        follow(holder, area);
        if (isVisible()) place();
    }

    // Under the refusing box or cell, as wide as the text needs (at most the
    // window), moved left and up as far as it takes to stay inside the
    // window; above the box where there is no room under it.
    void place()
    {
        QWidget* window = parentWidget();
        if (!m_at || !window) return;
        const QPoint topLeft = m_at->mapTo(window, m_area.topLeft());
        const QPoint bottomLeft = m_at->mapTo(window, m_area.bottomLeft());
        if (QWidget* holder = m_at->parentWidget(); holder && m_at != window) {
            m_holder = holder;
            m_inHolder = QRect(m_at->mapTo(holder, m_area.topLeft()), m_area.size());
        }
        const int room = qMax(80, window->width() - 8);
        const int width = qMin(room, qMax(m_area.width(), fontMetrics().horizontalAdvance(text()) + 16));
        setFixedWidth(width);
        const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
        setFixedHeight(height);
        const int x = qBound(4, bottomLeft.x(), qMax(4, window->width() - width - 4));
        int y = bottomLeft.y() + 2;
        if (y + height > window->height()) y = qMax(0, topLeft.y() - height - 2);
        move(x, y);
    }

    QTimer m_timer;
    QPointer<QWidget> m_at;
    QRect m_area; // the part of m_at the note points to
    QList<QPointer<QWidget>> m_watched;
    // Where the box stands in the widget that holds it, for when it goes.
    QPointer<QWidget> m_holder;
    QRect m_inHolder;
};

Note* noteOf(const QWidget* host)
{
    return host ? dynamic_cast<Note*>(host->findChild<QLabel*>(NoteName, Qt::FindDirectChildrenOnly)) : nullptr;
}

} // namespace

void showInputRefusal(QWidget* at, const QString& reason, const QRect& area)
{
    if (!at || reason.isEmpty()) return;
    QApplication::beep();
    QWidget* host = hostOf(at);
    Note* note = noteOf(host);
    if (!note) note = new Note(host);
    // The next note takes the place of one another child window shows.
    for (QLabel* other : at->window()->findChildren<QLabel*>(NoteName))
        if (other != note) other->hide();
    note->showAt(at, reason, area);
}

QString shownInputRefusal(const QWidget* window)
{
    const Note* note = noteOf(hostOf(window));
    return note && note->isVisible() ? note->text() : QString();
}

void hideInputRefusal(const QWidget* window)
{
    if (Note* note = noteOf(hostOf(window))) note->hide();
}

namespace InputRefusal {

QString onlyDigits() { return QStringLiteral("Only digits can be typed here."); }

QString onlyDigitsAndPoint(bool minus)
{
    return minus ? QStringLiteral("Only digits, a decimal point and the minus sign can be typed here.")
                 : QStringLiteral("Only digits and a decimal point can be typed here.");
}

QString secondPoint() { return QStringLiteral("The number has its decimal point already."); }

QString noNegative() { return QStringLiteral("This amount cannot be negative: the minus sign is not taken."); }

QString tooLong(int length) { return QStringLiteral("At most %1 characters fit in this box.").arg(length); }

QString aboveLimit(const QString& limit)
{
    return QStringLiteral("The amount is above %1: only Backspace is taken.").arg(limit);
}

QString notPasted(const QString& text, const QString& reason)
{
    // A long or many-line text is named by its start.
    QString shown = text.simplified();
    if (shown.size() > 30) shown = shown.left(30) + QStringLiteral("...");
    return QStringLiteral("\"%1\" was not pasted. %2").arg(shown, reason);
}

} // namespace InputRefusal
