#include "TradeReportFixture.h"

#include "core/documents/DocumentStore.h"
#include "purchases/PurchaseKind.h"
#include "purchases/PurchasePosting.h"
#include "reports/AnalysisWindow.h"
#include "reports/ItemReport.h"
#include "reports/ItemSaleProfit.h"
#include "reports/RegisterReport.h"
#include "sales/SaleInvoicePosting.h"
#include "sales/SaleInvoicesSimple.h"
#include "sales/SaleReturnPosting.h"
#include "sales/SaleReturns.h"
#include "support/KeyedPostings.h"
#include "support/XlsxCells.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>

#include <functional>

namespace {

// A credit note (debit note) that takes goods back and one that only
// allows on the price, against the same invoice (bill), saved as their
// windows save them:
//
// Sale: X1 (bought 10 at 100.00) and the service SV (cost 20.00) sold on
// invoice 1, 10 X1 at 150.00 and 4 SV at 50.00; credit note 1 takes back 2
// X1 (300.00) and 1 SV (50.00); credit note 2 allows 10.00 on 5 X1 (50.00)
// and 5.00 on 3 SV (15.00), which the customer keeps. Sold: X1 8 for
// 1,150.00, costing 800.00; SV 3 for 135.00, costing 60.00.
//
// Purchase: Y1 bought on bill 1, 10 at 20.00; debit note 1 sends back 1
// (20.00), debit note 2 is allowed 2.00 on 4 (8.00). Bought: 9 for 172.00.
class ReturnNatureInItemReports : public TradeReports {
protected:
    static constexpr qint64 Delta = 21001005;

    void SetUp() override
    {
        TradeReports::SetUp();
        build::item(s.db(), QStringLiteral("X1"), QStringLiteral("Oak Table"));
        build::item(s.db(), QStringLiteral("Y1"), QStringLiteral("Oak Plank"));
        build::item(s.db(), QStringLiteral("SV"), QStringLiteral("Delivery"), ServiceCategory, QStringLiteral("Service01"), false,
                    Amount::fromUnits(20));
        build::supplier(s.db(), {Delta, QStringLiteral("Delta Supplies")});
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();

        purchase(true, PurchaseDocument::GoodsReturned, 1, 1, {{"X1", 10, "100"}, {"Y1", 10, "20"}});
        purchase(false, PurchaseDocument::GoodsReturned, 1, 2, {{"Y1", 1, "20"}});
        purchase(false, PurchaseDocument::RateAdjustment, 2, 3, {{"Y1", 4, "2"}});

        SaleInvoice inv;
        trade(inv, 1, 5, Customer, "Harbour Stores", {{"X1", 10, "150"}, {"SV", 4, "50"}});
        inv.incomeCode = QString::number(AccSales);
        inv.incomeName = QStringLiteral("Sales");
        save(SaleInvoicesSimple::documentKind(), SaleInvoicePosting::post(inv, context(inv.date)));
        credit(SaleReturn::GoodsReturned, 1, 6, {{"X1", 2, "150"}, {"SV", 1, "50"}});
        credit(SaleReturn::RateAdjustment, 2, 7, {{"X1", 5, "10"}, {"SV", 3, "5"}});
    }

    struct Line {
        const char* item;
        qint64 quantity;
        const char* rate;
    };

    QDate day(int d) const { return start.addDays(d); }

    PostingContext context(const QDate& date) const
    {
        PostingContext c;
        c.fyid = s.ctx.FYID;
        c.user = 1;
        c.now = QDateTime(date, QTime(12, 0));
        c.currencySymbol = s.ctx.CurrencySymbol;
        return c;
    }

    void save(const DocumentKind& kind, const DocumentPosting& posting)
    {
        ASSERT_EQ(posting.debits(), posting.credits());
        ASSERT_FALSE(DocumentStore(s.db(), kind, s.ctx.FYID).save(0, build::withChosenItems(s.db(), posting)).duplicateNumber);
    }

    // The document's number, date, party and lines, and totals without VAT
    // or discount, nothing paid.
    void trade(TradeDocument& d, int docNo, int dayNo, qint64 party, const char* name, std::initializer_list<Line> lines)
    {
        d.docNo = QString::number(docNo);
        d.date = day(dayNo);
        d.partyCode = QString::number(party);
        d.partyName = QString::fromLatin1(name);
        d.location = 1;
        Amount total;
        for (const Line& l : lines) {
            ItemLine i;
            i.itemCode = QString::fromLatin1(l.item);
            i.itemKey = build::itemKey(s.db(), i.itemCode);
            i.unit = QStringLiteral("Pcs");
            i.quantity = Amount::fromUnits(l.quantity);
            i.rate = *Amount::parse(QString::fromLatin1(l.rate));
            i.gross = *i.quantity * *i.rate;
            i.discount = Amount();
            i.net = i.gross;
            total += *i.net;
            d.lines.append(i);
        }
        d.grossTotal = total;
        d.netTotal = total;
        d.balance = total;
    }

