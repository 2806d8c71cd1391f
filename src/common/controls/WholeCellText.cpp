#include "common/controls/WholeCellText.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QListView>
#include <QStyle>
#include <QTableView>
#include <QToolTip>

namespace WholeCellText {
namespace {

class Tip : public QObject {
public:
    explicit Tip(QAbstractItemView* view)
        : QObject(view)
        , m_view(view)
    {
        setObjectName(QStringLiteral("WholeCellText"));
        view->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_view->viewport() || event->type() != QEvent::ToolTip) return false;
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = m_view->indexAt(help->pos());
        // A cell shown whole, or with a tip of its own: the view's own
        // handling (the model's tip, or none).
        if (!index.isValid() || index.data(Qt::ToolTipRole).isValid() || !isCut(m_view, index)) return false;
        QToolTip::showText(help->globalPos(), index.data(Qt::DisplayRole).toString(), m_view->viewport(), m_view->visualRect(index));
        return true;
    }

private:
    QAbstractItemView* m_view;
};

bool wraps(const QAbstractItemView* view)
{
    if (auto* table = qobject_cast<const QTableView*>(view)) return table->wordWrap();
    if (auto* list = qobject_cast<const QListView*>(view)) return list->wordWrap();
    return false;
}

} // namespace

void attach(QAbstractItemView* view)
{
    if (!view || view->findChild<Tip*>(QStringLiteral("WholeCellText"), Qt::FindDirectChildrenOnly)) return;
    new Tip(view);
}

bool isCut(const QAbstractItemView* view, const QModelIndex& index)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) return false;
    // What of the cell the view shows: a list lays an entry out as wide as
    // its text and lets the view's edge cut it.
    const QRect cell = view->visualRect(index).intersected(view->viewport()->rect());
    if (cell.isEmpty()) return false;
    QFont font = view->font();
    const QVariant own = index.data(Qt::FontRole);
    if (own.isValid()) font = own.value<QFont>();
    const QFontMetrics fm(font);
    // The text stands inside the cell's margins, beside its tick or
    // picture where it has one.
    const QStyle* st = view->style();
    int room = cell.width() - 2 * (st->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    if (index.data(Qt::CheckStateRole).isValid())
        room -= st->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view) + 2 * (st->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    if (index.data(Qt::DecorationRole).isValid())
        room -= view->iconSize().isValid() ? view->iconSize().width() : st->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    room = std::max(1, room);
    if (!wraps(view)) {
        int widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, fm.horizontalAdvance(line));
        const int lines = int(text.count(QLatin1Char('\n'))) + 1;
        return widest > room || (lines > 1 && fm.height() + (lines - 1) * fm.lineSpacing() > cell.height());
    }
    // Wrapped at the cell's width: cut when a word is wider than the cell or
    // the lines run below it (one line always shows).
    const QRect need = fm.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, text);
    const int lines = std::max(1, (need.height() - fm.height() + fm.lineSpacing() / 2) / fm.lineSpacing() + 1);
    const int shown = cell.height() < fm.height() ? 1 : (cell.height() - fm.height()) / fm.lineSpacing() + 1;
    return need.width() > room || lines > shown;
}

} // namespace WholeCellText
