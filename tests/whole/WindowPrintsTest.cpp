// A window prints the very layout its golden file pins: for one window (or
// print step) of each family of prints, what it shows in the preview over
// the sample company equals the pages composed from its rows (the window's
// own, or those of the document it saved) through the function the golden
// catalogue calls, fed what the window shows. So a change to a window's
// print either moves its golden file (the shared function changed) or fails
// here (the window printed something else). The document windows print what they save: each saves a document
// (a stored one it opened, or one typed) with "Print", and its print shows
// the totals the window shows and the store holds, in every form a window
// prints in (the five forms of a sale invoice, the till's receipt).

#include "app/Registrations.h"
#include "cashbank/CashBankNote.h"
#include "cashbank/ReceiptPaymentNote.h"
#include "common/controls/AmountEntryBox.h"
#include "common/documents/DocumentEntryForm.h"
#include "core/documents/DocumentStore.h"
#include "common/documents/ItemLineGrid.h"
#include "core/documents/ItemLineModel.h"
#include "common/documents/PartyDocumentForm.h"
#include "common/printing/DocumentPrintDispatch.h"
#include "common/printing/ReportHandOver.h"
#include "common/printing/TradeLayoutBands.h"
#include "common/reporting/ReportRowsModel.h"
#include "common/session/CompanySettings.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "inventory/ChartPriceList.h"
#include "inventory/ModifyInventory.h"
#include "journal/AccLedger.h"
#include "journal/AccLedgers.h"
#include "pageengine/ReportViewer.h"
#include "production/Production.h"
#include "production/ProductionNote.h"
#include "purchases/PurchaseOrderPrints.h"
#include "purchases/PurchasePrint.h"
#include "reports/ActivityInvoice.h"
#include "reports/ActivityReportInvoice.h"
#include "reports/SalePurch.h"
#include "reports/SummaryReport.h"
#include "sales/InvoiceSnapshot.h"
#include "sales/DispatchPrints.h"
#include "sales/OrderPrints.h"
#include "sales/SaleInvoicePrint.h"
#include "sales/SaleInvoicesPOS.h"
#include "sales/SaleInvoicesSimple.h"
#include "sales/SaleReturnPrint.h"
#include "sales/TillReceiptRoll.h"
#include "statements/AccBalances.h"
#include "statements/PartyBalances.h"
#include "statements/TrialBalanceLayouts.h"
#include "stock/StockDocumentForm.h"
#include "stock/StockNote.h"
#include "support/LayoutDump.h"
#include "support/PdfText.h"
#include "support/SampleCompany.h"
#include "support/TestSession.h"
#include "support/UserSettingsSandbox.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace {

using S = build::SampleCompany;
using ByLine = ReportHandOver::ByLine;
using InvoicePrint = DocumentPrintDispatch::InvoicePrint;

template <typename W>
W* as(QWidget* w)
{
    return qobject_cast<W*>(w);
}

// The text of a box of the window, by its name.
QString shown(QWidget* w, const char* box) { return ui::child<QLineEdit>(w, QString::fromLatin1(box))->text(); }

// One window (or print step) printing: what the user does up to the print,
// the rows its print reads, the layout the catalogued function builds
// from what the window shows, and the totals the print must show.
struct Case {
    const char* family;
    QString window; // none: a print step the document window calls
    int right;
    qint64 opens = 0; // the stored document the window opens with, as a drill-down opens it
    std::function<void(QWidget*)> print;
    // The rows the print reads, read as the preview opens.
    std::function<ReportData(QWidget*)> rows;
    // The catalogued function, fed what the window shows.
    std::function<ReportLayout(QWidget*)> layout;
    ByLine byLine;
    // The totals, as the window shows them and the store holds them, that
    // stand on the printed pages; read as the preview opens.
    std::function<QStringList(QWidget*)> totals = {};
    int invoiceType = 0; // the form a sale invoice prints in; 0: the company's
};

