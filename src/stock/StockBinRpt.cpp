#include "stock/StockBinRpt.h"

#include "common/printing/LedgerPeriodLine.h"
#include "common/printing/PrintedQuantity.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"

namespace StockBinRpt {

namespace {

const QColor Grey(0x80, 0x80, 0x80);
const QColor LightGrey(0xE0, 0xE0, 0xE0);

} // namespace

ReportLayout layout()
{
    ReportLayout l = ReportLayoutParts::page(Name, QStringLiteral("Inventory Ledgers"),
                                             {PageOrientation::Portrait, 1000, 500, 300, 200, 10086, 9});

    ReportBand& rh = l.reportHeader.set(QStringLiteral("Section4"), 432);
    rh.label(QStringLiteral("CoName"), QString(), 0, 0, 10080, 345).size(14.25).bold();

    // The item, the period and the location head every page with the column
    // captions and the balance brought forward, so that a page the card
    // continues on says whose it is: on the first page the opening, on
    // every other the quantity of the last line of the page before.
    constexpr int Rows = 1008; // the heading lines above the column captions
    ReportBand& ph = l.pageHeader.set(QStringLiteral("Section2"), Rows + 573);
    ph.label(QStringLiteral("BinItem"), QString(), 0, 0, 10080, 285).size(12).bold().italic();
    ph.label(QStringLiteral("BinDate"), QString(), 0, 288, 10080, 285).size(12).bold().italic();
    ph.label(QStringLiteral("LocLbl"), QString(), 0, 720, 10080, 240).size(9.75).bold().italic();
    ph.shade(QStringLiteral("Shape3"), 0, Rows, 10080, 285, LightGrey).outline(Grey);
    ph.label(QStringLiteral("Label7"), QStringLiteral("Date"), 0, Rows, 1152, 285).center().bold().italic().fill(LightGrey);
    ph.label(QStringLiteral("Label1"), QStringLiteral("Tran. No."), 1152, Rows, 1152, 285).center().bold().italic().fill(LightGrey);
    ph.label(QStringLiteral("Label2"), QStringLiteral("Party Name"), 2448, Rows, 2025, 285).bold().italic().fill(LightGrey);
    ph.label(QStringLiteral("Label4"), QStringLiteral("Qty In"), 5184, Rows, 1446, 285).right().bold().italic().fill(LightGrey);
    ph.label(QStringLiteral("Label3"), QStringLiteral("Qty Out"), 6624, Rows, 1446, 285).right().bold().italic().fill(LightGrey);
    ph.label(QStringLiteral("Label5"), QStringLiteral("Balance"), 8064, Rows, 1440, 285).right().bold().italic().fill(LightGrey);
    ph.label(QStringLiteral("Label11"), QStringLiteral("Unit"), 9504, Rows, 570, 285).center().bold().italic().fill(LightGrey);
    ph.label(QStringLiteral("Bal1"), QString(), 2304, Rows + 288, 4320, 240).right().italic();
    ph.label(QStringLiteral("Bal2"), QString(), 8064, Rows + 288, 1440, 240).right().italic().number(PrintedQuantity::Spaced)
        .carries(QStringLiteral("balance"));

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 288);
    d.field(QStringLiteral("Text7"), QStringLiteral("trandate"), 0, 0, 1152, 240).date(QStringLiteral("dd-MM-yy")).center();
    d.field(QStringLiteral("Text2"), QStringLiteral("tranrefshort"), 1152, 0, 1152, 240).center();
    d.field(QStringLiteral("Text1"), QStringLiteral("text1"), 2304, 0, 2880, 240).grows();
    d.field(QStringLiteral("Text3"), QStringLiteral("stockin"), 5184, 0, 1446, 240).number(PrintedQuantity::Plain).right();
    d.field(QStringLiteral("Text5"), QStringLiteral("stockout"), 6624, 0, 1446, 240).number(PrintedQuantity::Plain).right();
    d.field(QStringLiteral("Text4"), QStringLiteral("balance"), 8064, 0, 1440, 240).number(PrintedQuantity::Plain).right();
    d.field(QStringLiteral("Text9"), QStringLiteral("unit"), 9504, 0, 570, 240).center();

