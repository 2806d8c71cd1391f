// Every print layout prints its fixed captions (titles, headings, labels)
// whole inside their boxes: a caption on one line that is wider than its box
// prints in a smaller size of its font, and that size stays readable.

#include "accounts/AccList.h"
#include "cashbank/RecPay.h"
#include "cashbank/RecPayPetty.h"
#include "common/printing/Voucher1.h"
#include "common/printing/Voucher2.h"
#include "common/printing/VoucherLayout.h"
#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "inventory/BarCodesPrint.h"
#include "inventory/BarCodesPrint2.h"
#include "inventory/InvBelowReorderRep.h"
#include "inventory/StockList1.h"
#include "inventory/StockList2.h"
#include "inventory/StockList3.h"
#include "inventory/StockList4.h"
#include "journal/AccLedger.h"
#include "journal/AccLedgerMulti.h"
#include "journal/GJ.h"
#include "production/JobCardRpt.h"
#include "production/JobLedger.h"
#include "production/ProductionNote.h"
#include "purchases/PurchaseOrderPrints.h"
#include "purchases/PurchasePrint.h"
#include "report/ReportTextMetrics.h"
#include "reports/ActivityInvoice.h"
#include "reports/ActivityParty.h"
#include "reports/AnalysisLayout.h"
#include "reports/FilterClauses.h"
#include "reports/ItemProfits.h"
#include "reports/OrderTrackingLayout.h"
#include "reports/SalePurch.h"
#include "reports/SalePurchDetail.h"
#include "reports/SalePurchItems.h"
#include "reports/SalePurchParty.h"
#include "reports/VoucherReportLayout.h"
#include "sales/DispatchPrints.h"
#include "sales/Invoice.h"
#include "sales/Invoice0.h"
#include "sales/Invoice01.h"
#include "sales/Invoice02.h"
#include "sales/Invoice6.h"
#include "sales/Invoice7.h"
#include "sales/OrderPrints.h"
#include "sales/SaleReturnPrint.h"
#include "statements/AgingReport.h"
#include "statements/StatementLayouts.h"
#include "statements/TrialBalanceLayouts.h"
#include "stock/StockBalancePrint.h"
#include "stock/StockBinRpt.h"
#include "stock/StockBinRptMulti.h"
#include "stock/StockNote.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Entry {
    QString what;
    std::function<ReportLayout()> make;
};