class WindowPrints : public ::testing::Test {
protected:
    void SetUp() override
    {
        build::sampleCompany(s.db());
        ASSERT_TRUE(CompanySettings::loadYear(s.ctx, S::Fyid));
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();
        registerAllWindows(*s.host);
        // The preview as the program registers it, but it first reads the
        // rows the print reads (a report's hand-over empties them once the
        // preview is up) and what the window shows (a document window
        // starts its next document once the preview is up).
        s.host->registerWindow(ReportHandOver::ViewerWindow, [this](LoginContext& ctx, QWidget* parent) -> QWidget* {
            if (atPreview) atPreview();
            auto* viewer = new ReportViewer(parent);
            viewer->setErrorSink(ReportHandOver::viewerErrors(ctx));
            return viewer;
        });
    }

    qint64 document(int tranType, int docNo) const
    {
        Sql q(s.db(), QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = :t AND DocNo = :n"));
        q.bind(QStringLiteral(":t"), tranType).bind(QStringLiteral(":n"), docNo).exec();
        return q.next() ? q.value(0).toLongLong() : 0;
    }
    qint64 firstDocument(int tranType) const
    {
        Sql q(s.db(), QStringLiteral("SELECT MIN(TranNo) FROM Transactions WHERE TranType = :t"));
        q.bind(QStringLiteral(":t"), tranType).exec();
        return q.next() ? q.value(0).toLongLong() : 0;
    }

    // The document the window saved last, as stored.
    StoredDocument saved(QWidget* w) const
    {
        auto* form = qobject_cast<DocumentEntryForm*>(w);
        const std::optional<StoredDocument> d = DocumentStore(s.db(), form->kind(), S::Fyid).load(form->VoucherTranNo);
        if (!d) ADD_FAILURE() << "the window saved no document";
        return d.value_or(StoredDocument{});
    }
    // The invoice the window saved last, with the totals and words its
    // boxes show (read from the boxes, so that a window handing its print
    // other figures than it shows prints other pages).
    InvoiceSnapshot savedInvoice(QWidget* w) const
    {
        auto* i = as<SaleInvoicesSimple>(w);
        InvoiceSnapshot::WindowValues shown;
        shown.GrTot = figure(i->GrTot);
        shown.Disc = figure(i->Disc);
        shown.TExc = figure(i->TExc);
        shown.GTotal = figure(i->GTotal);
        shown.basis = i->printValues().basis; // how the window reads its prices, no box
        shown.AmtWords = i->AmtWords->text();
        shown.lblTRN = i->lblTRN->text();
        return InvoiceSnapshot::read(s.db(), i->VoucherTranNo, shown);
    }
    static Amount figure(const QLineEdit* box) { return Amount::parse(box->text()).value_or(Amount()); }
    // The saved document's total as its prints show it.
    QString savedTotal(QWidget* w) const { return saved(w).header.amount(QStringLiteral("TrAmount")).toGrouped2(); }

    // The snapshot a party document window hands its print.
    PartyDocumentSnapshot partySnapshot(QWidget* w) const
    {
        auto* d = as<PartyDocumentForm>(w);
        PartyDocumentSnapshot doc;
        doc.saved = saved(w);
        doc.words = d->AmtWords->text();
        doc.partyTrn = d->lblTRN ? d->lblTRN->text() : QString();
        doc.total = Amount::parse(d->TExc->text()).value_or(Amount());
        doc.basis = d->config().totals.basis;
        return doc;
    }

    // Opens the case's window (none for a print step), prints, and checks
    // the preview against the catalogued layout and the totals.
    void expectPrint(const Case& c)
    {
        SCOPED_TRACE(c.family);
        const int companyForm = s.ctx.InvoiceType;
        if (c.invoiceType) s.ctx.InvoiceType = c.invoiceType;
        QWidget* w = nullptr;
        if (!c.window.isEmpty()) {
            const OpenMode mode = c.window == WindowNames::ModifyInventory ? OpenMode::Modal : OpenMode::Child;
            w = c.opens ? s.host->openOn(c.window, mode, {.tranNo = c.opens}, c.right) : s.host->open(c.window, mode, c.right);
            ASSERT_TRUE(w);
            ASSERT_TRUE(ui::showActive(w));
        }
        ReportData caught;
        std::optional<ReportLayout> expectedLayout;
        QStringList totals;
        atPreview = [&] {
            caught = c.rows(w);
            expectedLayout = c.layout(w);
            if (c.totals) totals = c.totals(w);
        };
        const int previews = int(s.modalOpened.size());
        c.print(w);
        ASSERT_TRUE(ui::waitFor([&] { return s.modalOpened.size() > previews; }));
        atPreview = nullptr;
        s.ctx.InvoiceType = companyForm;
        auto* viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
        ASSERT_TRUE(viewer);
        ASSERT_FALSE(caught.isEmpty()) << "the print read no rows";
        ASSERT_TRUE(expectedLayout);

        const ReportDocument expected = ReportHandOver::compose(*expectedLayout, s.ctx, caught, c.byLine);
        EXPECT_EQ(layoutdump::pages(viewer->document()).toStdString(), layoutdump::pages(expected).toStdString());
        const QStringList printed = texts(viewer->document());
        for (const QString& total : std::as_const(totals)) EXPECT_TRUE(printed.contains(total)) << "not printed: " << total.toStdString();
        s.messages.expectNone();
        s.closeAllWindows();
    }

    // Every text of the pages, one per printed item.
    static QStringList texts(const ReportDocument& doc)
    {
        QStringList out;
        for (const ReportPage& p : doc.pages) {
            for (const PageText& t : p.texts) out << t.lines.join(u' ');
        }
        return out;
    }

    UserSettingsSandbox settings;
    TestSession s;
    std::function<void()> atPreview;
};

void printShown(QWidget* w) { ui::click(w, QStringLiteral("PrintBill0")); }

// Opens the last stored document of the window's kind ("<<") and prints it.
void printLastStored(QWidget* w)
{
    ui::click(w, QStringLiteral("PrevBttn"));
    printShown(w);
}

// Types a document of a party's window (the last day of July, the party, a
// reference where the kind asks for one, three pens at 4.35) and prints it.
std::function<void(QWidget*)> typeAndPrint(qint64 party, const QString& reference = QString())
{
    return [=](QWidget* w) {
        auto* d = as<PartyDocumentForm>(w);
        d->TrDate->setDate(QDate(2025, 7, 31));
        ui::type(w, QStringLiteral("PartyCodeTxt"), QString::number(party));
        ui::leave(d->PartyCodeTxt);
        if (!reference.isEmpty()) ui::type(w, QStringLiteral("D1"), reference);
        ui::typeInGrid(d->Grid, 0, ItemLineModel::ColItemCode, QStringLiteral("PEN01"));
        ui::typeInGrid(d->Grid, 0, ItemLineModel::ColQuantity, QStringLiteral("3"));
        if (!d->Grid->isColumnHidden(ItemLineModel::ColRate))
            ui::typeInGrid(d->Grid, 0, ItemLineModel::ColRate, QStringLiteral("4.35"));
        ui::click(w, QStringLiteral("PrintBill0"));
    };
}

} // namespace

