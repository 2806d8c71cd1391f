// Prints print layouts as text: each layout as built and filled for a fixed
// company (every band and item with all its properties), then paginated over
// made-up rows (every positioned text, line, box and picture of every page).
// Two runs differ only where a layout prints differently, so a change that
// should print the same is checked by comparing the outputs:
//
//   build/tools/layout_dump > before.txt   (on the old code)
//   build/tools/layout_dump > after.txt    (on the new code)
//   diff before.txt after.txt
//
// Usage: layout_dump [name-filter]  (only the layouts whose name contains it)

#include "accounts/AccList.h"
#include "cashbank/ReceiptPaymentNote.h"
#include "cashbank/PettyNote.h"
#include "common/session/LoginContext.h"
#include "data/Amount.h"
#include "data/Codes.h"
#include "inventory/BrandPriceList.h"
#include "inventory/ChartOfInventoryList.h"
#include "inventory/ChartPriceList.h"
#include "inventory/ServiceRateList.h"
#include "journal/AccLedgerMulti.h"
#include "purchases/PurchaseOrderPrints.h"
#include "pageengine/ReportPaginator.h"
#include "reports/ActivityInvoice.h"
#include "reports/ActivityParty.h"
#include "reports/SalePurch.h"
#include "reports/SalePurchDetail.h"
#include "reports/SalePurchItems.h"
#include "reports/SalePurchParty.h"
#include "sales/DispatchPrints.h"
#include "sales/InvoiceReceiptRoll.h"
#include "sales/InvoiceSnapshot.h"
#include "sales/OrderPrints.h"
#include "sales/TillReceiptRoll.h"
#include "support/PartySnapshots.h"
#include "stock/StockBinRptMulti.h"

#include <QApplication>
#include <QTextStream>

#include <functional>

