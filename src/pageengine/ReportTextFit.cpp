#include "pageengine/ReportTextFit.h"

#include "pageengine/ReportFormat.h"
#include "pageengine/ReportTextMetrics.h"

#include <QMetaType>
#include <QRegularExpression>

#include <algorithm>

namespace ReportTextFit {

namespace {

QString firstLine(const QString& text) { return text.section(u'\n', 0, 0); }

bool fitsWidth(ReportTextMetrics& m, const ReportFont& f, const QString& line, int width) { return m.fits(f, line, width); }

// The line cut with an ellipsis so that it fits width.
QString elided(ReportTextMetrics& m, const ReportFont& f, const QString& line, int width)
{
    if (fitsWidth(m, f, line, width)) return line;
    // Halve the search: widths grow with the characters kept.
    qsizetype lo = 0;
    qsizetype hi = line.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (fitsWidth(m, f, line.left(mid).trimmed() + Ellipsis, width))
            lo = mid;
        else
            hi = mid - 1;
    }
    const QString kept = line.left(lo).trimmed();
    if (kept.isEmpty()) return fitsWidth(m, f, Ellipsis, width) ? Ellipsis : QString();
    return kept + Ellipsis;
}

// The lines of words at a size: wrapped where there is room for more than
// one line, else the text's own lines as they are.
QStringList wordLines(ReportTextMetrics& m, const QString& text, const ReportFont& f, int width, int capacity)
{
    if (capacity != 1) return m.wrap(text, f, width);
    if (!text.contains(u'\n') && !text.contains(u'\r')) return {text};
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n').split(u'\n');
}

bool linesFit(ReportTextMetrics& m, const QStringList& lines, const ReportFont& f, int width, int capacity)
{
    if (capacity > 0 && lines.size() > capacity) return false;
    return std::all_of(lines.begin(), lines.end(), [&](const QString& l) { return fitsWidth(m, f, l, width); });
}

} // namespace

bool readsAsFigure(const QString& text)
{
    static const QRegularExpression figure(QStringLiteral(R"(^[\s(+\-]*\d[\d\s,.:/\-]*[)%]?\s*$)"));
    const QString t = text.trimmed();
    return !t.isEmpty() && figure.match(t).hasMatch();
}

bool readsAsReference(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > MaximumReferenceLength) return false;
    int words = 1;
    bool digit = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c.isSpace() && !t.at(i - 1).isSpace()) ++words;
        if (c.isDigit()) digit = true;
    }
    return words == 1 || (words <= 3 && digit);
}

bool carriesAmount(const QString& text)
{
    static const QRegularExpression amount(QStringLiteral(R"(\d\.\d\d(?!\d)|\d{1,3}(,\d{3})+)"));
    return amount.match(text).hasMatch();
}

Kind kindOf(const ReportItem& item, const QVariant& value, const QString& text)
{
    if (item.kind == ItemKind::Sum || item.kind == ItemKind::Count) return Kind::Figure;
    if (item.kind == ItemKind::Field && ReportFormat::isNumberOrDate(value)) return Kind::Figure;
    if (!text.contains(u'\n') && readsAsFigure(text)) return Kind::Figure;
    if (carriesAmount(text)) return Kind::WordsWithAmount;
    return !text.contains(u'\n') && readsAsReference(text) ? Kind::Reference : Kind::Words;
}

double figureSize(ReportTextMetrics& metrics, const QString& text, const ReportFont& font, int width)
{
    ReportFont f = font;
    while (!fitsWidth(metrics, f, text, width) && f.size - Step >= MinimumFigurePoints) f.size -= Step;
    return f.size;
}

