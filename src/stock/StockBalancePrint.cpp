#include "stock/StockBalancePrint.h"

#include "common/printing/PrintedQuantity.h"
#include "common/printing/PrintedRate.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "data/Dates.h"
#include "data/Sql.h"

namespace StockBalancePrint {

namespace {

// The values of the items; quantities and costs print as held.
const QString Format = QStringLiteral("#,##0.00;(#,##0.00)");
const QColor Grey(0x80, 0x80, 0x80);
const QColor LightGrey(0xE0, 0xE0, 0xE0);

// Where a column stands: left edge and width, in twips.
struct Place {
    int left;
    int width;
};

struct Columns {
    Place code, name, opening, in, out, closing, unit, cost, value, totals;
    int width; // the report's width
};

Columns columns(Shape shape, bool values)
{
    const bool range = shape == Shape::Range;
    if (!values)
        return {{0, 1440},     {1440, range ? 3171 : 3168}, {4608, 1440}, {6048, 1005}, {7056, range ? 1008 : 1005},
                {8064, 1440},  {9504, 570},                 {0, 0},       {0, 0},       {3168, range ? 1305 : 1290},
                10080};
    return {{0, 1440},    {1440, 3600}, {5040, 1440}, {6480, 1005},                {7488, 1005},
            {8496, 1440}, {9936, 570},  {10512, range ? 1155 : 1152}, {11664, range ? 1305 : 1299}, {3456, 1440},
            range ? 12975 : 12966};
}

// The row of column captions, each in a light grey box.
void captions(ReportBand& band, const Columns& c, bool values, int top)
{
    const auto caption = [&](const char* name, const QString& text, Place p, TextAlign align) {
        ReportItem& i = band.label(QString::fromLatin1(name), text, p.left, top, p.width, 285).bold().fill(LightGrey);
        i.align = align;
    };
    caption("Label1", QStringLiteral("Item Code"), c.code, TextAlign::Center);
    caption("Label2", QStringLiteral("Item Name"), c.name, TextAlign::Left);
    caption("Label3", QStringLiteral("Opening Balance"), c.opening, TextAlign::Right);
    caption("Label4", QStringLiteral("Qty In"), c.in, TextAlign::Right);
    caption("Label5", QStringLiteral("Qty Out"), c.out, TextAlign::Right);
    caption("Label6", QStringLiteral("Closing Balance"), c.closing, TextAlign::Right);
    caption("Label7", QStringLiteral("Unit"), c.unit, TextAlign::Center);
    if (values) {
        caption("CLbl", QStringLiteral("Cost"), c.cost, TextAlign::Right);
        caption("VLbl", QStringLiteral("Value"), c.value, TextAlign::Right);
    }
}

// The totals of a band: opening, in, out, closing and (with values) value,
// summed over the items under the band (its group's, or the report's).
void totals(ReportBand& band, const Columns& c, bool values, int top, const QString& prefix)
{
    const auto total = [&](const char* field, Place p, const QString& format) {
        band.sum(prefix + QString::fromLatin1(field), QString::fromLatin1(field), p.left, top, p.width, 285)
            .number(format).right().bold();
    };
    total("opbal", c.opening, PrintedQuantity::Decimals);
    total("qtyin", c.in, PrintedQuantity::Decimals);
    total("qtyout", c.out, PrintedQuantity::Decimals);
    total("clbal", c.closing, PrintedQuantity::Decimals);
    if (values) total("itemvalues", c.value, Format);
}

ReportData query(const QSqlDatabase& db, const QString& text, const QList<std::pair<QString, QVariant>>& binds)
{
    Sql q(db, text);
    for (const auto& [name, value] : binds) q.bind(name, value);
    q.exec();
    return ReportRows::read(q);
}

} // namespace

QString layoutName(Shape shape, bool values)
{
    return QStringLiteral("StockBalRpt") + (shape == Shape::Range ? QStringLiteral("Range") : QString())
           + (values ? QStringLiteral("2") : QString());
}

ReportLayout layout(Shape shape, bool values)
{
    const Columns c = columns(shape, values);
    ReportLayout l = ReportLayoutParts::page(layoutName(shape, values), QStringLiteral("Inventory Balances"),
                                             {PageOrientation::Portrait, 720, 500, 500, 500, c.width, 9});
    const int half = c.width / 2;

    ReportBand& rh = l.reportHeader.set(QStringLiteral("Section4"), 1440);
    rh.label(QStringLiteral("CoName"), QString(), 0, 0, c.width, 400).size(14.25).bold();
    rh.label(QStringLiteral("ReportLabel"), QStringLiteral("Inventory Balances"), 0, 430, c.width, 330).size(12).bold().italic();
    rh.label(QStringLiteral("ReportDate"), QString(), 0, 790, c.width, 285).bold().italic();
    rh.label(QStringLiteral("BrandLbl"), QString(), 0, 1100, half, 285).bold().italic();
    rh.label(QStringLiteral("LocLbl"), QString(), half, 1100, c.width - half, 285).right().bold().italic();

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 285);
    d.field(QStringLiteral("Text1"), QStringLiteral("itemcode"), c.code.left, 0, c.code.width, 285).center();
    d.field(QStringLiteral("Text2"), QStringLiteral("itemname"), c.name.left, 0, c.name.width, 285).grows();
    d.field(QStringLiteral("Text3"), QStringLiteral("opbal"), c.opening.left, 0, c.opening.width, 285).number(PrintedQuantity::Decimals).right();
    d.field(QStringLiteral("Text4"), QStringLiteral("Qtyin"), c.in.left, 0, c.in.width, 285).number(PrintedQuantity::Decimals).right();
    d.field(QStringLiteral("Text5"), QStringLiteral("Qtyout"), c.out.left, 0, c.out.width, 285).number(PrintedQuantity::Decimals).right();
    d.field(QStringLiteral("Text6"), QStringLiteral("clbal"), c.closing.left, 0, c.closing.width, 285).number(PrintedQuantity::Decimals).right();
    d.field(QStringLiteral("Text7"), QStringLiteral("unit"), c.unit.left, 0, c.unit.width, 285).center();
    if (values) {
        d.field(QStringLiteral("Text8"), QStringLiteral("valuationcost2"), c.cost.left, 0, c.cost.width, 285).number(PrintedRate::Decimals).right();
        d.field(QStringLiteral("Text9"), QStringLiteral("itemvalues"), c.value.left, 0, c.value.width, 285).number(Format).right();
    }