namespace {

QTextStream out(stdout);

const QDate Day(2026, 3, 14);

QString colour(const QColor& c) { return c.isValid() ? c.name(QColor::HexArgb) : QStringLiteral("none"); }

QString font(const ReportFont& f)
{
    return QStringLiteral("%1/%2%3%4").arg(f.family).arg(f.size).arg(f.bold ? "/b" : "").arg(f.italic ? "/i" : "");
}

const char* align(TextAlign a) { return a == TextAlign::Left ? "L" : a == TextAlign::Center ? "C" : "R"; }

void dumpBand(const ReportBand& b)
{
    out << "  band " << int(b.kind) << ':' << b.level << ' ' << b.name << " h=" << b.height << " vis=" << b.visible
        << " keep=" << b.keepTogether << " brk=" << b.pageBreakBefore << b.pageBreakAfter << '\n';
    for (const ReportItem& i : b.items) {
        out << "    " << int(i.kind) << ' ' << i.name << " [" << i.left << ',' << i.top << ' ' << i.width << 'x'
            << i.height << "] vis=" << i.visible << " text=\"" << i.text << "\" field=" << i.field
            << " over=" << i.overLevel << " fmt=" << int(i.format.kind) << ':' << i.format.pattern
            << " align=" << align(i.align) << " font=" << font(i.font) << " col=" << colour(i.color)
            << " grow=" << i.canGrow << " line=" << colour(i.lineColor) << '/' << i.lineWidth
            << " fill=" << colour(i.fillColor) << " img=" << !i.image.isNull() << '\n';
    }
}

void dumpLayout(const ReportLayout& l)
{
    out << "layout " << l.name << " \"" << l.caption << "\" paper=" << int(l.paper)
        << " orient=" << int(l.orientation) << " margins=" << l.leftMargin << ',' << l.rightMargin << ','
        << l.topMargin << ',' << l.bottomMargin << " width=" << l.width << " font=" << font(l.font)
        << " groups=" << l.groupCount() << '\n';
    for (int g = 1; g <= l.groupCount(); ++g) out << "  group " << g << " key=" << l.group(g).keyField << '\n';
    for (const ReportBand* b : l.bands()) dumpBand(*b);
}

// A value for a field as its item formats it: an amount, a date or a text.
QVariant sample(const ReportItem& i, int n)
{
    switch (i.format.kind) {
    case ValueFormat::Kind::Number: return QVariant::fromValue(Amount::fromCents(123457 * n - 50000));
    case ValueFormat::Kind::Date: return Day.addDays(n);
    default: return QStringLiteral("%1 %2").arg(i.field).arg(n);
    }
}

// Rows carrying every field the layout names: two rows at each group level
// with three rows under each at the next, the innermost the detail's.
ReportData sampleData(const ReportLayout& l)
{
    QList<const ReportItem*> fields;
    for (const ReportBand* b : l.bands())
        for (const ReportItem& i : b->items)
            if (!i.field.isEmpty()) fields.append(&i);
    int counter = 0;
    const auto row = [&] {
        ReportRow r;
        ++counter;
        for (const ReportItem* i : fields) r.set(i->field, sample(*i, counter));
        return r;
    };
    const std::function<ReportData(int)> level = [&](int depth) {
        ReportData rows;
        for (int k = 0; k < (depth == 0 ? 2 : 3); ++k) {
            ReportRow r = row();
            if (depth < l.groupCount() && l.group(depth + 1).keyField.isEmpty()) r.children = level(depth + 1);
            rows.append(r);
        }
        return rows;
    };
    return level(0);
}

void dumpPages(const ReportLayout& l)
{
    const ReportDocument doc = ReportPaginator::paginate(l, sampleData(l), Day);
    out << "pages " << doc.pages.size() << " missing=" << doc.missingFields.join(u',') << '\n';
    int n = 0;
    for (const ReportPage& p : doc.pages) {
        out << " page " << ++n << ' ' << p.width << 'x' << p.height << '\n';
        for (const PageBox& b : p.boxes)
            out << "  box " << b.name << " [" << b.rect.x() << ',' << b.rect.y() << ' ' << b.rect.width() << 'x'
                << b.rect.height() << "] " << colour(b.outline) << ' ' << colour(b.fill) << ' ' << b.lineWidth << '\n';
        for (const PageImage& i : p.images)
            out << "  image " << i.name << " [" << i.rect.x() << ',' << i.rect.y() << ' ' << i.rect.width() << 'x'
                << i.rect.height() << "]\n";
        for (const PageLine& i : p.lines)
            out << "  line " << i.name << " (" << i.from.x() << ',' << i.from.y() << ")-(" << i.to.x() << ','
                << i.to.y() << ") " << colour(i.color) << ' ' << i.width << '\n';
        for (const PageText& t : p.texts)
            out << "  text " << t.name << " [" << t.rect.x() << ',' << t.rect.y() << ' ' << t.rect.width() << 'x'
                << t.rect.height() << "] " << font(t.font) << ' ' << align(t.align) << ' ' << colour(t.color) << " \""
                << t.lines.join(QStringLiteral("|")) << "\"\n";
    }
}

// A saved party document of the type, as the print tests build it.
PartyDocumentSnapshot partyDocument(int tranType) { return build::partySnapshot(tranType); }

// A saved sale invoice for the receipt rolls: with or without a discount
// and VAT, paid in cash or by card.
InvoiceSnapshot invoice(bool discountAndVat, bool card)
{
    InvoiceSnapshot i;
    i.tranNo = 78;
    i.docNo = QStringLiteral("13");
    i.date = Day;
    i.payMode = card ? SaleInvoice::PayModeCreditCard : SaleInvoice::PayModeCash;
    i.partyName = QStringLiteral("Walk-in Customer");
    i.GrTot = QStringLiteral("1,000.00");
    i.Disc = discountAndVat ? QStringLiteral("20.00") : QStringLiteral("0.00");
    i.Discount = discountAndVat ? QStringLiteral("5.00") : QStringLiteral("0.00");
    i.GTotal = discountAndVat ? QStringLiteral("975.00") : QStringLiteral("1,000.00");
    i.Carriage = discountAndVat ? QStringLiteral("48.75") : QStringLiteral("0.00");
    i.NetTotal = discountAndVat ? QStringLiteral("1,023.75") : QStringLiteral("1,000.00");
    i.Received = QStringLiteral("1,100.00");
    i.Balance = discountAndVat ? QStringLiteral("76.25") : QStringLiteral("100.00");
    i.AmtWords = QStringLiteral("Dirham One Thousand only.");
    return i;
}

struct Entry {
    QString name;
    std::function<ReportLayout(const LoginContext&)> build;
};

QList<Entry> entries()
{
    QList<Entry> e;
    for (const bool sale : {true, false}) {
        const QString side = sale ? QStringLiteral("sale") : QStringLiteral("purchase");
        const SalePurch::Wording w{sale, sale ? QStringLiteral("Sale Report") : QStringLiteral("Purchase Report"),
                                   QStringLiteral("For The Period From  March 01, 2026  To  March 31, 2026")};
        e.append({QStringLiteral("SalePurch/") + side, [w](const LoginContext& ctx) {
                      ReportLayout l = SalePurch::layout();
                      SalePurch::initialize(l, ctx, w);
                      return l;
                  }});
        e.append({QStringLiteral("SalePurchDetail/") + side, [w](const LoginContext& ctx) {
                      ReportLayout l = SalePurchDetail::layout();
                      SalePurchDetail::initialize(l, ctx, w);
                      return l;
                  }});
        e.append({QStringLiteral("SalePurchParty/") + side, [w](const LoginContext& ctx) {
                      ReportLayout l = SalePurchParty::layout();
                      SalePurchParty::initialize(l, ctx, w);
                      return l;
                  }});
        e.append({QStringLiteral("SalePurchItems/") + side, [w](const LoginContext& ctx) {
                      ReportLayout l = SalePurchItems::layout();
                      SalePurchItems::initialize(l, ctx, w);
                      return l;
                  }});
        const ReportSide rs = sale ? ReportSide::sale() : ReportSide::purchase();
        e.append({QStringLiteral("ActivityInvoice/") + side, [rs](const LoginContext& ctx) {
                      ReportLayout l = ActivityInvoice::layout(rs);
                      ActivityInvoice::initialize(l, ctx, Day);
                      return l;
                  }});
        e.append({QStringLiteral("ActivityParty/") + side, [rs](const LoginContext& ctx) {
                      ReportLayout l = ActivityParty::layout(rs);
                      ActivityParty::initialize(l, ctx, Day);
                      return l;
                  }});
    }
    for (const bool period : {false, true}) {
        const QString which = period ? QStringLiteral("/period") : QStringLiteral("/year");
        e.append({QStringLiteral("AccLedgerMulti") + which, [period](const LoginContext& ctx) {
                      ReportLayout l = AccLedgerMulti::layout();
                      AccLedgerMulti::initialize(l, ctx, {period, Day.addDays(-30), Day, period}, Day);
                      return l;
                  }});
        e.append({QStringLiteral("StockBinRptMulti") + which, [period](const LoginContext& ctx) {
                      ReportLayout l = StockBinRptMulti::layout();
                      StockBinRptMulti::initialize(l, ctx, {period, Day.addDays(-30), Day, period}, Day);
                      return l;
                  }});
    }
    for (const int type : {38, 28}) {
        for (const bool deductions : {false, true}) {
            e.append({QStringLiteral("RecPay/%1/%2").arg(type).arg(deductions), [type, deductions](const LoginContext& ctx) {
                          ReportRow note;
                          const Amount some = deductions ? Amount::fromUnits(50000) : Amount();
                          note.set(QStringLiteral("received"), QVariant::fromValue(Amount::fromUnits(1000000)))
                              .set(QStringLiteral("carriage"), QVariant::fromValue(some))
                              .set(QStringLiteral("additionaltax"), QVariant::fromValue(some))
                              .set(QStringLiteral("discount"), QVariant::fromValue(Amount()))
                              .set(QStringLiteral("tramount"), QVariant::fromValue(deductions ? Amount::fromUnits(1100000)
                                                                                             : Amount::fromUnits(1000000)));
                          ReportLayout l = ReceiptPaymentNote::layout();
                          ReceiptPaymentNote::initialize(l, ctx, type, note);
                          return l;
                      }});
        }
        e.append({QStringLiteral("RecPayPetty/%1").arg(type), [type](const LoginContext& ctx) {
                      ReportLayout l = PettyNote::layout();
                      PettyNote::initialize(l, ctx, type);
                      return l;
                  }});
    }
    e.append({QStringLiteral("Quotation"), [](const LoginContext& ctx) { return Quotation::prepared(ctx, partyDocument(TranQuotation)); }});
    e.append({QStringLiteral("SaleOrder"), [](const LoginContext& ctx) { return SaleOrder::prepared(ctx, partyDocument(TranSaleOrder)); }});
    e.append({QStringLiteral("DeliveryChallan"),
              [](const LoginContext& ctx) { return DeliveryChallan::prepared(ctx, partyDocument(TranDeliveryChallan)); }});
    e.append({QStringLiteral("OGP"), [](const LoginContext& ctx) { return OGP::prepared(ctx, partyDocument(TranOutwardGatePass)); }});
    e.append({QStringLiteral("PurchaseOrder"),
              [](const LoginContext& ctx) { return PurchaseOrder::prepared(ctx, partyDocument(TranPurchaseOrder)); }});
    e.append({QStringLiteral("IGP"), [](const LoginContext& ctx) { return IGP::prepared(ctx, partyDocument(TranInwardGatePass)); }});
    // The charts and price lists, as designed (they fill nothing at run time
    // but the company name and currency, which the windows set).
    e.append({QStringLiteral("AccList"), [](const LoginContext&) { return AccList::layout(); }});
    e.append({QStringLiteral("ChartOfInventoryList"), [](const LoginContext&) { return ChartOfInventoryList::layout(); }});
    e.append({QStringLiteral("ChartPriceList"), [](const LoginContext&) { return ChartPriceList::layout(); }});
    e.append({QStringLiteral("BrandPriceList"), [](const LoginContext&) { return BrandPriceList::layout(); }});
    e.append({QStringLiteral("ServiceRateList"), [](const LoginContext&) { return ServiceRateList::layout(); }});
    for (const bool discountAndVat : {false, true}) {
        for (const bool card : {false, true}) {
            const QString which = QStringLiteral("/%1/%2").arg(discountAndVat).arg(card);
            e.append({QStringLiteral("InvoiceReceiptRoll") + which, [discountAndVat, card](const LoginContext& ctx) {
                          return InvoiceReceiptRoll::prepared(ctx, invoice(discountAndVat, card));
                      }});
            e.append({QStringLiteral("TillReceiptRoll") + which, [discountAndVat, card](const LoginContext& ctx) {
                          return TillReceiptRoll::prepared(ctx, invoice(discountAndVat, card));
                      }});
        }
    }
    return e;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString filter = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    LoginContext ctx;
    ctx.BizName = QStringLiteral("Harbour Trading Company");
    ctx.BizAdd = QStringLiteral("Street 4, Port Town");
    ctx.BizTel = QStringLiteral("Tel: 555 0100");
    ctx.BizEMail = QStringLiteral("E-Mail: office@example.com");
    ctx.CurrencySymbol = QStringLiteral("AED");
    ctx.UName = QStringLiteral("Admin");
    ctx.FYStart = QDate(2026, 1, 1);

    for (const Entry& e : entries()) {
        if (!filter.isEmpty() && !e.name.contains(filter)) continue;
        out << "=== " << e.name << '\n';
        const ReportLayout l = e.build(ctx);
        dumpLayout(l);
        dumpPages(l);
    }
    out.flush();
    return 0;
}
