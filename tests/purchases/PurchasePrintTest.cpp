#include "PurchaseFixture.h"

#include "common/controls/AmountEntryBox.h"
#include "core/documents/DocumentStore.h"
#include "common/printing/ReportHandOver.h"
#include "common/printing/TemplateReports.h"
#include "common/printing/TradeLayoutBands.h"
#include "frame/FrameWindows.h"
#include "purchases/PurchasePosting.h"
#include "purchases/PurchasePrint.h"
#include "pageengine/ReportOutput.h"
#include "pageengine/ReportViewer.h"
#include "support/KeyedPostings.h"
#include "support/PdfText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

ItemLine line(const char* name, const char* quantity, const char* rate)
{
    ItemLine l;
    l.itemCode = QStringLiteral("ROD");
    l.itemName = QString::fromLatin1(name);
    l.quantity = Amount::parse(QString::fromLatin1(quantity));
    l.unit = QStringLiteral("Pcs");
    l.rate = Amount::parse(QString::fromLatin1(rate));
    l.gross = *l.quantity * *l.rate;
    l.discount = Amount();
    l.net = l.gross;
    return l;
}

class PurchasePrintLayouts : public PurchaseKindFixture {
protected:
    void SetUp() override
    {
        PurchaseKindFixture::SetUp();
        s.ctx.BizName = QStringLiteral("Acme Traders");
        s.ctx.BizAdd = QStringLiteral("1 Market Street");
        s.ctx.BizTel = QStringLiteral("Tel: 555-0100");
        s.ctx.BizEMail = QStringLiteral("E-Mail: buy@acme.test");
        s.ctx.trn = QStringLiteral("T-100");
        s.ctx.CurrencySymbol = QStringLiteral("$");
        s.ctx.CurrencyName = QStringLiteral("Dollars");
    }

    // Alpha Traders' document 17: two lines (1234.5 and -3), an additional
    // discount that leaves a negative total.
    PurchaseDocument document(bool cancelled = false, int lines = 2)
    {
        PurchaseDocument d;
        d.bill = kind().isBill();
        d.docNo = QStringLiteral("17");
        d.date = inYear(5);
        d.d1 = QStringLiteral("INV-204");
        d.d1Date = QStringLiteral("02/04/2019");
        d.d2 = d.bill ? QStringLiteral("PO-3") : QStringLiteral("12");
        d.d2Date = QStringLiteral("as typed");
        d.returnedBillDate = QDate(2019, 4, 3);
        d.terms = QStringLiteral("30 days");
        d.expenseCode = QString::number(kind().expenseAccount);
        d.expenseName = QStringLiteral("Purchases");
        d.partyCode = QString::number(Alpha);
        d.partyName = QStringLiteral("Alpha Traders");
        d.partyAddress = QStringLiteral("7 Mill Lane");
        d.partyTel = QStringLiteral("555-0200");
        d.remarks = QStringLiteral("Damaged in transit");
        d.location = 1;
        d.cancelled = cancelled;
        d.lines = {line("Steel Rod", "1", "1234.5"), line("Steel Pipe", "-1", "3")};
        for (int i = 2; i < lines; ++i) d.lines << line("Steel Wire", "1", "1");
        // 1231.50 less 1234.50 is -3.00, VAT -0.15.
        d.discount = *Amount::parse(u"1234.50");
        d.grossTotal = *Amount::parse(u" (3.00)");
        d.carriage = *Amount::parse(u" (0.15)");
        d.netTotal = *Amount::parse(u" (3.15)");
        d.received = Amount();
        d.balance = *Amount::parse(u" (3.15)");
        return d;
    }

