#include "statements/AgingReport.h"

#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"

namespace AgingReport {

namespace {

const QString AmountFormat = QStringLiteral("#,##0.00;(#,##0.00)");
const QColor Grey(0x80, 0x80, 0x80);
const QColor LightGrey(224, 224, 224);
constexpr int Width = 13260;

} // namespace

QString name(Buckets buckets) { return buckets == Buckets::Ten ? QStringLiteral("AgingReport10") : QStringLiteral("AgingReport30"); }

QList<ReportColumn> columns(OpenItemTable side)
{
    using Kind = ReportColumn::Kind;
    const bool payable = side == OpenItemTable::Payable;
    const QString grid = QStringLiteral("0.00;(0.00)");
    const Qt::Alignment right = Qt::AlignRight;
    const Qt::Alignment centre = Qt::AlignHCenter;
    QList<ReportColumn> c = {
        {.caption = QStringLiteral("Account Code"), .field = QStringLiteral("PartyCode"), .align = centre, .widthTwips = 1200},
        {.caption = payable ? QStringLiteral(" Vendor") : QStringLiteral("Customer"), .field = QStringLiteral("accname"),
         .widthTwips = 2880,
         .print = {.item = QStringLiteral("Text1"), .left = 0, .width = 2448, .headingItem = QStringLiteral("Label2"),
                   .heading = QStringLiteral("Party Name"), .headingLeft = 144, .headingWidth = 2304}},
        {.caption = QStringLiteral("  Invoice No."), .field = payable ? QStringLiteral("VendorInvNo") : QStringLiteral("DocNo"),
         .align = centre, .widthTwips = 1095,
         .print = {.item = QStringLiteral("Text2"), .left = 3168, .width = 1152, .align = centre,
                   .headingItem = QStringLiteral("Label4"), .heading = QStringLiteral("Invoice No."), .headingWidth = 1146}},
        {.caption = QStringLiteral(" Invoice Date"), .field = QStringLiteral("trandate"), .kind = Kind::Date,
         .format = QStringLiteral("dd-MM-yyyy"), .align = centre, .widthTwips = 1095,
         .print = {.item = QStringLiteral("Text3"), .left = 4320, .width = 1011, .format = QStringLiteral("dd-MM-yyyy"), .align = centre,
                   .headingItem = QStringLiteral("Label5"), .heading = QStringLiteral("Date")}},
        {.caption = QStringLiteral(" Days"), .field = QStringLiteral("DaysPast"), .align = centre, .widthTwips = 600,
         .print = {.item = QStringLiteral("Text10"), .left = 2448, .width = 720, .align = centre,
                   .headingItem = QStringLiteral("Label8"), .heading = QStringLiteral("Days"), .headingWidth = 705}},
        {.caption = QStringLiteral("Invoice Amount"), .field = QStringLiteral("TrAmounts"), .kind = Kind::Amount, .format = grid,
         .align = right, .widthTwips = 1305,
         .print = {.item = QStringLiteral("Text9"), .left = 5328, .width = 1440, .format = AmountFormat, .align = right,
                   .headingItem = QStringLiteral("Label6"), .heading = QStringLiteral("Invoice Amount")}},
    };
    // Each bucket is printed at its set's place: a print shows one set.
    const QStringList grids = {QStringLiteral("    0-10 Days"), QStringLiteral("   11-20 Days"), QStringLiteral("   21-30 Days"),
                               QStringLiteral("Above 30 Days"), QStringLiteral("    0-30 Days"), QStringLiteral("   31-60 Days"),
                               QStringLiteral("   61-90 Days"), QStringLiteral("Above 90 Days")};
    const char* items[] = {"Text8", "Text7", "Text6", "Text5"};
    const char* headingItems[] = {"Label1", "Label3", "Lbl1", "Lbl2"};
    const int lefts[] = {6768, 8064, 9360, 10656};
    const int headingWidths[] = {1305, 1290, 1290, 1296};
    for (int b = 0; b < AgingQuery::BucketCount; ++b) {
        const int at = b % 4;
        c.append({.caption = grids[b], .field = AgingQuery::bucketFields()[b], .kind = Kind::Amount, .format = grid, .align = right,
                  .widthTwips = 1200, .blankWhenEmpty = true,
                  .print = {.item = QString::fromLatin1(items[at]), .left = lefts[at], .width = 1296, .format = AmountFormat, .align = right,
                            .headingItem = QString::fromLatin1(headingItems[at]), .heading = grids[b].trimmed(),
                            .headingWidth = headingWidths[at]}});
    }
    c.append({.caption = QStringLiteral("Balance Amount"), .field = QStringLiteral("balamt"), .kind = Kind::Amount, .format = grid,
              .align = right, .widthTwips = 1350,
              .print = {.item = QStringLiteral("Text4"), .left = 11952, .width = 1290, .format = AmountFormat, .align = right,
                        .headingItem = QStringLiteral("Lbl3"), .heading = QStringLiteral("Balance"), .headingWidth = 1245}});
    return c;
}

ReportLayout layout(Buckets buckets, const QList<ReportColumn>& columns)
{
    const bool ten = buckets == Buckets::Ten;
    ReportLayout l = ReportLayoutParts::page(name(buckets), QStringLiteral("Aging Report"),
                                             {PageOrientation::Landscape, 1700, 1000, 720, 720, Width, 8.25});

    ReportBand& rh = l.reportHeader.set(QStringLiteral("Section4"), 850);
    rh.label(QStringLiteral("CoName"), QString(), 0, 0, 13248, 435).size(14.25).bold();
    rh.label(QStringLiteral("ReportLabel"), QStringLiteral("Aging Report"), 0, 432, 13248, 300).size(12).bold().italic();

    // The other set's buckets stay off the page.
    const QStringList& fields = AgingQuery::bucketFields();
    const QStringList other = ten ? fields.mid(AgingQuery::Days0To30, 4) : fields.mid(AgingQuery::Days0To10, 4);
    QList<ReportColumn> printed;
    for (const ReportColumn& c : columns) {
        if (!other.contains(c.field, Qt::CaseInsensitive)) printed.append(c);
    }

    ReportBand& ph = l.pageHeader.set(QStringLiteral("Section2"), 400);
    ph.shade(QStringLiteral("Shape1"), 0, 0, Width, 285, LightGrey);
    ReportColumns::headings(ph, printed, l, 0, 285, {9, true, LightGrey});

    const int h = ten ? 290 : 285;
    ReportColumns::fields(l.detail.set(QStringLiteral("Section1"), h), printed, l, 0, h);
    // A long party name or supplier's invoice number goes on over as many
    // lines as it needs inside its column, rather than running over the
    // columns beside it.
    for (const char* text : {"Text1", "Text2"}) l.item(QString::fromLatin1(text)).grows();

    ReportBand& pf = l.pageFooter.set(QStringLiteral("Section3"), 385);
    pf.line(QStringLiteral("Line1"), 0, 144, Width, 0).outline(Grey);
    pf.label(QStringLiteral("Label7"), QStringLiteral("Date %d"), 0, 144, 1725, 240).italic();
    pf.label(QStringLiteral("Label10"), QStringLiteral("Page  %p  of  %P"), 5616, 144, 2010, 240).center().italic();
    pf.label(QStringLiteral("PrintByLbl"), QString(), 9504, 144, 3750, 240).right().italic();

    ReportBand& rf = l.reportFooter.set(QStringLiteral("Section5"), ten ? 429 : 435);
    rf.keepTogether = true;
    rf.shade(QStringLiteral("Shape2"), 0, 144, Width, 285, LightGrey);
    rf.label(QStringLiteral("TLbl"), QStringLiteral("Totals"), 3888, 144, 1440, 285).size(9).bold().italic().right();
    rf.sum(QStringLiteral("Function6"), QStringLiteral("tramounts"), 5472, 144, 1296, 285).number(AmountFormat).size(9).bold().right();
    const int lefts[] = {6768, 8064, 9360, 10656};
    for (int i = 0; i < 4; ++i)
        rf.label(QStringLiteral("T%1").arg(i + 1), QStringLiteral("Tot"), lefts[i], 144, 1296, 285).size(9).bold().right();
    rf.sum(QStringLiteral("Function2"), QStringLiteral("balamt"), 11952, 144, 1290, 285).number(AmountFormat).size(9).bold().right();
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, int saleOrPurchase, const QStringList& bucketTotals)
{
    l.item(QStringLiteral("CoName")).text = ctx.BizName;
    l.item(QStringLiteral("PrintByLbl")).text = QStringLiteral("Printed By: ") + ctx.UName;
    l.item(QStringLiteral("TLbl")).text = QStringLiteral("Totals  ") + ctx.CurrencySymbol;
    l.orientation = PageOrientation::Landscape;
    if (saleOrPurchase != Payables && saleOrPurchase != Receivables) return;
    const QString title = saleOrPurchase == Payables ? QStringLiteral("Accounts Payables Aging") : QStringLiteral("Accounts Receivables Aging");
    l.caption = title;
    l.item(QStringLiteral("ReportLabel")).text = title;
    l.item(QStringLiteral("Text2")).field = saleOrPurchase == Payables ? QStringLiteral("VendorInvNo") : QStringLiteral("DocNo");
    for (int i = 0; i < 4; ++i) {
        // The window's total ("0.00") read as a number and printed with
        // thousands separators.
        const QString shown = i < bucketTotals.size() ? bucketTotals.at(i) : QString();
        l.item(QStringLiteral("T%1").arg(i + 1)).text = Amount::parse(shown).value_or(Amount()).format(u"#,##0.00; (#,##0.00)");
    }
}

ReportData data(const QList<AgingQuery::Line>& lines)
{
    ReportData rows;
    const QStringList& fields = AgingQuery::bucketFields();
    for (const AgingQuery::Line& l : lines) {
        ReportRow row;
        row.set(QStringLiteral("TranNo"), l.TranNo)
            .set(QStringLiteral("DocNo"), l.DocNo)
            .set(QStringLiteral("VendorInvNo"), l.VendorInvNo)
            .set(QStringLiteral("TranDate"), l.TranDate)
            .set(QStringLiteral("PartyCode"), l.PartyCode)
            .set(QStringLiteral("AccName"), l.AccName)
            .set(QStringLiteral("Cancel"), l.Cancel)
            .set(QStringLiteral("TrAmounts"), QVariant::fromValue(l.TrAmounts))
            .set(QStringLiteral("Payments"), QVariant::fromValue(l.Payments))
            .set(QStringLiteral("BalAmt"), QVariant::fromValue(l.BalAmt))
            .set(QStringLiteral("DaysPast"), l.DaysPast);
        for (int b = 0; b < AgingQuery::BucketCount; ++b) {
            const auto& v = l.buckets[size_t(b)];
            row.set(fields[b], v ? QVariant::fromValue(*v) : QVariant(QString()));
        }
        rows.append(row);
    }
    return rows;
}

ReportLayout prepared(const LoginContext& ctx, Buckets buckets, int saleOrPurchase, const QStringList& bucketTotals)
{
    return prepared(ctx, buckets, saleOrPurchase, bucketTotals,
                    columns(saleOrPurchase == Payables ? OpenItemTable::Payable : OpenItemTable::Receivable));
}

ReportLayout prepared(const LoginContext& ctx, Buckets buckets, int saleOrPurchase, const QStringList& bucketTotals,
                      const QList<ReportColumn>& columns)
{
    ReportLayout l = layout(buckets, columns);
    initialize(l, ctx, saleOrPurchase, bucketTotals);
    return l;
}

} // namespace AgingReport
