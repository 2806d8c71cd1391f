#include "journal/AccLedger.h"

#include "common/printing/LedgerPeriodLine.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "data/Dates.h"

namespace AccLedger {

namespace {

const QString AmountFormat = QStringLiteral("#,##0.00;(#,##0.00)");
const QColor Grey(0x80, 0x80, 0x80);
const QColor LightGrey(0xE0, 0xE0, 0xE0);

// A window's amount text printed with a thousands separator; text that is
// no amount prints as it is.
QString grouped(const QString& text)
{
    if (text.trimmed().isEmpty()) return text;
    const std::optional<Amount> a = Amount::parse(text);
    return a ? a->format(u"#,##0.00") : text;
}

} // namespace

ReportLayout layout()
{
    ReportLayout l = ReportLayoutParts::page(Name, QStringLiteral("Accounts Ledgers"),
                                             {PageOrientation::Portrait, 720, 360, 720, 720, 10815, 8});

    ReportBand& rh = l.reportHeader.set(QStringLiteral("Section4"), 432);
    rh.label(QStringLiteral("CoName"), QString(), 0, 0, 10800, 435).size(14.25).bold();

    // The account and the period head every page with the column captions
    // and the balance brought forward, so that a page the ledger continues
    // on says whose it is: on the first page the opening, on every other
    // the balance and side of the last line of the page before.
    constexpr int Rows = 718; // the heading lines above the column captions
    ReportBand& ph = l.pageHeader.set(QStringLiteral("Section2"), Rows + 530);
    ph.label(QStringLiteral("LedgerCode"), QString(), 0, 0, 1440, 288).bold();
    ph.label(QStringLiteral("LedgerAcc"), QString(), 1440, 0, 9360, 288).bold();
    ph.label(QStringLiteral("LedgerDate"), QString(), 0, 288, 10800, 288);
    ph.shade(QStringLiteral("Shape3"), 0, Rows, 10800, 285, LightGrey).outline(Grey);
    ph.label(QStringLiteral("Label7"), QStringLiteral("Date"), 0, Rows, 1008, 285).center().bold().fill(LightGrey);
    ph.label(QStringLiteral("Label1"), QStringLiteral("Tran. No."), 1008, Rows, 1008, 285).center().bold().fill(LightGrey);
    ph.label(QStringLiteral("Label5"), QStringLiteral("Ref. No."), 2016, Rows, 1149, 285).center().bold().fill(LightGrey);
    ph.label(QStringLiteral("Label2"), QStringLiteral("Description"), 3168, Rows, 2307, 285).bold().fill(LightGrey);
    ph.label(QStringLiteral("Lbl1"), QString(), 5904, Rows, 1440, 285).right().bold().fill(LightGrey);
    ph.label(QStringLiteral("Lbl2"), QString(), 7344, Rows, 1440, 285).right().bold().fill(LightGrey);
    ph.label(QStringLiteral("Lbl3"), QString(), 8784, Rows, 1875, 285).right().bold().fill(LightGrey);
    ph.label(QStringLiteral("Bal1"), QString(), 3168, Rows + 288, 2013, 240).grows();
    ph.label(QStringLiteral("Bal2"), QString(), 8352, Rows + 288, 1440, 240).grows().right().number(AmountFormat)
        .carries(QStringLiteral("balance"));
    ph.label(QStringLiteral("Bal3"), QString(), 9792, Rows + 288, 570, 240).grows().center().carries(QStringLiteral("status"));

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 240);
    d.field(QStringLiteral("Text7"), QStringLiteral("trandate"), 0, 0, 1008, 240).date(QStringLiteral("dd-MM-yy")).center();
    d.field(QStringLiteral("Text2"), QStringLiteral("tranrefshort"), 1015, 0, 1001, 240).center();
    d.field(QStringLiteral("Text8"), QStringLiteral("d1"), 2016, 0, 1155, 240).center();
    d.field(QStringLiteral("Text1"), QStringLiteral("desc"), 3168, 0, 2736, 240).grows();
    d.field(QStringLiteral("Text3"), QStringLiteral("debit"), 5904, 0, 1440, 240).number(AmountFormat).right();
    d.field(QStringLiteral("Text5"), QStringLiteral("credit"), 7344, 0, 1440, 240).number(AmountFormat).right();
    d.field(QStringLiteral("Text4"), QStringLiteral("balance"), 8784, 0, 1440, 240).number(AmountFormat).right();
    d.field(QStringLiteral("Text6"), QStringLiteral("status"), 10224, 0, 570, 240).center();