    StoredDocument stored(PurchaseDocument d)
    {
        if (m_saved++ > 0) d.docNo = QString::number(100 + m_saved);
        DocumentStore store(db(), kind().documentKind(), 1);
        DocumentPosting p = PurchasePosting::post(d, PostingContext{1, 1, QDateTime::currentDateTime(), 0, QStringLiteral("$")});
        p.ledger = {}; // a negative total has no balanced entries: the print reads the header and lines only
        p.settlements = {};
        // A debit note with a line below zero, naming no bill of the vendor,
        // is refused at its save; one an older program stored prints as it
        // stands: saved cancelled, it is taken out of cancellation as that
        // program left it.
        const bool olderNote = !d.bill && !d.cancelled;
        if (olderNote) p.header.set(QStringLiteral("Cancel"), 1);
        const qint64 tran = store.save(0, build::withChosenItems(db(), build::withItemKeys(db(), p))).tranNo;
        if (olderNote) Sql(db(), QStringLiteral("UPDATE Transactions SET Cancel = 0 WHERE TranNo = %1").arg(tran)).exec();
        const auto saved = store.load(tran);
        EXPECT_TRUE(saved.has_value());
        return saved.value_or(StoredDocument{});
    }
    int m_saved = 0;

    ReportDocument compose(const StoredDocument& saved)
    {
        return ReportHandOver::compose(PurchasePrint::prepared(s.ctx, saved), s.ctx, TradeLayoutBands::lineRows(saved),
                                       ReportHandOver::ByLine::PreparedBy);
    }

