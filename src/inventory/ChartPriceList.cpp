// The layout "StockList2": the price list of the chart of inventory.
#include "inventory/ChartPriceList.h"

#include "common/session/LoginContext.h"
#include "common/printing/PrintedRate.h"
#include "common/printing/ReportHandOver.h"
#include "inventory/ChartOfInventoryList.h"

namespace ChartPriceList {

ReportLayout layout()
{
    // The chart's design with a price column and no item count.
    ReportLayout l = ChartOfInventoryList::layout();
    l.name = QStringLiteral("StockList2");
    l.caption = QStringLiteral("Inventory Price List");
    l.item(QStringLiteral("RptLbl")).text = QStringLiteral("Chart of Inventory Items - Price List");

    ReportBand& sh = l.group(2).header;
    sh.label(QStringLiteral("Label4"), QStringLiteral("Price"), 6900, 75, 1500, 270).right().bold();
    sh.label(QStringLiteral("CurLbl"), QString(), 8450, 75, 900, 270).center().bold();

    l.item(QStringLiteral("Text6")).resize(4200, 255);
    l.detail.label(QStringLiteral("CurrLbl"), QString(), 6850, 15, 500, 255).right();
    l.detail.field(QStringLiteral("Text8"), QStringLiteral("Sellingprice"), 7400, 15, 1950, 255).right().number(PrintedRate::Decimals);

    ReportBand& cf = l.group(1).footer;
    cf.items.clear();
    cf.height = 0;
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx)
{
    for (const QString& caption : {QStringLiteral("CurLbl"), QStringLiteral("CurrLbl")}) l.item(caption).text = ctx.CurrencySymbol;
}

void show(LoginContext& ctx, ReportData& member)
{
    ReportHandOver::show(ctx, prepared(ctx), member, ReportHandOver::ByLine::PrintedBy);
}

ReportLayout prepared(const LoginContext& ctx)
{
    ReportLayout l = layout();
    initialize(l, ctx);
    return l;
}

} // namespace ChartPriceList
