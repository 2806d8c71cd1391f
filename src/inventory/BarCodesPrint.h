#pragma once

#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

#include <QString>

class LoginContext;

// The small bar code label of an item, for a label printer: the item's
// code as Code 39 bars with the code, the name and the price below, one
// label per row of ItemListData::labels. The goods window's "Small Label"
// button prints it through the window's CIRst.
namespace BarCodesPrint {

// Width and height of a label, in twips.
constexpr int LabelWidth = 3165;
constexpr int LabelHeight = 1140;
// Height of the bars.
constexpr int BarsHeight = 420;
// The widest narrow bar, in twips; longer codes get narrower bars.
constexpr int MaxNarrow = 15;

// The layout as designed, before its initialisation: the bars are added by
// drawBars, the bar code's text (BarCodeText) shows only where no bars can
// be drawn.
ReportLayout layout();

// Adds the Code 39 bars of the text (the code between its two '*') to the
// band, as filled boxes named itemName, centred in the area given. False,
// and nothing added, when the text holds a character Code 39 has not got or
// its bars do not fit the width.
bool drawBars(ReportBand& band, const QString& itemName, const QString& text, int left, int top, int width, int height);

// The bars of the bar code's text; where they cannot be drawn, the text
// (BarCodeText) shows instead.
void initialize(ReportLayout& layout, const QString& barCode);

// Initialises the layout (the bars of the first row's ItemBarCode), previews
// it modally over the data in the hand-over member and empties the member
// after.
void show(LoginContext& ctx, ReportData& member);

// The layout built and filled as the window prints it.
ReportLayout prepared(const QString& barCode);

} // namespace BarCodesPrint
