#include "pageengine/ReportPaginator.h"

#include "data/Dates.h"
#include "pageengine/ReportFormat.h"
#include "pageengine/ReportTextMetrics.h"

#include <QSet>

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

namespace {

// One row in the printing tree: a group row (level 1 to the group count) or
// a detail row (level group count + 1). The root has level 0 and no row.
struct Node {
    const ReportRow* row = nullptr;
    const Node* parent = nullptr;
    int level = 0;
    std::vector<std::unique_ptr<Node>> children;
};

// An item laid out in its band: rectangles relative to the band's top and
// the left margin.
struct Laid {
    ItemKind kind = ItemKind::Label;
    QRect rect;
    PageText text;
    PageLine line;
    PageBox box;
    PageImage image;
    bool pageNumbers = false; // the text holds %p or %P

    bool isText() const { return kind == ItemKind::Label || kind == ItemKind::Field || kind == ItemKind::Sum || kind == ItemKind::Count; }
    int top() const { return rect.top(); }
    int bottom() const { return rect.top() + rect.height(); }
};

struct BandOut {
    int height = 0;
    bool keepTogether = false;
    std::vector<Laid> items;
};

QString keyText(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed().toLower(); }

class Paginator {
public:
    Paginator(const ReportLayout& layout, const QDate& printDate)
        : m_layout(layout)
        , m_printDate(printDate)
        , m_detailLevel(layout.groupCount() + 1)
    {
    }

    ReportDocument run(const ReportData& data);

private:
    // --- the tree -----------------------------------------------------------
    void build(Node& parent, const QList<const ReportRow*>& rows, int level);
    void sequence(const Node& n, std::vector<std::pair<const ReportBand*, const Node*>>& out) const;
    static void collect(const Node& n, int level, std::vector<const Node*>& out);
    QVariant lookup(const Node* n, const QString& field);
    const Node* firstLeaf(const Node& n) const;
    const Node* lastLeaf(const Node& n) const;

    // --- measuring ------------------------------------------------------------
    BandOut measure(const ReportBand& band, const Node* node, const Node* scope);
    QString textOf(const ReportItem& it, const Node* node, const Node* scope);
    ReportFont resolve(const ReportFont& f) const;

    // --- placing ----------------------------------------------------------------
    void startPage(const Node* node);
    void finishPage(const Node* node);
    void place(BandOut band, const Node* node);
    void put(const BandOut& band, int top);
    int findCut(const BandOut& band, int limit) const;
    static std::pair<BandOut, BandOut> split(const BandOut& band, int cut, bool force);
    bool isRoll() const { return m_layout.paper == PaperSize::Roll80mm; }

    const ReportLayout& m_layout;
    QDate m_printDate;
    int m_detailLevel;
    ReportTextMetrics m_metrics;
    Node m_root;
    QSet<QString> m_missing;
    QList<std::pair<int, int>> m_numbered; // (page, text) of the texts with page numbers

