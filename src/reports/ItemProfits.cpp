/*
 * Builds the printed item profit report in two steps: a fixed layout of bands and fields, then the
 * texts that depend on the session and the chosen period. The layout places its columns from one
 * set of positions, so headings, detail fields and sums line up. The second step finds items by
 * the names the layout gave them and overwrites their text, so it has to run after the layout is
 * built. No data is read here; the fields only name the columns that the printed rows must carry.
 */
#include "reports/ItemProfits.h"

#include "common/printing/PrintedQuantity.h"
#include "common/printing/PrintedRate.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"

namespace ItemProfits {

namespace {

// The part after the semicolon is for negative amounts: 1250.5 prints as 1,250.50 and a loss of
// the same size as (1,250.50).
const QString AmountFormat = QStringLiteral("#,##0.00;(#,##0.00)");
const QColor Grey(0x80, 0x80, 0x80);
const QColor LightGrey(224, 224, 224);
constexpr int Width = 13680;

// The columns of the detail, the headings and the sums (left, width).
struct Col {
    int left, width;
};
// The columns run left to right without overlapping, and the last one ends on the right edge:
// 12060 + 1620 = 13680, which is Width. Widening one means moving those after it and keeping that
// sum.
constexpr Col CodeCol{0, 1500};
constexpr Col NameCol{1560, 3600};
constexpr Col QtyCol{5220, 1200};
constexpr Col UnitCol{6450, 700};
constexpr Col CostCol{7200, 1560};
constexpr Col TotalCol{8820, 1560};
constexpr Col ValueCol{10440, 1560};
constexpr Col ProfitCol{12060, 1620};

} // namespace

// Labels that depend on the session or the period are created empty or with a plain caption, which
// initialize() replaces, so this step needs no login.
ReportLayout layout()
{
    ReportLayout l = ReportLayoutParts::page(Name, QStringLiteral("Item-Wise Profit Details"),
                                             {PageOrientation::Landscape, 720, 500, 500, 500, Width, 9});

    ReportBand& rh = l.reportHeader.set(QStringLiteral("Section4"), 1155);
    rh.label(QStringLiteral("CoName"), QString(), 0, 0, Width, 432).size(14.25).bold();
    rh.label(QStringLiteral("Label1"), QStringLiteral("Item-Wise Profit Details"), 0, 432, Width, 288).size(12).bold().italic();
    rh.label(QStringLiteral("ReportDate"), QString(), 0, 720, Width, 288).size(12).bold().italic();

    // The page header has no height and no items: the column headings stand in the group's header
    // instead, under the strip with the sub-category.
    l.pageHeader.set(QStringLiteral("Section2"), 0);

    ReportGroup& subs = l.addGroup();
    ReportBand& gh = subs.header.set(QStringLiteral("Section6"), 840);
    gh.shade(QStringLiteral("Shape1"), 0, 60, Width, 340, LightGrey);
    gh.field(QStringLiteral("Text10"), QStringLiteral("SCat"), 60, 90, 9000, 285).size(10).bold().italic();
    // Puts a heading over its column at 500, clear of the shaded strip, which ends at 60 + 340 =
    // 400.
    const auto heading = [&](const char* name, const QString& text, Col c) -> ReportItem& {
        return gh.label(QString::fromLatin1(name), text, c.left, 500, c.width, 285).size(8.25).bold().italic();
    };
    heading("Label2", QStringLiteral("Item Code"), CodeCol).center();
    heading("Label3", QStringLiteral("Item Name"), NameCol);
    // One heading covers both the quantity and the unit column: it starts at 5220 and is 6450 +
    // 700 - 5220 = 1930 wide, so it ends where the unit column ends.
    heading("Label4", QStringLiteral("Quantity"), {QtyCol.left, UnitCol.left + UnitCol.width - QtyCol.left}).center();
    heading("Label5", QStringLiteral("Unit Cost"), CostCol).right();
    heading("Label6", QStringLiteral("Total Cost"), TotalCol).right();
    heading("Label7", QStringLiteral("Sales Value"), ValueCol).right();
    heading("Label8", QStringLiteral("Profit / (Loss)"), ProfitCol).right();

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 285);
    d.field(QStringLiteral("Text1"), QStringLiteral("ItemCode"), CodeCol.left, 0, CodeCol.width, 285).center();
    d.field(QStringLiteral("Text2"), QStringLiteral("ItemName"), NameCol.left, 0, NameCol.width, 285);
    d.field(QStringLiteral("Text3"), QStringLiteral("QtySold"), QtyCol.left, 0, QtyCol.width, 285).right().number(PrintedQuantity::Decimals);
    d.field(QStringLiteral("Text4"), QStringLiteral("Unit"), UnitCol.left, 0, UnitCol.width, 285).center();
    d.field(QStringLiteral("Text5"), QStringLiteral("ValuationCost2"), CostCol.left, 0, CostCol.width, 285).right().number(PrintedRate::Decimals);
    d.field(QStringLiteral("Text6"), QStringLiteral("TtlCost"), TotalCol.left, 0, TotalCol.width, 285).right().number(AmountFormat);
    d.field(QStringLiteral("Text7"), QStringLiteral("SaleValue"), ValueCol.left, 0, ValueCol.width, 285).right().number(AmountFormat);
    d.field(QStringLiteral("Text8"), QStringLiteral("Profit"), ProfitCol.left, 0, ProfitCol.width, 285).right().number(AmountFormat);

