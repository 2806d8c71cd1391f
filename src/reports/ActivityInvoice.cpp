#include "reports/ActivityInvoice.h"

#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "data/Dates.h"

namespace ActivityInvoice {

using ReportLayoutParts::AmountFormat;
using ReportLayoutParts::LightGrey;

namespace {

constexpr int Width = 14400;

} // namespace

ReportLayout layout(const ReportSide& side)
{
    const bool sale = side.isSale();
    const QString title = sale ? QStringLiteral("Sale Activity Report - Invoice Wise") : QStringLiteral("Purchase Activity Report - Invoice Wise");
    ReportLayout l = ReportLayoutParts::page(sale ? QStringLiteral("SaleActivityInvoice") : QStringLiteral("PurchaseActivityInvoice"), title,
                                             {PageOrientation::Landscape, 400, 400, 300, 300, Width, 8.25});
    ReportLayoutParts::title(l, {.bandHeight = 1170, .width = Width, .nameHeight = 420, .labelGrows = true}, title);

    ReportBand& ph = l.pageHeader.set(QStringLiteral("Section2"), 400);
    ph.shade(QStringLiteral("Shape1"), 0, 0, Width, 285, LightGrey);
    const auto heading = [&](const char* name, const QString& text, int left, int width) -> ReportItem& {
        return ph.label(QString::fromLatin1(name), text, left, 0, width, 285).italic();
    };
    if (sale) {
        heading("Label1", QStringLiteral("Inv. No."), 0, 864).center();
        heading("Label2", QStringLiteral("Date"), 864, 1008).center();
        heading("Label3", QStringLiteral("Party Name"), 1872, 2448);
    } else {
        heading("Label1", QStringLiteral("Inv. No."), 0, 1152).center();
        heading("Label2", QStringLiteral("Date"), 1152, 1005).center();
        heading("Label3", QStringLiteral("Party Name"), 2160, 2316);
    }
    heading("Label4", QStringLiteral("Invoice Amt"), 5760, 1305).right();
    heading("Label6", sale ? QStringLiteral("Amt Received") : QStringLiteral("Amt Paid"), 7056, 1290).right();
    heading("Label7", sale ? QStringLiteral("Sale Return") : QStringLiteral("Pur. Return"), 8352, 1155).right();
    heading("Label8", QStringLiteral("W.H.Tax"), 9504, 1140).right();
    heading("Label9", QStringLiteral("Adv. Adj."), 10656, 1140).right();
    heading("Label10", QStringLiteral("Discount"), 11808, 1140).right();
    heading("Label11", QStringLiteral("Bal Amount"), 13220, sale ? 1155 : 1140).right();

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), sale ? 291 : 290);
    if (sale) {
        d.field(QStringLiteral("Text1"), QStringLiteral("docno"), 0, 0, 864, 285).center();
        d.field(QStringLiteral("Text2"), QStringLiteral("trandate"), 864, 0, 1020, 285).date(QStringLiteral("dd-MM-yy")).center();
        d.field(QStringLiteral("Text3"), QStringLiteral("accname"), 1872, 0, 3600, 285).grows();
    } else {
        d.field(QStringLiteral("Text1"), QStringLiteral("vendorinvno"), 0, 0, 1152, 285).center();
        d.field(QStringLiteral("Text2"), QStringLiteral("trandate"), 1152, 0, 1020, 285).date(QStringLiteral("dd-MM-yy")).center();
        d.field(QStringLiteral("Text3"), QStringLiteral("accname"), 2160, 0, 3456, 285).grows();
    }
    const auto amount = [&](const char* name, const char* field, int left, int width) {
        d.field(QString::fromLatin1(name), QString::fromLatin1(field), left, 0, width, 285).number(AmountFormat).right();
    };
    amount("Text4", "tramounts", 5760, 1290);
    amount("Text5", "payments", 7056, 1290);
    amount("Text6", "returns", 8352, 1155);
    amount("Text7", "whtaxs", 9504, 1140);
    amount("Text8", "AdvAdjs", 10656, 1140);
    amount("Text9", "discounts", 11808, 1140);
    amount("Text10", "BalAmt", 12960, sale ? 1440 : 1425);

    ReportLayoutParts::pageFooter(l, {.lineTop = 144, .lineWidth = Width, .date = "Label12", .pageCount = "Label13",
                                      .pageLeft = 5904, .byLeft = 10080, .byWidth = 4305, .size = 0});

    ReportBand& rf = l.reportFooter.set(QStringLiteral("Section5"), sale ? 435 : 436);
    rf.keepTogether = true;
    rf.shade(QStringLiteral("Shape2"), 0, 144, Width, 285, LightGrey);
    rf.label(QStringLiteral("TLbl"), QStringLiteral("Totals"), sale ? 2592 : 2736, 144, 2730, 285).size(9).bold().italic().right();
    const auto sum = [&](const char* name, const char* field, int left, int width) {
        rf.sum(QString::fromLatin1(name), QString::fromLatin1(field), left, 144, width, 285).number(AmountFormat).size(9).bold().right();
    };
    sum("Function1", "tramounts", 5616, 1440);
    sum("Function2", "payments", 7056, 1305);
    sum("Function3", "returns", 8352, 1155);
    sum("Function4", "whtaxs", 9504, 1140);
    sum("Function5", "advadjs", 10656, 1140);
    sum("Function6", "discounts", 11808, 1140);
    sum("Function7", "balamt", 12960, sale ? 1440 : 1425);
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const QDate& today)
{
    ReportLayoutParts::companyAndByLine(l, ctx);
    l.item(QStringLiteral("ReportDate")).text = QStringLiteral("For The Period Ended On  ") + Dates::headingFormat(today);
    l.item(QStringLiteral("TLbl")).text = QStringLiteral("Totals  ") + ctx.CurrencySymbol;
    l.orientation = PageOrientation::Landscape;
}

ReportLayout prepared(const LoginContext& ctx, const ReportSide& side, const QDate& today)
{
    ReportLayout l = layout(side);
    initialize(l, ctx, today);
    return l;
}

} // namespace ActivityInvoice
