// The layout "StockList1": the chart of inventory as a list of codes and names.
#include "inventory/ChartOfInventoryList.h"

#include "common/printing/ReportHandOver.h"
#include "common/printing/ReportLayoutParts.h"

namespace ChartOfInventoryList {

ReportLayout layout()
{
    ReportLayout l = ReportLayoutParts::page(QStringLiteral("StockList1"), QStringLiteral("Chart of Inventory Items"),
                                             {PageOrientation::Portrait, 1200, 1000, 300, 300, 9375});
    const QColor grey(0xE0, 0xE0, 0xE0);

    ReportLayoutParts::chartHeading(l, 9375, QStringLiteral("Chart of Inventory Items"));

    // A category: its code and its name, each on a light grey box.
    ReportGroup& categories = l.addGroup();
    ReportBand& ch = categories.header.set(QStringLiteral("Section6"), 480);
    ch.shade(QStringLiteral("Shape1"), 0, 60, 1500, 360, grey);
    ch.field(QStringLiteral("Text1"), QStringLiteral("catid"), 0, 105, 1500, 285).center().size(12).bold();
    ch.shade(QStringLiteral("Shape2"), 1600, 60, 7775, 360, grey);
    ch.field(QStringLiteral("Text2"), QStringLiteral("catname"), 1700, 105, 7600, 285).size(12).bold();

    // A sub-category.
    ReportGroup& subCategories = l.addGroup();
    ReportBand& sh = subCategories.header.set(QStringLiteral("Section8"), 375);
    sh.field(QStringLiteral("Text3"), QStringLiteral("subcatid"), 300, 75, 1400, 270).bold();
    sh.field(QStringLiteral("Text4"), QStringLiteral("subcatname"), 1800, 75, 5000, 270).bold();
    subCategories.footer.set(QStringLiteral("Section9"), 0);

    // An item.
    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 285);
    d.field(QStringLiteral("Text5"), QStringLiteral("itemcode"), 600, 15, 1900, 255);
    d.field(QStringLiteral("Text6"), QStringLiteral("itemname"), 2600, 15, 6700, 255);

    // The number of items of the category.
    ReportBand& cf = categories.footer.set(QStringLiteral("Section7"), 420);
    cf.label(QStringLiteral("Label3"), QStringLiteral("Total Number of Items :-"), 3900, 75, 3600, 285).right().bold();
    cf.count(QStringLiteral("Text7"), 7600, 75, 1200, 285).center().bold();

    ReportBand& pf = l.pageFooter.set(QStringLiteral("Section3"), 480);
    pf.line(QStringLiteral("Line1"), 0, 60, 9375, 0);
    pf.label(QStringLiteral("Label2"), QStringLiteral("Date %d"), 0, 150, 2500, 285).size(8.25).italic();
    pf.label(QStringLiteral("Label1"), QStringLiteral("Page  %p  of  %P"), 2900, 150, 3500, 285).size(8.25).italic().center();
    pf.label(QStringLiteral("PrintByLbl"), QString(), 6400, 150, 2975, 285).size(8.25).italic().right().grows();

    l.reportFooter.set(QStringLiteral("Section5"), 0);
    // An item name too long for its column is shortened: the code beside it
    // names the item.
    l.item(QStringLiteral("Text6")).shortensBeside(QStringLiteral("Text5"));
    return l;
}

void show(LoginContext& ctx, ReportData& member) { ReportHandOver::show(ctx, layout(), member, ReportHandOver::ByLine::PrintedBy); }

} // namespace ChartOfInventoryList
