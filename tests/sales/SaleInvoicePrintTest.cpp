#include "InvoiceFixture.h"

#include "common/printing/ReportHandOver.h"
#include "common/printing/TemplateReports.h"
#include "frame/FrameWindows.h"
#include "pageengine/ReportViewer.h"
#include "support/PartySnapshots.h"
#include "support/PdfText.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// A sale invoice template that prints its own heading and the invoice number.
QByteArray invoiceTemplate(const char* heading)
{
    return QStringLiteral(R"({
  "format": "brisco-report-template", "version": 1, "name": "Custom", "caption": "Sale Invoice",
  "parameters": [{"name": "TranNo", "type": "integer"}],
  "queries": [{"name": "q", "sql": "SELECT DocNo FROM Transactions WHERE TranNo = :TranNo"}],
  "detail": {"name": "D", "height": 600, "items": [
    {"kind": "label", "name": "Head", "text": "%1", "left": 0, "top": 0, "width": 4000, "height": 285},
    {"kind": "field", "name": "No", "field": "DocNo", "left": 0, "top": 300, "width": 2000, "height": 285}]}
})")
        .arg(QString::fromLatin1(heading))
        .toUtf8();
}

class SaleInvoicePrint : public InvoiceFixture {
protected:
    void SetUp() override
    {
        InvoiceFixture::SetUp();
        // Room for every credit invoice a test prints.
        Sql::run(db(), QStringLiteral("UPDATE AccLevel3 SET CreditLimit = 1000000000000 WHERE AccCode = %1").arg(Harbour));
        s.ctx.reloadAccList();
    }

    // A new invoice to the customer with one line; returns its number.
    QString enterInvoice(SaleInvoicesSimple* w, const QString& received = QString())
    {
        // A preview shown by the last print may have taken the focus.
        EXPECT_TRUE(ui::showActive(w));
        chooseCustomer(w, Harbour);
        addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("2"));
        if (!received.isEmpty()) ui::type(w, QStringLiteral("Received"), received);
        return w->DocNo->text();
    }

    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }

    void addTemplate(const QString& type, const QString& name, const QString& file, const QByteArray& text)
    {
        build::printTemplate(s.ctx, type, name, file, text);
    }
};

TEST_F(SaleInvoicePrint, EachLayoutCodePrintsItsLayoutAndANewInvoiceFollows)
{
    const struct {
        int code;
        const char* layout; // empty: nothing prints
    } cases[] = {{1, "Invoice"},    {11, "Invoice"},   {2, "Invoice0"},   {12, "Invoice0"}, {3, "Invoice01"},
                 {13, "Invoice01"}, {4, "Invoice02"},  {14, "Invoice02"}, {6, "Invoice6"},  {16, "Invoice6"},
                 {7, "Invoice6"},   {17, "Invoice6"},  {5, ""},           {0, ""}};
    SaleInvoicesSimple* w = open();
    for (const auto& c : cases) {
        s.ctx.InvoiceType = c.code;
        s.modalOpened.clear();
        const QString number = enterInvoice(w);
        const QString words = w->AmtWords->text();
        ui::click(w, QStringLiteral("PrintBill0"));
        EXPECT_EQ(s.modalOpened, c.layout[0] ? QStringList{QString::fromLatin1(c.layout)} : QStringList()) << c.code;
        EXPECT_EQ(w->DocNo->text(), QString::number(number.toInt() + 1)) << c.code; // the window went on
        EXPECT_TRUE(w->SaveBttn->isEnabled()) << c.code;
        if (c.layout[0]) {
            ASSERT_NE(viewer(), nullptr) << c.code;
            const QStringList printed = viewer()->document().strings();
            EXPECT_TRUE(printed.contains(number)) << c.code;
            EXPECT_TRUE(printed.contains(QStringLiteral("Blue Pen"))) << c.code;
            if (c.code < 6) {
                EXPECT_TRUE(printed.contains(words)) << c.code << " " << words.toStdString();
            }
            s.host->close(ReportHandOver::ViewerWindow);
        }
    }
    EXPECT_EQ(invoiceCount(), 14);
}

TEST_F(SaleInvoicePrint, TheCustomInvoiceSettingPrintsTheFixedTemplateAtOnce)
{
    ASSERT_TRUE(TemplateReports::setCustomInvoiceSetting(true));
    QTemporaryDir dir;
    SaleInvoicesSimple* w = open();
    int asked = 0;
    w->choosePrinter = [&](QPrinter& printer, int) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("invoice%1.pdf").arg(asked)));
        return true;
    };
    for (const int code : {2, 12}) {
        s.ctx.InvoiceType = code;
        const QString number = enterInvoice(w);
        ui::click(w, QStringLiteral("PrintBill0"));
        const QString text = pdfText(dir.filePath(QStringLiteral("invoice%1.pdf").arg(asked)));
        EXPECT_TRUE(text.contains(number)) << code << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("TRN-77"))) << code; // the customer's TRN is handed over
        EXPECT_EQ(w->DocNo->text(), QString::number(number.toInt() + 1));
    }
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(s.modalOpened.isEmpty()); // no preview

    // The other codes keep their layouts.
    s.ctx.InvoiceType = 1;
    enterInvoice(w);
    ui::click(w, QStringLiteral("PrintBill0"));
    EXPECT_EQ(s.modalOpened, QStringList{"Invoice"});
    EXPECT_EQ(asked, 2);
}

