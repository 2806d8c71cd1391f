#pragma once

class QWidget;

// Positions and sizes given in twips (1440 to the inch, 15 to the pixel at
// 96 dpi) are converted through the logical dpi of the screen that shows the
// widget (the primary screen when none is given).
namespace Twips {

constexpr int PerInch = 1440;

int toPixels(int twips, double logicalDpi);
int fromPixels(int pixels, double logicalDpi);
int toPixels(int twips, const QWidget* widget = nullptr);
int fromPixels(int pixels, const QWidget* widget = nullptr);

// The width of the widget's screen (the primary screen when none is given).
int screenWidth(const QWidget* widget = nullptr);

} // namespace Twips
