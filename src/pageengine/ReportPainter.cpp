/*
 * Draws one laid-out page in twips, painting in layers: fills, images, box outlines, lines, then
 * texts, so a later layer covers an earlier one. Line breaks and line heights come ready with the
 * page; only the width of a centred or right-aligned line is measured here. The painter's own
 * state is saved first and put back at the end.
 */
#include "pageengine/ReportPainter.h"

#include "pageengine/ReportTextMetrics.h"

#include <QPainter>

namespace ReportPainter {

void paintPage(QPainter& painter, const ReportPage& page, double deviceUnitsPerTwip)
{
    painter.save();
    painter.scale(deviceUnitsPerTwip, deviceUnitsPerTwip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);

    // Shading first, so that texts and rules stand on it.
    for (const PageBox& b : page.boxes) {
        if (b.fill.isValid()) painter.fillRect(b.rect, b.fill);
    }
    for (const PageImage& im : page.images) painter.drawImage(QRectF(im.rect), im.image);
    for (const PageBox& b : page.boxes) {
        if (!b.outline.isValid()) continue;
        painter.setPen(QPen(b.outline, b.lineWidth));
        // The fill is already down, so the outline is drawn hollow; a brush here would cover the
        // images.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(b.rect);
    }
    for (const PageLine& l : page.lines) {
        painter.setPen(QPen(l.color, l.width));
        painter.drawLine(l.from, l.to);
    }
    for (const PageText& t : page.texts) {
        painter.setFont(ReportTextMetrics::font(t.font));
        painter.setPen(t.color);
        const QFontMetricsF fm(painter.font());
        // Lines are aligned in the text's cell (its column inside its insets
        // and borders); a text from elsewhere without one, in its place.
        const QRect cell = t.cell.isValid() ? t.cell : t.rect;
        // drawText places the baseline, so the first one lies an ascent below the cell's top.
        double y = cell.top() + fm.ascent();
        for (const QString& line : t.lines) {
            double x = cell.left();
            if (t.align != TextAlign::Left) {
                const double w = fm.horizontalAdvance(line);
                x = t.align == TextAlign::Right ? cell.left() + cell.width() - w : cell.left() + (cell.width() - w) / 2;
            }
            painter.drawText(QPointF(x, y), line);
            y += t.lineHeight;
        }
    }
    painter.restore();
}

} // namespace ReportPainter
