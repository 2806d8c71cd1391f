#pragma once

#include "pageengine/ReportLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

#include <array>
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
    // Whether the text is no wider than width (and half a twip): answered
    // without measuring it where even its widest letters would fit.
    bool fits(const ReportFont& f, const QString& text, double width);
    // Breaks the text into lines no wider than width: at its line breaks,
    // then between words, and inside a word only when the word alone is
    // wider (after a "/" or "-" in it where one is near the width). Blanks
    // inside a line are kept as they are.
    QStringList wrap(const QString& text, const ReportFont& f, int width);

    // The font a one-line caption prints in so that all of it shows in its
    // width: the font itself where the text fits, else the same font made
    // smaller, a quarter point at a time, down to MinimumCaptionPoints.
    static constexpr double MinimumCaptionPoints = 6.0;
    ReportFont fitted(const ReportFont& f, const QString& text, int width);

private:
    // A font's metrics and what was measured in it: a report measures the
    // same few fonts over and over, and a text at times twice.
    struct Measured {
        explicit Measured(const QFont& font) : metrics(font) {}
        QFontMetricsF metrics;
        int lineHeight = 0;
        double ascent = 0;
        double widest = 0; // the widest advance of a letter
        // The advances of the first 256 characters, each alone (0: not
        // yet measured): their sum tells the width of a text of them
        // within what kerning moves.
        std::array<double, 256> advances{};
        std::unordered_map<QString, double> widths;
    };
    struct Key {
        QString family;
        double size = 0;
        bool bold = false;
        bool italic = false;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };

    Measured& measured(const ReportFont& f);
    QFontMetricsF& metrics(const ReportFont& f) { return measured(f).metrics; }

    std::unordered_map<Key, std::unique_ptr<Measured>, KeyHash> m_cache;
    Measured* m_last = nullptr; // the font asked for last, most often asked again
    Key m_lastKey;
};
