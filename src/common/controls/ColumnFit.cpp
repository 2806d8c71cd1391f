#include "common/controls/ColumnFit.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QTableView>
#include <QTimer>

namespace ColumnFit {
namespace {

// Rows read for the widest figure; a longer result is read as the user
// scrolls and its first rows stand for the rest.
constexpr int RowsRead = 300;

const QRegularExpression& figurePattern()
{
    static const QRegularExpression re(QStringLiteral(R"(^\(?-?[0-9][0-9,]*(\.[0-9]+)?\)?$|^[0-9]{1,2}[-/][0-9]{1,2}[-/][0-9]{2,4}$)"));
    return re;
}

// The caption as the heading draws it, leading blanks included.
QString caption(const QTableView* grid, int column) { return grid->model()->headerData(column, Qt::Horizontal).toString(); }

QFont headingFont(const QTableView* grid, int column)
{
    QFont f = grid->horizontalHeader()->font();
    const QVariant own = grid->model()->headerData(column, Qt::Horizontal, Qt::FontRole);
    if (own.isValid()) f = own.value<QFont>();
    f.setBold(true);
    return f;
}

int headingMargin(const QTableView* grid)
{
    const QHeaderView* head = grid->horizontalHeader();
    return head->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head);
}

bool wraps(const QTableView* grid, int column)
{
    const QVariant own = grid->model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole);
    if (own.isValid()) return (own.toInt() & Qt::TextWordWrap) != 0;
    return grid->horizontalHeader()->defaultAlignment().testFlag(Qt::AlignmentFlag(Qt::TextWordWrap));
}

// The state a grid keeps between fits: the widths the window gave its
// columns (the starting point) and the widths the fit set last, so that a
// width the window sets again becomes the new starting point.
class Fitter : public QObject {
public:
    explicit Fitter(QTableView* grid)
        : QObject(grid)
        , m_grid(grid)
    {
        setObjectName(QStringLiteral("ColumnFit"));
        grid->installEventFilter(this);
        grid->viewport()->installEventFilter(this);
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int, int was, int now) {
            // A column hidden or shown, or a width the window set: fitted
            // again. A user dragging a heading's edge keeps what he drags.
            if (m_fitting) return;
            if (was == 0 || now == 0 || QGuiApplication::mouseButtons() == Qt::NoButton) schedule();
        });
        watchModel();
    }

    void schedule()
    {
        if (m_pending) return;
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            run();
        });
    }

    void run();

    int least(int column) const { return m_least.value(column); }

    void holdColumnWidth(int column, int width)
    {
        if (m_least.value(column) == width) return;
        m_least[column] = width;
        schedule();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_grid && event->type() == QEvent::Show) schedule();
        else if (watched == m_grid->viewport() && event->type() == QEvent::Resize) schedule();
        return QObject::eventFilter(watched, event);
    }

private:
    void watchModel()
    {
        QAbstractItemModel* model = m_grid->model();
        if (model == m_model) return;
        if (m_model) disconnect(m_model, nullptr, this, nullptr);
        m_model = model;
        if (!model) return;
        const auto later = [this] { schedule(); };
        connect(model, &QAbstractItemModel::modelReset, this, later);
        connect(model, &QAbstractItemModel::rowsInserted, this, later);
        connect(model, &QAbstractItemModel::rowsRemoved, this, later);
        connect(model, &QAbstractItemModel::layoutChanged, this, later);
        connect(model, &QAbstractItemModel::dataChanged, this, later);
        connect(model, &QAbstractItemModel::headerDataChanged, this, later);
        connect(model, &QAbstractItemModel::columnsInserted, this, later);
    }

    QTableView* m_grid;
    QPointer<QAbstractItemModel> m_model;
    QHash<int, int> m_design;
    QHash<int, int> m_applied;
    QHash<int, int> m_least; // the least width of a column, held by a control under it
    int m_stretchedNeed = -1;
    bool m_pending = false;
    bool m_fitting = false;
};

Fitter* fitterOf(const QTableView* grid) { return grid->findChild<Fitter*>(QStringLiteral("ColumnFit"), Qt::FindDirectChildrenOnly); }

