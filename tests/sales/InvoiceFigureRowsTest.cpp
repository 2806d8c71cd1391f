#include "POSFixture.h"

#include "common/printing/ReportHandOver.h"
#include "common/session/CompanySettings.h"
#include "pageengine/ReportViewer.h"
#include "sales/InvoiceSnapshot.h"
#include "sales/SaleInvoicePrint.h"
#include "sales/TillReceiptRoll.h"

#include <functional>

namespace {

// The figure rows under the lines of sales typed into the till and into the
// sale invoice window, read from their printed pages.
class InvoiceFigureRows : public POSFixture {
protected:
    void SetUp() override
    {
        POSFixture::SetUp();
        s.ctx.CurrencySymbol = QStringLiteral("AED");
        s.ctx.InvoiceType = 6; // the sale invoice window prints the 80 mm receipt
    }

    // What comes off a sale of two pens.
    enum class Off {
        Nothing,
        Sale,         // 10.00 off the whole sale
        LinesAndSale, // also 10 % off the pens, with a bottle of ink beside them
    };
    template <class Window>
    static void enterLines(Window* w, Off off)
    {
        w->Grid->setFocus();
        addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("2"));
        if (off == Off::Nothing) return;
        if (off == Off::LinesAndSale) {
            cell(w, 0, ItemLineModel::ColDiscRate, QStringLiteral("10"));
            addLine(w, 1, QStringLiteral("INK02"), QStringLiteral("1"));
        }
        w->Discount->setFocus();
        w->Discount->selectAll();
        ui::keys(w->Discount, QStringLiteral("10"));
    }

    // A till sale saved with Print and paid in full, as the till hands it to
    // its receipt: the saved sale and what the window shows as it prints.
    InvoiceSnapshot tillSale(Off off)
    {
        SaleInvoicesPOS* w = openTill();
        enterLines(w, off);
        std::optional<InvoiceSnapshot::WindowValues> shown;
        qint64 tranNo = 0;
        w->choosePrinter = [&](QPrinter&, int) {
            shown = w->printValues();
            tranNo = w->VoucherTranNo;
            return false;
        };
        ui::click(w, QStringLiteral("PrintBill0"));
        tenderInFull(w);
        ui::key(w->Received, Qt::Key_Return);
        s.messages.expectNone();
        EXPECT_TRUE(shown.has_value());
        if (!shown) return {};
        return InvoiceSnapshot::read(db(), tranNo, *shown);
    }

    // The till's receipt of such a sale.
    ReportPage tillReceipt(Off off)
    {
        const InvoiceSnapshot saved = tillSale(off);
        const ReportDocument doc =
            ReportHandOver::compose(TillReceiptRoll::prepared(s.ctx, saved), s.ctx, saved.lines, ReportHandOver::ByLine::PreparedBy);
        EXPECT_EQ(doc.pageCount(), 1);
        return doc.pages.value(0);
    }

    // A sale invoice saved with Print: the receipt its preview shows.
    ReportPage invoiceReceipt(bool walkIn, Off off)
    {
        SaleInvoicesSimple* w = open();
        if (!walkIn) chooseCustomer(w, Harbour);
        enterLines(w, off);
        ui::click(w, QStringLiteral("PrintBill0"));
        s.messages.expectNone();
        auto* viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
        EXPECT_NE(viewer, nullptr);
        if (!viewer) return {};
        EXPECT_EQ(viewer->document().name, QStringLiteral("Invoice6"));
        EXPECT_EQ(viewer->document().pageCount(), 1);
        const ReportPage page = viewer->document().pages.value(0);
        s.host->close(ReportHandOver::ViewerWindow);
        return page;
    }

    // A sale invoice to the customer saved with Print, as the window hands it
    // to its layouts: the saved invoice and what the window shows of it.
    InvoiceSnapshot savedInvoice(Off off)
    {
        SaleInvoicesSimple* w = open();
        chooseCustomer(w, Harbour);
        enterLines(w, off);
        const InvoiceSnapshot::WindowValues shown = w->printValues();
        ui::click(w, QStringLiteral("PrintBill0"));
        s.messages.expectNone();
        s.host->close(ReportHandOver::ViewerWindow);
        const qint64 tranNo = scalar(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = 32")).toLongLong();
        return InvoiceSnapshot::read(db(), tranNo, shown);
    }

    const PageText* printed(const ReportPage& p, const char* item) const
    {
        const QList<const PageText*> found = p.named(QString::fromLatin1(item));
        return found.isEmpty() ? nullptr : found.first();
    }
    QString textOf(const ReportPage& p, const char* item) const
    {
        const PageText* t = printed(p, item);
        return t ? t->text : QString();
    }
    Amount stored(const char* column) const
    {
        return Amount::fromRaw(
            scalar(QStringLiteral("SELECT %1 FROM Transactions WHERE TranType = 32 ORDER BY TranNo DESC LIMIT 1").arg(QString::fromLatin1(column)))
                .toLongLong());
    }
};

Amount A(const QString& text) { return *Amount::parse(text); }

} // namespace

