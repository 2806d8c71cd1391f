#include "pageengine/ReportTextMetrics.h"

#include <QFontDatabase>
#include <QHash>

#include <cmath>

namespace {

// The layouts name the usual office fonts. Where one is not installed, its
// metric-compatible twin is used by name, so a report breaks its lines and
// pages the same on every machine, whatever the font configuration would
// pick in its place.
QString installedFamily(const QString& family)
{
    static QHash<QString, QString> resolved;
    const auto it = resolved.constFind(family);
    if (it != resolved.constEnd()) return it.value();
    static const QHash<QString, QString> twins{
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
    };
    QString use = family;
    const QString twin = twins.value(family.toLower());
    if (!twin.isEmpty() && !QFontDatabase::hasFamily(family) && QFontDatabase::hasFamily(twin)) use = twin;
    resolved.insert(family, use);
    return use;
}

} // namespace

QFont ReportTextMetrics::font(const ReportFont& f)
{
    QFont q(installedFamily(f.family));
    q.setPixelSize(std::max(1, int(std::lround(f.size * 20))));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setHintingPreference(QFont::PreferNoHinting);
    return q;
}

std::size_t ReportTextMetrics::KeyHash::operator()(const Key& k) const noexcept
{
    return qHash(k.family) ^ (std::hash<double>()(k.size) << 1) ^ (std::size_t(k.bold) << 2) ^ (std::size_t(k.italic) << 3);
}

ReportTextMetrics::Measured& ReportTextMetrics::measured(const ReportFont& f)
{
    if (m_last && m_lastKey.size == f.size && m_lastKey.bold == f.bold && m_lastKey.italic == f.italic && m_lastKey.family == f.family)
        return *m_last;
    Key key{f.family, f.size, f.bold, f.italic};
    auto it = m_cache.find(key);
    if (it == m_cache.end()) {
        auto m = std::make_unique<Measured>(font(f));
        m->lineHeight = int(std::ceil(m->metrics.height()));
        m->ascent = m->metrics.ascent();
        m->widest = m->metrics.maxWidth();
        it = m_cache.emplace(key, std::move(m)).first;
    }
    m_last = it->second.get();
    m_lastKey = std::move(key);
    return *m_last;
}

int ReportTextMetrics::lineHeight(const ReportFont& f) { return measured(f).lineHeight; }

double ReportTextMetrics::ascent(const ReportFont& f) { return measured(f).ascent; }

double ReportTextMetrics::width(const ReportFont& f, const QString& text)
{
    Measured& m = measured(f);
    const auto known = m.widths.find(text);
    if (known != m.widths.end()) return known->second;
    const double w = m.metrics.horizontalAdvance(text);
    m.widths.emplace(text, w);
    return w;
}

bool ReportTextMetrics::fits(const ReportFont& f, const QString& text, double width)
{
    Measured& m = measured(f);
    if (m.widest > 0 && text.size() * m.widest <= width) return true;
    // The sum of the letters' advances, where every letter is among the
    // first 256: a text well inside or well outside the width by it needs
    // no shaping; one near the edge is measured.
    double sum = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u > 0xFF) return this->width(f, text) <= width + 0.5;
        double& a = m.advances[u];
        if (a == 0) a = std::max(m.metrics.horizontalAdvance(c), 1e-6);
        sum += a;
    }
    const double slack = 0.03 * sum + f.size * 2; // what kerning may take or add
    if (sum + slack <= width) return true;
    if (sum - slack > width + 0.5) return false;
    return this->width(f, text) <= width + 0.5;
}

ReportFont ReportTextMetrics::fitted(const ReportFont& f, const QString& text, int width)
{
    ReportFont smaller = f;
    while (!fits(smaller, text, width) && smaller.size - 0.25 >= MinimumCaptionPoints) smaller.size -= 0.25;
    return smaller;
}

QStringList ReportTextMetrics::wrap(const QString& text, const ReportFont& f, int width)
{
    const auto fits = [&](const QString& s) { return this->fits(f, s, width); };
    QStringList lines;
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    for (const QString& paragraph : normalised.split(u'\n')) {
        QString line;
        bool started = false;
        for (const QString& word : paragraph.split(u' ')) {
            const QString candidate = started ? line + u' ' + word : word;
            if (!started || fits(candidate)) {
                line = candidate;
                started = true;
            } else {
                lines.append(line);
                line = word;
            }
            // A word wider than the whole width is broken where it must be:
            // after the last "/" or "-" of what fits (a document number
            // such as "VINV-2026/000123-DXB" breaks between its parts),
            // unless that keeps less than half of it.
            while (!fits(line) && line.size() > 1) {
                qsizetype n = line.size() - 1;
                while (n > 1 && !fits(line.left(n))) --n;
                for (qsizetype k = n; 2 * k >= n && k > 1; --k) {
                    if (line.at(k - 1) == u'/' || line.at(k - 1) == u'-') {
                        n = k;
                        break;
                    }
                }
                lines.append(line.left(n));
                line = line.mid(n);
            }
        }
        lines.append(line);
    }
    return lines;
}