    if (shape == Shape::Grouped) {
        l.pageHeader.set(QStringLiteral("Section2"), 0);
        ReportGroup& category = l.addGroup();
        ReportBand& ch = category.header.set(QStringLiteral("GroupHeader0"), 345);
        ch.shade(QStringLiteral("Shape1"), 0, 30, c.width, 300, LightGrey).outline(Grey);
        ch.field(QStringLiteral("CatID"), QStringLiteral("CatID"), c.code.left, 45, c.code.width, 270).center().bold();
        ch.field(QStringLiteral("CatName"), QStringLiteral("CatName"), 1440, 45, c.width - 1440, 270).bold();
        ReportGroup& sub = l.addGroup();
        ReportBand& sh = sub.header.set(QStringLiteral("GroupHeader1"), 630);
        sh.field(QStringLiteral("SubCatID"), QStringLiteral("SubCatID"), c.code.left, 30, c.code.width, 270).center().bold().italic();
        sh.field(QStringLiteral("SubCatName"), QStringLiteral("SubCatName"), 1440, 30, c.width - 1440, 270).bold().italic();
        captions(sh, c, values, 330);
        ReportBand& sf = sub.footer.set(QStringLiteral("GroupFooter1"), 345);
        sf.line(QStringLiteral("Line3"), c.opening.left, 20, c.width - c.opening.left, 0).outline(Grey);
        totals(sf, c, values, 40, QStringLiteral("Sub"));
        ReportBand& cf = category.footer.set(QStringLiteral("GroupFooter0"), 430);
        cf.shade(QStringLiteral("Shape4"), 0, 60, c.width, 300, LightGrey).outline(Grey);
        cf.label(QStringLiteral("Label8"), QStringLiteral("Totals"), c.totals.left, 70, c.totals.width, 285).right().bold().italic();
        totals(cf, c, values, 70, QStringLiteral("Cat"));
        if (values) {
            ReportBand& rf = l.reportFooter.set(QStringLiteral("Section5"), 450);
            rf.keepTogether = true;
            rf.shade(QStringLiteral("Shape2"), 0, 90, c.width, 300, LightGrey).outline(Grey);
            rf.label(QStringLiteral("TLbl"), QString(), 6048, 100, 4608, 285).right().bold().italic();
            rf.sum(QStringLiteral("GrandValue"), QStringLiteral("itemvalues"), 10800, 100, 2166, 285).number(Format).right().bold();
        } else {
            l.reportFooter.set(QStringLiteral("Section5"), 0);
        }
    } else {
        ReportBand& ph = l.pageHeader.set(QStringLiteral("Section2"), 330);
        ph.shade(QStringLiteral("Shape3"), 0, 0, c.width, 300, LightGrey).outline(Grey);
        captions(ph, c, values, 8);
        ReportBand& rf = l.reportFooter.set(QStringLiteral("Section5"), 450);
        rf.keepTogether = true;
        rf.shade(QStringLiteral("Shape2"), 0, 90, c.width, 300, LightGrey).outline(Grey);
        rf.label(QStringLiteral("Label8"), QStringLiteral("Totals"), c.totals.left, 100, c.totals.width, 285).right().bold().italic();
        totals(rf, c, values, 100, QString());
    }

