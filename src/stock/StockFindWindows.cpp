#include "stock/StockFindWindows.h"

#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/RightIds.h"

namespace StockFindWindows {

namespace {

using K = FindSearch::Kind;
using F = FindColumn::Format;

// What the three windows share: the four searches, the date box's range,
// the number and date columns that sort.
FindDocumentConfig common(const QString& name, const QString& caption, const QString& heading, int tranType,
                          int viewRight, const QString& documentWindow)
{
    FindDocumentConfig c;
    c.name = name;
    c.caption = caption;
    c.heading = heading;
    c.tranType = tranType;
    c.viewRight = viewRight;
    c.documentWindow = documentWindow;
    c.searches = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), K::WholeNumber, QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), QStringLiteral("TranDate"), K::Date, QString()},
        {QStringLiteral("Remarks"), QStringLiteral("Desc"), K::Contains, QStringLiteral("Give remarks to find.")},
        {QStringLiteral("Amount"), QStringLiteral("TrAmount"), K::Amount, QStringLiteral("Give amount to find.")},
    };
    c.earliestDate = QDate(2000, 1, 1);
    c.latestDate = QDate(2030, 12, 31);
    return c;
}

QList<FindColumn> adjustmentColumns(const QString& statusCaption)
{
    return {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), F::Text, Qt::AlignHCenter, 885, true},
        {QStringLiteral("      Date"), QStringLiteral("TranDate"), F::Date, Qt::AlignHCenter, 1050, true},
        {QStringLiteral("Remarks"), QStringLiteral("Desc"), F::Text, Qt::AlignLeft, 6105, false},
        {QStringLiteral("Inventory Location"), QStringLiteral("LocationName"), F::Text, Qt::AlignLeft, 2760, false},
        {QStringLiteral("        Amount"), QStringLiteral("TrAmount"), F::Amount, Qt::AlignRight, 1500, false},
        {statusCaption, QStringLiteral("Cancel"), F::Cancelled, Qt::AlignHCenter, 1005, false},
    };
}

} // namespace

FindDocumentConfig addAdjustments()
{
    FindDocumentConfig c = common(FindAddAdjustments, QStringLiteral("Find Add Inventory Adjustments"),
                                  QStringLiteral("Add Inventory Adjustments"), TranAddAdjustment, RightViewAdjustments,
                                  WindowNames::AddInventory);
    c.columns = adjustmentColumns(QStringLiteral("     Status"));
    return c;
}

FindDocumentConfig reduceAdjustments()
{
    FindDocumentConfig c = common(FindReduceAdjustments, QStringLiteral("Find Reduce Inventory Adjustments"),
                                  QStringLiteral("Reduce Inventory Adjustments"), TranReduceAdjustment,
                                  RightViewAdjustments, WindowNames::ReduceInventory);
    c.columns = adjustmentColumns(QStringLiteral("    Status"));
    return c;
}

FindDocumentConfig transfers()
{
    FindDocumentConfig c = common(FindTransfers, QStringLiteral("Find Inventory Transfers"),
                                  QStringLiteral("Inventory Transfers"), TranInventoryTransfer, RightViewTransfers,
                                  WindowNames::InventoryTransfers);
    c.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), F::Text, Qt::AlignHCenter, 885, true},
        {QStringLiteral("      Date"), QStringLiteral("TranDate"), F::Date, Qt::AlignHCenter, 1050, true},
        {QStringLiteral("Remarks"), QStringLiteral("Desc"), F::Text, Qt::AlignLeft, 5385, false},
        {QStringLiteral("Transfer From Location"), QStringLiteral("LocationName"), F::Text, Qt::AlignLeft, 1995, false},
        {QStringLiteral("Transfer To Location"), QStringLiteral("TargetLocationName"), F::Text, Qt::AlignLeft, 1995, false},
        {QStringLiteral("        Amount"), QStringLiteral("TrAmount"), F::Amount, Qt::AlignRight, 1500, false},
        {QStringLiteral("         Status"), QStringLiteral("Cancel"), F::Cancelled, Qt::AlignHCenter, 1500, false},
    };
    c.list.targetLocation = true;
    return c;
}

void registerWindows(WindowRegistry& registry)
{
    for (FindDocumentConfig (*config)() : {&addAdjustments, &reduceAdjustments, &transfers}) {
        registry.registerWindow(config().name,
                                [config](LoginContext& ctx, QWidget* parent) { return new FindDocumentForm(ctx, config(), parent); });
    }
}

} // namespace StockFindWindows
