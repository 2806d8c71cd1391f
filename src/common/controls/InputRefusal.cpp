#include "common/controls/InputRefusal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QScrollBar>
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

// The grid whose open cell editor the box is (or is inside of), and the
// editor's cell; no grid when the box edits no cell.
std::pair<QAbstractItemView*, QModelIndex> cellEditedBy(QWidget* box)
{
    for (QWidget* w = box; w; w = w->parentWidget()) {
        QWidget* viewport = w->parentWidget();
        auto* grid = viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
        if (!grid || grid->viewport() != viewport) continue;
        // An editor stands on its cell, which is the current one as a rule.
        for (const QModelIndex& index : {grid->indexAt(w->geometry().center()), grid->currentIndex()})
            if (index.isValid() && grid->indexWidget(index) == w) return {grid, index};
        return {};
    }
    return {};
}

// The note under the box or cell that refused, from the refusal until its
// time is up or it ends otherwise; a note about a value waiting in a cell's
// open editor has no time: it lasts as long as the value waits there (the
// value stays refused: a save would say why), and ends as the editor closes
// or the value is typed over. A box's note stays under the box while
// the box, or anything between the box and the note's window, moves or
// changes size, and ends when one of them is hidden or the box goes. A
// cell's note stays under the cell: the grid's viewport and what holds it
// are watched as a box's are, and the grid's scrolling, its headers'
// sections and its model's lines move the cell inside the viewport. It is
// out of sight while no part of the cell is in the viewport (the window is
// laid out again in steps as it changes size, columns fitted last: a cell
// may leave the viewport for a moment), and ends as its line goes or the
// editor open on the cell when it showed closes.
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
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { end(); });
    }

    void showAt(QWidget* at, const QString& reason)
    {
        if (const auto [grid, index] = cellEditedBy(at); grid) {
            showAtCell(grid, index, reason);
            return;
        }
        unfollow();
        m_at = at;
        watchUpFrom(at);
        showText(reason);
    }

    void showAtCell(QAbstractItemView* grid, const QModelIndex& index, const QString& reason)
    {
        unfollow();
        m_grid = grid;
        m_cell = index;
        // The value waiting in the cell's open editor is what the note is
        // about: it ends with the editor, or as the value is typed over.
        m_at = grid->indexWidget(index);
        if (m_at) {
            m_at->installEventFilter(this);
            m_watched << m_at;
            if (const auto* box = qobject_cast<QLineEdit*>(m_at.data()))
                m_links << QObject::connect(box, &QLineEdit::textEdited, this, [this] { end(); });
        }
        watchUpFrom(grid->viewport());
        for (const QScrollBar* bar : {grid->horizontalScrollBar(), grid->verticalScrollBar()})
            m_links << QObject::connect(bar, &QScrollBar::valueChanged, this, [this] { place(); });
        for (const QHeaderView* header : grid->findChildren<QHeaderView*>(Qt::FindDirectChildrenOnly)) {
            m_links << QObject::connect(header, &QHeaderView::sectionResized, this, [this] { place(); });
            m_links << QObject::connect(header, &QHeaderView::sectionMoved, this, [this] { place(); });
        }
        // Lines put in or taken out above the cell move it once the grid
        // has taken them in.
        if (const QAbstractItemModel* model = grid->model()) {
            const auto placeLater = [this] { QMetaObject::invokeMethod(this, [this] { place(); }, Qt::QueuedConnection); };
            m_links << QObject::connect(model, &QAbstractItemModel::rowsInserted, this, placeLater);
            m_links << QObject::connect(model, &QAbstractItemModel::rowsRemoved, this, placeLater);
            m_links << QObject::connect(model, &QAbstractItemModel::rowsMoved, this, placeLater);
            m_links << QObject::connect(model, &QAbstractItemModel::layoutChanged, this, placeLater);
            m_links << QObject::connect(model, &QAbstractItemModel::modelReset, this, placeLater);
        }
        showText(reason, /*timed*/ !m_at);
    }

    // The note goes: its time is up, another note took its place, or what
    // it stood by went.
    void end()
    {
        m_open = false;
        m_timer.stop();
        unfollow();
        hide();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize: place(); break;
        // The box, the cell's editor (closed), the grid or what holds them
        // hidden: the note ends. Hidden only with the window (a child window
        // hides itself while it is maximised or restored), they come back
        // with it, and so does the note, which the window holds.
        case QEvent::Hide:
            if (static_cast<QWidget*>(watched)->isHidden()) end();
            break;
        default: break;
        }
        return false;
    }

