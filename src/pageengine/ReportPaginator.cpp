#include "pageengine/ReportPaginator.h"

#include "data/Dates.h"
#include "pageengine/ReportFormat.h"
#include "pageengine/ReportTextFit.h"
#include "pageengine/ReportTextMetrics.h"

#include <QSet>

#include <algorithm>
#include <climits>
#include <cmath>
#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

// One row in the printing tree: a group row (level 1 to the group count) or
// a detail row (level group count + 1). The root has level 0 and no row.
struct Node {
    const ReportRow* row = nullptr;
    const Node* parent = nullptr;
    int level = 0;
    int id = 0;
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

// Where texts keep away from: the vertical rules of a band and the edges of
// its outlined boxes, in the band's own coordinates.
struct Frame {
    struct Rule {
        int x;
        int top;
        int bottom;
    };
    std::vector<Rule> rules;
    std::vector<QRect> boxes;
    std::vector<QRect> texts;   // the places of its texts
    std::vector<QRect> ruled;   // what its horizontal rules and thin bars cover
};

// A filled or outlined box no thicker than this is drawn as a rule.
constexpr int ThinBox = 60;

// The room a text has along its line, and the lowest point its lines may
// reach (the inside of the box it stands in).
struct Cell {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int drop = 0; // how far its first line stands under the item's top, clear of a rule there
    int width() const { return right - left; }
};

// A text keeps this much from each edge of its column, so that the texts of
// two columns side by side never touch and read as one ...
constexpr int Inset = 20;
// ... and this much from a rule or a box's border beside or under it.
constexpr int BorderPad = 40;

bool isRowBand(BandKind k) { return k == BandKind::Detail || k == BandKind::GroupHeader || k == BandKind::GroupFooter; }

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
    // carried: on a page the band's rows continue on, the last detail row
    // printed before it, whose values its carrying items bring forward.
    BandOut measure(const ReportBand& band, const Node* node, const Node* scope, const Node* carried = nullptr);
    // Measures a band that prints and counts it among the document's bands.
    BandOut printed(const ReportBand& band, const Node* node, const Node* scope, bool repeat = false, const Node* carried = nullptr);
    QString textOf(const ReportItem& it, const Node* node, const Node* scope, QVariant* value = nullptr);
    // Whether the item is a list's name whose row prints the code beside it
    // that names the row (the one text that may end cut).
    bool codePrints(const ReportBand& band, const ReportItem& it, const Node* node, const Node* scope);
    ReportFont resolve(const ReportFont& f) const;
    const Frame& frameOf(const ReportBand& band);
    Cell cellOf(const ReportItem& it, const Frame& frame, int lineHeight) const;
    void sizeFigureColumns(const std::vector<std::pair<const ReportBand*, const Node*>>& bands);

    // --- placing ----------------------------------------------------------------
    void startPage(const Node* node);
    // The room for rows a new page started at node would have: under its
    // page heading and the group headings it would print again, above its
    // page footing.
    int roomOnNewPage(const Node* node);
    // Whether node is the group or one of its rows.
    static bool continues(const Node* node, const Node* group);
    void finishPage(const Node* node);
    void place(BandOut band, const Node* node, bool detail);
    void put(const BandOut& band, int top);
    int findCut(const BandOut& band, int limit) const;
    // The least of a band that starts it on a page: the whole of a band kept
    // together, else down to the first place it may be cut.
    int firstPiece(const BandOut& band) const;
    static std::pair<BandOut, BandOut> split(const BandOut& band, int cut, bool force);
    bool isRoll() const { return m_layout.paper == PaperSize::Roll80mm; }

