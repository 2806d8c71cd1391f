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

QFontMetricsF& ReportTextMetrics::metrics(const ReportFont& f)
{
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(f.family).arg(f.size).arg(f.bold).arg(f.italic);
    auto it = m_cache.find(key);
    if (it == m_cache.end()) it = m_cache.emplace(key, std::make_unique<QFontMetricsF>(font(f))).first;
    return *it->second;
}

int ReportTextMetrics::lineHeight(const ReportFont& f) { return int(std::ceil(metrics(f).height())); }

double ReportTextMetrics::ascent(const ReportFont& f) { return metrics(f).ascent(); }

double ReportTextMetrics::width(const ReportFont& f, const QString& text) { return metrics(f).horizontalAdvance(text); }

ReportFont ReportTextMetrics::fitted(const ReportFont& f, const QString& text, int width)
{
    ReportFont smaller = f;
    while (metrics(smaller).horizontalAdvance(text) > width + 0.5 && smaller.size - 0.25 >= MinimumCaptionPoints) smaller.size -= 0.25;
    return smaller;
}

QStringList ReportTextMetrics::wrap(const QString& text, const ReportFont& f, int width)
{
    QFontMetricsF& m = metrics(f);
    const auto fits = [&](const QString& s) { return m.horizontalAdvance(s) <= width + 0.5; };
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
            // A word wider than the whole width is broken where it must be.
            while (!fits(line) && line.size() > 1) {
                qsizetype n = line.size() - 1;
                while (n > 1 && !fits(line.left(n))) --n;
                lines.append(line.left(n));
                line = line.mid(n);
            }
        }
        lines.append(line);
    }
    return lines;
}
