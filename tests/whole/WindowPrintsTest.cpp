// A window prints the very layout its golden file pins: for one window (or
// print step) of each family of prints, what it shows in the preview over
// the sample company equals the pages composed from its rows (the window's
// own, or those of the document it saved) through the function the golden
// catalogue calls, fed what the window shows. So a change to a window's
// print either moves its golden file (the shared function changed) or fails
// here (the window printed something else). The document windows print what
// they save: each saves a document (a stored one it opened, or one typed)
// with "Print".

#include "app/Registrations.h"
#include "cashbank/CashBankNote.h"
#include "cashbank/ReceiptPaymentNote.h"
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
#include "purchases/PurchasePrint.h"
#include "reports/ActivityInvoice.h"
#include "reports/ActivityReportInvoice.h"
#include "reports/SalePurch.h"
#include "reports/SummaryReport.h"
#include "sales/InvoiceSnapshot.h"
#include "sales/OrderPrints.h"
#include "sales/SaleInvoicePrint.h"
#include "sales/SaleInvoicesSimple.h"
#include "sales/SaleReturnPrint.h"
#include "statements/AccBalances.h"
#include "statements/PartyBalances.h"
#include "statements/TrialBalanceLayouts.h"
#include "stock/StockDocumentForm.h"
#include "stock/StockNote.h"
#include "support/LayoutDump.h"
#include "support/SampleCompany.h"
#include "support/TestSession.h"
#include "support/UserSettingsSandbox.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>
#include <optional>

namespace {

using S = build::SampleCompany;
using ByLine = ReportHandOver::ByLine;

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