TEST_F(WindowPrints, EachFamilysWindowPrintsWhatItsCataloguedFunctionBuilds)
{
    const QDate today = QDate::currentDate();
    const qint64 receipt = firstDocument(TranCashReceipt);
    ASSERT_GT(receipt, 0);
    const Case cases[] = {
        {"reports: sale activity, invoice wise", ActivityReportInvoice::description(ReportSide::sale()).name, RightSaleActivity, 0,
         [](QWidget* w) { ui::click(w, QStringLiteral("PrintBttn")); },
         [](QWidget* w) { return as<ActivityReportInvoice>(w)->model()->rows(); },
         [&](QWidget*) { return ActivityInvoice::prepared(s.ctx, ReportSide::sale(), today); }, ByLine::PrintedBy},
        {"reports: the sale report", WindowNames::SaleReport, RightSaleSummaries, 0,
         [](QWidget* w) { ui::click(w, QStringLiteral("PrintBttn")); }, [&](QWidget*) { return s.ctx.DetailRepRst; },
         [&](QWidget* w) { return SalePurch::prepared(s.ctx, SalePurch::wording(true, as<SummaryReport>(w)->periodLine(today))); },
         ByLine::PrintedBy},
        {"ledgers: an account's ledger", WindowNames::AccLedgers, RightAccountLedgers, 0,
         [](QWidget* w) {
             ui::type(w, QStringLiteral("ACodeTxt"), QString::number(S::Harbour));
             ui::leave(as<AccLedgers>(w)->ACodeTxt);
             ui::click(w, QStringLiteral("PrintBttn"));
         },
         [](QWidget* w) { return AccLedger::data(as<AccLedgers>(w)->ledger()); },
         [&](QWidget* w) { return AccLedger::prepared(s.ctx, as<AccLedgers>(w)->snapshot(), today); }, ByLine::PrintedBy},
        {"statements: customers' balances", WindowNames::CustomerBalances, RightCustomerBalances, 0,
         [](QWidget* w) {
             as<PartyBalances>(w)->BalDt[0]->setDate(S::YearStart);
             as<PartyBalances>(w)->BalDt[1]->setDate(S::YearEnd);
             ui::click(w, QStringLiteral("PrintBttn"));
         },
         [](QWidget* w) { return as<PartyBalances>(w)->rows(); },
         [&](QWidget* w) {
             auto* p = as<PartyBalances>(w);
             return PartyBalances::prepared(s.ctx, PartyBalances::Kind::Customers,
                                            {p->BalDt[0]->date(), p->BalDt[1]->date(), p->OpenBalance->text(), p->CloseBalance->text()});
         },
         ByLine::PrintedBy},
        // The window chooses one of four layouts.
        {"statements: the trial balance in six columns", WindowNames::AccBalances, RightTrialBalance, 0,
         [](QWidget* w) {
             auto* t = as<AccBalances>(w);
             t->BalDt[0]->setDate(S::YearStart);
             t->BalDt[1]->setDate(S::YearEnd);
             ui::tick(w, QStringLiteral("TrialOpt0"));
             ui::click(w, QStringLiteral("PrintBttn"));
         },
         [](QWidget* w) { return as<AccBalances>(w)->PrintBalances; },
         [&](QWidget* w) {
             auto* t = as<AccBalances>(w);
             return TrialBalanceLayouts::prepared(s.ctx, false, true,
                                                  {t->AllOpt->isChecked(), t->BalDt[0]->date(), t->BalDt[1]->date(),
                                                   t->OpenBalance->text(), t->CloseBalance->text()});
         },
         ByLine::PrintedBy},
        {"lists: the goods' price list", WindowNames::ModifyInventory, 0, 0, [](QWidget* w) { ui::click(w, QStringLiteral("PrintBttn1")); },
         [](QWidget* w) { return as<ModifyInventory>(w)->CIRst; }, [&](QWidget*) { return ChartPriceList::prepared(s.ctx); },
         ByLine::PrintedBy},
        {"document notes: a cash receipt", QString(), 0, 0,
         [&](QWidget*) { CashBankNote::print(s.ctx, receipt, TranCashReceipt, QStringLiteral("Petty Receipt")); },
         [&](QWidget*) {
             const ReportData notes = CashBankNote::noteData(s.db(), receipt, TranCashReceipt, s.ctx.CurrencyName);
             return ReportData{notes.first().withoutChildren()};
         },
         [&](QWidget*) {
             const ReportData notes = CashBankNote::noteData(s.db(), receipt, TranCashReceipt, s.ctx.CurrencyName);
             return ReceiptPaymentNote::prepared(s.ctx, TranCashReceipt, notes.first());
         },
         ByLine::UserName},
    };
    for (const Case& c : cases) expectPrint(c);
}