private:
    void showText(const QString& reason, bool timed = true)
    {
        setText(reason);
        m_open = true;
        if (timed)
            m_timer.start();
        else
            m_timer.stop();
        place();
        raise();
    }

    // Watches the widget and every widget between it and the note's window;
    // the box (or the cell's editor) going ends the note.
    void watchUpFrom(QWidget* from)
    {
        for (QWidget* w = from; w && w != parentWidget(); w = w->parentWidget()) {
            w->installEventFilter(this);
            m_watched << w;
        }
        if (m_at) m_links << QObject::connect(m_at, &QObject::destroyed, this, [this] { end(); });
    }

    void unfollow()
    {
        for (const QPointer<QWidget>& w : std::as_const(m_watched))
            if (w) w->removeEventFilter(this);
        m_watched.clear();
        for (const QMetaObject::Connection& link : std::as_const(m_links)) QObject::disconnect(link);
        m_links.clear();
        m_at = nullptr;
        m_grid = nullptr;
        m_cell = QPersistentModelIndex();
    }

    // Under the refusing box or cell (the part of the cell in sight), as
    // wide as the text needs (at most the window), moved left and up as far
    // as it takes to stay inside the window; above the box where there is
    // no room under it.
    void place()
    {
        QWidget* window = parentWidget();
        if (!m_open || !window) return;
        QRect area;
        if (m_grid) {
            if (!m_cell.isValid()) {
                end();
                return;
            }
            QWidget* viewport = m_grid->viewport();
            const QRect inSight = m_grid->visualRect(m_cell).intersected(viewport->rect());
            if (inSight.isEmpty()) {
                hide();
                return;
            }
            area = QRect(viewport->mapTo(window, inSight.topLeft()), inSight.size());
        } else if (m_at) {
            area = QRect(m_at->mapTo(window, QPoint(0, 0)), m_at->size());
        } else {
            end();
            return;
        }
        const int room = qMax(80, window->width() - 8);
        const int width = qMin(room, qMax(area.width(), fontMetrics().horizontalAdvance(text()) + 16));
        setFixedWidth(width);
        const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
        setFixedHeight(height);
        const int x = qBound(4, area.left(), qMax(4, window->width() - width - 4));
        int y = area.bottom() + 2;
        if (y + height > window->height()) y = qMax(0, area.top() - height - 2);
        move(x, y);
        show();
    }

    // Runs while a timed note shows (a child of the note, so that tests
    // can find it by its name).
    QTimer m_timer{this};
    // From the refusal until the note ends (shown, or waiting for its cell
    // to come back in sight).
    bool m_open = false;
    // The box that refused; for a cell, the editor open on it, if any.
    QPointer<QWidget> m_at;
    // The grid and cell that refused.
    QPointer<QAbstractItemView> m_grid;
    QPersistentModelIndex m_cell;
    QList<QPointer<QWidget>> m_watched;
    QList<QMetaObject::Connection> m_links;
};

Note* noteOf(const QWidget* host)
{
    return host ? dynamic_cast<Note*>(host->findChild<QLabel*>(NoteName, Qt::FindDirectChildrenOnly)) : nullptr;
}

// The note of the window the widget is in, made on its first refusal; the
// notes other child windows show end, as this one takes their place.
Note* noteFor(QWidget* at)
{
    QApplication::beep();
    QWidget* host = hostOf(at);
    Note* note = noteOf(host);
    if (!note) note = new Note(host);
    for (QLabel* other : at->window()->findChildren<QLabel*>(NoteName))
        if (auto* n = dynamic_cast<Note*>(other); n && n != note) n->end();
    return note;
}

} // namespace

void showInputRefusal(QWidget* at, const QString& reason)
{
    if (!at || reason.isEmpty()) return;
    noteFor(at)->showAt(at, reason);
}

void showInputRefusal(const QAbstractItemView* grid, const QModelIndex& index, const QString& reason)
{
    if (!grid || !index.isValid() || reason.isEmpty()) return;
    auto* view = const_cast<QAbstractItemView*>(grid);
    noteFor(view)->showAtCell(view, index, reason);
}

QString shownInputRefusal(const QWidget* window)
{
    const Note* note = noteOf(hostOf(window));
    return note && note->isVisible() ? note->text() : QString();
}

void hideInputRefusal(const QWidget* window)
{
    if (Note* note = noteOf(hostOf(window))) note->end();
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
