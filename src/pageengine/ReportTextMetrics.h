#pragma once

#include "pageengine/ReportLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

#include <memory>
#include <unordered_map>

// Measures the texts of a report in twips. A font is made with a pixel size
// of its point size × 20, so one pixel of its metrics is one twip whatever
// the screen or printer: pagination gives the same pages everywhere the same
// fonts are installed, and painting (which scales twips to the device) puts
// every line where pagination measured it. Needs a QGuiApplication.
class ReportTextMetrics {
public:
    // The font at twip scale.
    static QFont font(const ReportFont& f);

    int lineHeight(const ReportFont& f);
    double ascent(const ReportFont& f);
    double width(const ReportFont& f, const QString& text);
    // Breaks the text into lines no wider than width: at its line breaks,
    // then between words, and inside a word only when the word alone is
    // wider. Blanks inside a line are kept as they are.
    QStringList wrap(const QString& text, const ReportFont& f, int width);

    // The font a one-line caption prints in so that all of it shows in its
    // width: the font itself where the text fits, else the same font made
    // smaller, a quarter point at a time, down to MinimumCaptionPoints.
    static constexpr double MinimumCaptionPoints = 6.0;
    ReportFont fitted(const ReportFont& f, const QString& text, int width);

private:
    QFontMetricsF& metrics(const ReportFont& f);

    std::unordered_map<QString, std::unique_ptr<QFontMetricsF>> m_cache;
};
