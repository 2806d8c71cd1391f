#include "stock/Adjustment.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "stock/StockFindWindows.h"

const AdjustmentKind& AdjustmentKind::add()
{
    static const AdjustmentKind k{TranAddAdjustment,
                                  WindowNames::AddInventory,
                                  QStringLiteral("Add Inventory Adjustments"),
                                  QStringLiteral("ADD INVENTORY ADJUSTMENTS"),
                                  QStringLiteral("StockIn"),
                                  AccPurchases,
                                  QStringLiteral("Purchases"),
                                  AccInventoryAdjusted,
                                  QStringLiteral("Cost of Inventory Adjusted"),
                                  StockFindWindows::FindAddAdjustments,
                                  &StockNote::addAdjustment()};
    return k;
}

const AdjustmentKind& AdjustmentKind::reduce()
{
    static const AdjustmentKind k{TranReduceAdjustment,
                                  WindowNames::ReduceInventory,
                                  QStringLiteral("Reduce Inventory Adjustments"),
                                  QStringLiteral("REDUCE INVENTORY ADJUSTMENTS"),
                                  QStringLiteral("StockOut"),
                                  AccInventoryAdjusted,
                                  QStringLiteral("Cost of Inventory Adjusted"),
                                  AccPurchases,
                                  QStringLiteral("Purchases"),
                                  StockFindWindows::FindReduceAdjustments,
                                  &StockNote::reduceAdjustment()};
    return k;
}