// Invoice 2 has a line discount, VAT and part received, so that each of its
// totals differs from the others: a print handed the wrong box shows it.
TEST_F(WindowPrints, EveryFormOfASaleInvoicePrintsTheTotalsTheWindowShows)
{
    const qint64 invoice = document(TranSaleInvoice, 2);
    ASSERT_GT(invoice, 0);
    const auto rows = [&](QWidget* w) { return savedInvoice(w).lines; };
    const auto layout = [&](QWidget* w) {
        return SaleInvoicePrint::prepared(DocumentPrintDispatch::invoicePrint(s.ctx.InvoiceType, 0), s.ctx, savedInvoice(w));
    };
    // The boxes each form prints ("-Disc": printed as a deduction, in
    // brackets), and the stored net total where it shows it.
    const auto totals = [this](std::initializer_list<const char*> boxes, bool net) {
        return [this, boxes = QList<const char*>(boxes), net](QWidget* w) {
            QStringList out;
            for (const char* box : boxes) {
                if (box[0] == '-') {
                    out << u'(' + shown(w, box + 1) + u')';
                } else {
                    out << shown(w, box);
                }
            }
            if (net) out << savedTotal(w);
            return out;
        };
    };
    const Case cases[] = {
        {"A4 invoice", WindowNames::SaleInvoicesSimple, RightSaleInvoices, invoice, printShown, rows, layout, ByLine::PreparedBy,
         totals({"GTotal", "Carriage", "NetTotal", "Received", "Balance"}, true), 1},
        // Its one discount row holds the lines' discounts and the
        // additional one (none here).
        {"A4 invoice without discounts column", WindowNames::SaleInvoicesSimple, RightSaleInvoices, invoice, printShown, rows, layout,
         ByLine::PreparedBy, totals({"Disc", "GTotal", "Carriage", "NetTotal"}, true), 2},
        // The half sheets' totals row is the sum of their amount column.
        {"half sheet, landscape", WindowNames::SaleInvoicesSimple, RightSaleInvoices, invoice, printShown, rows, layout,
         ByLine::PreparedBy, totals({"-Disc", "GrTot", "Carriage", "NetTotal"}, true), 3},
        {"half sheet, portrait", WindowNames::SaleInvoicesSimple, RightSaleInvoices, invoice, printShown, rows, layout,
         ByLine::PreparedBy, totals({"-Disc", "GrTot", "Carriage", "NetTotal"}, true), 4},
        {"receipt roll", WindowNames::SaleInvoicesSimple, RightSaleInvoices, invoice, printShown, rows, layout, ByLine::PreparedBy,
         totals({"Carriage", "NetTotal"}, true), 6},
    };
    for (const Case& c : cases) expectPrint(c);
}

