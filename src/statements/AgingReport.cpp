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

ReportLayout layout(Buckets buckets)
{
    const bool ten = buckets == Buckets::Ten;
    ReportLayout l = ReportLayoutParts::page(name(buckets), QStringLiteral("Aging Report"),
                                             {PageOrientation::Landscape, 1700, 1000, 720, 720, Width, 8.25});

    ReportBand& rh = l.reportHeader.set(QStringLiteral("Section4"), 850);
    rh.label(QStringLiteral("CoName"), QString(), 0, 0, 13248, 435).size(14.25).bold();
    rh.label(QStringLiteral("ReportLabel"), QStringLiteral("Aging Report"), 0, 432, 13248, 300).size(12).bold().italic();

    ReportBand& ph = l.pageHeader.set(QStringLiteral("Section2"), 400);
    ph.shade(QStringLiteral("Shape1"), 0, 0, Width, 285, LightGrey);
    const auto heading = [&](const char* item, const QString& text, int left, int width) -> ReportItem& {
        return ph.label(QString::fromLatin1(item), text, left, 0, width, 285).size(9).bold().italic().fill(LightGrey);
    };
    const QStringList captions = ten ? QStringList{QStringLiteral("0-10 Days"), QStringLiteral("11-20 Days"), QStringLiteral("21-30 Days"),
                                                   QStringLiteral("Above 30 Days")}
                                     : QStringList{QStringLiteral("0-30 Days"), QStringLiteral("31-60 Days"), QStringLiteral("61-90 Days"),
                                                   QStringLiteral("Above 90 Days")};
    heading("Label2", QStringLiteral("Party Name"), 144, 2304);
    heading("Label8", QStringLiteral("Days"), 2448, 705).center();
    heading("Label4", QStringLiteral("Invoice No."), 3168, 1146).center();
    heading("Label5", QStringLiteral("Date"), 4320, 1011).center();
    heading("Label6", QStringLiteral("Invoice Amount"), 5328, 1440).right();
    heading("Label1", captions[0], 6768, 1305).right();
    heading("Label3", captions[1], 8064, 1290).right();
    heading("Lbl1", captions[2], 9360, 1290).right();
    heading("Lbl2", captions[3], 10656, 1440).right();
    heading("Lbl3", QStringLiteral("Balance"), 11952, 1245).right();

    const QStringList& fields = AgingQuery::bucketFields();
    const int first = ten ? AgingQuery::Days0To10 : AgingQuery::Days0To30;
    const int h = ten ? 290 : 285;
    ReportBand& d = l.detail.set(QStringLiteral("Section1"), h);
    d.field(QStringLiteral("Text1"), QStringLiteral("accname"), 0, 0, 2448, h);
    d.field(QStringLiteral("Text10"), QStringLiteral("DaysPast"), 2448, 0, 720, h).center();
    d.field(QStringLiteral("Text2"), QStringLiteral("docno"), 3168, 0, 1152, h).center();
    d.field(QStringLiteral("Text3"), QStringLiteral("trandate"), 4320, 0, 1011, h).date(QStringLiteral("dd-MM-yyyy")).center();
    d.field(QStringLiteral("Text9"), QStringLiteral("TrAmounts"), 5328, 0, 1440, h).number(AmountFormat).right();
    d.field(QStringLiteral("Text8"), fields[first], 6768, 0, 1296, h).number(AmountFormat).right();
    d.field(QStringLiteral("Text7"), fields[first + 1], 8064, 0, 1296, h).number(AmountFormat).right();
    d.field(QStringLiteral("Text6"), fields[first + 2], 9360, 0, 1296, h).number(AmountFormat).right();
    d.field(QStringLiteral("Text5"), fields[first + 3], 10656, 0, 1296, h).number(AmountFormat).right();
    d.field(QStringLiteral("Text4"), QStringLiteral("balamt"), 11952, 0, 1290, h).number(AmountFormat).right();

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
    ReportLayout l = layout(buckets);
    initialize(l, ctx, saleOrPurchase, bucketTotals);
    return l;
}

} // namespace AgingReport
