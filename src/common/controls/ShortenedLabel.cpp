#include "common/controls/ShortenedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

ShortenedLabel::ShortenedLabel(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

QRect ShortenedLabel::textRoom() const
{
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // A framed label without an indent of its own is indented by half an
    // "x", as QLabel draws it.
    int in = indent();
    if (in < 0 && frameWidth() > 0) in = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (in > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
        if (a & Qt::AlignLeft) room.setLeft(room.left() + in);
        else if (a & Qt::AlignRight) room.setRight(room.right() - in);
    }
    return room;
}

QString ShortenedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, textRoom().width()));
}

bool ShortenedLabel::isCut() const { return !text().isEmpty() && shownText() != text(); }

QSize ShortenedLabel::minimumSizeHint() const
{
    // A few letters and the "…": the rest of the text gives way.
    QSize least = QLabel::minimumSizeHint();
    const int few = fontMetrics().horizontalAdvance(QStringLiteral("WWW\u2026"));
    const int around = width() - textRoom().width();
    least.setWidth(std::min(least.width(), few + std::max(0, around)));
    return least;
}

bool ShortenedLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (isCut()) QToolTip::showText(help->globalPos(), text(), this, rect());
        else QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void ShortenedLabel::paintEvent(QPaintEvent* event)
{
    if (!isCut()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textRoom(), int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(), isEnabled(),
                          shownText(), foregroundRole());
}
