// The layout "StockList3": the price list of one brand.
#pragma once

#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

#include <QSqlDatabase>

class LoginContext;

// The price list of a brand: the brand with its active items in code order
// and their selling prices, as the brands window's "Price Lists" button
// prints it through the window's IBRst.
namespace BrandPriceList {

// The brand's row (every column of Brands) with its active items (ItemCode,
// ItemName, SellingPrice, BrandID) as children; no row when the brand does
// not exist. Throws DbError.
ReportData priceListData(const QSqlDatabase& db, qint64 brandId);

// The layout as designed, before its initialisation.
ReportLayout layout();

// The currency captions; the company name and the "Printed By: " line come
// through the hand-over.
void initialize(ReportLayout& layout, const LoginContext& ctx);

// Initialises the layout (company name, currency caption, "Printed By: "
// line), previews it modally over the data in the hand-over member and
// empties the member after.
void show(LoginContext& ctx, ReportData& member);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx);

} // namespace BrandPriceList
