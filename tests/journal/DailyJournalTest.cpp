#include "JournalFixture.h"

#include "common/printing/ReportHandOver.h"
#include "common/printing/VoucherPrint.h"
#include "data/Dates.h"
#include "journal/DailyJournal.h"
#include "journal/JournalModel.h"
#include "journal/PrintVouchers.h"
#include "pageengine/ReportViewer.h"
#include "support/DocumentWindowStub.h"

#include <QRadioButton>
#include <QTableView>

namespace {

// One day of the year: sale invoices 9 and 10 (a line without amounts on
// 9), a cancelled journal voucher; a document of the next year the same day.
class JournalReportTest : public JournalFixture {
protected:
    void SetUp() override
    {
        JournalFixture::SetUp();
        day = s.ctx.FYStart.addDays(40);
        invoice9 = invoice(9, 300, 30);
        invoice10 = invoice(10, 1234.5, 0);
        voucher = storeVoucher(4, day, QStringLiteral("Withdrawn"), QStringLiteral("20"), true);
        build::Document other;
        other.type = TranSaleInvoice;
        other.docNo = 11;
        other.date = day;
        other.fyid = 2;
        other.postings = {{Customer, Amount::fromUnits(5), std::nullopt}, {AccSales, std::nullopt, Amount::fromUnits(5)}};
        build::document(db(), other);
        build::account(db(), Customer, QStringLiteral("Harbour Stores"));
    }

    qint64 invoice(qint64 no, double amount, double tax)
    {
        build::Document d;
        d.type = TranSaleInvoice;
        d.docNo = no;
        d.date = day;
        const Amount total = Amount::fromCents(qint64(amount * 100 + tax * 100));
        d.postings = {{Customer, total, std::nullopt}, {AccSales, std::nullopt, Amount::fromCents(qint64(amount * 100))}};
        if (tax > 0) d.postings.append({AccOutputVAT, std::nullopt, Amount::fromCents(qint64(tax * 100))});
        d.postings.append({AccSales, std::nullopt, std::nullopt});
        return build::document(db(), d);
    }

    DailyJournal* openJournal()
    {
        auto* w = qobject_cast<DailyJournal*>(s.host->open(WindowNames::DailyJournal, OpenMode::Child, RightJournalReport));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }
    static QStringList rows(DailyJournal* w)
    {
        QStringList out;
        for (int r = 0; r < ui::rowCount(w->GJGrid); ++r) {
            QStringList cells;
            for (int c : {0, 2, 5, 6, 7}) cells << ui::cell(w->GJGrid, r, c);
            out << cells.join(u'|');
        }
        return out;
    }

    static constexpr qint64 Customer = 12001005;
    QDate day;
    qint64 invoice9 = 0;
    qint64 invoice10 = 0;
    qint64 voucher = 0;
};

} // namespace

TEST_F(JournalReportTest, TheDaysLinesComeByReferenceAsTextThenDebitsLargestFirst)
{
    DailyJournal* w = openJournal();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Journal Report"));
    EXPECT_EQ(ui::rowCount(w->GJGrid), 0); // nothing before Display
    EXPECT_EQ(w->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("   Tran. No."));
    EXPECT_EQ(w->TtlLbl->text(), QStringLiteral("Totals ") + s.ctx.CurrencySymbol);
    w->LedgerDt[0]->setDate(day);
    w->LedgerDt[1]->setDate(day.addDays(400)); // reaches into the next year
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectNone();
    EXPECT_EQ(rows(w), (QStringList{
                           "JV 4|60001002|20.00||Cancelled",
                           "JV 4|10001001||20.00|Cancelled",
                           "SI 10|12001005|1234.50||",
                           "SI 10|40001001||1234.50|",
                           "SI 9|12001005|330.00||",
                           "SI 9|40001001||300.00|",
                           "SI 9|24101002||30.00|",
                       }));
    EXPECT_EQ(w->TotalDr->text(), QStringLiteral("1584.50"));
    EXPECT_EQ(w->TotalCr->text(), QStringLiteral("1584.50"));
    EXPECT_EQ(w->TranType->text(), QStringLiteral("General Journal No. 4"));
    EXPECT_EQ(w->LTranNo->text(), QString::number(voucher));

    // A first date after the last is refused, as the income statement
    // refuses it; the journal shown stays.
    w->LedgerDt[0]->setDate(day.addDays(1));
    w->LedgerDt[1]->setDate(day);
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectInformation(QStringLiteral("The ending date should be greater than the beginning date."),
                                 QStringLiteral("Invalid Date"));
    EXPECT_EQ(ui::rowCount(w->GJGrid), 7);
    EXPECT_EQ(w->TotalDr->text(), QStringLiteral("1584.50"));
    EXPECT_EQ(w->LTranNo->text(), QString::number(voucher));
}

