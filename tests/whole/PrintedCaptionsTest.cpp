// Every print layout prints its fixed captions (titles, headings, labels)
// whole inside their boxes: a caption on one line that is wider than its box
// prints in a smaller size of its font, and that size stays readable.

#include "accounts/AccList.h"
#include "cashbank/ReceiptPaymentNote.h"
#include "cashbank/PettyNote.h"
#include "common/printing/VoucherWithLineRemarks.h"
#include "common/printing/VoucherWithoutLineRemarks.h"
#include "common/printing/VoucherLayout.h"
#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "inventory/BarCodesPrint.h"
#include "inventory/BarCodeSheetA4.h"
#include "inventory/InvBelowReorderRep.h"
#include "inventory/ChartOfInventoryList.h"
#include "inventory/ChartPriceList.h"
#include "inventory/BrandPriceList.h"
#include "inventory/ServiceRateList.h"
#include "journal/AccLedger.h"
#include "journal/AccLedgerMulti.h"
#include "journal/JournalPrint.h"
#include "production/JobCardRpt.h"
#include "production/JobLedger.h"
#include "production/ProductionNote.h"
#include "purchases/PurchaseOrderPrints.h"
#include "purchases/PurchasePrint.h"
#include "pageengine/ReportTextMetrics.h"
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
#include "sales/InvoiceA4NoDiscounts.h"
#include "sales/InvoiceHalfSheetLandscape.h"
#include "sales/InvoiceHalfSheetPortrait.h"
#include "sales/InvoiceReceiptRoll.h"
#include "sales/TillReceiptRoll.h"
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
        {QStringLiteral("RecPay"), [] { return ReceiptPaymentNote::layout(); }},
        {QStringLiteral("RecPayPetty"), [] { return PettyNote::layout(); }},
        {QStringLiteral("BarCodesPrint"), [] { return BarCodesPrint::layout(); }},
        {QStringLiteral("BarCodesPrint2"), [] { return BarCodeSheetA4::layout(); }},
        {QStringLiteral("InvBelowReorderRep"), [] { return InvBelowReorderRep::layout(); }},
        {QStringLiteral("StockList1"), [] { return ChartOfInventoryList::layout(); }},
        {QStringLiteral("StockList2"), [] { return ChartPriceList::layout(); }},
        {QStringLiteral("StockList3"), [] { return BrandPriceList::layout(); }},
        {QStringLiteral("StockList4"), [] { return ServiceRateList::layout(); }},
        {QStringLiteral("AccLedger"), [] { return AccLedger::layout(); }},
        {QStringLiteral("AccLedgerMulti"), [] { return AccLedgerMulti::layout(); }},
        {QStringLiteral("GJ"), [] { return JournalPrint::layout(); }},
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
        {QStringLiteral("Invoice0"), [] { return InvoiceA4NoDiscounts::layout(); }},
        {QStringLiteral("Invoice01"), [] { return InvoiceHalfSheetLandscape::layout(); }},
        {QStringLiteral("Invoice02"), [] { return InvoiceHalfSheetPortrait::layout(); }},
        {QStringLiteral("Invoice6"), [] { return InvoiceReceiptRoll::layout(); }},
        {QStringLiteral("Invoice7"), [] { return TillReceiptRoll::layout(); }},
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
            const QString name = first ? VoucherWithLineRemarks::Name : VoucherWithoutLineRemarks::Name;
            if (VoucherLayout::title(name, type).isEmpty()) continue;
            list.append({QStringLiteral("%1 type %2").arg(name).arg(type), [&ctx, first, type] {
                             ReportLayout l = first ? VoucherWithLineRemarks::layout() : VoucherWithoutLineRemarks::layout();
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
