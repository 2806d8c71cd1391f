// The layout "BarCodesPrint2": an A4 sheet of 24 bar code labels of one item.
#pragma once

#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

class LoginContext;

// An A4 sheet of bar code labels: 24 copies of the small label of one item,
// in 3 columns and 8 rows, so one item fills a sheet. The goods window's
// "A4 Label" button prints it over ItemListData::labels through the
// window's CIRst.
namespace BarCodeSheetA4 {

constexpr int Columns = 3;
constexpr int Rows = 8;
constexpr int RowPitch = 2016;

// The layout as designed, before its initialisation. The labels are
// numbered 1 to 24 row by row; label k's items are BarCodek (the bars),
// BarCodeTextk, ItemCodek, ItemNamek and SPricek.
ReportLayout layout();

// The bars of every label from the bar code's text; a label whose bars
// cannot be drawn shows the text instead.
void initialize(ReportLayout& layout, const QString& barCode);

// Initialises the layout (the bars of every label from the first row's
// ItemBarCode), previews it modally over the data in the hand-over member
// and empties the member after.
void show(LoginContext& ctx, ReportData& member);

// The layout built and filled as the window prints it.
ReportLayout prepared(const QString& barCode);

} // namespace BarCodeSheetA4