    ReportBand& pf = l.pageFooter.set(QStringLiteral("Section3"), 384);
    pf.line(QStringLiteral("Line6"), 0, 144, 10080, 0).outline(Grey);
    pf.label(QStringLiteral("Label8"), QStringLiteral("Date %d"), 0, 144, 1725, 225).size(8.25).italic();
    pf.label(QStringLiteral("Label6"), QStringLiteral("Page  %p  of  %P"), 4176, 144, 2010, 225).center().size(8.25).italic();
    pf.label(QStringLiteral("PrintByLbl"), QString(), 6480, 144, 3600, 225).grows().right().size(8.25).italic();

    ReportBand& rf = l.reportFooter.set(QStringLiteral("Section5"), 435);
    rf.keepTogether = true;
    rf.shade(QStringLiteral("Shape2"), 0, 144, 10080, 285, LightGrey).outline(Grey);
    rf.label(QStringLiteral("Ttl"), QStringLiteral("Totals"), 3456, 144, 1575, 285).right().bold().italic();
    rf.sum(QStringLiteral("Function1"), QStringLiteral("stockin"), 5184, 144, 1437, 285).number(PrintedQuantity::Decimals).right().bold();
    rf.sum(QStringLiteral("Function2"), QStringLiteral("stockout"), 6624, 144, 1443, 285).number(PrintedQuantity::Decimals).right().bold();
    rf.label(QStringLiteral("Total1"), QString(), 8064, 144, 1440, 285).right().bold();
    return l;
}

QString headingQuantity(const QString& text)
{
    if (text.trimmed().isEmpty()) return QString();
    const std::optional<Amount> a = Amount::parse(text);
    return a ? a->format(PrintedQuantity::Spaced) : text;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const Snapshot& shown, const QDate& today)
{
    l.item(QStringLiteral("CoName")).text = ctx.BizName;
    l.item(QStringLiteral("BinItem")).text = shown.code + QStringLiteral("   ") + shown.name;
    l.item(QStringLiteral("BinDate")).text = ledgerPeriodLine(shown.period, shown.from, shown.to, today, QStringLiteral("  "));
    l.item(QStringLiteral("LocLbl")).text =
        shown.location ? QStringLiteral("Inventory Location: ") + shown.locationName : QStringLiteral("All Inventory Locations");
    // Without an opening (the whole year, or a period with no earlier line)
    // the brought-forward line prints on the pages the card continues on
    // only.
    const bool opening = !shown.OBLbl1.isEmpty();
    l.item(QStringLiteral("Bal1")).text = opening ? shown.OBLbl1 : ItemLedgerQuery::BroughtForward;
    l.item(QStringLiteral("Bal2")).text = headingQuantity(shown.OBLbl2);
    l.item(QStringLiteral("Bal1")).carriedOnly = !opening;
    l.item(QStringLiteral("Bal2")).carriedOnly = !opening;
    l.item(QStringLiteral("Total1")).text = headingQuantity(shown.Balance);
    l.item(QStringLiteral("PrintByLbl")).text = QStringLiteral("Printed By: ") + ctx.UName;
}

ReportData data(const ItemLedger& ledger)
{
    ReportData rows;
    rows.reserve(ledger.rows.size());
    const auto quantity = [](const std::optional<Amount>& a) { return a ? QVariant::fromValue(*a) : QVariant(); };
    for (const ItemLedgerRow& r : ledger.rows) {
        ReportRow row;
        row.set(QStringLiteral("tranno"), r.tranNo)
            .set(QStringLiteral("trantype"), r.tranType)
            .set(QStringLiteral("trandate"), r.tranDate)
            .set(QStringLiteral("tranrefshort"), r.tranRefShort)
            .set(QStringLiteral("text1"), r.text1)
            .set(QStringLiteral("locationname"), r.locationName)
            .set(QStringLiteral("stockin"), quantity(r.stockIn))
            .set(QStringLiteral("stockout"), quantity(r.stockOut))
            .set(QStringLiteral("unit"), r.unit)
            .set(QStringLiteral("rate"), QVariant::fromValue(r.rate))
            .set(QStringLiteral("grossamt"), QVariant::fromValue(r.grossAmt))
            .set(QStringLiteral("discamt"), QVariant::fromValue(r.discAmt))
            .set(QStringLiteral("itemvalue"), QVariant::fromValue(r.itemValue))
            .set(QStringLiteral("balance"), QVariant::fromValue(r.balance));
        rows.append(row);
    }
    return rows;
}

ReportLayout prepared(const LoginContext& ctx, const Snapshot& shown, const QDate& today)
{
    ReportLayout l = layout();
    initialize(l, ctx, shown, today);
    return l;
}

} // namespace StockBinRpt