    void credit(int nature, int docNo, int dayNo, std::initializer_list<Line> lines)
    {
        SaleReturn n;
        trade(n, docNo, dayNo, Customer, "Harbour Stores", lines);
        n.nature = nature;
        n.d1 = QStringLiteral("1");
        n.invoiceDate = day(5);
        n.incomeCode = QString::number(AccSaleReturns);
        n.incomeName = QStringLiteral("Sale Returns");
        save(SaleReturns::documentKind(), SaleReturnPosting::post(n, context(n.date)));
    }

    void purchase(bool bill, int nature, int docNo, int dayNo, std::initializer_list<Line> lines)
    {
        PurchaseDocument d;
        trade(d, docNo, dayNo, Delta, "Delta Supplies", lines);
        d.bill = bill;
        d.nature = nature;
        d.d1 = QStringLiteral("D-1");
        if (!bill) {
            d.d2 = QStringLiteral("1");
            d.returnedBillDate = day(1);
        }
        d.expenseCode = QString::number(bill ? AccPurchases : AccPurchaseReturns);
        d.expenseName = bill ? QStringLiteral("Purchases") : QStringLiteral("Purchase Returns");
        const PurchaseKind& kind = bill ? PurchaseKind::bill() : PurchaseKind::purchaseReturn();
        save(kind.documentKind(), PurchasePosting::post(d, context(d.date)));
    }

    // The cells of the grid's row of the item (its code in column code).
    static QStringList rowOf(QTableView* grid, const QString& item, int code, std::initializer_list<int> columns)
    {
        for (int r = 0; r < ui::rowCount(grid); ++r) {
            if (ui::cell(grid, r, code) != item) continue;
            QStringList out;
            for (const int c : columns) out << ui::cell(grid, r, c);
            return out;
        }
        return {QStringLiteral("no row of ") + item};
    }

    // The first printed row of the item: the texts of the named fields
    // printed on its line.
    QStringList printedRow(const QString& item, const QString& codeField, const QStringList& fields) const
    {
        if (!viewer()) return {QStringLiteral("nothing printed")};
        for (const ReportPage& page : viewer()->document().pages) {
            for (const auto* code : page.named(codeField)) {
                if (code->text != item) continue;
                QStringList out;
                for (const QString& f : fields)
                    for (const auto* i : page.named(f))
                        if (i->band == code->band) out << i->text;
                return out;
            }
        }
        return {QStringLiteral("no printed row of ") + item};
    }

    // The period: the whole year, or one day.
    QStringList profit(const QString& item, bool print, const QDate& only = {})
    {
        auto* w = open<ItemSaleProfit>(WindowNames::ItemSaleProfit, RightItemProfit);
        if (!w) return {};
        if (only.isValid()) {
            ui::tick(w, QStringLiteral("SelectionOpt3"));
            w->DateFrom->setDate(only);
            w->DateTo->setDate(only);
        }
        ui::click(w, print ? QStringLiteral("PrintBttn") : QStringLiteral("ViewBttn"));
        // Quantity, unit cost, total cost, sales value, profit.
        if (print)
            return printedRow(item, QStringLiteral("Text1"),
                              {QStringLiteral("Text3"), QStringLiteral("Text5"), QStringLiteral("Text6"), QStringLiteral("Text7"),
                               QStringLiteral("Text8")});
        return rowOf(w->DetailGrid, item, 0, {2, 4, 5, 6, 7});
    }

    // Quantity and amount, in the grid, printed or in the spreadsheet.
    QStringList summary(bool sale, const QString& item, const char* output)
    {
        auto* w = open<ItemReport>(sale ? WindowNames::SaleReportItem : WindowNames::PurchaseReportItem,
                                   sale ? RightSaleSummaries : RightPurchaseSummaries);
        if (!w) return {};
        const QString out = QString::fromLatin1(output);
        if (out == u"grid") return rowOf(w->DetailGrid, item, 0, {2, 4});
        if (out == u"print") {
            ui::click(w, QStringLiteral("PrintBttn"));
            return printedRow(item, QStringLiteral("Text5"), {QStringLiteral("Text7"), QStringLiteral("Text9")});
        }
        ui::click(w, QStringLiteral("ExcelBttn"));
        if (opened.isEmpty()) return {QStringLiteral("nothing exported")};
        const auto cells = xlsx::cells(opened.last());
        for (const int r : xlsx::rows(cells)) {
            if (cells.value(QStringLiteral("A%1").arg(r)).value.toString() != item) continue;
            return {QString::number(cells.value(QStringLiteral("C%1").arg(r)).value.toDouble(), 'f', 2),
                    QString::number(cells.value(QStringLiteral("E%1").arg(r)).value.toDouble(), 'f', 2)};
        }
        return {QStringLiteral("no exported row of ") + item};
    }