    ReportBand& pf = l.pageFooter.set(QStringLiteral("Section3"), 400);
    pf.line(QStringLiteral("Line6"), 0, 100, c.width, 0).outline(Grey);
    pf.label(QStringLiteral("Label9"), QStringLiteral("Date %d"), 0, 140, 1725, 225).size(8.25).italic();
    pf.label(QStringLiteral("Label10"), QStringLiteral("Page  %p  of  %P"), half - 1005, 140, 2010, 225).center().size(8.25).italic();
    pf.label(QStringLiteral("PrintByLbl"), QString(), c.width - 3600, 140, 3600, 225).grows().right().size(8.25).italic();
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const Headings& h)
{
    l.item(QStringLiteral("CoName")).text = ctx.BizName;
    l.item(QStringLiteral("ReportDate")).text = QStringLiteral("From  ") + Dates::headingFormat(h.from) + QStringLiteral("  To  ")
                                                + Dates::headingFormat(h.to);
    l.item(QStringLiteral("BrandLbl")).text = h.brand ? QStringLiteral("Brand: ") + h.brandName : QStringLiteral("All Brands");
    l.item(QStringLiteral("LocLbl")).text =
        h.location ? QStringLiteral("Inventory Location: ") + h.locationName : QStringLiteral("All Inventory Locations");
    l.item(QStringLiteral("PrintByLbl")).text = QStringLiteral("Printed By: ") + ctx.UName;
    if (ReportItem* cost = l.findItem(QStringLiteral("CLbl"))) cost->text = QStringLiteral("Cost ") + ctx.CurrencySymbol;
    if (ReportItem* value = l.findItem(QStringLiteral("VLbl"))) value->text = QStringLiteral("Value ") + ctx.CurrencySymbol;
    if (ReportItem* total = l.findItem(QStringLiteral("TLbl")))
        total->text = QStringLiteral("Total Value of Inventory in Hand ") + ctx.CurrencySymbol;
}

ReportRow itemRow(const InventoryBalanceQuery::Row& r)
{
    ReportRow row;
    row.set(QStringLiteral("ItemCode"), r.ItemCode)
        .set(QStringLiteral("ItemName"), r.ItemName)
        .set(QStringLiteral("CatID"), r.CatID)
        .set(QStringLiteral("SubCatID"), r.SubCatID)
        .set(QStringLiteral("OpBal"), QVariant::fromValue(r.OpBal))
        .set(QStringLiteral("QtyIn"), QVariant::fromValue(r.QtyIn))
        .set(QStringLiteral("QtyOut"), QVariant::fromValue(r.QtyOut))
        .set(QStringLiteral("ClBal"), QVariant::fromValue(r.ClBal))
        .set(QStringLiteral("Unit"), r.Unit)
        .set(QStringLiteral("ValuationCost2"), QVariant::fromValue(r.ValuationCost2))
        .set(QStringLiteral("ItemValues"), QVariant::fromValue(r.ItemValues));
    return row;
}

ReportData groupedData(const QSqlDatabase& db, int fyid, const InventoryBalanceQuery::Selection& sel)
{
    using Kind = InventoryBalanceQuery::Selection::Kind;
    ReportData categories = sel.kind == Kind::All
                                ? query(db, QStringLiteral("SELECT CatID, CatName FROM StockLevel1 WHERE CatID <> :service ORDER BY CatID"),
                                        {{QStringLiteral(":service"), ServiceCategory}})
                                : query(db, QStringLiteral("SELECT CatID, CatName FROM StockLevel1 WHERE CatID = :cat ORDER BY CatID"),
                                        {{QStringLiteral(":cat"), sel.catId}});
    ReportData subCategories =
        sel.kind == Kind::SubCategory
            ? query(db, QStringLiteral("SELECT SubCatID, SubCatName, CatID FROM StockLevel2 WHERE SubCatID = :sub ORDER BY SubCatID"),
                    {{QStringLiteral(":sub"), sel.subCatId}})
            : query(db, QStringLiteral("SELECT SubCatID, SubCatName, CatID FROM StockLevel2 ORDER BY SubCatID"), {});
    // Every listed item of the year, whatever its category; the relations
    // keep under each sub-category its own items.
    InventoryBalanceQuery::Selection every = sel;
    every.kind = Kind::Every;
    ReportData items;
    for (const InventoryBalanceQuery::Row& r : InventoryBalanceQuery::read(db, fyid, every)) {
        if (!sel.brand && r.BrandID <= 0) continue;
        items.append(itemRow(r));
    }
    ReportRows::relate(subCategories, items, QStringLiteral("SubCatID"), QStringLiteral("SubCatID"));
    ReportRows::relate(categories, subCategories, QStringLiteral("CatID"), QStringLiteral("CatID"));
    return categories;
}

ReportData rangeData(const QSqlDatabase& db, int fyid, const InventoryBalanceQuery::Selection& sel)
{
    ReportData rows;
    for (const InventoryBalanceQuery::Row& r : InventoryBalanceQuery::read(db, fyid, sel)) rows.append(itemRow(r));
    return rows;
}

ReportLayout prepared(const LoginContext& ctx, Shape shape, bool values, const Headings& headings)
{
    ReportLayout l = layout(shape, values);
    initialize(l, ctx, headings);
    return l;
}

} // namespace StockBalancePrint