TEST_F(SaleInvoicePrint, WithCustomPrintingTheFirstSalesInvoiceTemplateAlwaysPrints)
{
    registerFrameWindows(*s.host);
    ASSERT_TRUE(TemplateReports::setCustomInvoiceSetting(true));
    addTemplate(TemplateReports::Quotation, QStringLiteral("Quote"), QStringLiteral("quote.rpt"), invoiceTemplate("QUOTATION"));
    addTemplate(TemplateReports::SalesInvoice, QStringLiteral("First"), QStringLiteral("first.rpt"), invoiceTemplate("FIRST TEMPLATE"));
    addTemplate(TemplateReports::SalesInvoice, QStringLiteral("Second"), QStringLiteral("second.rpt"), invoiceTemplate("SECOND"));
    s.ctx.CustomPrint = true;
    SaleInvoicesSimple* w = open();
    bool asked = false;
    w->choosePrinter = [&](QPrinter&, int) { return asked = true; };

    // A code of no layout prints nothing, template or not.
    s.ctx.InvoiceType = 5;
    enterInvoice(w);
    ui::click(w, QStringLiteral("PrintBill0"));
    EXPECT_EQ(s.host->find(TemplateReports::PreviewWindow), nullptr);

    for (const int code : {1, 2, 6}) {
        s.ctx.InvoiceType = code;
        const QString number = enterInvoice(w);
        ui::click(w, QStringLiteral("PrintBill0"));
        QWidget* preview = s.host->find(TemplateReports::PreviewWindow);
        ASSERT_NE(preview, nullptr) << code;
        const QStringList shown = preview->findChild<ReportViewer*>(TemplateReports::PreviewViewer)->document().strings();
        EXPECT_EQ(shown, (QStringList{"FIRST TEMPLATE", number})) << code;
        EXPECT_EQ(w->DocNo->text(), QString::number(number.toInt() + 1)) << code;
    }
    EXPECT_TRUE(s.modalOpened.isEmpty());
    EXPECT_FALSE(asked);

    // A template that cannot be opened is shown, and a new invoice follows.
    QFile::remove(TemplateReports::templatePath(s.ctx, QStringLiteral("first.rpt")));
    s.ctx.InvoiceType = 1;
    const QString number = enterInvoice(w);
    ui::click(w, QStringLiteral("PrintBill0"));
    EXPECT_EQ(s.messages.take().kind, ScriptedMessages::Kind::Plain);
    EXPECT_EQ(w->DocNo->text(), QString::number(number.toInt() + 1));
    EXPECT_TRUE(w->SaveBttn->isEnabled());
}

TEST_F(SaleInvoicePrint, TheVoucherOfAPartPaidInvoiceShowsItsLinesDebitsFirstAndBalances)
{
    SaleInvoicesSimple* w = open();
    const QString number = enterInvoice(w, QStringLiteral("50"));
    const Amount net = *Amount::parse(w->NetTotal->text());
    const Amount gross = *Amount::parse(w->GTotal->text());
    const Amount vat = *Amount::parse(w->Carriage->text());
    ASSERT_GT(net, Amount::fromUnits(50));
    ui::click(w, QStringLiteral("PrintBill1"));
    ASSERT_TRUE(ui::waitFor([this] { return !s.modalOpened.isEmpty(); }));
    EXPECT_EQ(s.modalOpened, QStringList{"Voucher2"});
    EXPECT_TRUE(ui::waitFor([w, &number] { return w->DocNo->text() == QString::number(number.toInt() + 1); }));

    const ReportPage& page = viewer()->document().pages[0];
    EXPECT_TRUE(page.contains(QStringLiteral("SALE VOUCHER")));
    EXPECT_TRUE(page.contains(number));
    const auto column = [&page](const char* item) {
        QStringList texts;
        for (const PageText* t : page.named(QString::fromLatin1(item))) texts << t->text;
        return texts;
    };
    const QString pattern = QStringLiteral("#,##0.00;(#,##0.00)");
    // Debits: the customer's net total, then the cash received; credits:
    // sales, the customer's payment, the VAT.
    EXPECT_EQ(column("Text5"), (QStringList{QString::number(Harbour), "10001001", "40001001", QString::number(Harbour), "24101002"}));
    EXPECT_EQ(column("Text7"), (QStringList{net.format(pattern), QStringLiteral("50.00")}));
    EXPECT_EQ(column("Text8"), (QStringList{gross.format(pattern), QStringLiteral("50.00"), vat.format(pattern)}));
    const QString total = (net + Amount::fromUnits(50)).format(pattern);
    EXPECT_EQ(column("Function1"), QStringList{total});
    EXPECT_EQ(column("Function2"), QStringList{total});
}

} // namespace
