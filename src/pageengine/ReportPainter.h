#pragma once

#include "pageengine/ReportPage.h"

class QPainter;

// Paints a page of the page model. The painter's coordinates are set so that
// one unit is one twip (scale: device units per twip); fonts are made at
// twip scale (ReportTextMetrics), so each line lands where pagination put it.
namespace ReportPainter {

void paintPage(QPainter& painter, const ReportPage& page, double deviceUnitsPerTwip);

} // namespace ReportPainter
