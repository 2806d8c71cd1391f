#include "reports/SalePurch.h"

#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "data/Columns.h"
#include "data/Dates.h"

namespace SalePurch {

using namespace ReportLayoutParts;

ReportLayout layout()
{
    ReportLayout l = page(Name, QStringLiteral("Sale Report"), {PageOrientation::Landscape, 1440, 1000, 300, 300, 12975});
    title(l, {.bandHeight = 1150, .width = 12975, .labelHeight = 300, .dateTop = 735, .dateHeight = 300});

    l.pageHeader.set(QStringLiteral("Section2"), 0);

    ReportGroup& types = l.addGroup();
    ReportBand& gh = types.header.set(QStringLiteral("Section6"), 1005);
    gh.shade(QStringLiteral("Shape1"), 0, 100, 12975, 400, LightGrey);
    gh.field(QStringLiteral("Text5"), QStringLiteral("TypeName"), 60, 130, 6000, 340).size(12).bold().italic();
    const auto heading = [&](const char* name, const QString& text, int left, int width) -> ReportItem& {
        return gh.label(QString::fromLatin1(name), text, left, 650, width, 285).size(8.25).italic();
    };
    heading("Label1", QStringLiteral("Invoice No."), 0, 1100).center();
    heading("Label2", QStringLiteral("Date"), 1152, 950).center();
    heading("Label3", QStringLiteral("Party Name"), 2160, 4400);
    heading("Label6", QStringLiteral("Gross Amount"), 6624, 1500).right();
    heading("Label8", QStringLiteral("Discount"), 8208, 1500).right();
    heading("Label9", QStringLiteral("Carriage / Freight"), 9792, 1500).right();
    heading("Label10", QStringLiteral("Net Amount"), 11376, 1500).right();

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 290);
    d.field(QStringLiteral("Text1"), QStringLiteral("TranRefShort"), 0, 0, 1100, 285).center();
    d.field(QStringLiteral("Text10"), Columns::Generic::D1, 0, 0, 1100, 285).center().hide();
    d.field(QStringLiteral("Text2"), QStringLiteral("TranDate"), 1152, 0, 950, 285).date(QStringLiteral("dd-MM-yy")).center();
    d.field(QStringLiteral("Text4"), Columns::Trade::PartyName, 2160, 0, 4400, 285);
    d.field(QStringLiteral("Text9"), QStringLiteral("TrExclAmount"), 6624, 0, 1500, 285).number(AmountFormat).right();
    d.field(QStringLiteral("Text6"), Columns::Trade::Discount, 8208, 0, 1500, 285).number(AmountFormat).right();
    d.field(QStringLiteral("Text3"), Columns::Trade::Vat, 9792, 0, 1500, 285).number(AmountFormat).right();
    d.field(QStringLiteral("Text12"), QStringLiteral("TrAmount"), 11376, 0, 1500, 285).number(AmountFormat).right();

    ReportBand& gf = types.footer.set(QStringLiteral("Section7"), 285);
    gf.field(QStringLiteral("Text7"), QStringLiteral("TypeName"), 0, 0, 4300, 285).right().bold().italic();
    gf.label(QStringLiteral("Label4"), QStringLiteral("Total"), 4350, 0, 2200, 285).right().bold().italic();
    gf.sum(QStringLiteral("Function5"), QStringLiteral("TrExclAmount"), 6624, 0, 1500, 285).number(AmountFormat).right().bold();
    gf.sum(QStringLiteral("Function3"), Columns::Trade::Discount, 8208, 0, 1500, 285).number(AmountFormat).right().bold();
    gf.sum(QStringLiteral("Function2"), Columns::Trade::Vat, 9792, 0, 1500, 285).number(AmountFormat).right().bold();
    gf.sum(QStringLiteral("Function1"), QStringLiteral("TrAmount"), 11376, 0, 1500, 285).number(AmountFormat).right().bold();

    pageFooter(l, {.lineWidth = 12975, .date = "Label7", .textTop = 130, .dateWidth = 2000, .pageCount = "Label11",
                   .pageLeft = 5400, .pageWidth = 2200, .byLeft = 8500, .byWidth = 4475, .byGrows = false});

    ReportBand& rf = l.reportFooter.set(QStringLiteral("Section5"), 435);
    rf.keepTogether = true;
    rf.shade(QStringLiteral("Shape2"), 0, 100, 12975, 300, LightGrey);
    rf.label(QStringLiteral("TLbl"), QStringLiteral("Net Total"), 2160, 100, 4400, 300).right().bold().italic();
    rf.sum(QStringLiteral("Function10"), QStringLiteral("TotExTax"), 6624, 100, 1500, 300).number(AmountFormat).right().bold();
    rf.sum(QStringLiteral("Function4"), QStringLiteral("TotDiscount"), 8208, 100, 1500, 300).number(AmountFormat).right().bold();
    rf.sum(QStringLiteral("Function7"), QStringLiteral("TotCarriage"), 9792, 100, 1500, 300).number(AmountFormat).right().bold();
    rf.sum(QStringLiteral("Function6"), QStringLiteral("TotAmount"), 11376, 100, 1500, 300).number(AmountFormat).right().bold();
    return l;
}

