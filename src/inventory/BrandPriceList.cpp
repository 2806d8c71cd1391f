// The layout "StockList3": the price list of one brand.
#include "inventory/BrandPriceList.h"

#include "common/printing/PrintedRate.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "common/printing/ReportHandOver.h"
#include "data/Sql.h"

namespace BrandPriceList {

ReportData priceListData(const QSqlDatabase& db, qint64 brandId)
{
    Sql brand(db, QStringLiteral("SELECT * FROM Brands WHERE BrandID = :b"));
    brand.bind(QStringLiteral(":b"), brandId).exec();
    ReportData brands = ReportRows::read(brand);
    Sql items(db, QStringLiteral("SELECT ItemCode, ItemName, SellingPrice, BrandID FROM StockLevel3 WHERE Status = 0 AND BrandID = :b "
                                 "ORDER BY ItemCode"));
    items.bind(QStringLiteral(":b"), brandId).exec();
    const ReportData level3 = ReportRows::read(items, {QStringLiteral("SellingPrice")});
    ReportRows::relate(brands, level3, QStringLiteral("BrandID"), QStringLiteral("BrandID"));
    return brands;
}

ReportLayout layout()
{
    ReportLayout l = ReportLayoutParts::page(QStringLiteral("StockList3"), QStringLiteral("Price List"),
                                             {PageOrientation::Portrait, 1200, 1000, 300, 300, 9375});

    ReportLayoutParts::chartHeading(l, 9375, QStringLiteral("Chart of Inventory Items - Price List"));

    // The brand: its name on a light grey band with the price heading.
    ReportGroup& brands = l.addGroup();
    ReportBand& bh = brands.header.set(QStringLiteral("Section6"), 450);
    bh.shade(QStringLiteral("Shape1"), 0, 60, 9375, 330, QColor(0xE0, 0xE0, 0xE0));
    bh.field(QStringLiteral("Text1"), QStringLiteral("brandname"), 100, 90, 6000, 285).size(12).bold();
    bh.label(QStringLiteral("Label3"), QStringLiteral("Price"), 6900, 90, 1500, 285).right().bold();
    bh.label(QStringLiteral("CurLbl"), QString(), 8450, 90, 900, 285).center().bold();
    brands.footer.set(QStringLiteral("Section7"), 0);

    // An item.
    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 285);
    d.field(QStringLiteral("Text2"), QStringLiteral("itemcode"), 100, 15, 1900, 255);
    d.field(QStringLiteral("Text3"), QStringLiteral("itemname"), 2100, 15, 5000, 255);
    d.field(QStringLiteral("Text4"), QStringLiteral("Sellingprice"), 7200, 15, 2100, 255).right().bold().number(PrintedRate::Decimals);

    ReportBand& pf = l.pageFooter.set(QStringLiteral("Section3"), 480);
    pf.line(QStringLiteral("Line1"), 0, 60, 9375, 0);
    pf.label(QStringLiteral("Label2"), QStringLiteral("Date %d"), 0, 150, 2500, 285).size(8.25).italic();
    pf.label(QStringLiteral("Label1"), QStringLiteral("Page  %p  of  %P"), 2900, 150, 3500, 285).size(8.25).italic().center();
    pf.label(QStringLiteral("PrintByLbl"), QString(), 6400, 150, 2975, 285).size(8.25).italic().right().grows();

    l.reportFooter.set(QStringLiteral("Section5"), 0);
    // An item name too long for its column is shortened: the code beside it
    // names the item.
    l.item(QStringLiteral("Text3")).shortensBeside(QStringLiteral("Text2"));
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx) { l.item(QStringLiteral("CurLbl")).text = ctx.CurrencySymbol; }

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

} // namespace BrandPriceList
