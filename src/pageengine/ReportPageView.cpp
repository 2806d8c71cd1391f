/*
 * Draws one page as a white sheet on a dark ground and sizes the widget to fit it. The page is
 * borrowed, so it must outlive its use here or be replaced through setPage.
 */
#include "pageengine/ReportPageView.h"

#include "pageengine/ReportPainter.h"

#include <QPainter>

namespace {
constexpr int Border = 12; // grey space around the sheet, in pixels
}

ReportPageView::ReportPageView(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
}

void ReportPageView::setPage(const ReportPage* page)
{
    m_page = page;
    resize(sizeHint());
    update();
}

void ReportPageView::setZoom(double zoom)
{
    m_zoom = std::clamp(zoom, 0.1, 8.0);
    resize(sizeHint());
    update();
}

// At 96 dots to the inch and zoom 1.0, 1440 twips come to 96 pixels.
double ReportPageView::scale() const { return m_zoom * logicalDpiX() / 1440.0; }

QSizeF ReportPageView::paperPixels() const
{
    if (!m_page) return {};
    const double s = logicalDpiX() / 1440.0;
    return QSizeF(m_page->width * s, m_page->height * s);
}

QSize ReportPageView::sizeHint() const
{
    if (!m_page) return QSize(2 * Border, 2 * Border);
    const double s = scale();
    return QSize(int(m_page->width * s) + 2 * Border, int(m_page->height * s) + 2 * Border);
}

void ReportPageView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Dark));
    if (!m_page) return;
    const double s = scale();
    const QRectF sheet(Border, Border, m_page->width * s, m_page->height * s);
    // The shadow goes first, so that the sheet covers all but its right and lower edges.
    p.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 60));
    p.fillRect(sheet, Qt::white);
    p.translate(Border, Border);
    // Set after the move, as the clip counts from the sheet's corner.
    p.setClipRect(QRectF(0, 0, sheet.width(), sheet.height()));
    ReportPainter::paintPage(p, *m_page, s);
}