void fillHeading(ReportLayout& l, const LoginContext& ctx, const Wording& w, const QString& titleSuffix)
{
    companyAndByLine(l, ctx);
    l.caption = w.title;
    l.item(QStringLiteral("ReportLabel")).text = w.title + titleSuffix;
    l.item(QStringLiteral("ReportDate")).text = w.periodLine;
}

void fillTotalCaptions(ReportLayout& l, const LoginContext& ctx, const QString& groupTotal, const QString& groupCaption)
{
    l.item(groupTotal).text = groupCaption + ctx.CurrencySymbol;
    l.item(QStringLiteral("TLbl")).text = QStringLiteral("Net Total  ") + ctx.CurrencySymbol;
}

void showNumberColumn(ReportLayout& l, const Wording& w, const QString& saleNumber, const QString& purchaseNumber)
{
    l.item(saleNumber).visible = w.sale;
    l.item(purchaseNumber).visible = !w.sale;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const Wording& w)
{
    fillHeading(l, ctx, w, QString());
    fillTotalCaptions(l, ctx, QStringLiteral("Label4"), QStringLiteral("-- Gross Total  "));
    showNumberColumn(l, w, QStringLiteral("Text1"), QStringLiteral("Text10"));
    l.orientation = PageOrientation::Landscape;
}

ReportData data(const ReportSide& side, const QList<SummaryQuery::Row>& rows)
{
    ReportData types = typeRows(side);
    for (ReportRow& t : types) {
        const int type = t.value(QStringLiteral("TranType")).toInt();
        for (const SummaryQuery::Row& r : rows) {
            if (r.TranType != type) continue;
            ReportRow c;
            c.set(QStringLiteral("TranNo"), r.TranNo)
                .set(QStringLiteral("TranType"), r.TranType)
                .set(QStringLiteral("TranDate"), r.TranDate)
                .set(QStringLiteral("TranRefShort"), r.TranRefShort)
                .set(Columns::Generic::D1, r.D1)
                .set(Columns::Trade::PartyName, r.Text1)
                .set(QStringLiteral("EmpName"), r.EmpName)
                .set(QStringLiteral("TrAmount"), QVariant::fromValue(r.TrAmount))
                .set(Columns::Trade::Vat, QVariant::fromValue(r.Carriage))
                .set(Columns::Trade::Discount, QVariant::fromValue(r.Discount))
                .set(QStringLiteral("TrExclAmount"), QVariant::fromValue(r.TrExclAmount()))
                .set(QStringLiteral("TotAmount"), QVariant::fromValue(r.TotAmount))
                .set(QStringLiteral("TotCarriage"), QVariant::fromValue(r.TotCarriage))
                .set(QStringLiteral("TotExTax"), QVariant::fromValue(r.TotExTax))
                .set(QStringLiteral("TotDiscount"), QVariant::fromValue(r.TotDiscount))
                .set(QStringLiteral("TotGross"), QVariant::fromValue(r.TotGross));
            t.children.append(c);
        }
    }
    return types;
}

ReportData typeRows(const ReportSide& side)
{
    ReportData types;
    for (const int type : {side.documentType, side.returnType}) {
        ReportRow t;
        QString name;
        if (side.isSale()) name = type == side.returnType ? QStringLiteral("SALE RETURNS") : QStringLiteral("SALES INVOICES");
        else name = type == side.returnType ? QStringLiteral("PURCHASE RETURNS") : QStringLiteral("PURCHASES");
        t.set(QStringLiteral("TranType"), type).set(QStringLiteral("TypeName"), name);
        types.append(t);
    }
    return types;
}

QString periodLine(bool periodTicked, const QDate& from, const QDate& to, const QDate& today)
{
    if (!periodTicked) return QStringLiteral("For The Period Ended On  ") + Dates::headingFormat(today);
    return QStringLiteral("For The Period From  ") + Dates::headingFormat(from) + QStringLiteral("  To  ") + Dates::headingFormat(to);
}

ReportLayout prepared(const LoginContext& ctx, const Wording& w)
{
    ReportLayout l = layout();
    initialize(l, ctx, w);
    return l;
}

Wording wording(bool sale, const QString& periodLine)
{
    return {sale, sale ? QStringLiteral("Sale Report") : QStringLiteral("Purchase Report"), periodLine};
}

} // namespace SalePurch
