#include "stock/StockFindWindows.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/RightIds.h"

namespace StockFindWindows {

namespace {

// What the three windows share: the four searches, the date box's range,
// the number and date columns that sort.
FindDocumentConfig common(FindDocumentConfig c)
{
    c.searches = {
        FindSearch::serialNo(),
        FindSearch::date(),
        FindSearch::containing(QStringLiteral("Remarks"), Columns::Remarks),
        FindSearch::amount(),
    };
    c.limitDates();
    return c;
}

QList<FindColumn> adjustmentColumns(const QString& statusCaption)
{
    return {
        FindColumn::serialNo(),
        FindColumn::date(QStringLiteral("      Date"), 1050),
        FindColumn::text(QStringLiteral("Remarks"), Columns::Remarks, 6105),
        FindColumn::text(QStringLiteral("Inventory Location"), QStringLiteral("LocationName"), 2760),
        FindColumn::amount(QStringLiteral("        Amount"), 1500),
        FindColumn::status(statusCaption),
    };
}

} // namespace

FindDocumentConfig addAdjustments()
{
    FindDocumentConfig c = common(FindDocumentConfig::of(
        FindAddAdjustments, QStringLiteral("Find Add Inventory Adjustments"),
        QStringLiteral("Add Inventory Adjustments"), TranAddAdjustment, RightViewAdjustments,
        WindowNames::AddInventory));
    c.columns = adjustmentColumns(QStringLiteral("     Status"));
    return c;
}

FindDocumentConfig reduceAdjustments()
{
    FindDocumentConfig c = common(FindDocumentConfig::of(
        FindReduceAdjustments, QStringLiteral("Find Reduce Inventory Adjustments"),
        QStringLiteral("Reduce Inventory Adjustments"), TranReduceAdjustment, RightViewAdjustments,
        WindowNames::ReduceInventory));
    c.columns = adjustmentColumns(QStringLiteral("    Status"));
    return c;
}

FindDocumentConfig transfers()
{
    FindDocumentConfig c = common(FindDocumentConfig::of(FindTransfers, QStringLiteral("Find Inventory Transfers"),
                                                         QStringLiteral("Inventory Transfers"), TranInventoryTransfer,
                                                         RightViewTransfers, WindowNames::InventoryTransfers));
    c.columns = {
        FindColumn::serialNo(),
        FindColumn::date(QStringLiteral("      Date"), 1050),
        FindColumn::text(QStringLiteral("Remarks"), Columns::Remarks, 5385),
        FindColumn::text(QStringLiteral("Transfer From Location"), QStringLiteral("LocationName"), 1995),
        FindColumn::text(QStringLiteral("Transfer To Location"), QStringLiteral("TargetLocationName"), 1995),
        FindColumn::amount(QStringLiteral("        Amount"), 1500),
        FindColumn::status(QStringLiteral("         Status"), 1500),
    };
    c.list.targetLocation = true;
    return c;
}

void registerWindows(WindowRegistry& registry)
{
    FindDocumentForm::registerEach(registry, {&addAdjustments, &reduceAdjustments, &transfers});
}

} // namespace StockFindWindows