// Whichever way the prices stand to the VAT, the receipt adds up as it
// reads: its line amounts sum to the totals row, the totals row less the
// discount plus the VAT gives the net total, or, where the printed amounts
// already hold the VAT, the totals row less the discount is the net total
// and the VAT row under it says how much of it is VAT. A VAT row never
// prints without the net total.
TEST_F(InvoiceFigureRows, EveryReceiptAddsUpRowByRowUnderBothVatSettings)
{
    struct Case {
        const char* what;
        bool till;
        bool walkIn;
        bool pricesIncludeVat;
        Off off;
        // The rows as printed; empty: the row does not print.
        const char* total;
        const char* discount;
        const char* vat;
        const char* net;
        bool vatIncluded;
    };
    const Off none = Off::Nothing;
    const Off all = Off::LinesAndSale;
    const Case cases[] = {
        {"a walk-in invoice, prices with VAT", false, true, true, none, "210.00", "", "10.00", "210.00", true},
        {"a walk-in invoice, prices without VAT", false, true, false, none, "210.00", "", "10.50", "220.50", false},
        {"a party invoice with discounts, prices with VAT", false, false, true, all, "231.00", "(31.50)", "9.50", "199.50", true},
        {"a party invoice with discounts, prices without VAT", false, false, false, all, "231.00", "(31.00)", "10.00", "210.00", false},
        // The VAT makes up for the additional discount: the net total equals
        // the gross total and still prints under the VAT.
        {"a party invoice whose discount the VAT makes up", false, false, false, Off::Sale, "210.00", "(10.00)", "10.00", "210.00", false},
        // The till's prices hold the VAT under either setting; it takes the
        // additional discount off what the lines charge.
        {"a till sale, prices with VAT", true, true, true, none, "210.00", "", "10.00", "210.00", true},
        {"a till sale, prices without VAT", true, true, false, none, "210.00", "", "10.00", "210.00", true},
        {"a till sale with discounts, prices with VAT", true, true, true, all, "231.00", "(31.50)", "9.50", "199.50", true},
        {"a till sale with discounts, prices without VAT", true, true, false, all, "231.00", "(31.00)", "9.52", "200.00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserSettings::setPriceIncludesVat(c.pricesIncludeVat);
        const ReportPage page = c.till ? tillReceipt(c.off) : invoiceReceipt(c.walkIn, c.off);
        const char* totalItem = c.till ? "TGRoss" : "Function1";

        // The rows that print, as the expected ones.
        EXPECT_EQ((QStringList{textOf(page, totalItem), textOf(page, "T1"), textOf(page, "T3"), textOf(page, "T4")}),
                  (QStringList{c.total, c.discount, c.vat, c.net}));
        EXPECT_EQ(textOf(page, "TLbl3").contains(QStringLiteral("incl.")), c.vatIncluded) << textOf(page, "TLbl3").toStdString();

        // The line amounts sum to the totals row.
        Amount lines;
        for (const PageText* t : page.named(QStringLiteral("Text31"))) lines += A(t->text);
        const Amount total = A(textOf(page, totalItem));
        EXPECT_EQ(lines.toPlain(), total.toPlain());

        // Totals less discount (plus the VAT where it is not in them) is the
        // net total, and the net total and VAT are the stored ones.
        if (!printed(page, "T4")) {
            ADD_FAILURE() << "no net total";
            s.closeAllWindows();
            continue;
        }
        const Amount discount = printed(page, "T1") ? A(textOf(page, "T1")) : Amount();
        const Amount vat = printed(page, "T3") ? A(textOf(page, "T3")) : Amount();
        const Amount net = A(textOf(page, "T4"));
        EXPECT_EQ((total + discount + (c.vatIncluded ? Amount() : vat)).toPlain(), net.toPlain()); // the discount prints as a deduction
        EXPECT_EQ(net.toPlain(), stored("TrAmount").toPlain());
        EXPECT_EQ(vat.toPlain(), stored("Carriage").toPlain());

        // The rows read in that order: the VAT added above the net total,
        // the VAT included under it.
        if (printed(page, "T3")) {
            const int vatTop = printed(page, "T3")->rect.top();
            const int netTop = printed(page, "T4")->rect.top();
            EXPECT_EQ(vatTop > netTop, c.vatIncluded);
        }
        s.closeAllWindows();
    }
}

// One sale printed through every layout of the sale invoice and the till:
// each prints the same figure rows, which add up as they read. The amount
// column sums to the totals row, the discount row holds every discount at
// the footing of that row (the same on every layout), and totals less
// discount plus the VAT is the net total, or, where the printed amounts
// hold the VAT, totals less discount is the net total with the VAT shown as
// included under it; a gross-total row is totals less discount, and the
// VAT and net total are the stored ones.
TEST_F(InvoiceFigureRows, EveryLayoutPrintsTheSameRowsAndTheyAddUpToTheStoredFigures)
{
    using DocumentPrintDispatch::InvoicePrint;
    const auto sheet = [](InvoicePrint layout) {
        return [layout](const LoginContext& ctx, const InvoiceSnapshot& i) { return SaleInvoicePrint::prepared(layout, ctx, i); };
    };
    const struct {
        const char* name;
        std::function<ReportLayout(const LoginContext&, const InvoiceSnapshot&)> prepared;
        const char* total;
        QList<const char*> discounts; // summed: the A4 sheet's discount column and its additional discount
    } layouts[] = {
        {"A4 with discount column", sheet(InvoicePrint::Invoice), "Function1", {"Function2", "T1"}},
        {"A4 without discount column", sheet(InvoicePrint::InvoiceA4NoDiscounts), "Function1", {"T1"}},
        {"A5 landscape", sheet(InvoicePrint::InvoiceHalfSheetLandscape), "T", {"T1"}},
        {"A5 portrait", sheet(InvoicePrint::InvoiceHalfSheetPortrait), "T", {"T1"}},
        {"80 mm receipt", sheet(InvoicePrint::InvoiceReceiptRoll), "Function1", {"T1"}},
        {"till receipt", TillReceiptRoll::prepared, "TGRoss", {"T1"}},
    };
    struct Case {
        const char* what;
        bool till;
        bool pricesIncludeVat;
        Off off;
        const char* discount; // on every layout
        bool vatIncluded;
    };
    const Off none = Off::Nothing;
    const Off all = Off::LinesAndSale;
    const Case cases[] = {
        {"an invoice with discounts, prices with VAT", false, true, all, "31.50", true},
        {"an invoice with discounts, prices without VAT", false, false, all, "31.00", false},
        {"an invoice without discounts, prices with VAT", false, true, none, "0.00", true},
        {"an invoice without discounts, prices without VAT", false, false, none, "0.00", false},
        {"a till sale with discounts, prices with VAT", true, true, all, "31.50", true},
        {"a till sale with discounts, prices without VAT", true, false, all, "31.00", true},
        {"a till sale without discounts, prices with VAT", true, true, none, "0.00", true},
        {"a till sale without discounts, prices without VAT", true, false, none, "0.00", true},
    };
    const auto amount = [](const ReportPage& p, const char* item) {
        const QList<const PageText*> found = p.named(QString::fromLatin1(item));
        return found.isEmpty() ? std::optional<Amount>() : Amount::parse(found.first()->text);
    };
    const auto columnSum = [](const ReportPage& p, const char* item) {
        Amount sum;
        for (const PageText* t : p.named(QString::fromLatin1(item))) sum += A(t->text);
        return sum;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserSettings::setPriceIncludesVat(c.pricesIncludeVat);
        const InvoiceSnapshot sale = c.till ? tillSale(c.off) : savedInvoice(c.off);
        s.closeAllWindows();
        for (const auto& l : layouts) {
            SCOPED_TRACE(l.name);
            const ReportDocument doc =
                ReportHandOver::compose(l.prepared(s.ctx, sale), s.ctx, sale.lines, ReportHandOver::ByLine::PreparedBy);
            ASSERT_EQ(doc.pageCount(), 1);
            const ReportPage& p = doc.pages[0];

            const std::optional<Amount> total = amount(p, l.total);
            ASSERT_TRUE(total.has_value());
            EXPECT_EQ(columnSum(p, "Text31"), *total);
            Amount discount;
            for (const char* item : l.discounts) discount += amount(p, item).value_or(Amount()).abs();
            EXPECT_EQ(discount, A(QString::fromLatin1(c.discount)));
            const Amount vat = amount(p, "T3").value_or(Amount());
            // The net-total row is left out only where the totals row shows it.
            const Amount net = amount(p, "T4").value_or(*total);
            const bool included = textOf(p, "TLbl3").contains(QStringLiteral("incl."));
            EXPECT_EQ(included, c.vatIncluded) << textOf(p, "TLbl3").toStdString();
            EXPECT_EQ(*total - discount + (included ? Amount() : vat), net);
            EXPECT_EQ(net, stored("TrAmount").roundedToCents());
            EXPECT_EQ(vat, stored("Carriage").roundedToCents());
            if (const std::optional<Amount> gross = amount(p, "T2")) {
                EXPECT_FALSE(included);
                EXPECT_EQ(*gross, *total - discount);
            }
            if (printed(p, "T3") && printed(p, "T4")) {
                EXPECT_EQ(printed(p, "T3")->rect.top() > printed(p, "T4")->rect.top(), included);
            }
            // The A4 sheet's columns add up too: gross less discount is what
            // the line charges, and their sums as much.
            if (printed(p, "Function3")) {
                EXPECT_EQ(columnSum(p, "Text36"), *amount(p, "Function3"));
                EXPECT_EQ(*amount(p, "Function1") - *amount(p, "Function2"), *amount(p, "Function3"));
            }
        }
    }
}