    const ReportLayout& m_layout;
    QDate m_printDate;
    int m_detailLevel;
    ReportTextMetrics m_metrics;
    Node m_root;
    int m_nodes = 0;
    std::unordered_map<const ReportBand*, Frame> m_frames;
    // The size the figures of a column of rows print in: the size at which
    // the widest of them fits, so that a column keeps one size.
    std::unordered_map<const ReportItem*, double> m_figureSizes;
    // The texts the figure columns were sized by, each printed soon after
    // (keyed by item and row).
    struct ItemRow {
        const ReportItem* item;
        const Node* node;
        bool operator==(const ItemRow&) const = default;
    };
    struct ItemRowHash {
        std::size_t operator()(const ItemRow& k) const noexcept
        {
            return std::hash<const void*>()(k.item) ^ (std::hash<const void*>()(k.node) << 1);
        }
    };
    std::unordered_map<ItemRow, std::pair<QString, QVariant>, ItemRowHash> m_sized;
    // The group rows whose heading has printed and whose footing has not.
    std::array<const Node*, ReportLayout::MaxGroups + 1> m_open{};
    // The last detail row printed (wholly or its upper part): the balance a
    // ledger carries to the next page.
    const Node* m_lastDetail = nullptr;
    QSet<QString> m_missing;
    QList<std::pair<int, int>> m_numbered; // (page, text) of the texts with page numbers

