#include "common/controls/ColumnAlignment.h"

#include "common/controls/ColumnFit.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

namespace {
constexpr int Gap = 3;
}

ColumnAlignment::ColumnAlignment(QTableView* grid, QWidget* strip)
    : QObject(strip)
    , m_grid(grid)
    , m_strip(strip)
{
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { place(); });
    connect(grid->horizontalHeader(), &QHeaderView::geometriesChanged, this, [this] { place(); });
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { place(); });
    strip->installEventFilter(this);
    grid->installEventFilter(this);
}

int ColumnAlignment::rowHeight() const
{
    int h = 0;
    for (const Item& i : m_items) h = qMax(h, i.control->sizeHint().height());
    return h;
}

void ColumnAlignment::add(QWidget* control, int column, int row, int span)
{
    control->setParent(m_strip);
    // A control whose least width changes (the font, the figure it holds)
    // is placed again.
    control->installEventFilter(this);
    m_items.append({control, column, row, span});
    m_rows = qMax(m_rows, row + 1);
    m_strip->setFixedHeight(m_rows * (rowHeight() + Gap) + Gap);
    place();
}

void ColumnAlignment::setSpan(QWidget* control, int span)
{
    for (Item& i : m_items) {
        if (i.control == control) i.span = span;
    }
    place();
}

void ColumnAlignment::place()
{
    const QPoint origin = m_grid->viewport()->mapTo(m_grid->window(), QPoint(0, 0))
                          - m_strip->mapTo(m_strip->window(), QPoint(0, 0));
    const int h = rowHeight();
    for (const Item& i : std::as_const(m_items)) {
        int width = 0;
        int last = -1;
        for (int c = i.column; c < i.column + i.span; ++c) {
            if (m_grid->isColumnHidden(c)) continue;
            width += m_grid->columnWidth(c);
            last = c;
        }
        // A control that cannot be as narrow as its columns holds the last
        // of them at the width it needs; the grid's fit widens it.
        const int least = i.control->minimumWidth();
        if (last >= 0 && least > width)
            ColumnFit::holdColumnWidth(m_grid, last, m_grid->columnWidth(last) + least - width);
        const int x = origin.x() + m_grid->columnViewportPosition(i.column);
        i.control->setGeometry(x, Gap + i.row * (h + Gap), width, h);
    }
}

void ColumnAlignment::schedulePlace()
{
    if (m_pending) return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        place();
    });
}

bool ColumnAlignment::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_grid && watched != m_strip) {
        // One of the controls: placed again once its width is not its
        // columns' any more.
        if (event->type() == QEvent::Resize) schedulePlace();
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::LayoutRequest:
        // After the layouts have settled.
        schedulePlace();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