QList<Entry> layouts(LoginContext& ctx)
{
    QList<Entry> list = {
        {QStringLiteral("AccList"), [] { return AccList::layout(); }},
        {QStringLiteral("RecPay"), [] { return RecPay::layout(); }},
        {QStringLiteral("RecPayPetty"), [] { return RecPayPetty::layout(); }},
        {QStringLiteral("BarCodesPrint"), [] { return BarCodesPrint::layout(); }},
        {QStringLiteral("BarCodesPrint2"), [] { return BarCodesPrint2::layout(); }},
        {QStringLiteral("InvBelowReorderRep"), [] { return InvBelowReorderRep::layout(); }},
        {QStringLiteral("StockList1"), [] { return StockList1::layout(); }},
        {QStringLiteral("StockList2"), [] { return StockList2::layout(); }},
        {QStringLiteral("StockList3"), [] { return StockList3::layout(); }},
        {QStringLiteral("StockList4"), [] { return StockList4::layout(); }},
        {QStringLiteral("AccLedger"), [] { return AccLedger::layout(); }},
        {QStringLiteral("AccLedgerMulti"), [] { return AccLedgerMulti::layout(); }},
        {QStringLiteral("GJ"), [] { return GJ::layout(); }},
        {QStringLiteral("JobCardRpt"), [] { return JobCardRpt::layout(); }},
        {QStringLiteral("JobLedger"), [] { return JobLedgerLayout::layout(); }},
        {QStringLiteral("ProductionNote"), [] { return ProductionNote::layout(); }},
        {QStringLiteral("PurchaseOrder"), [] { return PurchaseOrder::layout(); }},
        {QStringLiteral("IGP"), [] { return IGP::layout(); }},
        {QStringLiteral("PurchaseBill"), [] { return PurchasePrint::layout(true); }},
        {QStringLiteral("PurchaseReturn"), [] { return PurchasePrint::layout(false); }},
        {QStringLiteral("AnalysisLayout"), [] { return AnalysisLayout::layout(); }},
        {QStringLiteral("ItemProfits"), [] { return ItemProfits::layout(); }},
        {QStringLiteral("SalePurch"), [] { return SalePurch::layout(); }},
        {QStringLiteral("SalePurchDetail"), [] { return SalePurchDetail::layout(); }},
        {QStringLiteral("SalePurchItems"), [] { return SalePurchItems::layout(); }},
        {QStringLiteral("SalePurchParty"), [] { return SalePurchParty::layout(); }},
        {QStringLiteral("DeliveryChallan"), [] { return DeliveryChallan::layout(); }},
        {QStringLiteral("OGP"), [] { return OGP::layout(); }},
        {QStringLiteral("Invoice"), [] { return Invoice::layout(); }},
        {QStringLiteral("Invoice0"), [] { return Invoice0::layout(); }},
        {QStringLiteral("Invoice01"), [] { return Invoice01::layout(); }},
        {QStringLiteral("Invoice02"), [] { return Invoice02::layout(); }},
        {QStringLiteral("Invoice6"), [] { return Invoice6::layout(); }},
        {QStringLiteral("Invoice7"), [] { return Invoice7::layout(); }},
        {QStringLiteral("Quotation"), [] { return Quotation::layout(); }},
        {QStringLiteral("SaleOrder"), [] { return SaleOrder::layout(); }},
        {QStringLiteral("SaleReturnPrint"), [] { return SaleReturnPrint::layout(); }},
        {QStringLiteral("AgingReport ten"), [] { return AgingReport::layout(AgingReport::Buckets::Ten); }},
        {QStringLiteral("AgingReport thirty"), [] { return AgingReport::layout(AgingReport::Buckets::Thirty); }},
        {QStringLiteral("BalSheet"), [] { return StatementLayouts::BalSheet(); }},
        {QStringLiteral("IncStatement"), [] { return StatementLayouts::IncStatement(); }},
        {QStringLiteral("AccBalRpt"), [] { return TrialBalanceLayouts::AccBalRpt(); }},
        {QStringLiteral("AccBalRptRange"), [] { return TrialBalanceLayouts::AccBalRptRange(); }},
        {QStringLiteral("StockBinRpt"), [] { return StockBinRpt::layout(); }},
        {QStringLiteral("StockBinRptMulti"), [] { return StockBinRptMulti::layout(); }},
        {QStringLiteral("StockNote add"), [] { return StockNote::layout(StockNote::addAdjustment()); }},
        {QStringLiteral("StockNote reduce"), [] { return StockNote::layout(StockNote::reduceAdjustment()); }},
        {QStringLiteral("StockNote transfer"), [] { return StockNote::layout(StockNote::transfer()); }},
    };
    for (const ReportSide& side : {ReportSide::sale(), ReportSide::purchase()}) {
        const QString s = side.kind == ReportSide::Kind::Purchase ? QStringLiteral(" purchase") : QStringLiteral(" sale");
        list.append({QStringLiteral("ActivityInvoice") + s, [side] { return ActivityInvoice::layout(side); }});
        list.append({QStringLiteral("ActivityParty") + s, [side] { return ActivityParty::layout(side); }});
        list.append({QStringLiteral("OrderTrackingLayout") + s, [side] { return OrderTrackingLayout::layout(side); }});
        list.append({QStringLiteral("VoucherReportLayout") + s, [side] { return VoucherReportLayout::layout(side); }});
    }
    for (const bool values : {false, true}) {
        for (const auto shape : {StockBalancePrint::Shape::Grouped, StockBalancePrint::Shape::Range})
            list.append({QStringLiteral("StockBalancePrint"), [shape, values] { return StockBalancePrint::layout(shape, values); }});
    }
    // The vouchers, with the title of every document type they print.
    ctx.CurrencySymbol = QStringLiteral("AED");
    for (const int type : AllTranTypes) {
        for (const bool first : {true, false}) {
            const QString name = first ? Voucher1::Name : Voucher2::Name;
            if (VoucherLayout::title(name, type).isEmpty()) continue;
            list.append({QStringLiteral("%1 type %2").arg(name).arg(type), [&ctx, first, type] {
                             ReportLayout l = first ? Voucher1::layout() : Voucher2::layout();
                             VoucherLayout::initialize(l, ctx, type);
                             return l;
                         }});
        }
    }
    return list;
}

} // namespace

TEST(PrintedCaptions, EveryFixedCaptionOfEveryLayoutPrintsWholeInItsBox)
{
    ReportTextMetrics metrics;
    LoginContext ctx;
    QStringList findings;
    for (const Entry& e : layouts(ctx)) {
        const ReportLayout l = e.make();
        for (const ReportBand* band : l.bands()) {
            for (const ReportItem& item : band->items) {
                if (item.kind != ItemKind::Label || !item.visible || item.canGrow) continue;
                const QString text = item.text.trimmed();
                if (text.isEmpty() || text.contains(u'%') || text.contains(u'\n')) continue;
                ReportFont f = item.font;
                if (f.family.isEmpty()) f.family = l.font.family;
                if (f.size <= 0) f.size = l.font.size;
                if (item.height / std::max(1, metrics.lineHeight(f)) > 1) continue; // wraps inside its box
                const ReportFont used = metrics.fitted(f, item.text, item.width);
                const double need = metrics.width(used, item.text);
                if (need > item.width + 0.5 || used.size < 7.0)
                    findings << QStringLiteral("%1 | %2 | \"%3\" | needs %4 twips at %5 pt, box %6")
                                    .arg(e.what, item.name, item.text)
                                    .arg(int(metrics.width(f, item.text)))
                                    .arg(f.size)
                                    .arg(item.width);
            }
        }
    }
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}
