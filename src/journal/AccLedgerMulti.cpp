#include "journal/AccLedgerMulti.h"

#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"

namespace AccLedgerMulti {

namespace {

using ReportLayoutParts::Grey;
using ReportLayoutParts::LightGrey;
const QString LineFormat = ReportLayoutParts::AmountFormat;
const QString TotalFormat = QStringLiteral("0.00;(0.00)");

QVariant amountOrEmpty(const std::optional<Amount>& a) { return a ? QVariant::fromValue(*a) : QVariant(); }

} // namespace

ReportLayout layout()
{
    ReportLayout l = ReportLayoutParts::page(Name, QStringLiteral("Account Ledgers"),
                                             {PageOrientation::Portrait, 720, 720, 720, 720, 10365, 8});

    ReportBand& ph = l.pageHeader.set(QStringLiteral("Section6"), 480);
    ph.label(QStringLiteral("CoName"), QString(), 0, 0, 10365, 435).right().size(14.25).bold();

    ReportGroup& account = l.addGroup();
    ReportBand& ah = account.header.set(QStringLiteral("Section2"), 1300);
    ah.keepTogether = true;
    ah.shade(QStringLiteral("Shape1"), 0, 0, 10365, 330, LightGrey).outline(Grey);
    ah.field(QStringLiteral("Text9"), QStringLiteral("AccCode"), 144, 30, 1400, 270).bold().fill(LightGrey);
    ah.field(QStringLiteral("Text10"), QStringLiteral("AccountName"), 1584, 30, 8600, 270).bold().fill(LightGrey);
    ah.label(QStringLiteral("DateLbl"), QString(), 144, 390, 10221, 270);
    ah.line(QStringLiteral("Line2"), 0, 700, 10365, 0).outline(Grey);
    ah.label(QStringLiteral("Label7"), QStringLiteral("Date"), 0, 720, 1152, 270).center().bold();
    ah.label(QStringLiteral("Label1"), QStringLiteral("Tran. No."), 1152, 720, 1152, 270).center().bold();
    ah.label(QStringLiteral("Label2"), QStringLiteral("Description"), 2448, 720, 3000, 270).bold();
    ah.label(QStringLiteral("Lbl1"), QString(), 5472, 720, 1440, 270).right().bold();
    ah.label(QStringLiteral("Lbl2"), QString(), 6912, 720, 1440, 270).right().bold();
    ah.label(QStringLiteral("Lbl3"), QString(), 8352, 720, 1440, 270).right().bold();
    ah.line(QStringLiteral("Line3"), 0, 995, 10365, 0).outline(Grey);
    ah.label(QStringLiteral("Label8"), QStringLiteral("Balance Brought Forward ..."), 2304, 1008, 3000, 255);
    // The account's opening; on a page its ledger continues on, the balance
    // of its last line on the page before.
    ah.field(QStringLiteral("Text11"), QStringLiteral("opbalance"), 8352, 1008, 1440, 255).number(LineFormat).right()
        .carries(QStringLiteral("balance"));
    ah.field(QStringLiteral("Text12"), QStringLiteral("opstatus"), 9792, 1008, 573, 255).center().carries(QStringLiteral("status"));

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 255);
    d.field(QStringLiteral("Text1"), QStringLiteral("trandate"), 0, 0, 1152, 255).date(QStringLiteral("dd-MM-yy")).center();
    d.field(QStringLiteral("Text2"), QStringLiteral("tranrefshort"), 1152, 0, 1152, 255).center();
    d.field(QStringLiteral("Text3"), QStringLiteral("desc"), 2304, 0, 3100, 255).grows();
    d.field(QStringLiteral("Text4"), QStringLiteral("debit"), 5472, 0, 1440, 255).number(LineFormat).right();
    d.field(QStringLiteral("Text5"), QStringLiteral("credit"), 6912, 0, 1440, 255).number(LineFormat).right();
    d.field(QStringLiteral("Text6"), QStringLiteral("balance"), 8352, 0, 1440, 255).number(LineFormat).right();
    d.field(QStringLiteral("Text7"), QStringLiteral("status"), 9792, 0, 573, 255).center();