// Every other document window with a print saves with "Print" and prints
// the document as it saved it, its total as stored.
TEST_F(WindowPrints, EveryDocumentWindowPrintsWhatItSavedWithItsStoredTotal)
{
    const qint64 bill = document(TranPurchaseBill, 2);
    ASSERT_GT(bill, 0);
    const auto tradeLines = [this](QWidget* w) { return TradeLayoutBands::lineRows(saved(w)); };
    const auto noteRows = [this](int type) {
        return [this, type](QWidget* w) {
            const ReportData notes = CashBankNote::noteData(s.db(), as<DocumentEntryForm>(w)->VoucherTranNo, type, s.ctx.CurrencyName);
            return ReportData{notes.first().withoutChildren()};
        };
    };
    const auto stockLines = [this](const StockNote::Kind& kind) {
        return [this, &kind](QWidget* w) {
            auto* d = as<StockDocumentForm>(w);
            return StockNote::Snapshot::read(s.db(), d->VoucherTranNo, kind, d->AmtWords->text()).lines;
        };
    };
    const auto storedTotal = [this](QWidget* w) { return QStringList{savedTotal(w)}; };
    const auto party = [this](ReportLayout (*prepared)(const LoginContext&, const PartyDocumentSnapshot&)) {
        return [this, prepared](QWidget* w) { return prepared(s.ctx, partySnapshot(w)); };
    };
    const auto voucher = [this](int type) {
        return [this, type](QWidget* w) {
            const ReportData notes = CashBankNote::noteData(s.db(), as<DocumentEntryForm>(w)->VoucherTranNo, type, s.ctx.CurrencyName);
            return ReceiptPaymentNote::prepared(s.ctx, type, notes.first());
        };
    };
    const auto stockNote = [this](const StockNote::Kind& kind) {
        return [this, &kind](QWidget* w) {
            auto* d = as<StockDocumentForm>(w);
            return StockNote::prepared(s.ctx, kind, StockNote::Snapshot::read(s.db(), d->VoucherTranNo, kind, d->AmtWords->text()));
        };
    };
    const Case cases[] = {
        {"bills: a purchase bill", WindowNames::PurchaseBillsSimple, RightPurchases, bill, printShown, tradeLines,
         [&](QWidget* w) { return PurchasePrint::prepared(s.ctx, saved(w)); }, ByLine::PreparedBy, storedTotal},
        {"debit notes: a purchase return", WindowNames::PurchaseReturns, RightPurchaseReturns, 0, printLastStored, tradeLines,
         [&](QWidget* w) { return PurchasePrint::prepared(s.ctx, saved(w)); }, ByLine::PreparedBy, storedTotal},
        {"credit notes: a sale return", WindowNames::SaleReturns, RightSaleReturns, 0, printLastStored, tradeLines,
         [&](QWidget* w) { return SaleReturnPrint::prepared(s.ctx, saved(w)); }, ByLine::PreparedBy, storedTotal},
        {"quotations: a quotation typed", WindowNames::Quotations, RightQuotations, 0, typeAndPrint(S::Harbour), tradeLines,
         party(Quotation::prepared), ByLine::PreparedBy, storedTotal},
        {"orders: a sale order typed", WindowNames::SaleOrders, RightSaleOrders, 0, typeAndPrint(S::Harbour, QStringLiteral("PO-77")),
         tradeLines, party(SaleOrder::prepared), ByLine::PreparedBy, storedTotal},
        {"orders: a purchase order typed", WindowNames::PurchaseOrders, RightPurchaseOrders, 0, typeAndPrint(S::Alpha), tradeLines,
         party(PurchaseOrder::prepared), ByLine::PreparedBy, storedTotal},
        {"dispatch: a delivery challan typed", WindowNames::DeliveryChallans, RightDeliveryChallans, 0, typeAndPrint(S::Harbour),
         tradeLines, party(DeliveryChallan::prepared), ByLine::PreparedBy},
        {"dispatch: an outward gate pass typed", WindowNames::GatePassesOut, RightOutwardGatePasses, 0, typeAndPrint(S::Harbour),
         tradeLines, party(OGP::prepared), ByLine::PreparedBy},
        {"dispatch: an inward gate pass typed", WindowNames::GatePassesIn, RightInwardGatePasses, 0, typeAndPrint(S::Alpha), tradeLines,
         party(IGP::prepared), ByLine::PreparedBy},
        {"money: a cash receipt", WindowNames::CashReceipts, RightCashReceipts, 0, printLastStored, noteRows(TranCashReceipt), voucher(TranCashReceipt),
         ByLine::UserName, storedTotal},
        {"money: a bank receipt", WindowNames::BankReceipts, RightBankReceipts, 0, printLastStored, noteRows(TranBankReceipt), voucher(TranBankReceipt),
         ByLine::UserName, storedTotal},
        {"money: a cash payment", WindowNames::CashPayments, RightCashPayments, 0, printLastStored, noteRows(TranCashPayment), voucher(TranCashPayment),
         ByLine::UserName, storedTotal},
        {"money: a bank payment", WindowNames::BankPayments, RightBankPayments, 0, printLastStored, noteRows(TranBankPayment), voucher(TranBankPayment),
         ByLine::UserName, storedTotal},
        {"stock notes: a transfer", WindowNames::InventoryTransfers, RightTransfers, 0, printLastStored, stockLines(StockNote::transfer()),
         stockNote(StockNote::transfer()), ByLine::UserName},
        {"stock notes: an add adjustment", WindowNames::AddInventory, RightAdjustments, 0, printLastStored, stockLines(StockNote::addAdjustment()),
         stockNote(StockNote::addAdjustment()), ByLine::UserName},
        {"stock notes: a reduce adjustment", WindowNames::ReduceInventory, RightAdjustments, 0, printLastStored, stockLines(StockNote::reduceAdjustment()),
         stockNote(StockNote::reduceAdjustment()), ByLine::UserName},
        // Ten pens at 10.00, labour 10.00 and overhead 5.00 make two pads.
        {"production: a run typed", WindowNames::Production, RightProduction, 0,
         [](QWidget* w) {
             auto* p = as<Production>(w);
             p->TrDate->setDate(QDate(2025, 7, 31));
             ui::typeInGrid(p->GridIn, 0, ItemLineModel::ColItemCode, QStringLiteral("PEN01"));
             ui::typeInGrid(p->GridIn, 0, ItemLineModel::ColQuantity, QStringLiteral("10"));
             ui::typeInGrid(p->GridIn, 0, ItemLineModel::ColRate, QStringLiteral("10"));
             ui::type(w, QStringLiteral("TotL"), QStringLiteral("10"));
             ui::type(w, QStringLiteral("TotFOH"), QStringLiteral("5"));
             ui::typeInGrid(p->GridOut, 0, ItemLineModel::ColItemCode, QStringLiteral("PAD03"));
             ui::typeInGrid(p->GridOut, 0, ItemLineModel::ColQuantity, QStringLiteral("2"));
             ui::typeInGrid(p->GridOut, 0, ItemLineModel::ColRate, QStringLiteral("57.50"));
             ui::click(w, QStringLiteral("PrintBill0"));
         },
         [&](QWidget* w) { return ProductionNote::Snapshot::read(s.db(), as<DocumentEntryForm>(w)->VoucherTranNo).lines; },
         [&](QWidget* w) {
             return ProductionNote::prepared(s.ctx, ProductionNote::Snapshot::read(s.db(), as<DocumentEntryForm>(w)->VoucherTranNo));
         },
         ByLine::UserName},
    };
    for (const Case& c : cases) expectPrint(c);
}

