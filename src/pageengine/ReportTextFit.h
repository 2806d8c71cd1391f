#pragma once

#include "pageengine/ReportLayout.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class ReportTextMetrics;

// How a text is made to stay inside its column or box. Whatever a row
// holds, what is drawn never reaches past the column's edges, and nothing
// is cut but a list's name beside the code that names its row:
// - a figure (an amount, a quantity, a date, a number) is never cut: where
//   it is wider than its column it is drawn in a smaller size of its font,
//   as small as it must be;
// - a reference (a code or document number: a short text with a digit, or
//   a single word such as a unit) first takes a smaller size (down to
//   MinimumWordsPoints), and only then wraps onto more lines in its own
//   size, broken after a "/" or "-" where it has one;
// - words (a name, a description, a caption, a heading) wrap inside the
//   column where the item grows or has room for more lines, a word wider
//   than the column in a size a little smaller (HeadingShrink) where one
//   holds it whole rather than broken. Where they
//   still do not fit they first take a size a little smaller (HeadingShrink;
//   a caption in a report's row down to MinimumWordsPoints), and then wrap
//   onto as many lines as they need, the item, its band and the box around
//   it growing to hold them, whether or not the item was built to grow;
// - a name in a list's row beside the code that names the row (an item
//   marked shortensBeside, in a detail band, whose code prints) keeps its
//   size and one line and is cut with an ellipsis: the code tells the row;
// - words that carry an amount ("1,500.00 Debit") are never cut: in a row
//   they take a smaller size until they fit.
namespace ReportTextFit {

inline constexpr double MinimumWordsPoints = 6.0;
inline constexpr double MinimumFigurePoints = 1.0;
inline constexpr double Step = 0.25;
inline const QString Ellipsis = QStringLiteral("\u2026");

enum class Kind {
    Figure,          // one line, never cut: drawn smaller until it fits
    Reference,       // drawn smaller, then wrapped
    Words,           // wraps; only a list's name beside its code is cut
    WordsWithAmount, // wraps; drawn smaller, never cut
};

// The kind of a text an item prints: its sums, counts, numbers and dates
// are figures, and so is a text that reads as one ("1,234.50", "(12.00)",
// "14-03-2026", "555-0101"); a short text with a digit ("PEN-01",
// "SI 1042") or a single word ("Nos") is a reference.
Kind kindOf(const ReportItem& item, const QVariant& value, const QString& text);

// Whether a text reads as a figure: digits with the signs and separators
// figures are written with.
bool readsAsFigure(const QString& text);
// Whether a text reads as a reference: at most MaximumReferenceLength
// characters, one word or up to three with a digit.
inline constexpr int MaximumReferenceLength = 30;
bool readsAsReference(const QString& text);
// Whether a text holds an amount ("1,234.50", "12,000").
bool carriesAmount(const QString& text);

inline constexpr double HeadingShrink = 0.8;

struct Fitted {
    ReportFont font;
    QStringList lines;
    bool grew = false; // took more lines than its item had room for
};

// The room a text has: the lines of its item (0: it grows to hold every
// line), whether it prints in a report's row (a detail, a group's heading or
// footing), whether it is a caption, and whether it is a list's name beside
// the code that names its row (the one text that may be cut).
struct Room {
    int capacity = 1;
    bool row = false;
    bool label = false;
    bool nameBesideCode = false;
};

// Fits a text of the kind into width and the room.
Fitted fit(ReportTextMetrics& metrics, const QString& text, Kind kind, const ReportFont& font, int width, const Room& room);

// The size a figure is drawn in so that it fits width (its own size where it
// fits).
double figureSize(ReportTextMetrics& metrics, const QString& text, const ReportFont& font, int width);

} // namespace ReportTextFit