    ReportBand& pf = l.pageFooter.set(QStringLiteral("Section3"), 387);
    pf.line(QStringLiteral("Line1"), 0, 144, 10800, 0).outline(Grey);
    pf.label(QStringLiteral("Label4"), QStringLiteral("Date %d"), 0, 144, 1725, 240);
    pf.label(QStringLiteral("Label3"), QStringLiteral("Page  %p  of  %P"), 4176, 144, 2010, 240).center();
    pf.label(QStringLiteral("PrintByLbl"), QString(), 6480, 144, 4320, 240).grows().right();

    ReportBand& rf = l.reportFooter.set(QStringLiteral("Section5"), 435);
    rf.keepTogether = true;
    rf.shade(QStringLiteral("Shape2"), 0, 144, 10800, 288, LightGrey).outline(Grey);
    rf.label(QStringLiteral("TtlLbl"), QString(), 4464, 144, 1290, 285).right().bold();
    rf.sum(QStringLiteral("Function1"), QStringLiteral("debit"), 5904, 144, 1440, 285).number(AmountFormat).right().bold();
    rf.sum(QStringLiteral("Function2"), QStringLiteral("credit"), 7344, 144, 1440, 285).number(AmountFormat).right().bold();
    rf.label(QStringLiteral("Total1"), QString(), 8784, 144, 1440, 285).right().bold();
    rf.label(QStringLiteral("Total2"), QString(), 10224, 144, 585, 285).center().bold();
    return l;
}

QString periodLine(const Snapshot& shown, const QDate& today, const QString& separator)
{
    return ledgerPeriodLine(shown.period, shown.from, shown.to, today, separator);
}

void initialize(ReportLayout& l, const LoginContext& ctx, const Snapshot& shown, const QDate& today)
{
    l.item(QStringLiteral("CoName")).text = ctx.BizName;
    l.item(QStringLiteral("LedgerCode")).text = shown.code;
    l.item(QStringLiteral("LedgerAcc")).text = shown.name;
    l.item(QStringLiteral("LedgerDate")).text = periodLine(shown, today, QStringLiteral("  "));
    l.item(QStringLiteral("TtlLbl")).text = QStringLiteral("Totals  ") + ctx.CurrencySymbol;
    l.item(QStringLiteral("Lbl1")).text = QStringLiteral("Debit ") + ctx.CurrencySymbol;
    l.item(QStringLiteral("Lbl2")).text = QStringLiteral("Credit ") + ctx.CurrencySymbol;
    l.item(QStringLiteral("Lbl3")).text = QStringLiteral("Balance ") + ctx.CurrencySymbol;
    // Without an opening (the whole year, or a period with no earlier line)
    // the brought-forward line prints on the pages the ledger continues on
    // only.
    const bool opening = !shown.OBLbl1.isEmpty();
    l.item(QStringLiteral("Bal1")).text = opening ? shown.OBLbl1 : LedgerQuery::BroughtForward;
    l.item(QStringLiteral("Bal2")).text = grouped(shown.OBLbl2);
    l.item(QStringLiteral("Bal3")).text = shown.OBLbl3;
    for (const QString& bf : {QStringLiteral("Bal1"), QStringLiteral("Bal2"), QStringLiteral("Bal3")}) l.item(bf).carriedOnly = !opening;
    l.item(QStringLiteral("Total1")).text = grouped(shown.Balance);
    l.item(QStringLiteral("Total2")).text = shown.Status;
    l.item(QStringLiteral("PrintByLbl")).text = QStringLiteral("Printed By: ") + ctx.UName;
}

ReportData data(const Ledger& ledger)
{
    ReportData rows;
    rows.reserve(ledger.rows.size());
    for (const LedgerRow& r : ledger.rows) {
        ReportRow row;
        row.set(QStringLiteral("trandate"), r.tranDate)
            .set(QStringLiteral("tranrefshort"), r.tranRefShort)
            .set(QStringLiteral("d1"), r.d1)
            .set(QStringLiteral("desc"), r.desc)
            .set(QStringLiteral("debit"), r.debit ? QVariant::fromValue(*r.debit) : QVariant())
            .set(QStringLiteral("credit"), r.credit ? QVariant::fromValue(*r.credit) : QVariant())
            .set(QStringLiteral("balance"), QVariant::fromValue(r.balance))
            .set(QStringLiteral("status"), r.status);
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

} // namespace AccLedger
