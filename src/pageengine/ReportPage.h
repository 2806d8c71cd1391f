#pragma once

#include "pageengine/ReportLayout.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

// The pages of a paginated report: positioned texts, lines, boxes and
// pictures, in twips from the top-left corner of the paper. Printing, the
// PDF writer and the preview paint exactly this; tests read it.

struct PageText {
    QString name;      // the layout item that printed it
    QRect rect;        // the item's place, after growing: its column
    QRect cell;        // where its lines are aligned: the column inside its insets and the borders around it
    QString text;      // the whole text
    QStringList lines; // the lines that print, fitted to the width (a list's name beside its code may end cut with an ellipsis)
    int lineHeight = 0;
    ReportFont font;   // resolved: family and size always set; smaller than the item's where it had to be to fit
    TextAlign align = TextAlign::Left;
    QColor color = Qt::black;
    bool overprint = false; // printed across the others on purpose (a "CANCELLED" stamp)
    QString namedBy;        // a list's name that may end cut: the item of the code beside it that names the row
    int band = -1;          // the printed band it belongs to (ReportDocument::bands)
};

struct PageLine {
    QString name;
    QPoint from;
    QPoint to;
    QColor color = Qt::black;
    int width = 15;
};

struct PageBox {
    QString name;
    QRect rect;
    QColor outline; // invalid: none
    QColor fill;    // invalid: none
    int lineWidth = 15;
};

struct PageImage {
    QString name;
    QRect rect; // the picture fitted into its item, keeping its proportions
    QImage image;
};

class ReportPage {
public:
    int width = 0;  // twips
    int height = 0; // twips
    QList<PageBox> boxes;
    QList<PageImage> images;
    QList<PageLine> lines;
    QList<PageText> texts;

    // The first text that reads exactly so, or nullptr.
    const PageText* find(const QString& text) const;
    bool contains(const QString& text) const { return find(text) != nullptr; }
    // The texts printed by the item, top to bottom.
    QList<const PageText*> named(const QString& itemName) const;
    // Every text in reading order: top to bottom, then left to right.
    QStringList strings() const;
    // Whether the item printed a box, line or picture on the page.
    bool hasBox(const QString& itemName) const;
    bool hasLine(const QString& itemName) const;
    bool hasImage(const QString& itemName) const;
};

// One printing of a band: each detail row, group heading and footing, page
// heading and footing counts one, and so does a group heading printed again
// at the top of a page its group continues on.
struct PrintedBand {
    BandKind kind = BandKind::Detail;
    int level = 0;     // 1 to 3 for group bands
    QList<int> groups; // the group rows it belongs to, outermost first (a group band's own last)
    int height = 0;    // its whole height, grown
    bool repeated = false; // a group heading printed again on a continued page
};

class ReportDocument {
public:
    QString name;  // the layout's name
    QString title; // the preview window's caption
    PaperSize paper = PaperSize::A4;
    PageOrientation orientation = PageOrientation::Portrait;
    QList<ReportPage> pages;
    QList<PrintedBand> bands; // indexed by PageText::band
    // The height a page has for the bands between its heading and footing.
    int bodyHeight = 0;
    // Field names the layout asked for that no row had (a layout fault).
    QStringList missingFields;

    int pageCount() const { return int(pages.size()); }
    // The page (0-based) of the first text that reads exactly so, or -1.
    int pageOf(const QString& text) const;
    // The strings of every page, page after page.
    QStringList strings() const;
    // Whether the text belongs to a group heading printed again at the top
    // of a page its group continues on.
    bool isRepeat(const PageText& t) const { return t.band >= 0 && t.band < bands.size() && bands[t.band].repeated; }
};
