#include "production/JobLedger.h"

#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"

namespace JobLedgerLayout {

namespace {

const QString AmountFormat = QStringLiteral("#,##0.00;(#,##0.00)");
const QColor Grey(0x80, 0x80, 0x80);
const QColor LightGrey(224, 224, 224);
constexpr int Width = 12960;

struct Column {
    const char* caption;
    const char* field;
    int left;
    int width;
    TextAlign align;
    bool grows;
};

const Column Columns[] = {
    {"Date", "trandate", 0, 1005, TextAlign::Center, false},
    {"Tran. No.", "TranRefShort", 1008, 1008, TextAlign::Center, true},
    {"Acc Code", "AccCode", 2016, 1155, TextAlign::Center, true},
    {"Account Name", "AccName", 3168, 2295, TextAlign::Left, true},
    {"Description", "desc", 5472, 3135, TextAlign::Left, true},
    {"Debit", "debit", 8640, 1440, TextAlign::Right, false},
    {"Credit", "credit", 10080, 1419, TextAlign::Right, false},
    {"Profit / (Loss)", "balance", 11520, 1440, TextAlign::Right, false},
};

} // namespace

ReportLayout layout()
{
    ReportLayout l = ReportLayoutParts::page(Name, QStringLiteral("Job Ledger"),
                                             {PageOrientation::Portrait, 1080, 720, 720, 720, Width, 8});

    ReportBand& rh = l.reportHeader.set(QStringLiteral("Section4"), 480);
    rh.label(QStringLiteral("CoName"), QString(), 0, 0, Width, 435).size(14.25).bold();

    // The job heads every page, so that a page the ledger continues on says
    // whose it is.
    constexpr int Rows = 390; // the heading line above the column captions
    ReportBand& ph = l.pageHeader.set(QStringLiteral("Section2"), Rows + 390);
    ph.label(QStringLiteral("LedgerAcc"), QStringLiteral("Job Ledger"), 0, 0, Width, 330).size(12).bold().italic();
    ph.shade(QStringLiteral("Shape1"), 0, Rows + 45, Width, 300, LightGrey);
    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 240);
    int i = 0;
    for (const Column& c : Columns) {
        ++i;
        ReportItem& h = ph.label(QStringLiteral("Label%1").arg(i), QString::fromLatin1(c.caption), c.left, Rows + 75, c.width, 255).size(9).bold();
        ReportItem& f = d.field(QStringLiteral("Text%1").arg(i), QString::fromLatin1(c.field), c.left, 0, c.width, 240).grows(c.grows);
        h.align = c.align;
        f.align = c.align;
        if (i == 1) f.date(QStringLiteral("dd-MM-yy"));
        if (i >= 6) f.number(AmountFormat);
    }
    // A page the ledger continues on brings forward, under the captions, the
    // profit or loss of the last line of the page before.
    ph.label(QStringLiteral("Bal1"), QStringLiteral("Balance Brought Forward"), 5472, Rows + 390, 3135, 240).carriedOnly = true;
    ph.label(QStringLiteral("Bal2"), QString(), 11520, Rows + 390, 1440, 240).right().number(AmountFormat).carries(QStringLiteral("balance"))
        .carriedOnly = true;

    ReportBand& pf = l.pageFooter.set(QStringLiteral("Section3"), 390);
    pf.line(QStringLiteral("Line1"), 0, 60, Width, 0).outline(Grey);
    pf.label(QStringLiteral("Label9"), QStringLiteral("Date %d"), 0, 120, 2400, 240).size(8.25).italic();
    pf.label(QStringLiteral("Label10"), QStringLiteral("Page  %p  of  %P"), 5040, 120, 2880, 240).center().size(8.25).italic();

    ReportBand& rf = l.reportFooter.set(QStringLiteral("Section5"), 435);
    rf.keepTogether = true;
    rf.shade(QStringLiteral("Shape2"), 0, 60, Width, 315, LightGrey);
    rf.label(QStringLiteral("TtlLbl"), QString(), 5472, 90, 3135, 255).right().size(9).bold();
    rf.sum(QStringLiteral("Function1"), QStringLiteral("debit"), 8640, 90, 1440, 255).number(AmountFormat).right().size(9).bold();
    rf.sum(QStringLiteral("Function2"), QStringLiteral("credit"), 10080, 90, 1419, 255).number(AmountFormat).right().size(9).bold();
    rf.label(QStringLiteral("Total1"), QString(), 11520, 90, 1440, 255).right().size(9).bold();
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const QString& job, const QString& balance)
{
    l.item(QStringLiteral("CoName")).text = ctx.BizName;
    l.item(QStringLiteral("LedgerAcc")).text = QStringLiteral("Job Ledger -- ") + job;
    l.item(QStringLiteral("TtlLbl")).text = QStringLiteral("Totals  ") + ctx.CurrencySymbol;
    l.item(QStringLiteral("Total1")).text = balance;
}

ReportData data(const JobLedger& ledger)
{
    ReportData rows;
    rows.reserve(ledger.rows.size());
    for (const JobLedgerRow& r : ledger.rows) {
        ReportRow row;
        row.set(QStringLiteral("trandate"), r.tranDate)
            .set(QStringLiteral("TranRefShort"), r.tranRefShort)
            .set(QStringLiteral("AccCode"), QString::number(r.accCode))
            .set(QStringLiteral("AccName"), r.accName)
            .set(QStringLiteral("desc"), r.desc)
            .set(QStringLiteral("debit"), r.debit ? QVariant::fromValue(*r.debit) : QVariant())
            .set(QStringLiteral("credit"), r.credit ? QVariant::fromValue(*r.credit) : QVariant())
            .set(QStringLiteral("balance"), QVariant::fromValue(r.balance));
        rows.append(row);
    }
    return rows;
}

ReportLayout prepared(const LoginContext& ctx, const QString& job, const QString& balance)
{
    ReportLayout l = layout();
    initialize(l, ctx, job, balance);
    return l;
}

} // namespace JobLedgerLayout
