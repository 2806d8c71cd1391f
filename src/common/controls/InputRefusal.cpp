#include "common/controls/InputRefusal.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {

const QString NoteName = QStringLiteral("InputRefusal");

QLabel* noteOf(const QWidget* window)
{
    return window ? window->findChild<QLabel*>(NoteName, Qt::FindDirectChildrenOnly) : nullptr;
}

QLabel* makeNote(QWidget* window)
{
    auto* note = new QLabel(window);
    note->setObjectName(NoteName);
    note->setWordWrap(true);
    note->setFrameShape(QFrame::Box);
    note->setMargin(4);
    note->setAutoFillBackground(true);
    note->setForegroundRole(QPalette::ToolTipText);
    note->setBackgroundRole(QPalette::ToolTipBase);
    note->setPalette(QApplication::palette("QTipLabel"));
    // The note shows and never takes a click or the focus from the box.
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    note->setFocusPolicy(Qt::NoFocus);
    auto* timer = new QTimer(note);
    timer->setObjectName(QStringLiteral("InputRefusalTimer"));
    timer->setSingleShot(true);
    timer->setInterval(InputRefusal::ShownFor);
    QObject::connect(timer, &QTimer::timeout, note, &QWidget::hide);
    return note;
}

} // namespace

void showInputRefusal(QWidget* at, const QString& reason, const QRect& area)
{
    if (!at || reason.isEmpty()) return;
    QApplication::beep();
    QWidget* window = at->window();
    QLabel* note = noteOf(window);
    if (!note) note = makeNote(window);
    note->setText(reason);

    // Under the refusing box or cell, as wide as the text needs (at most the
    // window), moved left and up as far as it takes to stay inside the
    // window; above the box where there is no room under it.
    const QRect target = area.isValid() ? area : at->rect();
    const QPoint topLeft = at->mapTo(window, target.topLeft());
    const QPoint bottomLeft = at->mapTo(window, target.bottomLeft());
    const int room = qMax(80, window->width() - 8);
    const int width = qMin(room, qMax(target.width(), note->fontMetrics().horizontalAdvance(reason) + 16));
    note->setFixedWidth(width);
    const int height = note->heightForWidth(width) > 0 ? note->heightForWidth(width) : note->sizeHint().height();
    note->setFixedHeight(height);
    int x = qBound(4, bottomLeft.x(), qMax(4, window->width() - width - 4));
    int y = bottomLeft.y() + 2;
    if (y + height > window->height()) y = qMax(0, topLeft.y() - height - 2);
    note->move(x, y);
    note->show();
    note->raise();
    if (auto* timer = note->findChild<QTimer*>(QStringLiteral("InputRefusalTimer"))) timer->start();
}

QString shownInputRefusal(const QWidget* window)
{
    const QLabel* note = noteOf(window ? window->window() : nullptr);
    return note && note->isVisible() ? note->text() : QString();
}

void hideInputRefusal(const QWidget* window)
{
    if (QLabel* note = noteOf(window ? window->window() : nullptr)) note->hide();
}

namespace InputRefusal {

QString onlyDigits() { return QStringLiteral("Only digits can be typed here."); }

QString onlyDigitsAndPoint(bool minus)
{
    return minus ? QStringLiteral("Only digits, a decimal point and the minus sign can be typed here.")
                 : QStringLiteral("Only digits and a decimal point can be typed here.");
}

QString secondPoint() { return QStringLiteral("The number has its decimal point already."); }

QString noNegative() { return QStringLiteral("This amount cannot be negative: the minus sign is not taken."); }

QString tooLong(int length) { return QStringLiteral("At most %1 characters fit in this box.").arg(length); }

QString aboveLimit(const QString& limit)
{
    return QStringLiteral("The amount is above %1: only Backspace is taken.").arg(limit);
}

QString notPasted(const QString& text, const QString& reason)
{
    // A long or many-line text is named by its start.
    QString shown = text.simplified();
    if (shown.size() > 30) shown = shown.left(30) + QStringLiteral("...");
    return QStringLiteral("\"%1\" was not pasted. %2").arg(shown, reason);
}

} // namespace InputRefusal