    ReportDocument m_doc;
    int m_y = 0;
    int m_bodyTop = 0;
    int m_bodyBottom = 0;
    bool m_pageHasContent = false;
    bool m_firstPage = true;
};

void Paginator::build(Node& parent, const QList<const ReportRow*>& rows, int level)
{
    if (level > m_layout.groupCount()) {
        for (const ReportRow* r : rows) {
            auto n = std::make_unique<Node>();
            n->row = r;
            n->parent = &parent;
            n->level = level;
            parent.children.push_back(std::move(n));
        }
        return;
    }
    const ReportGroup& g = m_layout.group(level);
    if (!g.keyField.isEmpty()) {
        qsizetype i = 0;
        while (i < rows.size()) {
            const QString key = keyText(rows[i]->value(g.keyField));
            QList<const ReportRow*> run;
            while (i < rows.size() && keyText(rows[i]->value(g.keyField)) == key) run.append(rows[i++]);
            auto n = std::make_unique<Node>();
            n->row = run.first();
            n->parent = &parent;
            n->level = level;
            build(*n, run, level + 1);
            parent.children.push_back(std::move(n));
        }
        return;
    }
    for (const ReportRow* r : rows) {
        auto n = std::make_unique<Node>();
        n->row = r;
        n->parent = &parent;
        n->level = level;
        QList<const ReportRow*> childRows;
        for (const ReportRow& c : r->children) childRows.append(&c);
        build(*n, childRows, level + 1);
        parent.children.push_back(std::move(n));
    }
}

void Paginator::sequence(const Node& n, std::vector<std::pair<const ReportBand*, const Node*>>& out) const
{
    for (const auto& c : n.children) {
        if (c->level >= m_detailLevel) {
            out.emplace_back(&m_layout.detail, c.get());
            continue;
        }
        const ReportGroup& g = m_layout.group(c->level);
        out.emplace_back(&g.header, c.get());
        sequence(*c, out);
        out.emplace_back(&g.footer, c.get());
    }
}

void Paginator::collect(const Node& n, int level, std::vector<const Node*>& out)
{
    if (n.level == level) {
        out.push_back(&n);
        return;
    }
    for (const auto& c : n.children) collect(*c, level, out);
}

const Node* Paginator::firstLeaf(const Node& n) const
{
    const Node* p = &n;
    while (!p->children.empty()) p = p->children.front().get();
    return p;
}

const Node* Paginator::lastLeaf(const Node& n) const
{
    const Node* p = &n;
    while (!p->children.empty()) p = p->children.back().get();
    return p;
}

QVariant Paginator::lookup(const Node* n, const QString& field)
{
    bool anyRow = false;
    for (const Node* p = n; p; p = p->parent) {
        if (!p->row) continue;
        anyRow = true;
        if (p->row->has(field)) return p->row->value(field);
    }
    if (anyRow) m_missing.insert(field);
    return {};
}

ReportFont Paginator::resolve(const ReportFont& f) const
{
    ReportFont r = f;
    if (r.family.isEmpty()) r.family = m_layout.font.family;
    if (r.size <= 0) r.size = m_layout.font.size;
    return r;
}

QString Paginator::textOf(const ReportItem& it, const Node* node, const Node* scope)
{
    switch (it.kind) {
    case ItemKind::Label: {
        QString t = it.text;
        if (t.contains(QStringLiteral("%d"))) t.replace(QStringLiteral("%d"), Dates::documentFormat(m_printDate));
        return t;
    }
    case ItemKind::Field:
        return ReportFormat::format(lookup(node, it.field), it.format);
    case ItemKind::Sum:
    case ItemKind::Count: {
        const int level = it.overLevel > 0 ? std::min(it.overLevel, m_detailLevel) : m_detailLevel;
        std::vector<const Node*> rows;
        collect(*scope, level, rows);
        if (it.kind == ItemKind::Count) return ReportFormat::format(QVariant::fromValue<qlonglong>(qlonglong(rows.size())), it.format);
        Amount total;
        for (const Node* r : rows) {
            if (const auto a = ReportFormat::toAmount(lookup(r, it.field))) total += *a;
        }
        return ReportFormat::format(QVariant::fromValue(total), it.format);
    }
    default:
        return QString();
    }
}

BandOut Paginator::measure(const ReportBand& band, const Node* node, const Node* scope)
{
    BandOut out;
    out.height = band.height;
    out.keepTogether = band.keepTogether;

    // Items in order of their tops; a growing item moves the items below it.
    std::vector<const ReportItem*> order;
    for (const ReportItem& it : band.items) {
        if (it.visible) order.push_back(&it);
    }
    std::stable_sort(order.begin(), order.end(), [](const ReportItem* a, const ReportItem* b) { return a->top < b->top; });

    struct Grower {
        int top;
        int bottom;
        int push; // its own shift plus its growth
    };
    std::vector<Grower> growers;
    int maxPush = 0;

    for (const ReportItem* it : order) {
        int shift = 0;
        for (const Grower& g : growers) {
            if (g.top < it->top && g.bottom <= it->top) shift = std::max(shift, g.push);
        }
        Laid laid;
        laid.kind = it->kind;
        switch (it->kind) {
        case ItemKind::Label:
        case ItemKind::Field:
        case ItemKind::Sum:
        case ItemKind::Count: {
            const QString text = textOf(*it, node, scope);
            ReportFont f = resolve(it->font);
            // A caption on one line (a title, a heading) prints whole: where
            // its box is too narrow for it, in a smaller size of its font.
            if (it->kind == ItemKind::Label && !it->canGrow && !text.contains(u'\n') && !text.contains(u'%')
                && m_metrics.lineHeight(f) > 0 && it->height / m_metrics.lineHeight(f) <= 1)
                f = m_metrics.fitted(f, text, it->width);
            const int lh = m_metrics.lineHeight(f);
            QStringList lines;
            int height = it->height;
            if (it->canGrow) {
                lines = text.isEmpty() ? QStringList() : m_metrics.wrap(text, f, it->width);
                const int needed = int(lines.size()) * lh;
                if (needed > it->height) {
                    const Grower g{it->top, it->top + it->height, shift + needed - it->height};
                    growers.push_back(g);
                    maxPush = std::max(maxPush, g.push);
                    height = needed;
                }
            } else {
                const int capacity = std::max(1, lh > 0 ? it->height / lh : 1);
                if (capacity == 1) {
                    lines = QStringList{text.section(u'\n', 0, 0)};
                } else {
                    lines = m_metrics.wrap(text, f, it->width);
                    if (lines.size() > capacity) lines = lines.mid(0, capacity);
                }
            }
            if (text.isEmpty()) continue; // nothing prints
            laid.rect = QRect(it->left, it->top + shift, it->width, height);
            laid.text.name = it->name;
            laid.text.rect = laid.rect;
            laid.text.text = text;
            laid.text.lines = lines;
            laid.text.lineHeight = lh;
            laid.text.font = f;
            laid.text.align = it->align;
            laid.text.color = it->color;
            laid.pageNumbers = it->kind == ItemKind::Label && (text.contains(QStringLiteral("%p")) || text.contains(QStringLiteral("%P")));
            break;
        }
        case ItemKind::Line: {
            const int t = it->top + shift;
            laid.rect = QRect(it->left, std::min(t, t + it->height), std::abs(it->width), std::abs(it->height));
            laid.line.name = it->name;
            laid.line.from = QPoint(it->left, t);
            laid.line.to = QPoint(it->left + it->width, t + it->height);
            laid.line.color = it->lineColor.isValid() ? it->lineColor : QColor(Qt::black);
            laid.line.width = it->lineWidth;
            break;
        }
        case ItemKind::Box:
            laid.rect = QRect(it->left, it->top + shift, it->width, it->height);
            laid.box.name = it->name;
            laid.box.rect = laid.rect;
            laid.box.outline = it->lineColor;
            laid.box.fill = it->fillColor;
            laid.box.lineWidth = it->lineWidth;
            break;
        case ItemKind::Image: {
            if (it->image.isNull() || it->width <= 0 || it->height <= 0) continue;
            const QSize fitted = it->image.size().scaled(it->width, it->height, Qt::KeepAspectRatio);
            laid.rect = QRect(it->left, it->top + shift, fitted.width(), fitted.height());
            laid.image.name = it->name;
            laid.image.rect = laid.rect;
            laid.image.image = it->image;
            break;
        }
        }
        out.items.push_back(std::move(laid));
    }
    out.height = band.height + maxPush;
    return out;
}

// Moves a laid item down by dy (or up, negative).
void shiftLaid(Laid& l, int dy)
{
    l.rect.translate(0, dy);
    l.text.rect.translate(0, dy);
    l.line.from.ry() += dy;
    l.line.to.ry() += dy;
    l.box.rect.translate(0, dy);
    l.image.rect.translate(0, dy);
}

void Paginator::put(const BandOut& band, int top)
{
    ReportPage& page = m_doc.pages.last();
    const int dx = m_layout.leftMargin;
    for (const Laid& l : band.items) {
        switch (l.kind) {
        case ItemKind::Label:
        case ItemKind::Field:
        case ItemKind::Sum:
        case ItemKind::Count: {
            PageText t = l.text;
            t.rect.translate(dx, top);
            if (l.pageNumbers) m_numbered.append({int(m_doc.pages.size()) - 1, int(page.texts.size())});
            page.texts.append(t);
            break;
        }
        case ItemKind::Line: {
            PageLine ln = l.line;
            ln.from += QPoint(dx, top);
            ln.to += QPoint(dx, top);
            page.lines.append(ln);
            break;
        }
        case ItemKind::Box: {
            PageBox b = l.box;
            b.rect.translate(dx, top);
            page.boxes.append(b);
            break;
        }
        case ItemKind::Image: {
            PageImage im = l.image;
            im.rect.translate(dx, top);
            page.images.append(im);
            break;
        }
        }
    }
}

void Paginator::startPage(const Node* node)
{
    ReportPage page;
    page.width = m_layout.pageWidth();
    page.height = m_layout.pageHeight();
    m_doc.pages.append(page);
    m_y = m_layout.topMargin;
    m_pageHasContent = false;

    if (m_firstPage) {
        m_firstPage = false;
        if (m_layout.reportHeader.visible) {
            const BandOut rh = measure(m_layout.reportHeader, m_root.children.empty() ? &m_root : firstLeaf(m_root), &m_root);
            put(rh, m_y);
            m_y += rh.height;
            m_pageHasContent = rh.height > 0 || !rh.items.empty();
        }
    }
    if (m_layout.pageHeader.visible) {
        const BandOut ph = measure(m_layout.pageHeader, node, &m_root);
        put(ph, m_y);
        m_y += ph.height;
    }
    m_bodyTop = m_y;
    if (isRoll()) {
        m_bodyBottom = INT_MAX;
    } else {
        const int footer = m_layout.pageFooter.visible ? measure(m_layout.pageFooter, node, &m_root).height : 0;
        m_bodyBottom = m_layout.pageHeight() - m_layout.bottomMargin - footer;
    }
}

void Paginator::finishPage(const Node* node)
{
    ReportPage& page = m_doc.pages.last();
    BandOut pf;
    if (m_layout.pageFooter.visible) pf = measure(m_layout.pageFooter, node, &m_root);
    if (isRoll()) {
        put(pf, m_y);
        page.height = m_y + pf.height + m_layout.bottomMargin;
    } else {
        put(pf, m_layout.pageHeight() - m_layout.bottomMargin - pf.height);
    }
}

int Paginator::findCut(const BandOut& band, int limit) const
{
    // A cut may fall between items or between the lines of a text; never
    // through a box, a picture or a line of text.
    std::vector<int> candidates;
    for (const Laid& l : band.items) {
        candidates.push_back(l.bottom());
        candidates.push_back(l.top());
        if (l.isText()) {
            for (int k = 1; k < l.text.lines.size(); ++k) candidates.push_back(l.top() + k * l.text.lineHeight);
        }
    }
    int best = 0;
    for (const int c : candidates) {
        if (c <= best || c > limit) continue;
        bool ok = true;
        bool above = false;
        for (const Laid& l : band.items) {
            if (l.top() < c || (l.top() == c && l.bottom() == c)) above = true;
            if (l.top() < c && c < l.bottom()) {
                const bool lineBoundary = l.isText() && l.text.lineHeight > 0 && (c - l.top()) % l.text.lineHeight == 0
                                          && (c - l.top()) / l.text.lineHeight < l.text.lines.size();
                if (!lineBoundary) {
                    ok = false;
                    break;
                }
            }
        }
        if (ok && above) best = c;
    }
    return best;
}

std::pair<BandOut, BandOut> Paginator::split(const BandOut& band, int cut, bool force)
{
    BandOut upper;
    BandOut lower;
    upper.height = cut;
    lower.height = std::max(0, band.height - cut);
    lower.keepTogether = band.keepTogether;
    for (const Laid& l : band.items) {
        // An item of no height on the cut (a rule) stays above it.
        if (l.top() > cut || (l.top() == cut && l.bottom() > cut)) {
            Laid moved = l;
            shiftLaid(moved, -cut);
            lower.items.push_back(moved);
        } else if (force || l.bottom() <= cut || !l.isText()) {
            upper.items.push_back(l);
        } else {
            // A text cut between two of its lines.
            const int k = (cut - l.top()) / l.text.lineHeight;
            Laid a = l;
            a.text.lines = l.text.lines.mid(0, k);
            a.rect.setHeight(cut - l.top());
            a.text.rect = a.rect;
            Laid b = l;
            b.text.lines = l.text.lines.mid(k);
            b.rect = QRect(l.rect.left(), 0, l.rect.width(), l.bottom() - cut);
            b.text.rect = b.rect;
            upper.items.push_back(a);
            lower.items.push_back(b);
        }
    }
    return {upper, lower};
}

void Paginator::place(BandOut band, const Node* node)
{
    for (;;) {
        const int avail = m_bodyBottom - m_y;
        if (band.height <= avail) {
            put(band, m_y);
            m_y += band.height;
            m_pageHasContent = true;
            return;
        }
        const int fresh = m_bodyBottom - m_bodyTop;
        if (band.keepTogether && m_pageHasContent && band.height <= fresh) {
            finishPage(node);
            startPage(node);
            continue;
        }
        int cut = findCut(band, avail);
        bool force = false;
        if (cut <= 0) {
            if (m_pageHasContent) {
                finishPage(node);
                startPage(node);
                continue;
            }
            // Nothing of it fits even an empty page: cut it where the page ends.
            if (avail <= 0) {
                put(band, m_y);
                m_y += band.height;
                m_pageHasContent = true;
                return;
            }
            cut = avail;
            force = true;
        }
        auto [upper, lower] = split(band, cut, force);
        put(upper, m_y);
        m_y += upper.height;
        m_pageHasContent = true;
        if (lower.items.empty()) return; // only blank space was left over
        finishPage(node);
        startPage(node);
        band = std::move(lower);
    }
}

ReportDocument Paginator::run(const ReportData& data)
{
    m_doc.name = m_layout.name;
    m_doc.title = m_layout.caption;
    m_doc.paper = m_layout.paper;
    m_doc.orientation = m_layout.orientation;

    QList<const ReportRow*> top;
    for (const ReportRow& r : data) top.append(&r);
    build(m_root, top, 1);

    std::vector<std::pair<const ReportBand*, const Node*>> bands;
    sequence(m_root, bands);
    bands.emplace_back(&m_layout.reportFooter, m_root.children.empty() ? &m_root : lastLeaf(m_root));

    const Node* current = bands.front().second;
    startPage(m_root.children.empty() ? &m_root : firstLeaf(m_root));
    bool breakPending = false;
    for (const auto& [band, node] : bands) {
        // A hidden band, or one with nothing in it, prints nothing and breaks no page.
        if (!band->visible || (band->height == 0 && band->items.empty())) continue;
        if (!isRoll() && m_pageHasContent && (breakPending || band->pageBreakBefore)) {
            finishPage(current);
            startPage(node);
        }
        breakPending = false;
        // Sums in group bands go over their group, elsewhere over the report.
        const bool groupBand = band->kind == BandKind::GroupHeader || band->kind == BandKind::GroupFooter;
        place(measure(*band, node, groupBand ? node : &m_root), node);
        current = node;
        if (band->pageBreakAfter) breakPending = true;
    }
    finishPage(current);

    // Page numbers are known only now.
    const QString count = QString::number(m_doc.pages.size());
    for (const auto& [page, index] : m_numbered) {
        const QString number = QString::number(page + 1);
        PageText& t = m_doc.pages[page].texts[index];
        t.text.replace(QStringLiteral("%p"), number).replace(QStringLiteral("%P"), count);
        for (QString& l : t.lines) l.replace(QStringLiteral("%p"), number).replace(QStringLiteral("%P"), count);
    }
    m_doc.missingFields = QStringList(m_missing.begin(), m_missing.end());
    m_doc.missingFields.sort(Qt::CaseInsensitive);
    return m_doc;
}

} // namespace

ReportDocument ReportPaginator::paginate(const ReportLayout& layout, const ReportData& data, const QDate& printDate)
{
    Paginator p(layout, printDate);
    return p.run(data);
}
