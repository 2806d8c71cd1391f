#include "support/PageInk.h"

#include "data/Amount.h"
#include "pageengine/ReportPainter.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMap>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTextItem>

#include <algorithm>
#include <cmath>

namespace pageink {

ReportRow row(std::initializer_list<std::pair<const char*, QVariant>> values)
{
    ReportRow r;
    for (const auto& [name, value] : values) r.set(QString::fromLatin1(name), value);
    return r;
}

QVariant money(qint64 cents) { return QVariant::fromValue(Amount::fromCents(cents)); }


namespace {

// A paint engine that draws nothing and keeps every run of text it is asked
// to draw, where the painter's transformation puts it.
class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    QList<Run> runs;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform) m_transform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QFontMetricsF fm(item.font());
        const double scale = m_transform.m11();
        const QPointF at = m_transform.map(p);
        Run r;
        r.text = item.text();
        r.points = item.font().pixelSize() > 0 ? item.font().pixelSize() * scale / 20.0 : item.font().pointSizeF();
        const double cap = fm.capHeight() * scale;
        r.ink = QRectF(at.x(), at.y() - cap, item.width() * scale, cap + item.descent() * scale / 2);
        r.baseline = at.y();
        runs.append(r);
    }
    Type type() const override { return QPaintEngine::User; }

private:
    QTransform m_transform;
};

class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(int width, int height) : m_width(width), m_height(height) {}
    ~RecordingDevice() override = default;
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QList<Run> runs() const { return m_engine.runs; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_width;
        case PdmHeight: return m_height;
        case PdmWidthMM: return m_width * 254 / 14400;
        case PdmHeightMM: return m_height * 254 / 14400;
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 1440;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    int m_width;
    int m_height;
    mutable RecordingEngine m_engine;
};

// A filled box no thicker than this (twips) is drawn as a rule.
constexpr int ThinBox = 60;

QString quoted(const QString& s) { return QStringLiteral("\u00ab%1\u00bb").arg(s); }

QString who(const Run& r, const ReportPage& page)
{
    const QString item = r.owner >= 0 ? page.texts[r.owner].name : QStringLiteral("?");
    return QStringLiteral("%1 (%2)").arg(quoted(r.text.trimmed()), item);
}

bool isOverprint(const Run& r, const ReportPage& page) { return r.owner >= 0 && page.texts[r.owner].overprint; }

// A figure as the reports write one: an amount, a quantity or a date.
bool isFigure(const QString& text)
{
    static const QRegularExpression figure(QStringLiteral(R"(^[(\-]?\d[\d,]*(\.\d+)?\)?$|^\d{1,2}[-/]\d{1,2}[-/]\d{2,4}$)"));
    return figure.match(text.trimmed()).hasMatch();
}

// The rules and borders drawn on a page, as thin rectangles of their stroke.
QList<std::pair<QString, QRectF>> strokes(const ReportPage& page)
{
    QList<std::pair<QString, QRectF>> out;
    const auto segment = [&out](const QString& name, QPointF a, QPointF b, double width) {
        const double h = width / 2;
        const QRectF r = QRectF(a, b).normalized().adjusted(-h, -h, h, h);
        out.append({name, r});
    };
    for (const PageBox& b : page.boxes) {
        if (!b.outline.isValid()) continue;
        const QRectF r(b.rect);
        segment(b.name, r.topLeft(), r.topRight(), b.lineWidth);
        segment(b.name, r.bottomLeft(), r.bottomRight(), b.lineWidth);
        segment(b.name, r.topLeft(), r.bottomLeft(), b.lineWidth);
        segment(b.name, r.topRight(), r.bottomRight(), b.lineWidth);
    }
    for (const PageLine& l : page.lines) segment(l.name, l.from, l.to, l.width);
    // A thin filled box is a rule too (a grey bar under the headings).
    for (const PageBox& b : page.boxes) {
        if (b.fill.isValid() && std::min(b.rect.width(), b.rect.height()) <= ThinBox) out.append({b.name, QRectF(b.rect)});
    }
    return out;
}

} // namespace