    qint64 firstDocument(int tranType) const
    {
        Sql q(s.db(), QStringLiteral("SELECT MIN(TranNo) FROM Transactions WHERE TranType = :t"));
        q.bind(QStringLiteral(":t"), tranType).exec();
        return q.next() ? q.value(0).toLongLong() : 0;
    }
    qint64 document(int tranType, int docNo) const
    {
        Sql q(s.db(), QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = :t AND DocNo = :n"));
        q.bind(QStringLiteral(":t"), tranType).bind(QStringLiteral(":n"), docNo).exec();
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
    // The invoice the window saved last, with the totals and words it shows.
    InvoiceSnapshot savedInvoice(QWidget* w) const
    {
        auto* i = qobject_cast<SaleInvoicesSimple*>(w);
        return InvoiceSnapshot::read(s.db(), i->VoucherTranNo, i->printValues());
    }
    // The transfer the window saved last, with the words it shows.
    StockNote::Snapshot savedTransfer(QWidget* w) const
    {
        auto* t = qobject_cast<StockDocumentForm*>(w);
        return StockNote::Snapshot::read(s.db(), t->VoucherTranNo, StockNote::transfer(), t->AmtWords->text());
    }

    UserSettingsSandbox settings;
    TestSession s;
    std::function<void()> atPreview;
    ReportData caught;
    std::optional<ReportLayout> expectedLayout;
};

template <typename W>
W* as(QWidget* w)
{
    return qobject_cast<W*>(w);
}

void printShown(QWidget* w) { ui::click(w, QStringLiteral("PrintBill0")); }

// Opens the last stored document of the window's kind ("<<") and prints it.
void printLastStored(QWidget* w)
{
    ui::click(w, QStringLiteral("PrevBttn"));
    printShown(w);
}

} // namespace

TEST_F(WindowPrints, EachFamilysWindowPrintsWhatItsCataloguedFunctionBuilds)
{
    const QDate today = QDate::currentDate();
    const qint64 receipt = firstDocument(TranCashReceipt);
    ASSERT_GT(receipt, 0);
    // Invoice 2 has a line discount and part received; bill 2 two lines
    // and part paid.
    const qint64 invoice = document(TranSaleInvoice, 2);
    const qint64 bill = document(TranPurchaseBill, 2);
    ASSERT_GT(invoice, 0);
    ASSERT_GT(bill, 0);
    struct Case {
        const char* family;
        QString window; // none: a print step the document window calls
        int right;
        qint64 opens = 0; // the stored document the window opens with, as a drill-down opens it
        // What the user does up to the print.
        std::function<void(QWidget*)> print;
        // The rows the print reads, read as the preview opens.
        std::function<ReportData(QWidget*)> rows;
        // The catalogued function, fed what the window shows.
        std::function<ReportLayout(QWidget*)> layout;
        ByLine byLine;
    };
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
        // Document windows: each saves with "Print" and prints the saved
        // document through its print step.
        {"invoices: a sale invoice", WindowNames::SaleInvoicesSimple, RightSaleInvoices, invoice, printShown,
         [&](QWidget* w) { return savedInvoice(w).lines; },
         [&](QWidget* w) {
             return SaleInvoicePrint::prepared(DocumentPrintDispatch::invoicePrint(s.ctx.InvoiceType, 0), s.ctx, savedInvoice(w));
         },
         ByLine::PreparedBy},
        {"bills: a purchase bill", WindowNames::PurchaseBillsSimple, RightPurchases, bill, printShown,
         [&](QWidget* w) { return TradeLayoutBands::lineRows(saved(w).lines); },
         [&](QWidget* w) { return PurchasePrint::prepared(s.ctx, saved(w)); },
         ByLine::PreparedBy},
        {"credit notes: a sale return", WindowNames::SaleReturns, RightSaleReturns, 0, printLastStored,
         [&](QWidget* w) { return TradeLayoutBands::lineRows(saved(w).lines); },
         [&](QWidget* w) { return SaleReturnPrint::prepared(s.ctx, saved(w)); },
         ByLine::PreparedBy},
        {"quotations: a quotation typed", WindowNames::Quotations, RightQuotations, 0,
         [](QWidget* w) {
             as<PartyDocumentForm>(w)->TrDate->setDate(QDate(2025, 7, 31));
             ui::type(w, QStringLiteral("PartyCodeTxt"), QString::number(S::Harbour));
             ui::leave(as<PartyDocumentForm>(w)->PartyCodeTxt);
             ui::typeInGrid(as<PartyDocumentForm>(w)->Grid, 0, ItemLineModel::ColItemCode, QStringLiteral("PEN01"));
             ui::typeInGrid(as<PartyDocumentForm>(w)->Grid, 0, ItemLineModel::ColQuantity, QStringLiteral("3"));
             ui::typeInGrid(as<PartyDocumentForm>(w)->Grid, 0, ItemLineModel::ColRate, QStringLiteral("4.35"));
             ui::click(w, QStringLiteral("PrintBill0"));
         },
         [&](QWidget* w) { return TradeLayoutBands::lineRows(saved(w).lines); },
         [&](QWidget* w) {
             auto* q = as<PartyDocumentForm>(w);
             PartyDocumentSnapshot doc;
             doc.saved = saved(w);
             doc.words = q->AmtWords->text();
             doc.partyTrn = q->lblTRN ? q->lblTRN->text() : QString();
             doc.total = Amount::parse(q->TExc->text()).value_or(Amount());
             doc.basis = DocumentTotals::basisFor(UserSettings::priceIncludesVat());
             return Quotation::prepared(s.ctx, doc);
         },
         ByLine::PreparedBy},
        {"stock notes: a transfer", WindowNames::InventoryTransfers, RightTransfers, 0, printLastStored,
         [&](QWidget* w) { return savedTransfer(w).lines; },
         [&](QWidget* w) { return StockNote::prepared(s.ctx, StockNote::transfer(), savedTransfer(w)); },
         ByLine::UserName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        QWidget* w = nullptr;
        if (!c.window.isEmpty()) {
            const OpenMode mode = c.window == WindowNames::ModifyInventory ? OpenMode::Modal : OpenMode::Child;
            w = c.opens ? s.host->openOn(c.window, mode, {.tranNo = c.opens}, c.right) : s.host->open(c.window, mode, c.right);
            ASSERT_TRUE(w);
            ASSERT_TRUE(ui::showActive(w));
        }
        caught.clear();
        expectedLayout.reset();
        atPreview = [this, &c, w] {
            caught = c.rows(w);
            expectedLayout = c.layout(w);
        };
        const int shown = int(s.modalOpened.size());
        c.print(w);
        ASSERT_TRUE(ui::waitFor([&] { return s.modalOpened.size() > shown; }, 5000));
        atPreview = nullptr;
        auto* viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
        ASSERT_TRUE(viewer);
        ASSERT_FALSE(caught.isEmpty()) << "the print read no rows";
        ASSERT_TRUE(expectedLayout);

        const ReportDocument expected = ReportHandOver::compose(*expectedLayout, s.ctx, caught, c.byLine);
        EXPECT_EQ(layoutdump::pages(viewer->document()).toStdString(), layoutdump::pages(expected).toStdString());
        s.messages.expectNone();
        s.closeAllWindows();
    }
}