    ReportBand& af = account.footer.set(QStringLiteral("Section3"), 500);
    af.keepTogether = true;
    af.shade(QStringLiteral("Shape2"), 0, 60, 10365, 300, LightGrey).outline(Grey);
    af.label(QStringLiteral("TtlLbl"), QString(), 4032, 75, 1400, 270).right().bold();
    af.sum(QStringLiteral("Function1"), QStringLiteral("debit"), 5472, 75, 1440, 270).number(TotalFormat).right().bold();
    af.sum(QStringLiteral("Function2"), QStringLiteral("credit"), 6912, 75, 1440, 270).number(TotalFormat).right().bold();
    af.field(QStringLiteral("Text13"), QStringLiteral("clbalance"), 8352, 75, 1440, 270).number(TotalFormat).right().bold();
    af.field(QStringLiteral("Text14"), QStringLiteral("clstatus"), 9792, 75, 573, 270).center().bold();

    ReportLayoutParts::pageFooter(l, {.band = "Section7", .height = 400, .lineWidth = 10365, .date = "Label4",
                                      .textTop = 140, .pageCount = "Label3", .pageLeft = 4176, .byLeft = 6192,
                                      .byWidth = 4173, .size = 0, .italic = false, .byGrows = false});
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const Options& options, const QDate& today)
{
    ReportLayoutParts::companyAndByLine(l, ctx);
    l.item(QStringLiteral("TtlLbl")).text = QStringLiteral("Totals  ") + ctx.CurrencySymbol;
    l.item(QStringLiteral("Lbl1")).text = QStringLiteral("Debit ") + ctx.CurrencySymbol;
    l.item(QStringLiteral("Lbl2")).text = QStringLiteral("Credit ") + ctx.CurrencySymbol;
    l.item(QStringLiteral("Lbl3")).text = QStringLiteral("Balance ") + ctx.CurrencySymbol;
    // Without a period the brought-forward row prints, and takes room, only
    // where an account's ledger continues on another page.
    fillManyLedgers(l, options, today, QStringLiteral("DateLbl"),
                    {QStringLiteral("Label8"), QStringLiteral("Text11"), QStringLiteral("Text12")});
    if (!options.period) l.band(QStringLiteral("Section2")).height = 1008;
}

ReportData data(const QList<MultiLedgerQuery::Account>& accounts)
{
    ReportData rows;
    rows.reserve(accounts.size());
    for (const MultiLedgerQuery::Account& a : accounts) {
        ReportRow parent;
        parent.set(QStringLiteral("AccCode"), a.accCode)
            .set(QStringLiteral("AccountName"), a.accountName)
            .set(QStringLiteral("OpBalance"), QVariant::fromValue(a.opBalance))
            .set(QStringLiteral("OpStatus"), a.opStatus)
            .set(QStringLiteral("ClBalance"), QVariant::fromValue(a.clBalance))
            .set(QStringLiteral("ClStatus"), a.clStatus);
        parent.children.reserve(a.lines.size());
        for (const MultiLedgerQuery::Line& l : a.lines) {
            ReportRow child;
            child.set(QStringLiteral("TranNo"), l.tranNo)
                .set(QStringLiteral("TranDate"), l.tranDate)
                .set(QStringLiteral("TranRefShort"), l.tranRefShort)
                .set(QStringLiteral("AccCode"), a.accCode)
                .set(QStringLiteral("Desc"), l.desc)
                .set(QStringLiteral("Debit"), amountOrEmpty(l.debit))
                .set(QStringLiteral("Credit"), amountOrEmpty(l.credit))
                .set(QStringLiteral("Balance"), amountOrEmpty(l.balance))
                .set(QStringLiteral("Status"), l.status)
                .set(QStringLiteral("Serial"), l.serial);
            parent.children.append(std::move(child));
        }
        rows.append(std::move(parent));
    }
    return rows;
}

ReportLayout prepared(const LoginContext& ctx, const Options& options, const QDate& today)
{
    ReportLayout l = layout();
    initialize(l, ctx, options, today);
    return l;
}

} // namespace AccLedgerMulti