QList<Run> drawn(const ReportPage& page)
{
    RecordingDevice device(std::max(page.width, 1), std::max(page.height, 1));
    {
        QPainter painter(&device);
        ReportPainter::paintPage(painter, page, 1.0);
    }
    QList<Run> runs = device.runs();
    // The painter draws the texts in order, each line with one call that
    // may come as several runs: give each run to its text.
    qsizetype next = 0;
    for (int t = 0; t < page.texts.size(); ++t) {
        for (const QString& line : page.texts[t].lines) {
            QString got;
            while (next < runs.size() && got.size() < line.size()) {
                runs[next].owner = t;
                got += runs[next].text;
                ++next;
            }
        }
    }
    return runs;
}

QStringList faults(const ReportPage& page, int pageNumber)
{
    QStringList out;
    const QString where = QStringLiteral("page %1: ").arg(pageNumber);
    const QList<Run> runs = drawn(page);
    const QRectF paper(0, 0, page.width, page.height);
    const auto lines = strokes(page);
    for (qsizetype a = 0; a < runs.size(); ++a) {
        const Run& x = runs[a];
        if (x.text.trimmed().isEmpty() || x.ink.width() <= 0) continue;
        if (!paper.contains(x.ink)) out << where + who(x, page) + QStringLiteral(" leaves the paper");
        if (x.points < ReadablePoints - 1e-9)
            out << where + who(x, page) + QStringLiteral(" is drawn in %1 pt, too small to read").arg(x.points);
        if (x.owner >= 0 && !isOverprint(x, page)) {
            const QRect col = page.texts[x.owner].rect;
            if (x.ink.left() < col.left() - 1 || x.ink.right() > col.left() + col.width() + 1)
                out << where + who(x, page)
                           + QStringLiteral(" leaves its column [%1..%2]").arg(col.left()).arg(col.left() + col.width());
            for (const auto& [name, stroke] : lines) {
                if (stroke.intersects(x.ink)) out << where + who(x, page) + QStringLiteral(" is struck through by ") + name;
            }
        }
        for (qsizetype b = a + 1; b < runs.size(); ++b) {
            const Run& y = runs[b];
            if (y.text.trimmed().isEmpty() || y.owner == x.owner) continue;
            if (isOverprint(x, page) || isOverprint(y, page)) continue;
            const double shared = std::min(x.ink.bottom(), y.ink.bottom()) - std::max(x.ink.top(), y.ink.top());
            if (shared <= 0) continue;
            const double gap = std::max(x.ink.left(), y.ink.left()) - std::min(x.ink.right(), y.ink.right());
            if (gap < 0)
                out << where + who(x, page) + QStringLiteral(" overprints ") + who(y, page);
            else if (gap < LeastGap && shared >= 0.5 * std::min(x.ink.height(), y.ink.height()))
                out << where + who(x, page) + QStringLiteral(" runs into ") + who(y, page);
        }
    }
    return out;
}