    // The totals of quantity and net amount under the lines of the item,
    // and the quantity of each line.
    QStringList analysis(const QString& name, int right, const QString& item)
    {
        auto* w = open<AnalysisWindow>(name, right);
        if (!w) return {};
        ui::type(w, QStringLiteral("ICode"), item);
        ui::click(w, QStringLiteral("ViewBttn"));
        QStringList out{w->QTtl->text(), w->ExTtl->text()};
        for (int r = 0; r < ui::rowCount(w->DetailGrid); ++r) out << ui::cell(w->DetailGrid, r, 3);
        return out;
    }

    // The quantity and net amount of each register line of the item.
    QStringList registerLines(bool sale, const QString& item)
    {
        auto* w = open<RegisterReport>(sale ? WindowNames::SaleReportRegister : WindowNames::PurchaseReportRegister,
                                       sale ? RightSaleSummaries : RightPurchaseSummaries);
        if (!w) return {};
        QStringList out;
        for (int r = 0; r < ui::rowCount(w->DetailGrid); ++r)
            if (ui::cell(w->DetailGrid, r, 3) == item) out << ui::cell(w->DetailGrid, r, 5) + u' ' + ui::cell(w->DetailGrid, r, 10);
        return out;
    }
};

// A goods return lowers the quantity and the value; a rate adjustment the
// value alone, and the cost of what was sold stays, in every report that
// counts trade net of returns, on screen, on paper and in the spreadsheet.
TEST_F(ReturnNatureInItemReports, RateAdjustmentLowersTheValueAndNotTheQuantity)
{
    struct Case {
        const char* report;
        std::function<QStringList()> shown;
        QStringList expected;
    };
    const QString x1 = QStringLiteral("X1"), y1 = QStringLiteral("Y1"), sv = QStringLiteral("SV");
    const QList<Case> cases{
        // Quantity, unit cost, total cost, sales value, profit.
        {"Item-Wise Profits", [&] { return profit(x1, false); }, {"8.00", "100.00", "800.00", "1150.00", "350.00"}},
        {"Item-Wise Profits, a service", [&] { return profit(sv, false); }, {"3.00", "20.00", "60.00", "135.00", "75.00"}},
        {"Item-Wise Profit Details", [&] { return profit(x1, true); }, {"8.00", "100.00", "800.00", "1,150.00", "350.00"}},
        // A period that holds the allowance alone: a loss, no quantity.
        {"Item-Wise Profits, the allowance's day", [&] { return profit(x1, false, day(7)); },
         {"0.00", "100.00", "0.00", "(50.00)", "(50.00)"}},
        // Quantity and amount.
        {"Item Sale Summary", [&] { return summary(true, x1, "grid"); }, {"8.00", "1,150.00"}},
        {"Item Sale Summary, printed", [&] { return summary(true, x1, "print"); }, {"8.00", "1,150.00"}},
        {"Item Sale Summary, spreadsheet", [&] { return summary(true, x1, "excel"); }, {"8.00", "1150.00"}},
        {"Item Purchase Summary", [&] { return summary(false, y1, "grid"); }, {"9.00", "172.00"}},
        {"Item Purchase Summary, printed", [&] { return summary(false, y1, "print"); }, {"9.00", "172.00"}},
        // Total quantity and net amount, then each line's quantity.
        {"Item Sale Analysis",
         [&] { return analysis(WindowNames::InventorySaleAnalysis, RightItemsSaleAnalysis, x1); },
         {"8.00", "1150.00", "10.00", "(2.00)", "0.00"}},
        {"Item Purchase Analysis",
         [&] { return analysis(WindowNames::InventoryPurchAnalysis, RightItemsPurchaseAnalysis, y1); },
         {"9.00", "172.00", "10.00", "(1.00)", "0.00"}},
        {"Services Analysis",
         [&] { return analysis(WindowNames::ServicesAnalysis, RightItemsSaleAnalysis, sv); },
         {"3.00", "135.00", "4.00", "(1.00)", "0.00"}},
        // Each line's quantity and net amount.
        {"Sale Register", [&] { return registerLines(true, x1); }, {"10.00 1,500.00", "(2.00) (300.00)", "0.00 (50.00)"}},
        {"Purchase Register", [&] { return registerLines(false, y1); }, {"10.00 200.00", "(1.00) (20.00)", "0.00 (8.00)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        QStringList expected;
        for (const QString& e : c.expected) expected << e;
        EXPECT_EQ(c.shown(), expected);
        s.closeAllWindows();
    }
    s.messages.expectNone();
}

} // namespace