    ReportBand& gf = subs.footer.set(QStringLiteral("Section7"), 420);
    // The rule spans the figures only, from the quantity column to the right edge: 13680 - 5220 =
    // 8460 wide.
    gf.line(QStringLiteral("Line2"), QtyCol.left, 40, Width - QtyCol.left, 0).outline(Grey);
    gf.label(QStringLiteral("Label9"), QStringLiteral("Gross Total"), NameCol.left, 80, NameCol.width, 285).right().bold().italic();
    // A sum takes the left and width of the column it totals, so it stands under its figures.
    // Quantity passes its own format in place of the amount format.
    const auto groupSum = [&](const char* name, const char* field, Col c, const QString& format = AmountFormat) {
        gf.sum(QString::fromLatin1(name), QString::fromLatin1(field), c.left, 80, c.width, 285).number(format).right().bold();
    };
    // Unit cost gets no sum, because the unit costs of different items do not add up to a
    // meaningful figure.
    groupSum("Function1", "QtySold", QtyCol, PrintedQuantity::Decimals);
    groupSum("Function2", "TtlCost", TotalCol);
    groupSum("Function3", "SaleValue", ValueCol);
    groupSum("Function4", "Profit", ProfitCol);

    ReportBand& pf = l.pageFooter.set(QStringLiteral("Section3"), 390);
    pf.line(QStringLiteral("Line1"), 0, 100, Width, 0).outline(Grey);
    pf.label(QStringLiteral("Label11"), QStringLiteral("Page  %p  of  %P"), 5760, 130, 2010, 240).center().size(8.25).italic();
    pf.label(QStringLiteral("Label12"), QStringLiteral("Date %d"), 0, 130, 2000, 240).size(8.25).italic();
    pf.label(QStringLiteral("PrintByLbl"), QString(), 9360, 130, 4320, 240).right().size(8.25).italic();

    ReportBand& rf = l.reportFooter.set(QStringLiteral("Section5"), 480);
    rf.keepTogether = true;
    rf.shade(QStringLiteral("Shape2"), 0, 120, Width, 300, LightGrey);
    rf.label(QStringLiteral("TLbl"), QStringLiteral("Grand Total"), NameCol.left, 130, NameCol.width, 285).right().bold().italic();
    // The same four fields are summed for the whole report, at 130 so that they sit inside the
    // shaded strip from 120 to 420.
    const auto grandSum = [&](const char* name, const char* field, Col c, const QString& format = AmountFormat) {
        rf.sum(QString::fromLatin1(name), QString::fromLatin1(field), c.left, 130, c.width, 285).number(format).right().bold();
    };
    grandSum("Function5", "QtySold", QtyCol, PrintedQuantity::Decimals);
    grandSum("Function6", "TtlCost", TotalCol);
    grandSum("Function7", "SaleValue", ValueCol);
    grandSum("Function8", "Profit", ProfitCol);
    // An item name too long for its column is shortened: the code beside it
    // names the item.
    l.item(QStringLiteral("Text2")).shortensBeside(QStringLiteral("Text1"));
    return l;
}

// Each lookup goes by item name, so an item renamed in layout() must be renamed here too. Texts
// are replaced whole, not extended, so filling the same layout twice does not add the currency
// symbol twice.
void initialize(ReportLayout& l, const LoginContext& ctx, const QString& periodLine)
{
    l.item(QStringLiteral("CoName")).text = ctx.BizName;
    const QString symbol = ctx.CurrencySymbol;
    l.item(QStringLiteral("Label5")).text = QStringLiteral("Unit Cost ") + symbol;
    l.item(QStringLiteral("Label6")).text = QStringLiteral("Total Cost ") + symbol;
    l.item(QStringLiteral("Label7")).text = QStringLiteral("Sale Value ") + symbol;
    l.item(QStringLiteral("Label8")).text = QStringLiteral("Profit / (Loss) ") + symbol;
    l.item(QStringLiteral("Label9")).text = QStringLiteral("Gross Total  ") + symbol;
    l.item(QStringLiteral("TLbl")).text = QStringLiteral("Grand Total  ") + symbol;
    l.item(QStringLiteral("PrintByLbl")).text = QStringLiteral("Printed By: ") + ctx.UName;
    l.item(QStringLiteral("ReportDate")).text = periodLine;
    l.orientation = PageOrientation::Landscape;
}

ReportLayout prepared(const LoginContext& ctx, const QString& periodLine)
{
    ReportLayout l = layout();
    initialize(l, ctx, periodLine);
    return l;
}

} // namespace ItemProfits