QStringList faults(const ReportDocument& doc)
{
    QStringList out;
    for (int p = 0; p < doc.pages.size(); ++p) out << faults(doc.pages[p], p + 1);

    // Each text printed whole: the lines of a text continued from one page
    // on the next (an item of a band taller than a page) read together.
    struct Printed {
        const PageText* text = nullptr;
        int page = 0;
        QStringList lines;
    };
    QList<Printed> printed;
    QHash<std::pair<int, QString>, qsizetype> byItem; // (band, item) -> printed
    for (int p = 0; p < doc.pages.size(); ++p) {
        for (const PageText& t : doc.pages[p].texts) {
            const auto key = std::make_pair(t.band, t.name);
            const auto found = t.band >= 0 ? byItem.constFind(key) : byItem.cend();
            if (found != byItem.cend() && printed[found.value()].text->text == t.text) {
                printed[found.value()].lines += t.lines;
                continue;
            }
            if (t.band >= 0) byItem.insert(key, printed.size());
            printed.append({&t, p, t.lines});
        }
    }
    const auto whole = [](const PageText& t, const QStringList& lines) {
        static const QRegularExpression blanks(QStringLiteral(R"(\s+)"));
        const QString joined = lines.join(QString());
        return joined == t.text || QString(joined).remove(blanks) == QString(t.text).remove(blanks);
    };
    for (const Printed& p : printed) {
        const PageText& t = *p.text;
        if (whole(t, p.lines)) continue;
        const QString where = QStringLiteral("page %1: ").arg(p.page + 1);
        if (isFigure(t.text) && !t.overprint) {
            out << where + QStringLiteral("%1 (%2) is cut: printed as %3").arg(quoted(t.text), t.name, quoted(p.lines.join(u'|')));
            continue;
        }
        // A list's name may end cut where its row prints, whole, the code
        // beside it that names the row.
        const auto code = t.namedBy.isEmpty() ? byItem.cend() : byItem.constFind(std::make_pair(t.band, t.namedBy));
        const bool besideCode = code != byItem.cend() && whole(*printed[code.value()].text, printed[code.value()].lines)
                                && !printed[code.value()].text->text.trimmed().isEmpty();
        const bool listRow = t.band >= 0 && t.band < doc.bands.size() && doc.bands[t.band].kind == BandKind::Detail;
        if (besideCode && !listRow)
            out << where + QStringLiteral("%1 (%2) ends cut outside a list's row").arg(quoted(t.text), t.name);
        else if (!besideCode)
            out << where + QStringLiteral("%1 (%2) ends cut: printed as %3").arg(quoted(t.text), t.name, quoted(p.lines.join(u'|')));
    }

    out << placing(doc);
    return out;
}