void Fitter::run()
{
    watchModel();
    QAbstractItemModel* model = m_grid->model();
    if (!model) return;
    QHeaderView* head = m_grid->horizontalHeader();
    m_fitting = true;

    struct Col {
        int index;
        int width;
        int need;
        bool fixed; // sized by the heading itself (stretch, to contents, the stretched last column)
    };
    QList<Col> cols;
    // A heading that stretches its last column gives that column whatever
    // room the others leave: the column is the heading's to size. Were the
    // fit to size it as well, the fit and the stretch would undo each other's
    // width for as long as the window is open.
    int stretched = -1;
    if (head->stretchLastSection()) {
        for (int v = head->count() - 1; v >= 0 && stretched < 0; --v)
            if (!head->isSectionHidden(head->logicalIndex(v))) stretched = head->logicalIndex(v);
    }
    const auto measure = [&](bool wrapped) {
        cols.clear();
        for (int c = 0; c < model->columnCount(); ++c) {
            if (m_grid->isColumnHidden(c)) continue;
            const int current = m_grid->columnWidth(c);
            if (!m_applied.contains(c) || m_applied.value(c) != current) m_design[c] = current;
            const int need = std::max({captionWidth(m_grid, c, wrapped), figureWidth(m_grid, c), least(c)});
            const bool fixed = c == stretched
                               || (head->sectionResizeMode(c) != QHeaderView::Interactive && head->sectionResizeMode(c) != QHeaderView::Fixed);
            cols.append({c, std::max(m_design.value(c), need), need, fixed});
        }
    };
    // What the columns need beyond the grid's width is taken from the room
    // each has above its need, in proportion.
    const auto giveWay = [&] {
        const int room = m_grid->viewport()->width();
        if (!m_grid->isVisible() || room <= 0) return 0;
        int total = 0;
        int spare = 0;
        for (const Col& c : std::as_const(cols)) {
            total += c.fixed ? c.need : c.width;
            if (!c.fixed) spare += c.width - c.need;
        }
        int over = total - room;
        if (over <= 0) return 0;
        const int take = std::min(over, spare);
        if (take > 0) {
            int taken = 0;
            for (Col& c : cols) {
                if (c.fixed || c.width <= c.need) continue;
                const int part = std::min(c.width - c.need, (take * (c.width - c.need) + spare - 1) / spare);
                c.width -= part;
                taken += part;
            }
            over -= taken;
        }
        return std::max(0, over);
    };

    measure((int(head->defaultAlignment()) & Qt::TextWordWrap) != 0);
    if (giveWay() > 0 && !(int(head->defaultAlignment()) & Qt::TextWordWrap)) {
        // Still too wide: the headings wrap, so that each column needs only
        // its widest caption word.
        head->setDefaultAlignment(head->defaultAlignment() | Qt::Alignment(Qt::TextWordWrap));
        measure(true);
        giveWay();
    }
    for (const Col& c : std::as_const(cols)) {
        if (c.index == stretched && m_stretchedNeed != c.need) {
            // The width a stretched column is given is the least it keeps
            // as it stretches: its need, so that it gives way to the others
            // down to what its caption and figures need. Given once per
            // need: the stretch then sizes it.
            m_stretchedNeed = c.need;
            if (m_grid->columnWidth(c.index) != c.need) m_grid->setColumnWidth(c.index, c.need);
        }
        if (c.fixed) continue;
        if (m_grid->columnWidth(c.index) != c.width) m_grid->setColumnWidth(c.index, c.width);
        m_applied[c.index] = c.width;
    }
    if (int(head->defaultAlignment()) & Qt::TextWordWrap) {
        // The heading as high as its most wrapped caption.
        const int margin = headingMargin(m_grid);
        int high = 0;
        for (const Col& c : std::as_const(cols)) {
            const QFontMetrics fm(headingFont(m_grid, c.index));
            const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, m_grid->columnWidth(c.index) - 2 * margin), 1000),
                                            Qt::TextWordWrap | Qt::AlignCenter, caption(m_grid, c.index));
            high = std::max(high, r.height());
        }
        head->setMinimumHeight(high + 2 * margin + 2);
    }
    m_fitting = false;
}

} // namespace

int captionWidth(const QTableView* grid, int column, bool wrapped)
{
    const QString text = caption(grid, column);
    if (text.trimmed().isEmpty()) return 0;
    const QFontMetrics fm(headingFont(grid, column));
    int widest = 0;
    const bool byWord = wrapped || wraps(grid, column);
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!byWord) {
            widest = std::max(widest, fm.horizontalAdvance(line));
            continue;
        }
        // A wrapping heading breaks its lines at the blanks between words;
        // the blanks before the first word are drawn with that word, on its
        // line, and need their room as it does.
        qsizetype lead = 0;
        while (lead < line.size() && line.at(lead) == QLatin1Char(' ')) ++lead;
        const QStringList words = line.mid(lead).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < words.size(); ++i)
            widest = std::max(widest, fm.horizontalAdvance(i == 0 ? line.left(lead) + words.at(i) : words.at(i)));
    }
    int need = widest + 2 * headingMargin(grid) + 2;
    const QHeaderView* head = grid->horizontalHeader();
    if (head->isSortIndicatorShown() && head->sortIndicatorSection() == column)
        need += head->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, head) + headingMargin(grid);
    return need;
}

int figureWidth(const QTableView* grid, int column)
{
    const QAbstractItemModel* model = grid->model();
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 2;
    int widest = 0;
    const int rows = std::min(model->rowCount(), RowsRead);
    for (int r = 0; r < rows; ++r) {
        const QModelIndex i = model->index(r, column);
        const QString text = i.data(Qt::DisplayRole).toString().trimmed();
        if (text.isEmpty() || !figurePattern().match(text).hasMatch()) continue;
        QFont f = grid->font();
        const QVariant own = i.data(Qt::FontRole);
        if (own.isValid()) f = own.value<QFont>();
        widest = std::max(widest, QFontMetrics(f).horizontalAdvance(text) + margin);
    }
    return widest;
}

int columnNeed(const QTableView* grid, int column)
{
    const QHeaderView* head = grid->horizontalHeader();
    const bool wrapped = (int(head->defaultAlignment()) & Qt::TextWordWrap) != 0;
    const Fitter* f = fitterOf(grid);
    return std::max({captionWidth(grid, column, wrapped), figureWidth(grid, column), f ? f->least(column) : 0});
}

int neededWidth(const QTableView* grid)
{
    if (!grid->model()) return 0;
    int need = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (!grid->isColumnHidden(c)) need += columnNeed(grid, c);
    return need;
}

void attach(QTableView* grid)
{
    if (!grid || fitterOf(grid)) return;
    (new Fitter(grid))->schedule();
}

void holdColumnWidth(QTableView* grid, int column, int width)
{
    if (!grid) return;
    if (Fitter* f = fitterOf(grid)) {
        f->holdColumnWidth(column, width);
        return;
    }
    // A grid without the fit: the column is widened as it stands.
    if (grid->columnWidth(column) < width) grid->setColumnWidth(column, width);
}

void fit(QTableView* grid)
{
    if (!grid) return;
    Fitter* f = fitterOf(grid);
    if (!f) f = new Fitter(grid);
    f->run();
}

} // namespace ColumnFit
