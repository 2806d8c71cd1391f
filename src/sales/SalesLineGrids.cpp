/*
 * Builds the item grid settings of order and dispatch documents from one base of eleven captions
 * and widths. salesLines() returns a fresh base on each call, and the two public functions hide
 * columns by their position in it and set the serial and stock options.
 */
#include "sales/SalesLineGrids.h"

namespace SalesLineGrids {

namespace {

ItemLineConfig salesLines()
{
    ItemLineConfig l;
    l.captions = {QStringLiteral("           Item Code"), QStringLiteral("flowid"),
                  QStringLiteral("  Description"),        QStringLiteral("           Quantity"),
                  QStringLiteral("  Unit"),               QStringLiteral("               Rate"),
                  QStringLiteral("             Amount"),  QStringLiteral("Disc %"),
                  QStringLiteral("  Discount"),           QStringLiteral("Value Excl. Tax"),
                  QStringLiteral("                           Packing Detail")};
    // Widths pair with the captions by position, as do the hidden column numbers: 1 is "flowid", 5
    // "Rate", 10 "Packing Detail". A column inserted here shifts them all.
    l.widthsTwips = {1995, 1515, 5640, 1800, 600, 1800, 1995, 705, 1005, 1305, 3795};
    l.vatInclusive = false;
    return l;
}

} // namespace

ItemLineConfig orderLines()
{
    ItemLineConfig l = salesLines();
    l.hiddenColumns = {1, 7, 8, 9, 10};
    l.serialButton = false;
    l.shortStockWarning = false;
    return l;
}

ItemLineConfig dispatchLines()
{
    ItemLineConfig l = salesLines();
    l.hiddenColumns = {1, 5, 6, 7, 8, 9};
    l.stockPanel = false;
    l.serialButton = true;
    l.shortStockWarning = true;
    return l;
}

} // namespace SalesLineGrids