QStringList placing(const ReportDocument& doc)
{
    QStringList out;
    // Where each printed band's texts are: the pages, and its first text.
    QMap<int, QSet<int>> pagesOf;
    QMap<int, QString> firstText;
    for (int p = 0; p < doc.pages.size(); ++p) {
        for (const PageText& t : doc.pages[p].texts) {
            if (t.band < 0) continue;
            pagesOf[t.band].insert(p);
            if (!firstText.contains(t.band)) firstText.insert(t.band, t.text);
        }
    }
    // What a page holds above its rows besides its heading: the report's
    // heading on the first, the group headings it repeats.
    QMap<int, int> above;
    for (auto it = pagesOf.cbegin(); it != pagesOf.cend(); ++it) {
        if (it.key() >= doc.bands.size()) continue;
        const PrintedBand& b = doc.bands[it.key()];
        if (b.kind == BandKind::ReportHeader || b.repeated) above[*it.value().begin()] += b.height;
    }
    // What a page the group continues on prints again at its top: the
    // height of each group's heading where it printed first.
    QMap<int, int> headingHeight;
    for (const PrintedBand& b : doc.bands) {
        if (b.kind == BandKind::GroupHeader && !b.repeated && !b.groups.isEmpty() && !headingHeight.contains(b.groups.last()))
            headingHeight.insert(b.groups.last(), b.height);
    }
    // Whether bands as tall as run stand on one page under the headings of
    // the groups.
    const auto fits = [&](int run, const QList<int>& groups) {
        for (const int g : groups) run += headingHeight.value(g);
        return run <= doc.bodyHeight;
    };
    for (auto it = pagesOf.cbegin(); it != pagesOf.cend(); ++it) {
        if (it.value().size() < 2 || it.key() >= doc.bands.size()) continue;
        QList<int> pages(it.value().begin(), it.value().end());
        std::sort(pages.begin(), pages.end());
        // Taller than the room its first page has for rows, or than a page
        // under the headings its groups print again there: it must be split.
        const PrintedBand& b = doc.bands[it.key()];
        if (b.height > doc.bodyHeight - above.value(pages.first())) continue;
        if (!fits(b.height, b.kind == BandKind::GroupHeader ? b.groups.mid(0, b.groups.size() - 1) : b.groups)) continue;
        out << QStringLiteral("a row of %1 is split across pages %2 and %3")
                   .arg(quoted(firstText.value(it.key())))
                   .arg(pages.first() + 1)
                   .arg(pages.last() + 1);
    }

    // A group's rows on a page after its first must have a heading of the
    // group above them there, where the group printed a heading at all.
    QMap<int, int> firstPageOf;                 // group -> the first page of its rows
    QSet<int> headed;                           // groups whose heading printed a text
    QMap<std::pair<int, int>, int> headingTop;  // (group, page) -> top of its heading there
    QMap<std::pair<int, int>, int> rowsTop;     // (group, page) -> top of its first row there
    QMap<int, int> levelOf;
    for (int p = 0; p < doc.pages.size(); ++p) {
        for (const PageText& t : doc.pages[p].texts) {
            if (t.band < 0 || t.band >= doc.bands.size()) continue;
            const PrintedBand& b = doc.bands[t.band];
            if (b.groups.isEmpty()) continue;
            const bool heading = b.kind == BandKind::GroupHeader;
            for (int g = 0; g < b.groups.size(); ++g) {
                const int group = b.groups[g];
                levelOf.insert(group, g + 1);
                const bool ownHeading = heading && g == b.groups.size() - 1;
                if (ownHeading) {
                    headed.insert(group);
                    const auto key = std::make_pair(group, p);
                    headingTop[key] = std::min(headingTop.value(key, INT_MAX), t.rect.top());
                    continue;
                }
                if (!firstPageOf.contains(group)) firstPageOf.insert(group, p);
                const auto key = std::make_pair(group, p);
                rowsTop[key] = std::min(rowsTop.value(key, INT_MAX), t.rect.top());
            }
        }
    }
    for (auto it = rowsTop.cbegin(); it != rowsTop.cend(); ++it) {
        const int group = it.key().first;
        const int page = it.key().second;
        if (!headed.contains(group) || page == firstPageOf.value(group)) continue;
        const auto heading = headingTop.constFind(it.key());
        if (heading == headingTop.cend() || heading.value() > it.value())
            out << QStringLiteral("a group of level %1 continues on page %2 without its heading").arg(levelOf.value(group)).arg(page + 1);
    }

    const auto isRow = [](const PrintedBand& b) {
        return !b.repeated && (b.kind == BandKind::Detail || b.kind == BandKind::GroupHeader || b.kind == BandKind::GroupFooter);
    };
    // Whether a footing (a band) and what goes with it to a page, the last
    // row before it and the footings between, stand together on one page
    // under the headings the row's groups print again there. Where they do
    // not, the footing may start a page without a row.
    const auto keepsItsRow = [&](int footing) {
        int run = doc.bands[footing].height;
        for (int b = footing - 1; b >= 0; --b) {
            const PrintedBand& before = doc.bands[b];
            if (!isRow(before)) continue;
            run += before.height;
            if (before.kind == BandKind::GroupFooter) continue;
            QList<int> groups = before.groups;
            if (before.kind == BandKind::GroupHeader) groups.removeLast(); // the row is the heading itself
            return fits(run, groups);
        }
        return true;
    };

    // A heading printed again stands over rows of its group on its page, and
    // a group's footing under at least one of them (or under the heading it
    // printed first), but where the footing cannot keep its last row.
    for (int p = 0; p < doc.pages.size(); ++p) {
        const QList<PageText>& texts = doc.pages[p].texts;
        const auto bandOf = [&doc](const PageText& t) { return t.band >= 0 && t.band < doc.bands.size() ? &doc.bands[t.band] : nullptr; };
        // Whether a text of the group other than its heading printed again
        // or its footing stands on the page at or below top (below: at or
        // above top).
        const auto groupHas = [&](int group, int skipBand, int top, bool below) {
            return std::any_of(texts.begin(), texts.end(), [&](const PageText& r) {
                const PrintedBand* b = bandOf(r);
                if (!b || r.band == skipBand || b->repeated || !b->groups.contains(group)) return false;
                if (b->kind == BandKind::GroupFooter && b->groups.last() == group) return false;
                return below ? r.rect.top() >= top : r.rect.top() <= top;
            });
        };
        // Whether the group's footing stands on the page without its last
        // row, as it may where they do not fit one page together.
        const auto footingAlone = [&](int group) {
            return std::any_of(texts.begin(), texts.end(), [&](const PageText& r) {
                const PrintedBand* b = bandOf(r);
                return b && b->kind == BandKind::GroupFooter && b->groups.last() == group && !keepsItsRow(r.band);
            });
        };
        QSet<int> told;
        for (const PageText& t : texts) {
            const PrintedBand* b = bandOf(t);
            if (!b || told.contains(t.band)) continue;
            if (b->groups.isEmpty()) continue;
            const int group = b->groups.last();
            if (b->kind == BandKind::GroupHeader && b->repeated && !groupHas(group, t.band, t.rect.top(), true) && !footingAlone(group)) {
                told.insert(t.band);
                out << QStringLiteral("the heading %1 of a group of level %2 is repeated on page %3 with no row of its group under it")
                           .arg(quoted(t.text))
                           .arg(b->level)
                           .arg(p + 1);
            }
            if (b->kind == BandKind::GroupFooter && !groupHas(group, t.band, t.rect.top(), false) && keepsItsRow(t.band)) {
                told.insert(t.band);
                out << QStringLiteral("the footing %1 of a group of level %2 stands on page %3 without a row of its group")
                           .arg(quoted(t.text))
                           .arg(b->level)
                           .arg(p + 1);
            }
        }
    }

    // A heading never ends a page: where its group prints anything after it
    // (a row, a heading under it, its footing), something of that stands
    // under it on its page, unless the heading, the headings under it and
    // their first row are together taller than a page has room for under
    // the headings of the groups around it. The pages of each group's texts
    // after its heading, by the band that printed them:
    QMap<int, QList<std::pair<int, int>>> groupTexts; // group -> (band, page)
    for (int p = 0; p < doc.pages.size(); ++p) {
        for (const PageText& t : doc.pages[p].texts) {
            if (t.band < 0 || t.band >= doc.bands.size() || doc.bands[t.band].repeated) continue;
            for (const int group : doc.bands[t.band].groups) groupTexts[group].append({t.band, p});
        }
    }
    for (auto it = pagesOf.cbegin(); it != pagesOf.cend(); ++it) {
        if (it.key() >= doc.bands.size()) continue;
        const PrintedBand& b = doc.bands[it.key()];
        if (b.kind != BandKind::GroupHeader || b.repeated || b.groups.isEmpty()) continue;
        const int page = *std::max_element(it.value().begin(), it.value().end());
        bool after = false;
        bool under = false;
        for (const auto& [band, p] : groupTexts.value(b.groups.last())) {
            if (band <= it.key()) continue;
            after = true;
            under = under || p == page;
        }
        if (!after || under) continue;
        int run = 0;
        for (int band = it.key(); band < doc.bands.size(); ++band) {
            const PrintedBand& next = doc.bands[band];
            if (next.repeated || !next.groups.contains(b.groups.last())) continue;
            run += next.height;
            if (next.kind != BandKind::GroupHeader) break;
        }
        if (fits(run, b.groups.mid(0, b.groups.size() - 1)))
            out << QStringLiteral("the heading %1 of a group of level %2 ends page %3 with nothing of its group under it")
                       .arg(quoted(firstText.value(it.key())))
                       .arg(b.level)
                       .arg(page + 1);
    }

    // The report's footing starts on a page with a row of the report above
    // it, where the report printed rows: never on a page of its own under
    // the page's heading (the column captions) alone, but where it cannot
    // keep the last row.
    QSet<int> rowPages;
    for (auto it = pagesOf.cbegin(); it != pagesOf.cend(); ++it) {
        if (it.key() < doc.bands.size() && isRow(doc.bands[it.key()])) rowPages.unite(it.value());
    }
    for (auto it = pagesOf.cbegin(); it != pagesOf.cend(); ++it) {
        if (it.key() >= doc.bands.size() || doc.bands[it.key()].kind != BandKind::ReportFooter) continue;
        const int page = *std::min_element(it.value().begin(), it.value().end());
        const bool rowsBefore = std::any_of(rowPages.begin(), rowPages.end(), [page](int p) { return p < page; });
        if (rowsBefore && !rowPages.contains(page) && keepsItsRow(it.key()))
            out << QStringLiteral("the report's footing %1 stands on page %2 without a row above it").arg(quoted(firstText.value(it.key()))).arg(page + 1);
    }
    return out;
}

} // namespace pageink
