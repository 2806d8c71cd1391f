#include "OrderFixture.h"

#include "common/printing/ReportHandOver.h"
#include "common/printing/TemplateReports.h"
#include "data/Codes.h"
#include "frame/FrameWindows.h"
#include "pageengine/ReportViewer.h"
#include "sales/DeliveryChallans.h"
#include "sales/GatePassesOut.h"
#include "sales/Quotations.h"
#include "sales/SaleOrders.h"
#include "support/PartySnapshots.h"

namespace {

// A template that prints its own heading and the document's number.
QByteArray numberTemplate(const char* heading)
{
    return QStringLiteral(R"({
  "format": "brisco-report-template", "version": 1, "name": "Custom", "caption": "Custom",
  "parameters": [{"name": "TranNo", "type": "integer"}],
  "queries": [{"name": "q", "sql": "SELECT DocNo FROM Transactions WHERE TranNo = :TranNo"}],
  "detail": {"name": "D", "height": 600, "items": [
    {"kind": "label", "name": "Head", "text": "%1", "left": 0, "top": 0, "width": 4000, "height": 285},
    {"kind": "field", "name": "No", "field": "DocNo", "left": 0, "top": 300, "width": 2000, "height": 285}]}
})")
        .arg(QString::fromLatin1(heading))
        .toUtf8();
}

struct Kind {
    const char* window;
    int right;
    int tranType;
    const char* layout;
    const char* templateType;
};

const Kind kinds[] = {
    {"Quotations", RightQuotations, TranQuotation, "Quotation", "Quotation"},
    {"SaleOrders", RightSaleOrders, TranSaleOrder, "SaleOrder", "Sales Order"},
    {"DeliveryChallans", RightDeliveryChallans, TranDeliveryChallan, "DeliveryChallan", "Delivery Order"},
    {"GatePassesOut", RightOutwardGatePasses, TranOutwardGatePass, "OGP", "Gate Pass Out"},
};

class PartyDocumentPrint : public OrderFixture {
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        companyHeading(s.ctx);
        s.ctx.QuoteType = 1;
        s.ctx.DCType = 1;
    }

    PartyDocumentForm* openKind(const Kind& k)
    {
        return OrderFixture::open<PartyDocumentForm>(QString::fromLatin1(k.window), k.right);
    }

    // Two lines with a blank slot between them, and what the kind requires.
    void typeDocument(PartyDocumentForm* w)
    {
        EXPECT_TRUE(ui::showActive(w)); // a preview may have taken the focus
        chooseCustomer(w, Harbour);
        addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("2"));
        addLine(w, 2, QStringLiteral("INK02"), QStringLiteral("1"));
        s.messages.clear(); // the dispatch windows warn of the short stock
        if (w->D1) ui::type(w, w->D1->objectName(), QStringLiteral("CO-5"));
        if (auto* pass = qobject_cast<DispatchDocumentForm*>(w); pass && pass->D2) {
            ui::type(w, QStringLiteral("D2"), QStringLiteral("12"));
            ui::type(w, QStringLiteral("D2Dt"), QStringLiteral("02/03/2024"));
        }
    }

    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }
};

TEST_F(PartyDocumentPrint, PrintSavesShowsTheSavedDocumentOnItsLayoutThenANewDocument)
{
    for (const Kind& k : kinds) {
        s.modalOpened.clear();
        PartyDocumentForm* w = openKind(k);
        ASSERT_NE(w, nullptr) << k.window;
        typeDocument(w);
        const QString words = w->AmtWords->text();
        const QString total = w->TExc->text();
        ui::click(w, QStringLiteral("PrintBill0"));
        s.messages.expectNone();
        EXPECT_EQ(s.modalOpened, QStringList{QString::fromLatin1(k.layout)}) << k.window;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = %1").arg(k.tranType)), 1);
        EXPECT_EQ(w->DocNo->text(), QStringLiteral("2")) << k.window; // a new document follows
        EXPECT_EQ(w->RecordMode, -1) << k.window;
        EXPECT_TRUE(w->SaveBttn->isEnabled()) << k.window;

        ASSERT_NE(viewer(), nullptr) << k.window;
        const ReportPage& p = viewer()->document().pages[0];
        EXPECT_EQ(printedBy(p, "DocNo"), QStringList{QStringLiteral("1")}) << k.window;
        EXPECT_EQ(printedBy(p, "PartyName"), QStringList{QStringLiteral("Harbour Stores")}) << k.window;
        EXPECT_EQ(printedBy(p, "PartyTel"), QStringList{QStringLiteral("555-0101")}) << k.window;
        // The saved lines, numbered 1..n; the blank slot is gone.
        EXPECT_EQ(printedBy(p, "Text1"), (QStringList{QStringLiteral("1"), QStringLiteral("2")})) << k.window;
        EXPECT_EQ(printedBy(p, "Text18"), (QStringList{QStringLiteral("Blue Pen"), QStringLiteral("Black Ink")})) << k.window;
        EXPECT_EQ(printedBy(p, "PrintByLbl"), QStringList{QStringLiteral("Prepared By: Administrator")}) << k.window;
        if (k.tranType == TranQuotation) {
            EXPECT_EQ(printedBy(p, "WrdsLbl"), QStringList{words});
            EXPECT_EQ(printedBy(p, "Function1"), QStringList{total}); // the whole-unit total
            // Prices holding the VAT (the setting's default): the VAT inside the 19.00.
            EXPECT_EQ(printedBy(p, "lblVAT"), QStringList{QStringLiteral("0.90")});
            EXPECT_EQ(printedBy(p, "CTRN"), QStringList{QStringLiteral("TRN-77")});
            EXPECT_EQ(printedBy(p, "PartyContact"), QStringList{QStringLiteral("Ann Lee")});
        }
        if (k.tranType == TranSaleOrder) {
            EXPECT_EQ(printedBy(p, "D1Txt"), QStringList{QStringLiteral("CO-5")});
            EXPECT_EQ(printedBy(p, "Function1"), QStringList{QStringLiteral("19.00")});
        }
        if (k.tranType == TranOutwardGatePass) {
            EXPECT_EQ(printedBy(p, "D2Txt"), QStringList{QStringLiteral("12")});
            EXPECT_EQ(printedBy(p, "D2DtTxt"), QStringList{QStringLiteral("02/03/2024")});
        }
        s.host->close(ReportHandOver::ViewerWindow);
        s.host->close(QString::fromLatin1(k.window));
    }
}