// The till prints its receipt straight to the printer: what it prints
// holds the totals its tender panel shows as the sale is saved, in a sale
// whose totals all differ (a line discount, VAT, change given).
TEST_F(WindowPrints, TheTillsReceiptPrintsTheTotalsItsPanelShows)
{
    auto* w = qobject_cast<SaleInvoicesPOS*>(s.host->open(WindowNames::SaleInvoicesPOS, OpenMode::Child, RightPOSInvoices));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(ui::showActive(w));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("receipt.pdf"));
    QString expected;
    w->choosePrinter = [&](QPrinter& printer, int) {
        // The panel as the sale was saved, as the receipt should print it.
        InvoiceSnapshot::WindowValues shown;
        shown.GrTot = figure(w->GrTot);
        shown.Disc = figure(w->Disc);
        shown.TExc = figure(w->TExc);
        shown.GTotal = figure(w->GTotal);
        shown.basis = w->printValues().basis; // how the window reads its prices, no box
        shown.AmtWords = w->AmtWords->text();
        shown.tendered = figure(w->Received);
        shown.change = figure(w->Balance);
        const InvoiceSnapshot sale = InvoiceSnapshot::read(s.db(), w->VoucherTranNo, shown);
        const ReportDocument receipt =
            ReportHandOver::compose(TillReceiptRoll::prepared(s.ctx, sale), s.ctx, sale.lines, ByLine::PreparedBy);
        for (const ReportPage& p : receipt.pages) {
            for (const PageText& t : p.texts) {
                if (t.name.startsWith(u'T') && t.name.size() <= 2) expected += t.lines.join(u' ') + u'\n';
            }
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    w->TrDate->setDate(QDate(2025, 7, 31)); // in the sample company's year
    ui::typeInGrid(w->Grid, 0, ItemLineModel::ColItemCode, QStringLiteral("PAD03"));
    ui::typeInGrid(w->Grid, 0, ItemLineModel::ColQuantity, QStringLiteral("5"));
    ui::typeInGrid(w->Grid, 0, ItemLineModel::ColRate, QStringLiteral("6.40"));
    ui::typeInGrid(w->Grid, 0, ItemLineModel::ColDiscount, QStringLiteral("1.50"));
    ui::typeInGrid(w->Grid, 1, ItemLineModel::ColItemCode, QStringLiteral("PEN01"));
    ui::typeInGrid(w->Grid, 1, ItemLineModel::ColQuantity, QStringLiteral("2"));
    ui::typeInGrid(w->Grid, 1, ItemLineModel::ColRate, QStringLiteral("4.35"));
    s.messages.clear();
    ui::click(w, QStringLiteral("PrintBill0"));
    w->Received->selectAll();
    ui::keys(w->Received, QStringLiteral("100"));
    const QStringList panel{w->Carriage->text(), w->NetTotal->text(), w->Received->text(), w->Balance->text()};
    ui::key(w->Received, Qt::Key_Return);
    s.messages.expectNone();
    ASSERT_FALSE(expected.isEmpty()) << "nothing was printed";
    const QString printed = pdfText(pdf);
    for (const QString& total : expected.split(u'\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(printed.contains(total)) << total.toStdString() << " is not printed:\n" << printed.toStdString();
    // And those are the panel's own figures.
    for (const QString& figure : panel) {
        const QString plain = Amount::parse(figure).value_or(Amount()).abs().toString2();
        EXPECT_TRUE(printed.contains(plain)) << plain.toStdString() << " is not printed:\n" << printed.toStdString();
    }
}