    ReportDocument m_doc;
    int m_y = 0;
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
            n->id = ++m_nodes;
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
            n->id = ++m_nodes;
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
        n->id = ++m_nodes;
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

QString Paginator::textOf(const ReportItem& it, const Node* node, const Node* scope, QVariant* value)
{
    switch (it.kind) {
    case ItemKind::Label: {
        QString t = it.text;
        if (t.contains(QStringLiteral("%d"))) t.replace(QStringLiteral("%d"), Dates::documentFormat(m_printDate));
        return t;
    }
    case ItemKind::Field: {
        const QVariant v = lookup(node, it.field);
        if (value) *value = v;
        return ReportFormat::format(v, it.format);
    }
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

bool Paginator::codePrints(const ReportBand& band, const ReportItem& it, const Node* node, const Node* scope)
{
    if (it.namedBy.isEmpty() || it.kind != ItemKind::Field) return false;
    const ReportItem* code = band.find(it.namedBy);
    return code && code->visible && code != &it && !textOf(*code, node, scope).trimmed().isEmpty();
}

const Frame& Paginator::frameOf(const ReportBand& band)
{
    auto it = m_frames.find(&band);
    if (it != m_frames.end()) return it->second;
    Frame f;
    for (const ReportItem& i : band.items) {
        if (!i.visible) continue;
        if (i.kind == ItemKind::Line && i.width == 0 && i.height != 0)
            f.rules.push_back({i.left, std::min(i.top, i.top + i.height), std::max(i.top, i.top + i.height)});
        if (i.kind == ItemKind::Line && i.height == 0 && i.width != 0)
            f.ruled.push_back(QRect(std::min(i.left, i.left + i.width), i.top - i.lineWidth / 2, std::abs(i.width), std::max(i.lineWidth, 1)));
        if (i.kind == ItemKind::Box && i.width > 0 && i.height > 0 && i.height <= ThinBox && (i.fillColor.isValid() || i.lineColor.isValid()))
            f.ruled.push_back(QRect(i.left, i.top, i.width, i.height));
        const bool text = i.kind == ItemKind::Label || i.kind == ItemKind::Field || i.kind == ItemKind::Sum || i.kind == ItemKind::Count;
        if (text && !i.overprint && i.width > 0 && i.height > 0) f.texts.push_back(QRect(i.left, i.top, i.width, i.height));
        if (i.kind == ItemKind::Box && i.lineColor.isValid() && i.width > 0 && i.height > 0) {
            f.rules.push_back({i.left, i.top, i.top + i.height});
            f.rules.push_back({i.left + i.width, i.top, i.top + i.height});
            f.boxes.push_back(QRect(i.left, i.top, i.width, i.height));
        }
    }
    return m_frames.emplace(&band, std::move(f)).first->second;
}

Cell Paginator::cellOf(const ReportItem& it, const Frame& frame, int lineHeight) const
{
    const int left = it.left;
    const int right = it.left + it.width;
    // The point the text hangs from: its aligned edge, a little inside.
    const int reach = std::min(it.width / 4, 60);
    const int ax = it.align == TextAlign::Left ? left + reach : it.align == TextAlign::Right ? right - reach : (left + right) / 2;
    const int ay = it.top + std::min(it.height, std::max(lineHeight, 1)) / 2;
    Cell c{left + Inset, right - Inset, it.top + it.height};
    for (const Frame::Rule& r : frame.rules) {
        if (r.top > ay || ay > r.bottom || r.x < left - BorderPad || r.x > right + BorderPad) continue;
        if (r.x <= ax)
            c.left = std::max(c.left, r.x + BorderPad);
        else
            c.right = std::min(c.right, r.x - BorderPad);
    }
    for (const QRect& b : frame.boxes) {
        if (b.contains(ax, ay)) c.bottom = std::min(c.bottom, b.top() + b.height() - Inset);
    }
    // Its first line stands clear of a rule across the top of its place
    // (a rule drawn where the line's capitals would be).
    for (const QRect& r : frame.ruled) {
        const bool across = std::min(r.left() + r.width(), c.right) > std::max(r.left(), c.left);
        const int under = r.top() + r.height() - it.top;
        if (across && r.top() <= it.top + lineHeight / 2 && under > 0 && under <= lineHeight / 2) c.drop = std::max(c.drop, under + Inset / 2);
    }
    // Its lines stop above a text placed under it in its column.
    for (const QRect& t : frame.texts) {
        if (t.top() > it.top && t.top() < c.bottom && t.left() < right - Inset && t.left() + t.width() > left + Inset) c.bottom = t.top();
    }
    // A column too narrow for its insets keeps its own width.
    if (c.width() < std::min(it.width, 2 * BorderPad)) {
        c.left = left;
        c.right = right;
    }
    return c;
}

BandOut Paginator::printed(const ReportBand& band, const Node* node, const Node* scope, bool repeat, const Node* carried)
{
    BandOut out = measure(band, node, scope, carried);
    PrintedBand p;
    p.kind = band.kind;
    p.level = band.level;
    p.height = out.height;
    p.repeated = repeat;
    if (isRowBand(band.kind)) {
        for (const Node* n = node; n && n->level > 0; n = n->parent) p.groups.prepend(n->id);
        if (band.kind == BandKind::Detail && !p.groups.isEmpty()) p.groups.removeLast(); // the row itself is no group
    }
    const int serial = int(m_doc.bands.size());
    m_doc.bands.append(p);
    for (Laid& l : out.items) l.text.band = serial;
    return out;
}

void Paginator::sizeFigureColumns(const std::vector<std::pair<const ReportBand*, const Node*>>& bands)
{
    for (const auto& [band, node] : bands) {
        if (!band->visible || !isRowBand(band->kind)) continue;
        const Frame& frame = frameOf(*band);
        const bool groupBand = band->kind != BandKind::Detail;
        for (const ReportItem& it : band->items) {
            if (!it.visible || it.overprint || it.carriedOnly) continue;
            if (it.kind != ItemKind::Field && it.kind != ItemKind::Sum && it.kind != ItemKind::Count) continue;
            QVariant value;
            const QString text = textOf(it, node, groupBand ? node : &m_root, &value);
            if (text.isEmpty() || ReportTextFit::kindOf(it, value, text) != ReportTextFit::Kind::Figure) continue;
            m_sized.emplace(ItemRow{&it, node}, std::make_pair(text, value));
            const ReportFont f = resolve(it.font);
            const double size = ReportTextFit::figureSize(m_metrics, text.section(u'\n', 0, 0), f, cellOf(it, frame, m_metrics.lineHeight(f)).width());
            auto found = m_figureSizes.find(&it);
            if (found == m_figureSizes.end())
                m_figureSizes.emplace(&it, size);
            else
                found->second = std::min(found->second, size);
        }
    }
}

BandOut Paginator::measure(const ReportBand& band, const Node* node, const Node* scope, const Node* carried)
{
    BandOut out;
    out.height = band.height;
    out.keepTogether = band.keepTogether;
    const Frame& frame = frameOf(band);
    const bool rowBand = isRowBand(band.kind);

    // Items in order of their tops; a growing item moves the items below it.
    // What prints on continued pages alone prints only there, and the band
    // reaches down to hold it.
    int bandHeight = band.height;
    std::vector<const ReportItem*> order;
    for (const ReportItem& it : band.items) {
        if (!it.visible || (it.carriedOnly && !carried)) continue;
        order.push_back(&it);
        if (it.carriedOnly) bandHeight = std::max(bandHeight, it.top + it.height);
    }
    std::stable_sort(order.begin(), order.end(), [](const ReportItem* a, const ReportItem* b) { return a->top < b->top; });

    // The box an item stands in: the smallest outlined box around its
    // top-left corner (a box is not its own).
    const auto boxOf = [&frame](const ReportItem& it) {
        QRect found;
        const QRect own(it.left, it.top, std::max(it.width, 1), std::max(it.height, 1));
        for (const QRect& b : frame.boxes) {
            if (b == own && it.kind == ItemKind::Box) continue;
            if (!b.contains(it.left + 1, it.top + 1)) continue;
            if (found.isNull() || b.width() * qint64(b.height()) < found.width() * qint64(found.height())) found = b;
        }
        return found;
    };
    const auto isText = [](const ReportItem& it) {
        return it.kind == ItemKind::Label || it.kind == ItemKind::Field || it.kind == ItemKind::Sum || it.kind == ItemKind::Count;
    };

    // The texts of one box that share a line (their heights meet by half the
    // lower one's or more: a caption and its value) move together, so that
    // a caption stays beside its value when something above the value grew.
    struct Line {
        QRect box;
        int top = 0;
        int height = 0;
        std::vector<const ReportItem*> items;
        std::vector<QRect> places;
        std::vector<QRect> boxes;
    };
    std::vector<Line> lines;
    for (const ReportItem* it : order) {
        const QRect place(std::min(it->left, it->left + it->width), std::min(it->top, it->top + it->height), std::abs(it->width),
                          std::abs(it->height));
        const QRect box = boxOf(*it);
        Line* joined = nullptr;
        if (isText(*it) && it->height > 0) {
            for (auto l = lines.rbegin(); l != lines.rend() && !joined; ++l) {
                if (l->box == box && l->height > 0 && isText(*l->items.front())
                    && 2 * (std::min(l->top + l->height, it->top + it->height) - it->top) >= std::min(l->height, it->height))
                    joined = &*l;
                if (l->top + l->height <= it->top && l->top < it->top - 4 * std::max(l->height, it->height)) break;
            }
        }
        if (!joined) {
            lines.push_back({box, it->top, std::max(it->height, 0), {}, {}, {}});
            joined = &lines.back();
        }
        joined->items.push_back(it);
        joined->places.push_back(place);
        joined->boxes.push_back(box);
    }

    // What moved down: a growing text (its push is its own shift plus its
    // growth) and every item it moved (its push, its shift). An item moves
    // with what moved above it in the same box (or outside every box): what
    // stands below it, or starts inside its place under its top line; a box
    // and what stands below it move with what grew inside it; a box beside
    // it keeps its places, and items beside a growing text stay on their
    // line.
    struct Mover {
        QRect place; // as designed
        QRect box;   // the box it stands in, or none
        int push;
    };
    std::vector<Mover> movers;
    int maxPush = 0;
    const auto shiftAbove = [&movers](const QRect& place, const QRect& box) {
        int shift = 0;
        for (const Mover& m : movers) {
            if (m.place.top() >= place.top()) continue;
            const bool across = std::min(m.place.right(), place.right()) > std::max(m.place.left(), place.left());
            const bool pushes = m.box == box ? m.place.top() + m.place.height() <= place.top() || across
                                             : (m.box.isNull() ? m.place.top() + m.place.height() : m.box.top() + m.box.height())
                                                   <= (box.isNull() ? place.top() : box.top());
            if (pushes) shift = std::max(shift, m.push);
        }
        return shift;
    };
    // Boxes and vertical rules, stretched once every text is measured.
    std::vector<std::pair<std::size_t, const ReportItem*>> framing;

    for (const Line& line : lines) {
        int shift = 0;
        for (std::size_t k = 0; k < line.items.size(); ++k) shift = std::max(shift, shiftAbove(line.places[k], line.boxes[k]));
        std::vector<Mover> grown;
        for (std::size_t k = 0; k < line.items.size(); ++k) {
            const ReportItem* it = line.items[k];
            if (shift > 0) {
                movers.push_back({line.places[k], line.boxes[k], shift});
                maxPush = std::max(maxPush, shift);
            }
            Laid laid;
            laid.kind = it->kind;
            switch (it->kind) {
            case ItemKind::Label:
            case ItemKind::Field:
            case ItemKind::Sum:
            case ItemKind::Count: {
                QVariant value;
                QString text;
                const auto sized = m_sized.find(ItemRow{it, node});
                if (carried && !it->carry.isEmpty()) {
                    value = lookup(carried, it->carry);
                    text = ReportFormat::format(value, it->format);
                } else if (sized != m_sized.end()) {
                    text = sized->second.first;
                    value = sized->second.second;
                } else {
                    text = textOf(*it, node, scope, &value);
                }
                if (text.isEmpty()) continue; // nothing prints
                ReportFont f = resolve(it->font);
                const int baseHeight = m_metrics.lineHeight(f);
                const bool pageNumbers
                    = it->kind == ItemKind::Label && (text.contains(QStringLiteral("%p")) || text.contains(QStringLiteral("%P")));
                QStringList printed;
                bool grows = it->canGrow;
                QRect cellRect(it->left, it->top + shift, it->width, it->height);
                if (it->overprint || pageNumbers) {
                    // A stamp prints across the others as designed; a page
                    // number is known only once every page is laid out.
                    const int capacity = std::max(1, baseHeight > 0 ? it->height / baseHeight : 1);
                    printed = capacity == 1 && !it->canGrow ? QStringList{text.section(u'\n', 0, 0)} : m_metrics.wrap(text, f, it->width);
                    if (!it->canGrow && printed.size() > capacity) printed = printed.mid(0, capacity);
                } else {
                    const Cell cell = cellOf(*it, frame, baseHeight);
                    const ReportTextFit::Kind kind = ReportTextFit::kindOf(*it, value, text);
                    if (kind == ReportTextFit::Kind::Figure && rowBand) {
                        const auto column = m_figureSizes.find(it);
                        if (column != m_figureSizes.end()) f.size = std::min(f.size, column->second);
                    }
                    const int capacity = it->canGrow ? 0 : std::max(1, baseHeight > 0 ? (cell.bottom - it->top) / baseHeight : 1);
                    const ReportTextFit::Fitted fitted = ReportTextFit::fit(
                        m_metrics, text, kind, f, cell.width(),
                        {capacity, rowBand, it->kind == ItemKind::Label, band.kind == BandKind::Detail && codePrints(band, *it, node, scope)});
                    f = fitted.font;
                    printed = fitted.lines;
                    grows = it->canGrow || fitted.grew;
                    cellRect.setLeft(cell.left);
                    cellRect.setRight(cell.right - 1);
                    cellRect.translate(0, cell.drop);
                }
                const int lh = m_metrics.lineHeight(f);
                int height = it->height;
                if (grows) {
                    // It grows by the lines it adds to those its place holds,
                    // keeping the room its place had around them.
                    const int held = lh > 0 ? std::max(1, it->height / lh) : 1;
                    const int needed = std::max(int(printed.size()) * lh, it->height + std::max(0, int(printed.size()) - held) * lh);
                    if (needed > it->height) {
                        grown.push_back({line.places[k], line.boxes[k], shift + needed - it->height});
                        height = needed;
                    }
                } else if (printed.size() == 1 && f.size < resolve(it->font).size) {
                    // A line drawn smaller keeps the baseline of its own
                    // size, so it stands on one line with the texts beside it.
                    cellRect.translate(0, int(std::lround(m_metrics.ascent(resolve(it->font)) - m_metrics.ascent(f))));
                }
                cellRect.setHeight(height);
                laid.rect = QRect(it->left, it->top + shift, it->width, height);
                laid.text.name = it->name;
                laid.text.rect = laid.rect;
                laid.text.cell = cellRect;
                laid.text.text = text;
                laid.text.lines = printed;
                laid.text.lineHeight = lh;
                laid.text.font = f;
                laid.text.align = it->align;
                laid.text.color = it->color;
                laid.text.overprint = it->overprint;
                if (band.kind == BandKind::Detail) laid.text.namedBy = it->namedBy;
                laid.pageNumbers = pageNumbers;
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
                if (it->width == 0 && it->height > 0) framing.emplace_back(out.items.size(), it);
                break;
            }
            case ItemKind::Box:
                laid.rect = QRect(it->left, it->top + shift, it->width, it->height);
                laid.box.name = it->name;
                laid.box.rect = laid.rect;
                laid.box.outline = it->lineColor;
                laid.box.fill = it->fillColor;
                laid.box.lineWidth = it->lineWidth;
                framing.emplace_back(out.items.size(), it);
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
        for (const Mover& g : grown) {
            movers.push_back(g);
            maxPush = std::max(maxPush, g.push);
        }
    }

    // How far a box's or a rule's bottom moves: the furthest push of what
    // moved inside it (for a rule outside every box, of what moved in its
    // row).
    const auto pushInside = [&movers](const ReportItem& it, bool boxOnly) {
        int stretch = 0;
        const QRect span(it.left, it.top, std::max(it.width, 1), std::max(it.height, 1));
        for (const Mover& m : movers) {
            const bool inside = m.place.top() >= it.top && m.place.top() < it.top + it.height;
            if (inside && (!boxOnly || span.contains(m.place.left() + 1, m.place.top() + 1))) stretch = std::max(stretch, m.push);
        }
        return stretch;
    };
    std::vector<std::pair<QRect, int>> boxStretch; // each box as designed, and its bottom's move
    for (const auto& [index, it] : framing) {
        if (it->kind == ItemKind::Box) boxStretch.emplace_back(QRect(it->left, it->top, it->width, it->height), pushInside(*it, true));
    }
    for (const auto& [index, it] : framing) {
        int stretch = 0;
        if (it->kind == ItemKind::Box) {
            stretch = pushInside(*it, true);
        } else {
            // A rule inside a box moves with the box; a column's rule with
            // whatever grew in its row.
            bool boxed = false;
            for (const auto& [box, moved] : boxStretch) {
                if (box.left() <= it->left && it->left <= box.left() + box.width() && box.top() <= it->top
                    && it->top + it->height <= box.top() + box.height()) {
                    boxed = true;
                    stretch = std::max(stretch, moved);
                }
            }
            if (!boxed) stretch = pushInside(*it, false);
        }
        Laid& l = out.items[index];
        const int own = l.rect.top() - it->top; // its own shift
        if (stretch <= own) continue;
        const int grown = it->height + stretch - own;
        l.rect.setHeight(grown);
        l.box.rect.setHeight(grown);
        l.line.to.setY(l.line.from.y() + grown);
    }
    out.height = bandHeight + maxPush;
    return out;
}

// Moves a laid item down by dy (or up, negative).
void shiftLaid(Laid& l, int dy)
{
    l.rect.translate(0, dy);
    l.text.rect.translate(0, dy);
    l.text.cell.translate(0, dy);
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
            t.cell.translate(dx, top);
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
            const BandOut rh = printed(m_layout.reportHeader, m_root.children.empty() ? &m_root : firstLeaf(m_root), &m_root);
            put(rh, m_y);
            m_y += rh.height;
            m_pageHasContent = rh.height > 0 || !rh.items.empty();
        }
    }
    if (m_layout.pageHeader.visible) {
        const BandOut ph = printed(m_layout.pageHeader, node, &m_root, false, m_lastDetail);
        put(ph, m_y);
        m_y += ph.height;
    }
    if (isRoll()) {
        m_bodyBottom = INT_MAX;
        m_doc.bodyHeight = INT_MAX;
    } else {
        const int footer = m_layout.pageFooter.visible ? measure(m_layout.pageFooter, node, &m_root).height : 0;
        m_bodyBottom = m_layout.pageHeight() - m_layout.bottomMargin - footer;
        m_doc.bodyHeight = std::max(m_doc.bodyHeight, m_bodyBottom - m_y);
    }
    // The groups this page continues print their headings again: those
    // whose rows (or whose footing) the page goes on with, never one that
    // ended at the foot of the last page. Each brings forward what its last
    // row on the page before carried.
    for (int level = 1; level <= m_layout.groupCount(); ++level) {
        const ReportBand& heading = m_layout.group(level).header;
        if (!m_open[level] || !heading.visible || !heading.repeatOnNewPage || !continues(node, m_open[level])) continue;
        const Node* carried = m_lastDetail;
        while (carried && carried != m_open[level]) carried = carried->parent;
        const BandOut h = printed(heading, m_open[level], m_open[level], true, carried ? m_lastDetail : nullptr);
        put(h, m_y);
        m_y += h.height;
    }
}

bool Paginator::continues(const Node* node, const Node* group)
{
    for (const Node* n = node; n; n = n->parent) {
        if (n == group) return true;
    }
    return false;
}

int Paginator::roomOnNewPage(const Node* node)
{
    int top = m_layout.topMargin;
    if (m_layout.pageHeader.visible) top += measure(m_layout.pageHeader, node, &m_root, m_lastDetail).height;
    for (int level = 1; level <= m_layout.groupCount(); ++level) {
        const ReportBand& heading = m_layout.group(level).header;
        if (!m_open[level] || !heading.visible || !heading.repeatOnNewPage || !continues(node, m_open[level])) continue;
        const Node* carried = m_lastDetail;
        while (carried && carried != m_open[level]) carried = carried->parent;
        top += measure(heading, m_open[level], m_open[level], carried ? m_lastDetail : nullptr).height;
    }
    const int footer = m_layout.pageFooter.visible ? measure(m_layout.pageFooter, node, &m_root).height : 0;
    return m_layout.pageHeight() - m_layout.bottomMargin - footer - top;
}

void Paginator::finishPage(const Node* node)
{
    ReportPage& page = m_doc.pages.last();
    BandOut pf;
    if (m_layout.pageFooter.visible) pf = printed(m_layout.pageFooter, node, &m_root);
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

int Paginator::firstPiece(const BandOut& band) const
{
    if (band.keepTogether) return band.height;
    std::vector<int> candidates;
    for (const Laid& l : band.items) {
        candidates.push_back(l.top());
        candidates.push_back(l.bottom());
        if (l.isText()) {
            for (int k = 1; k < l.text.lines.size(); ++k) candidates.push_back(l.top() + k * l.text.lineHeight);
        }
    }
    std::sort(candidates.begin(), candidates.end());
    for (const int c : candidates) {
        if (c > 0 && c < band.height && findCut(band, c) == c) return c;
    }
    return band.height;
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
            a.text.cell.setHeight(a.rect.height());
            Laid b = l;
            b.text.lines = l.text.lines.mid(k);
            b.rect = QRect(l.rect.left(), 0, l.rect.width(), l.bottom() - cut);
            b.text.rect = b.rect;
            b.text.cell = QRect(l.text.cell.left(), 0, l.text.cell.width(), b.rect.height());
            upper.items.push_back(a);
            lower.items.push_back(b);
        }
    }
    return {upper, lower};
}

void Paginator::place(BandOut band, const Node* node, bool detail)
{
    for (;;) {
        const int avail = m_bodyBottom - m_y;
        if (band.height <= avail) {
            put(band, m_y);
            m_y += band.height;
            m_pageHasContent = true;
            if (detail) m_lastDetail = node;
            return;
        }
        if (band.keepTogether && m_pageHasContent && band.height <= roomOnNewPage(node)) {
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
                if (detail) m_lastDetail = node;
                return;
            }
            cut = avail;
            force = true;
        }
        auto [upper, lower] = split(band, cut, force);
        put(upper, m_y);
        m_y += upper.height;
        m_pageHasContent = true;
        if (detail) m_lastDetail = node; // its running balance printed on this page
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
    sizeFigureColumns(bands);

    const auto prints = [](const ReportBand* band) { return band->visible && !(band->height == 0 && band->items.empty()); };
    const Node* current = bands.front().second;
    startPage(m_root.children.empty() ? &m_root : firstLeaf(m_root));
    bool breakPending = false;
    // The room band j takes on the page it starts on: the whole of a band
    // kept together, the first piece of one that may be split.
    const auto roomOf = [&](std::size_t j) {
        const auto& [b, n] = bands[j];
        const bool groupBand = b->kind == BandKind::GroupHeader || b->kind == BandKind::GroupFooter;
        return firstPiece(measure(*b, n, groupBand ? n : &m_root));
    };
    // The footings that print right after band i, one after another: the
    // group footings that close there and, after the last row, with
    // withReport the report's footing. A footing that may be split ends the
    // run with its first piece.
    const auto footingsAfter = [&](std::size_t i, bool withReport) {
        int height = 0;
        if (bands[i].first->pageBreakAfter) return 0;
        for (std::size_t j = i + 1; j < bands.size(); ++j) {
            const ReportBand* b = bands[j].first;
            if (!prints(b)) continue;
            if (b->kind != BandKind::GroupFooter && !(withReport && b->kind == BandKind::ReportFooter)) break;
            if (b->pageBreakBefore) break;
            height += roomOf(j);
            if (!b->keepTogether || b->pageBreakAfter) break;
        }
        return height;
    };
    // A footing goes to a new page only with the last row of what it foots
    // (band i: a row, or the heading of a group without rows): the room the
    // row takes on a new page together with the footings after it, the
    // report's with them where all fit the room a new page has for rows
    // (fresh(), asked only where footings follow), else the group footings
    // alone. 0 where no footing follows the row or none fits with it.
    const auto keptWithFootings = [&](std::size_t i, const auto& fresh) {
        int own = -1;
        int room = 0;
        for (const bool withReport : {true, false}) {
            const int footings = footingsAfter(i, withReport);
            if (footings == 0) continue;
            if (own < 0) {
                const auto& [b, n] = bands[i];
                own = measure(*b, n, b->kind == BandKind::GroupHeader ? n : &m_root).height;
                room = fresh();
            }
            if (own + footings <= room) return own + footings;
        }
        return 0;
    };
    // A heading and what must stand under it on its page: the headings of
    // the groups it opens with it, and the first row of the innermost (or,
    // a group without rows, its footing), with the footings that row takes
    // along to a new page. fresh(): the room for rows of a new page started
    // at the heading.
    const auto headedRun = [&](std::size_t i, const auto& fresh) {
        int height = 0;
        int repeated = 0; // of the headings so far, what a new page under them prints again
        // The room for rows of a new page under the headings so far.
        const auto under = [&] { return fresh() - repeated; };
        for (std::size_t j = i; j < bands.size(); ++j) {
            const ReportBand* b = bands[j].first;
            if (j > i && b->pageBreakBefore) break;
            if (prints(b)) {
                if (b->kind == BandKind::Detail) {
                    const int kept = keptWithFootings(j, under);
                    return height + (kept > 0 ? kept : roomOf(j));
                }
                if (b->kind != BandKind::GroupHeader) return height + roomOf(j);
                if (const int kept = keptWithFootings(j, under)) return height + kept;
                const int own = measure(*b, bands[j].second, bands[j].second).height;
                height += own;
                if (b->repeatOnNewPage) repeated += own;
                if (b->pageBreakAfter) break;
            }
            if (b->kind == BandKind::GroupFooter || b->kind == BandKind::ReportFooter) break;
        }
        return height;
    };
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const auto& [band, node] = bands[i];
        // A hidden band, or one with nothing in it, prints nothing and breaks
        // no page; a group's footing ends the group all the same.
        if (!prints(band)) {
            if (band->kind == BandKind::GroupFooter) m_open[band->level] = nullptr;
            continue;
        }
        if (!isRoll() && m_pageHasContent && (breakPending || band->pageBreakBefore)) {
            finishPage(current);
            startPage(node);
        }
        breakPending = false;
        // Sums in group bands go over their group, elsewhere over the report.
        const bool groupBand = band->kind == BandKind::GroupHeader || band->kind == BandKind::GroupFooter;
        const Node* scope = groupBand ? node : &m_root;
        if (band->kind == BandKind::GroupHeader && !isRoll() && m_pageHasContent) {
            // A heading never ends a page: it starts the next one unless the
            // headings it opens with it, their first row and the footings
            // that row takes along fit below it.
            std::optional<int> room;
            const auto fresh = [&] {
                if (!room) room = roomOnNewPage(node);
                return *room;
            };
            const int run = headedRun(i, fresh);
            if (run > m_bodyBottom - m_y && run <= fresh()) {
                finishPage(current);
                startPage(node);
            }
        }
        if (band->kind != BandKind::GroupFooter && band->kind != BandKind::ReportFooter && !isRoll() && m_pageHasContent) {
            // The last row of what a footing foots moves to a new page with
            // the footings after it where they do not all fit below. Where
            // the report's footing and the group footings before it are
            // together taller than a page, the row keeps at least with the
            // group footings.
            const int kept = keptWithFootings(i, [&] { return roomOnNewPage(node); });
            if (kept > 0 && kept > m_bodyBottom - m_y) {
                finishPage(current);
                startPage(node);
            }
        }
        if (band->kind == BandKind::GroupHeader) m_open[band->level] = nullptr;
        place(printed(*band, node, scope), node, band->kind == BandKind::Detail);
        if (band->kind == BandKind::GroupHeader) m_open[band->level] = node;
        if (band->kind == BandKind::GroupFooter) m_open[band->level] = nullptr;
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