namespace {

// Words wrapped so that no word is broken: where one is wider than the
// column, in the size at which the widest fits.
Fitted unbroken(ReportTextMetrics& metrics, const QString& text, const ReportFont& font, int width)
{
    static const QRegularExpression blanks(QStringLiteral(R"(\s+)"));
    const QStringList words = text.split(blanks, Qt::SkipEmptyParts);
    Fitted out{font, {}};
    const auto whole = [&] {
        return std::all_of(words.begin(), words.end(), [&](const QString& w) { return fitsWidth(metrics, out.font, w, width); });
    };
    while (!whole() && out.font.size - Step >= MinimumFigurePoints) out.font.size -= Step;
    out.lines = metrics.wrap(text, out.font, width);
    return out;
}

// The size words wrap in: the font's own where each word fits width, else
// the largest down to floor at which each does, else the font's own (a
// word too wide even then is broken).
ReportFont wholeWords(ReportTextMetrics& metrics, const QString& text, const ReportFont& font, double floor, int width)
{
    static const QRegularExpression blanks(QStringLiteral(R"(\s+)"));
    const QStringList words = text.split(blanks, Qt::SkipEmptyParts);
    ReportFont f = font;
    const auto whole = [&] {
        return std::all_of(words.begin(), words.end(), [&](const QString& w) { return fitsWidth(metrics, f, w, width); });
    };
    while (!whole() && f.size - Step >= floor - 1e-9) f.size -= Step;
    return whole() ? f : font;
}

} // namespace

Fitted fit(ReportTextMetrics& metrics, const QString& text, Kind kind, const ReportFont& font, int width, const Room& room)
{
    Fitted out{font, {}};
    if (kind == Kind::Figure) {
        const QString line = firstLine(text);
        out.font.size = figureSize(metrics, line, font, width);
        out.lines = {line};
        return out;
    }
    const bool neverCut = kind == Kind::WordsWithAmount;
    if (room.capacity == 0) {
        // A growing item takes every line its words need; a reference is
        // kept on one line where a smaller size holds it.
        if (neverCut) return unbroken(metrics, text, font, width);
        if (kind == Kind::Reference) {
            while (!fitsWidth(metrics, out.font, text, width) && out.font.size - Step >= MinimumWordsPoints - 1e-9) out.font.size -= Step;
            if (!fitsWidth(metrics, out.font, text, width)) out.font = font;
        } else {
            // A word wider than the column is not broken where a size a
            // little smaller holds it whole.
            out.font = wholeWords(metrics, text, font, std::max(MinimumWordsPoints, font.size * HeadingShrink), width);
        }
        out.lines = metrics.wrap(text, out.font, width);
        return out;
    }
    // How small the text may be drawn before it wraps onto more lines (or,
    // a list's name beside its code, is cut).
    double floor = std::max(MinimumWordsPoints, font.size * HeadingShrink);
    if (kind == Kind::Reference || (room.row && room.label))
        floor = MinimumWordsPoints;
    else if (room.row && neverCut)
        floor = MinimumFigurePoints;
    else if (room.row && room.nameBesideCode)
        floor = font.size;
    ReportFont f = font;
    QStringList lines = wordLines(metrics, text, f, width, room.capacity);
    while (!linesFit(metrics, lines, f, width, room.capacity) && f.size - Step >= floor - 1e-9) {
        f.size -= Step;
        lines = wordLines(metrics, text, f, width, room.capacity);
    }
    out.font = f;
    if (linesFit(metrics, lines, f, width, room.capacity) || (neverCut && room.row)) {
        out.lines = lines;
        return out;
    }
    if (!(room.row && room.nameBesideCode)) {
        // Not cut: the text takes the lines it needs, and its item and the
        // band and box around it grow to hold them; in its own size, or in
        // the largest of the smaller sizes at which no word of it is broken.
        out = neverCut ? unbroken(metrics, text, font, width) : Fitted{wholeWords(metrics, text, font, floor, width), {}};
        if (!neverCut) out.lines = metrics.wrap(text, out.font, width);
        out.grew = true;
        return out;
    }
    // A list's name: the lines there is room for, the last ending in an
    // ellipsis with whatever did not fit.
    if (lines.size() > room.capacity) {
        const QString rest = lines.mid(room.capacity - 1).join(u' ');
        lines = lines.mid(0, room.capacity - 1);
        lines.append(rest + Ellipsis);
    }
    for (QString& l : lines) l = elided(metrics, f, l, width);
    out.lines = lines;
    return out;
}

} // namespace ReportTextFit
