#include "frame/WebLink.h"

#include <QDesktopServices>
#include <QMouseEvent>

WebLink::WebLink(const QString& address, QWidget* parent)
    : QLabel(address, parent)
    , opener([](const QUrl& url) { QDesktopServices::openUrl(url); })
    , m_url(address)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    setPalette(p);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
}

void WebLink::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && opener) opener(m_url);
    QLabel::mouseReleaseEvent(event);
}