TEST_F(JournalReportTest, ADoubleClickOpensTheInvoiceAfterItsRight)
{
    s.host->registerWindow(WindowNames::SaleInvoicesSimple, [](LoginContext& ctx, QWidget* parent) {
        return new DocumentWindowStub(ctx, WindowNames::SaleInvoicesSimple, parent);
    });
    DailyJournal* w = openJournal();
    w->LedgerDt[0]->setDate(day);
    w->LedgerDt[1]->setDate(day);
    ui::click(w, QStringLiteral("ViewBttn"));
    ui::doubleClickCell(w->GJGrid, 2, JournalModel::ColDesc);
    auto* stub = qobject_cast<DocumentWindowStub*>(s.host->find(WindowNames::SaleInvoicesSimple));
    ASSERT_NE(stub, nullptr);
    ASSERT_EQ(stub->requests.size(), 1);
    EXPECT_EQ(stub->requests[0].tranNo, invoice10);
}

TEST_F(JournalReportTest, ThePrintIsLandscapeWithThePeriodAndTheWindowsTotals)
{
    DailyJournal* w = openJournal();
    w->LedgerDt[0]->setDate(day);
    w->LedgerDt[1]->setDate(day);
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectNone();
    auto* v = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
    ASSERT_NE(v, nullptr);
    const ReportDocument& doc = v->document();
    EXPECT_EQ(doc.title, QStringLiteral("General Journal"));
    EXPECT_EQ(doc.orientation, PageOrientation::Landscape);
    const ReportPage& p = doc.pages.last();
    EXPECT_EQ(doc.pages[0].named(QStringLiteral("LedgerDate"))[0]->text,
              QStringLiteral("For The Period From  ") + Dates::headingFormat(day) + QStringLiteral("  To  ")
                  + Dates::headingFormat(day));
    EXPECT_EQ(doc.pages[0].named(QStringLiteral("Lbl1"))[0]->text, QStringLiteral("Debit ") + s.ctx.CurrencySymbol);
    EXPECT_EQ(doc.pages[0].named(QStringLiteral("Lbl2"))[0]->text, QStringLiteral("Credit ") + s.ctx.CurrencySymbol);
    EXPECT_EQ(p.named(QStringLiteral("Function1"))[0]->text, QStringLiteral("1,584.50"));
    EXPECT_EQ(p.named(QStringLiteral("Function2"))[0]->text, QStringLiteral("1,584.50"));
    EXPECT_FALSE(doc.strings().join(u' ').contains(QStringLiteral("Cancelled")));
    EXPECT_EQ(ui::rowCount(w->GJGrid), 7);
}

namespace {

class PrintVouchersTest : public JournalReportTest {
protected:
    PrintVouchers* openWindow()
    {
        auto* w = qobject_cast<PrintVouchers*>(s.host->open(WindowNames::PrintVouchers, OpenMode::Modal, RightPrintVouchers));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }
    qint64 bill(qint64 no, bool cancelled = false)
    {
        build::Document d;
        d.type = TranPurchaseBill;
        d.docNo = no;
        d.date = day;
        d.cancelled = cancelled;
        d.postings = {{AccPurchases, Amount::fromUnits(no), std::nullopt}, {AccRetailPurchase, std::nullopt, Amount::fromUnits(no)}};
        return build::document(db(), d);
    }
    const ReportDocument* printed() const
    {
        auto* v = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
        return v ? &v->document() : nullptr;
    }
    void closeViewer() const { s.host->close(ReportHandOver::ViewerWindow); ui::settle(); }
    static QStringList numbers(const ReportDocument& doc)
    {
        QStringList out;
        for (const ReportPage& p : doc.pages)
            for (const PageText* t : p.named(QStringLiteral("Text1"))) out << t->text;
        return out;
    }
};

} // namespace

