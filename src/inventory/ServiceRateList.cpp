// The layout "StockList4": the rate list of the services.
#include "inventory/ServiceRateList.h"

#include "common/printing/PrintedRate.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "common/printing/ReportHandOver.h"
#include "data/Sql.h"
#include "inventory/InventoryCodes.h"

namespace ServiceRateList {

ReportData rateListData(const QSqlDatabase& db, const QString& subCatId)
{
    const bool one = !subCatId.isEmpty();
    Sql categories(db, one ? QStringLiteral("SELECT * FROM StockLevel2 WHERE SubCatID = :s COLLATE NOCASE ORDER BY SubCatID")
                           : QStringLiteral("SELECT * FROM StockLevel2 WHERE CatID = :c COLLATE NOCASE ORDER BY SubCatID"));
    if (one) categories.bind(QStringLiteral(":s"), subCatId);
    else categories.bind(QStringLiteral(":c"), InventoryCodes::ServiceCategory);
    categories.exec();
    ReportData level1 = ReportRows::read(categories);
    Sql services(db, QStringLiteral("SELECT ItemCode, ItemName, SellingPrice, SubCatID FROM StockLevel3 WHERE Status = 0 "
                                    "AND SubCatID IN (SELECT SubCatID FROM StockLevel2 WHERE CatID = :c COLLATE NOCASE) "
                                    "ORDER BY ItemCode"));
    services.bind(QStringLiteral(":c"), InventoryCodes::ServiceCategory).exec();
    const ReportData level3 = ReportRows::read(services, {QStringLiteral("SellingPrice")});
    ReportRows::relate(level1, level3, QStringLiteral("SubCatID"), QStringLiteral("SubCatID"));
    return level1;
}

ReportLayout layout()
{
    ReportLayout l = ReportLayoutParts::page(QStringLiteral("StockList4"), QStringLiteral("Services Rate List"),
                                             {PageOrientation::Portrait, 1200, 1000, 300, 300, 9360});

    ReportLayoutParts::chartHeading(l, 9360, QStringLiteral("Services Rate List"));

    // A service category: its code and name with the price heading.
    ReportGroup& categories = l.addGroup();
    ReportBand& ch = categories.header.set(QStringLiteral("Section6"), 450);
    ch.field(QStringLiteral("Text1"), QStringLiteral("subcatid"), 100, 90, 1400, 285).bold();
    ch.field(QStringLiteral("Text2"), QStringLiteral("subcatname"), 1600, 90, 5200, 285).size(12).bold().grows();
    ch.label(QStringLiteral("Label3"), QStringLiteral("Price"), 6900, 90, 1500, 285).right().bold();
    ch.label(QStringLiteral("CurLbl"), QString(), 8450, 90, 900, 285).center().bold();
    categories.footer.set(QStringLiteral("Section7"), 0);

    // A service.
    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 285);
    d.field(QStringLiteral("Text3"), QStringLiteral("itemcode"), 100, 15, 1400, 255);
    d.field(QStringLiteral("Text4"), QStringLiteral("itemname"), 1600, 15, 5200, 255);
    d.label(QStringLiteral("CurLbl2"), QString(), 6850, 15, 600, 255).right();
    d.field(QStringLiteral("Text5"), QStringLiteral("Sellingprice"), 7500, 15, 1850, 255).right().bold().number(PrintedRate::Decimals);

    ReportBand& pf = l.pageFooter.set(QStringLiteral("Section3"), 480);
    pf.line(QStringLiteral("Line1"), 0, 60, 9360, 0);
    pf.label(QStringLiteral("Label2"), QStringLiteral("Date %d"), 0, 150, 2500, 285).size(8.25).italic();
    pf.label(QStringLiteral("Label1"), QStringLiteral("Page  %p  of  %P"), 2900, 150, 3500, 285).size(8.25).italic().center();
    pf.label(QStringLiteral("PrintByLbl"), QString(), 6400, 150, 2960, 285).size(8.25).italic().right().grows();

    l.reportFooter.set(QStringLiteral("Section5"), 0);
    // A service name too long for its column is shortened: the code beside it
    // names the service.
    l.item(QStringLiteral("Text4")).shortensBeside(QStringLiteral("Text3"));
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx)
{
    for (const QString& caption : {QStringLiteral("CurLbl"), QStringLiteral("CurLbl2")}) l.item(caption).text = ctx.CurrencySymbol;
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

} // namespace ServiceRateList
