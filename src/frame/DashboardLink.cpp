/*
 * Styles a label as a link and turns a left click on it into the clicked signal.
 */
#include "frame/DashboardLink.h"

#include <QMouseEvent>

DashboardLink::DashboardLink(const QString& caption, QWidget* parent)
    : QLabel(caption, parent)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 160));
    setPalette(p);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setWordWrap(true);
}

void DashboardLink::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Releasing outside the label emits nothing, so dragging off it cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}
