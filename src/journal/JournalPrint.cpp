// The layout "GJ": the printed journal, landscape.
#include "journal/JournalPrint.h"

#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "data/Dates.h"

namespace JournalPrint {

namespace {

const QString AmountFormat = QStringLiteral("#,##0.00;(#,##0.00)");
const QColor Grey(0x80, 0x80, 0x80);
const QColor LightGrey(0xE0, 0xE0, 0xE0);

} // namespace

ReportLayout layout()
{
    ReportLayout l = ReportLayoutParts::page(Name, QStringLiteral("General Journal"),
                                             {PageOrientation::Landscape, 720, 720, 720, 720, 15120, 8});

    ReportBand& rh = l.reportHeader.set(QStringLiteral("Section4"), 1150);
    rh.label(QStringLiteral("CoName"), QString(), 0, 0, 15120, 435).size(14.25).bold();
    rh.label(QStringLiteral("ReportLabel"), QStringLiteral("Journal Report"), 0, 432, 15120, 288).bold();
    rh.label(QStringLiteral("LedgerDate"), QString(), 0, 720, 15120, 288);

    ReportBand& ph = l.pageHeader.set(QStringLiteral("Section2"), 330);
    ph.shade(QStringLiteral("Shape1"), 0, 0, 15120, 285, LightGrey).outline(Grey);
    ph.label(QStringLiteral("Label1"), QStringLiteral("Tran. No."), 0, 0, 1152, 285).center().bold().fill(LightGrey);
    ph.label(QStringLiteral("Label2"), QStringLiteral("Date"), 1152, 0, 1008, 285).center().bold().fill(LightGrey);
    ph.label(QStringLiteral("Label3"), QStringLiteral(" Acc Code"), 2160, 0, 1152, 285).bold().fill(LightGrey);
    ph.label(QStringLiteral("Label5"), QStringLiteral(" Account Name"), 3312, 0, 3600, 285).bold().fill(LightGrey);
    ph.label(QStringLiteral("Label6"), QStringLiteral(" Description"), 6912, 0, 5088, 285).bold().fill(LightGrey);
    ph.label(QStringLiteral("Lbl1"), QString(), 12000, 0, 1560, 285).right().bold().fill(LightGrey);
    ph.label(QStringLiteral("Lbl2"), QString(), 13560, 0, 1560, 285).right().bold().fill(LightGrey);

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 240);
    d.field(QStringLiteral("Text1"), QStringLiteral("tranrefshort"), 0, 0, 1152, 240).center();
    d.field(QStringLiteral("Text2"), QStringLiteral("trandate"), 1152, 0, 1008, 240).date(QStringLiteral("dd-MM-yy")).center();
    d.field(QStringLiteral("Text3"), QStringLiteral("acccode"), 2160, 0, 1152, 240);
    d.field(QStringLiteral("Text4"), QStringLiteral("accname"), 3312, 0, 3600, 240).grows();
    d.field(QStringLiteral("Text5"), QStringLiteral("desc"), 6912, 0, 5088, 240).grows();
    d.field(QStringLiteral("Text6"), QStringLiteral("debit"), 12000, 0, 1560, 240).number(AmountFormat).right();
    d.field(QStringLiteral("Text7"), QStringLiteral("credit"), 13560, 0, 1560, 240).number(AmountFormat).right();

    ReportBand& pf = l.pageFooter.set(QStringLiteral("Section3"), 387);
    pf.line(QStringLiteral("Line1"), 0, 144, 15120, 0).outline(Grey);
    pf.label(QStringLiteral("Label4"), QStringLiteral("Date %d"), 0, 144, 1725, 240);
    pf.label(QStringLiteral("Label7"), QStringLiteral("Page  %p  of  %P"), 6555, 144, 2010, 240).center();
    pf.label(QStringLiteral("PrintByLbl"), QString(), 10800, 144, 4320, 240).right();

    ReportBand& rf = l.reportFooter.set(QStringLiteral("Section5"), 435);
    rf.keepTogether = true;
    rf.shade(QStringLiteral("Shape2"), 0, 144, 15120, 288, LightGrey).outline(Grey);
    rf.label(QStringLiteral("TtlLbl"), QString(), 9000, 144, 2900, 285).right().bold();
    rf.sum(QStringLiteral("Function1"), QStringLiteral("debit"), 12000, 144, 1560, 285).number(QStringLiteral("#,##0.00")).right().bold();
    rf.sum(QStringLiteral("Function2"), QStringLiteral("credit"), 13560, 144, 1560, 285).number(QStringLiteral("#,##0.00")).right().bold();
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const QDate& from, const QDate& to)
{
    l.item(QStringLiteral("CoName")).text = ctx.BizName;
    l.item(QStringLiteral("LedgerDate")).text = QStringLiteral("For The Period From  ") + Dates::headingFormat(from)
                                                + QStringLiteral("  To  ") + Dates::headingFormat(to);
    l.item(QStringLiteral("Lbl1")).text = QStringLiteral("Debit ") + ctx.CurrencySymbol;
    l.item(QStringLiteral("Lbl2")).text = QStringLiteral("Credit ") + ctx.CurrencySymbol;
    l.item(QStringLiteral("PrintByLbl")).text = QStringLiteral("Printed By: ") + ctx.UName;
    l.item(QStringLiteral("TtlLbl")).text = QStringLiteral("Totals  ") + ctx.CurrencySymbol;
}

ReportData data(const JournalQuery::Journal& journal)
{
    ReportData rows;
    rows.reserve(journal.rows.size());
    for (const JournalQuery::Row& r : journal.rows) {
        ReportRow row;
        row.set(QStringLiteral("TranNo"), r.tranNo)
            .set(QStringLiteral("TranDate"), r.tranDate)
            .set(QStringLiteral("TranType"), r.tranType)
            .set(QStringLiteral("TranRefLong"), r.tranRefLong)
            .set(QStringLiteral("TranRefShort"), r.tranRefShort)
            .set(QStringLiteral("AccCode"), r.accCode)
            .set(QStringLiteral("AccName"), r.accName)
            .set(QStringLiteral("Desc"), r.desc)
            .set(QStringLiteral("Debit"), r.debit ? QVariant::fromValue(*r.debit) : QVariant())
            .set(QStringLiteral("Credit"), r.credit ? QVariant::fromValue(*r.credit) : QVariant())
            .set(QStringLiteral("FYID"), r.fyid)
            .set(QStringLiteral("Cancel"), r.cancel);
        rows.append(std::move(row));
    }
    return rows;
}

ReportLayout prepared(const LoginContext& ctx, const QDate& from, const QDate& to)
{
    ReportLayout l = layout();
    initialize(l, ctx, from, to);
    return l;
}

} // namespace JournalPrint