TEST_F(PartyDocumentPrint, WithCustomPrintingTheWindowsTemplatePrintsElseTheLayout)
{
    registerFrameWindows(*s.host); // the template preview
    s.ctx.CustomPrint = true;
    for (const Kind& k : kinds) {
        build::printTemplate(s.ctx, QString::fromLatin1(k.templateType), QStringLiteral("Own %1").arg(k.tranType),
                             QStringLiteral("own%1.rpt").arg(k.tranType), numberTemplate(k.templateType));
    }
    for (const Kind& k : kinds) {
        s.modalOpened.clear();
        PartyDocumentForm* w = openKind(k);
        ASSERT_NE(w, nullptr) << k.window;
        EXPECT_EQ(w->cmbPrint->currentText(), QStringLiteral("Own %1").arg(k.tranType)) << k.window;
        typeDocument(w);
        ui::click(w, QStringLiteral("PrintBill0"));
        s.messages.expectNone();
        QWidget* preview = s.host->find(TemplateReports::PreviewWindow);
        ASSERT_NE(preview, nullptr) << k.window;
        const QStringList shown = preview->findChild<ReportViewer*>(TemplateReports::PreviewViewer)->document().strings();
        EXPECT_EQ(shown, (QStringList{QString::fromLatin1(k.templateType), QStringLiteral("1")})) << k.window;
        EXPECT_TRUE(s.modalOpened.isEmpty()) << k.window;
        EXPECT_EQ(w->DocNo->text(), QStringLiteral("2")) << k.window;
        s.host->close(TemplateReports::PreviewWindow);

        // Custom printing switched off meanwhile: the layout.
        s.ctx.CustomPrint = false;
        typeDocument(w);
        ui::click(w, QStringLiteral("PrintBill0"));
        EXPECT_EQ(s.modalOpened, QStringList{QString::fromLatin1(k.layout)}) << k.window;
        EXPECT_EQ(s.host->find(TemplateReports::PreviewWindow), nullptr) << k.window;
        s.host->close(ReportHandOver::ViewerWindow);
        s.ctx.CustomPrint = true;

        // A template that cannot be opened is shown, and a new document follows.
        QFile::remove(TemplateReports::templatePath(s.ctx, QStringLiteral("own%1.rpt").arg(k.tranType)));
        typeDocument(w);
        ui::click(w, QStringLiteral("PrintBill0"));
        EXPECT_EQ(s.messages.take().kind, ScriptedMessages::Kind::Plain) << k.window;
        EXPECT_EQ(w->DocNo->text(), QStringLiteral("4")) << k.window;
        EXPECT_TRUE(w->SaveBttn->isEnabled()) << k.window;
        s.host->close(QString::fromLatin1(k.window));
    }
}

TEST_F(PartyDocumentPrint, ARefusedCheckPrintsNothing)
{
    PartyDocumentForm* w = openKind(kinds[2]);
    ASSERT_NE(w, nullptr);
    addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("2"));
    s.messages.clear();
    ui::click(w, QStringLiteral("PrintBill0"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Cannot Save"),
                          QStringLiteral("Select a correct customer."));
    EXPECT_TRUE(s.modalOpened.isEmpty());
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
}

} // namespace