    static QStringList named(const ReportPage& page, const char* item)
    {
        QStringList texts;
        for (const PageText* t : page.named(QString::fromLatin1(item))) texts << t->text;
        return texts;
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, PurchasePrintLayouts, ::testing::Values(PurchaseKind::Which::Bill, PurchaseKind::Which::Return),
                         purchaseKindName);

TEST_P(PurchasePrintLayouts, ThePageShowsTheSavedDocument)
{
    const bool bill = kind().isBill();
    const ReportDocument doc = compose(stored(document()));
    ASSERT_EQ(doc.pageCount(), 1);
    const ReportPage& page = doc.pages[0];
    EXPECT_EQ(doc.name, bill ? QStringLiteral("PurchaseBill") : QStringLiteral("PReturn"));
    EXPECT_EQ(doc.title, bill ? QStringLiteral("Purchase Bill") : QStringLiteral("Purchase Return / Debit Note"));
    EXPECT_TRUE(page.contains(bill ? QStringLiteral("PURCHASE INVOICE") : QStringLiteral("DEBIT NOTE")));
    EXPECT_EQ(named(page, "INo"), QStringList{bill ? QStringLiteral("Purchase No.") : QStringLiteral("Serial No.")});
    EXPECT_EQ(named(page, "DocNo"), QStringList{QStringLiteral("17")});
    EXPECT_EQ(named(page, "TranDate"), QStringList{inYear(5).toString(QStringLiteral("dd-MM-yyyy"))});
    EXPECT_EQ(named(page, "PartyLbl"), QStringList{bill ? QStringLiteral("From: M/s") : QStringLiteral("To: M/s")});
    EXPECT_EQ(named(page, "PartyName"), QStringList{QStringLiteral("Alpha Traders")});
    EXPECT_EQ(named(page, "PartyAdd"), QStringList{QStringLiteral("7 Mill Lane")});
    EXPECT_EQ(named(page, "Nature"), QStringList{QStringLiteral("30 days")});
    EXPECT_EQ(named(page, "D1Txt"), QStringList{QStringLiteral("INV-204")});
    if (bill) {
        EXPECT_EQ(named(page, "D1DtTxt"), QStringList{QStringLiteral("02/04/2019")}); // as typed
        EXPECT_EQ(named(page, "D2Txt"), QStringList{QStringLiteral("PO-3")});
        EXPECT_EQ(named(page, "D2DtTxt"), QStringList{QStringLiteral("as typed")});
        EXPECT_FALSE(page.contains(QStringLiteral("TRN : T-100")));
        EXPECT_EQ(named(page, "D3"), QStringList{QStringLiteral("Purchase Order No.")});
    } else {
        EXPECT_EQ(named(page, "D1DtTxt"), QStringList{QStringLiteral("02-04-2019")});
        EXPECT_EQ(named(page, "D2Txt"), QStringList{QStringLiteral("12")});
        EXPECT_EQ(named(page, "D2DtTxt"), QStringList{QStringLiteral("03-04-2019")});
        EXPECT_TRUE(page.contains(QStringLiteral("TRN : T-100")));
        EXPECT_EQ(named(page, "DescLbl"), QStringList{QStringLiteral("Damaged in transit")});
        EXPECT_EQ(named(page, "D1"), QStringList{QStringLiteral("Purchase No.")});
    }
    EXPECT_FALSE(page.contains(QStringLiteral("CANCELLED")));

    // The lines, numbered, their amounts grouped; negatives in parentheses.
    EXPECT_EQ(named(page, "Text1"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(named(page, "Text29"), (QStringList{QStringLiteral("1.00"), QStringLiteral("(1.00)")}));
    EXPECT_EQ(named(page, "Text31"), (QStringList{QStringLiteral("1,234.50"), QStringLiteral("(3.00)")}));
    EXPECT_EQ(named(page, "Function1"), QStringList{QStringLiteral("1,231.50")});
    EXPECT_EQ(named(page, "Function3"), QStringList{QStringLiteral("1,231.50")});

    // The six totals as stored, a blank before a negative's parenthesis.
    EXPECT_EQ(named(page, "T1"), QStringList{QStringLiteral("1,234.50")});
    EXPECT_EQ(named(page, "T2"), QStringList{QStringLiteral(" (3.00)")});
    EXPECT_EQ(named(page, "T3"), QStringList{QStringLiteral(" (0.15)")});
    EXPECT_EQ(named(page, "T4"), QStringList{QStringLiteral(" (3.15)")});
    EXPECT_EQ(named(page, "T5"), QStringList{QStringLiteral("0.00")});
    EXPECT_EQ(named(page, "T6"), QStringList{QStringLiteral(" (3.15)")});
    QStringList captions;
    for (const char* c : {"TLbl1", "TLbl2", "TLbl3", "TLbl4", "TLbl5", "TLbl6"}) captions << named(page, c);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Additional Discount  $"), QStringLiteral("Gross Total  $"),
                                     QStringLiteral("VAT 5%  $"), QStringLiteral("Net Total  $"),
                                     bill ? QStringLiteral("Amount Paid  $") : QStringLiteral("Amount Received  $"),
                                     QStringLiteral("Balance  $")}));
    EXPECT_EQ(named(page, "WrdsLbl"), QStringList{QStringLiteral("Dollars three and 15/100 only.")});
    EXPECT_EQ(named(page, "PrintByLbl"), QStringList{QStringLiteral("Prepared By: ") + s.ctx.UName});

    // Without the logo the company lines are centred across the page.
    for (const char* item : {"CoName", "CoAdd", "CoTel", "CoEMail"}) {
        const QList<const PageText*> t = page.named(QString::fromLatin1(item));
        ASSERT_EQ(t.size(), 1) << item;
        EXPECT_EQ(t[0]->align, TextAlign::Center) << item;
        EXPECT_EQ(t[0]->rect.width(), 10080) << item;
    }
    EXPECT_EQ(named(page, "CoName"), QStringList{QStringLiteral("Acme Traders")});
    EXPECT_TRUE(doc.missingFields.isEmpty()) << doc.missingFields.join(u',').toStdString();
}

