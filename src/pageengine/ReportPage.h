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
    QRect rect;        // after growing
    QString text;      // the whole text
    QStringList lines; // the lines that print, wrapped to the width
    int lineHeight = 0;
    ReportFont font;   // resolved: family and size always set
    TextAlign align = TextAlign::Left;
    QColor color = Qt::black;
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

class ReportDocument {
public:
    QString name;  // the layout's name
    QString title; // the preview window's caption
    PaperSize paper = PaperSize::A4;
    PageOrientation orientation = PageOrientation::Portrait;
    QList<ReportPage> pages;
    // Field names the layout asked for that no row had (a layout fault).
    QStringList missingFields;

    int pageCount() const { return int(pages.size()); }
    // The page (0-based) of the first text that reads exactly so, or -1.
    int pageOf(const QString& text) const;
    // The strings of every page, page after page.
    QStringList strings() const;
};