TEST_F(PrintVouchersTest, PrintAtOncePrintsTheYearsPurchaseVouchersBySerial)
{
    bill(7);
    bill(5, true);
    bill(12);
    build::Document other;
    other.type = TranPurchaseBill;
    other.docNo = 6;
    other.date = day;
    other.fyid = 2;
    build::document(db(), other);
    PrintVouchers* w = openWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Print Vouchers"));
    EXPECT_TRUE(w->TypeOpt.value(22)->isChecked());
    EXPECT_TRUE(w->Selection[0]->isChecked());
    for (QWidget* x : std::initializer_list<QWidget*>{w->DateFrom, w->DateTo, w->SerialFrom, w->SerialTo}) EXPECT_FALSE(x->isEnabled());
    EXPECT_EQ(w->DateFrom->minimumDate(), QDate(2000, 1, 1));
    EXPECT_EQ(w->DateTo->maximumDate(), QDate(2030, 12, 31));

    ui::click(w, QStringLiteral("PreviewBttn"));
    s.messages.expectNone();
    ASSERT_NE(printed(), nullptr);
    EXPECT_EQ(numbers(*printed()), (QStringList{"5", "7", "12"}));
    EXPECT_EQ(printed()->pageCount(), 3);
    for (const ReportPage& p : printed()->pages) EXPECT_TRUE(p.contains(QStringLiteral("PURCHASE VOUCHER")));
    EXPECT_TRUE(printed()->pages[0].contains(QStringLiteral("CANCELLED")));
    EXPECT_FALSE(printed()->pages[1].contains(QStringLiteral("CANCELLED")));
    closeViewer();

    // A serial range of one; a date range outside the year.
    ui::tick(w, QStringLiteral("Selection2"));
    EXPECT_TRUE(w->SerialFrom->isEnabled());
    EXPECT_FALSE(w->DateFrom->isEnabled());
    ui::type(w, QStringLiteral("SerialFrom"), QStringLiteral("5"));
    ui::type(w, QStringLiteral("SerialTo"), QStringLiteral("5"));
    ui::click(w, QStringLiteral("PreviewBttn"));
    ASSERT_NE(printed(), nullptr);
    EXPECT_EQ(numbers(*printed()), QStringList{"5"});
    closeViewer();
    ui::tick(w, QStringLiteral("Selection1"));
    EXPECT_TRUE(w->DateFrom->isEnabled());
    EXPECT_FALSE(w->SerialFrom->isEnabled());
    w->DateFrom->setDate(s.ctx.FYEnd.addDays(1));
    w->DateTo->setDate(s.ctx.FYEnd.addDays(30));
    ui::click(w, QStringLiteral("PreviewBttn"));
    s.messages.expectInformation(QStringLiteral("There is no voucher to print."), QStringLiteral("Print Vouchers"));
    EXPECT_EQ(printed(), nullptr);
}

TEST_F(PrintVouchersTest, SerialRangesAreCheckedAndTheTypeChoosesTheLayout)
{
    PrintVouchers* w = openWindow();
    ui::tick(w, QStringLiteral("Selection2"));
    ui::click(w, QStringLiteral("PreviewBttn"));
    s.messages.expectInformation(QStringLiteral("The document no. must be a numeric."), QStringLiteral("Invalid Document No."));
    EXPECT_EQ(ui::focusedName(), QStringLiteral("SerialFrom"));
    ui::type(w, QStringLiteral("SerialFrom"), QStringLiteral("7"));
    ui::type(w, QStringLiteral("SerialTo"), QStringLiteral("5x"));
    EXPECT_EQ(w->SerialTo->text(), QStringLiteral("5")); // digits only
    ui::click(w, QStringLiteral("PreviewBttn"));
    s.messages.expectInformation(QStringLiteral("The ending document no. must not be less than the starting document no."),
                                 QStringLiteral("Invalid Document No."));
    EXPECT_EQ(ui::focusedName(), QStringLiteral("SerialFrom"));
    EXPECT_EQ(printed(), nullptr);

    // A journal voucher prints its line remarks; a sale voucher does not.
    Sql::run(db(), QStringLiteral("UPDATE SubTransactions SET \"Desc\" = 'Remark ' || AccCode"));
    ui::tick(w, QStringLiteral("TypeOpt41"));
    ui::tick(w, QStringLiteral("Selection0"));
    ui::click(w, QStringLiteral("PreviewBttn"));
    ASSERT_NE(printed(), nullptr);
    EXPECT_TRUE(printed()->pages[0].contains(QStringLiteral("GENERAL JOURNAL VOUCHER")));
    EXPECT_TRUE(printed()->pages[0].contains(QStringLiteral("Remark 60001002")));
    EXPECT_TRUE(printed()->pages[0].contains(QStringLiteral("CANCELLED")));
    closeViewer();
    ui::tick(w, QStringLiteral("TypeOpt32"));
    ui::click(w, QStringLiteral("PreviewBttn"));
    ASSERT_NE(printed(), nullptr);
    EXPECT_EQ(printed()->name, QStringLiteral("Voucher2"));
    EXPECT_EQ(numbers(*printed()), (QStringList{"9", "10"}));
    EXPECT_FALSE(printed()->strings().join(u' ').contains(QStringLiteral("Remark")));
}