TEST_P(PurchasePrintLayouts, ACancelledDocumentIsStampedAndLongDocumentsRunOverPages)
{
    const ReportDocument cancelled = compose(stored(document(true)));
    EXPECT_TRUE(cancelled.pages[0].contains(QStringLiteral("CANCELLED")));

    const ReportDocument doc = compose(stored(document(false, 80)));
    ASSERT_GT(doc.pageCount(), 1);
    for (const ReportPage& page : doc.pages) EXPECT_EQ(named(page, "DocNo"), QStringList{QStringLiteral("102")});
    int footers = 0;
    for (const ReportPage& page : doc.pages) footers += int(named(page, "T4").size());
    EXPECT_EQ(footers, 1);
    EXPECT_EQ(doc.pageOf(QStringLiteral("Dollars three and 15/100 only.")), doc.pageCount() - 1);
    QStringList serials;
    for (const ReportPage& page : doc.pages) serials << named(page, "Text1");
    EXPECT_EQ(serials.size(), 80);
    EXPECT_EQ(serials.last(), QStringLiteral("80"));
}

TEST_P(PurchasePrintLayouts, APdfHoldsTheNumberAndTheNetTotal)
{
    QTemporaryDir dir;
    const ReportDocument doc = compose(stored(document()));
    const QString path = dir.filePath(QStringLiteral("doc.pdf"));
    ASSERT_EQ(ReportOutput::writePdf(doc, path), QString());
    const QString pdf = pdfText(path);
    EXPECT_TRUE(pdf.contains(QStringLiteral("17"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("(3.15)"))) << pdf.toStdString();
}

namespace {

class PurchasePrintWindow : public PurchaseKindFixture {
protected:
    void enter(PurchaseDocumentForm* w, const QString& paid)
    {
        if (!kind().isBill()) billToReturn();
        EXPECT_TRUE(ui::showActive(w));
        w->TrDate->setDate(inYear(5));
        fillHeader(w);
        addLine(w, 0, QStringLiteral("ROD"), QStringLiteral("10"), QStringLiteral("25"));
        ui::type(w, QStringLiteral("Received"), paid);
        ui::leave(w->Received);
    }
    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }
    void addTemplate(const QString& name, const QString& file, const QByteArray& text)
    {
        if (!text.isEmpty()) {
            QDir().mkpath(TemplateReports::templateFolder(s.ctx));
            QFile f(TemplateReports::templatePath(s.ctx, file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        Sql q(db(), QStringLiteral("INSERT INTO tblPrint (type, templateName, template, active) VALUES (:t, :n, :f, '1')"));
        q.bind(QStringLiteral(":t"), TemplateReports::PurchaseReturn).bind(QStringLiteral(":n"), name).bind(QStringLiteral(":f"), file).exec();
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, PurchasePrintWindow, ::testing::Values(PurchaseKind::Which::Bill, PurchaseKind::Which::Return),
                         purchaseKindName);

TEST_P(PurchasePrintWindow, PrintShowsTheLayoutAndANewDocumentFollows)
{
    PurchaseDocumentForm* w = open(kind());
    enter(w, QStringLiteral("100"));
    ui::click(w, QStringLiteral("PrintBill0"));
    s.messages.expectNone();
    EXPECT_EQ(s.modalOpened, QStringList{kind().isBill() ? QStringLiteral("PurchaseBill") : QStringLiteral("PReturn")});
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    ASSERT_NE(viewer(), nullptr);
    const QStringList printed = viewer()->document().strings();
    EXPECT_TRUE(printed.contains(QStringLiteral("Steel Rod")));
    EXPECT_TRUE(printed.contains(QStringLiteral("262.50")));
    s.host->close(ReportHandOver::ViewerWindow);

    // A refused save prints nothing.
    s.modalOpened.clear();
    chooseVendor(w, QString());
    ui::click(w, QStringLiteral("PrintBill0"));
    s.messages.take();
    EXPECT_TRUE(s.modalOpened.isEmpty());
}

TEST_P(PurchasePrintWindow, TheVoucherOfAPartPaidDocumentBalancesAndANewOneFollows)
{
    PurchaseDocumentForm* w = open(kind());
    enter(w, QStringLiteral("100"));
    ui::click(w, QStringLiteral("PrintBill1"));
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1")); // the saved document waits for the voucher
    ASSERT_TRUE(ui::waitFor([this] { return !s.modalOpened.isEmpty(); }));
    EXPECT_EQ(s.modalOpened, QStringList{QStringLiteral("Voucher2")});
    EXPECT_TRUE(ui::waitFor([w] { return w->DocNo->text() == QStringLiteral("2"); }));
    const ReportPage& page = viewer()->document().pages[0];
    EXPECT_TRUE(page.contains(kind().isBill() ? QStringLiteral("PURCHASE VOUCHER") : QStringLiteral("PURCHASE RETURN VOUCHER")));
    QStringList debits;
    for (const PageText* t : page.named(QStringLiteral("Text7"))) debits << t->text;
    // Debits first, the largest first.
    EXPECT_EQ(debits, kind().isBill() ? (QStringList{QStringLiteral("250.00"), QStringLiteral("100.00"), QStringLiteral("12.50")})
                                      : (QStringList{QStringLiteral("262.50"), QStringLiteral("100.00")}));
    QStringList sums;
    for (const char* f : {"Function1", "Function2"})
        for (const PageText* t : page.named(QString::fromLatin1(f))) sums << t->text;
    EXPECT_EQ(sums, (QStringList{QStringLiteral("362.50"), QStringLiteral("362.50")}));
}

TEST_P(PurchasePrintWindow, AReturnPrintsTheChosenTemplateWhenCustomPrintingIsOn)
{
    if (kind().isBill()) GTEST_SKIP() << "the bill has no template list";
    registerFrameWindows(*s.host);
    addTemplate(QStringLiteral("Mine"), QStringLiteral("mine.json"),
                QByteArrayLiteral(R"({"format": "brisco-report-template", "version": 1, "name": "Mine", "caption": "Debit Note",
  "parameters": [{"name": "TranNo", "type": "integer"}],
  "queries": [{"name": "q", "sql": "SELECT DocNo FROM Transactions WHERE TranNo = :TranNo"}],
  "detail": {"name": "D", "height": 600, "items": [
    {"kind": "label", "name": "Head", "text": "MY NOTE", "left": 0, "top": 0, "width": 4000, "height": 285}]}})"));
    addTemplate(QStringLiteral("Broken"), QStringLiteral("missing.json"), QByteArray());

    // Custom printing off: the template list is not offered; the layout prints.
    PurchaseDocumentForm* w = open(kind());
    EXPECT_EQ(w->cmbPrint->count(), 0);
    enter(w, QStringLiteral("0"));
    ui::click(w, QStringLiteral("PrintBill0"));
    EXPECT_EQ(s.modalOpened, QStringList{QStringLiteral("PReturn")});
    s.host->close(ReportHandOver::ViewerWindow);
    s.host->close(kind().windowName);
    ASSERT_TRUE(ui::waitFor([this] { return s.host->find(kind().windowName) == nullptr; }));

    // On, a template chosen: the template prints, then a new return.
    s.ctx.CustomPrint = 1;
    w = open(kind());
    ASSERT_EQ(w->cmbPrint->count(), 2);
    s.modalOpened.clear();
    enter(w, QStringLiteral("0"));
    ui::pick(w, QStringLiteral("cmbPrint"), QStringLiteral("Mine"));
    ui::click(w, QStringLiteral("PrintBill0"));
    EXPECT_FALSE(s.modalOpened.contains(QStringLiteral("PReturn")));
    QWidget* preview = s.host->find(TemplateReports::PreviewWindow);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->findChild<ReportViewer*>(TemplateReports::PreviewViewer)->document().strings().contains(
        QStringLiteral("MY NOTE")));
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("3"));

    // A template that fails shows its failure, and a new return follows.
    enter(w, QStringLiteral("0"));
    ui::pick(w, QStringLiteral("cmbPrint"), QStringLiteral("Broken"));
    ui::click(w, QStringLiteral("PrintBill0"));
    EXPECT_EQ(s.messages.take().kind, ScriptedMessages::Kind::Plain);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("4"));
    s.messages.expectNone();
}
