#include "common/controls/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace Twips {
namespace {
QScreen* screenOf(const QWidget* widget)
{
    if (widget && widget->screen()) return widget->screen();
    return QGuiApplication::primaryScreen();
}

double dpiOf(const QWidget* widget)
{
    const QScreen* s = screenOf(widget);
    return s ? s->logicalDotsPerInchX() : 96.0;
}
} // namespace

int toPixels(int twips, double logicalDpi) { return int(std::lround(twips * logicalDpi / PerInch)); }

int fromPixels(int pixels, double logicalDpi) { return int(std::lround(pixels * PerInch / logicalDpi)); }

int toPixels(int twips, const QWidget* widget) { return toPixels(twips, dpiOf(widget)); }

int fromPixels(int pixels, const QWidget* widget) { return fromPixels(pixels, dpiOf(widget)); }

int screenWidth(const QWidget* widget)
{
    const QScreen* s = screenOf(widget);
    if (!s) return 0;
    return fromPixels(s->geometry().width(), s->logicalDotsPerInchX());
}

} // namespace Twips
