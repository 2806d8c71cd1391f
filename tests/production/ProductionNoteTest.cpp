#include "ProductionFixture.h"

#include "common/printing/ReportHandOver.h"
#include "production/Production.h"
#include "production/ProductionNote.h"
#include "pageengine/ReportViewer.h"

namespace {

class ProductionPrint : public ProductionFixture {
protected:
    void SetUp() override
    {
        ProductionFixture::SetUp();
        s.ctx.BizName = QStringLiteral("Acme Traders");
        s.ctx.BizAdd = QStringLiteral("1 Market Street");
        s.ctx.CurrencySymbol = QStringLiteral("USD");
        s.ctx.UName = QStringLiteral("Mira");
        build::item(db(), QStringLiteral("GLUE"), QStringLiteral("Wood Glue"), QStringLiteral("GEN"), QStringLiteral("GEN01"),
                    true, Amount::fromUnits(3));
        s.ctx.reloadInvList();
    }
    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }
    static QStringList texts(const ReportPage& page, const char* item)
    {
        QStringList l;
        for (const PageText* t : page.named(QString::fromLatin1(item))) l << t->text;
        return l;
    }
    // A run consuming 5 pens, 2 bottles of ink and 2 of glue into a chair.
    Production* fill()
    {
        auto* w = open<Production>(WindowNames::Production, RightProduction);
        line(w->GridIn, 0, QStringLiteral("PEN01"), QStringLiteral("5"));
        line(w->GridIn, 1, QStringLiteral("INK02"), QStringLiteral("2"));
        line(w->GridIn, 2, QStringLiteral("GLUE"), QStringLiteral("2"));
        ui::type(w, QStringLiteral("TotL"), QStringLiteral("1234.5"));
        ui::type(w, QStringLiteral("Desc"), QStringLiteral("Batch 9"));
        line(w->GridOut, 0, QStringLiteral("CHAIR"), QStringLiteral("1"), QStringLiteral("1301.5"));
        return w;
    }
};

} // namespace

TEST_F(ProductionPrint, PrintShowsTheNoteOfTheSavedRunProductFirstThenANewRun)
{
    Production* w = fill();
    ui::click(w, QStringLiteral("PrintBill0"));
    s.messages.expectNone();
    ASSERT_TRUE(ui::waitFor([this] { return !s.modalOpened.isEmpty(); }));
    EXPECT_TRUE(ui::waitFor([w] { return w->DocNo->text() == QStringLiteral("2"); }));
    ASSERT_NE(viewer(), nullptr);
    const ReportDocument& doc = viewer()->document();
    EXPECT_EQ(doc.name, ProductionNote::LayoutName);
    EXPECT_TRUE(doc.missingFields.isEmpty()) << doc.missingFields.join(u',').toStdString();
    const ReportPage& page = doc.pages[0];
    EXPECT_EQ(texts(page, "CoName"), QStringList{"Acme Traders"});
    EXPECT_FALSE(page.contains(QStringLiteral("1 Market Street")));
    EXPECT_TRUE(page.contains(QStringLiteral("PRODUCTION & ASSEMBLY NOTE")));
    EXPECT_EQ(texts(page, "LocTxt"), QStringList{"Main Store"});
    EXPECT_TRUE(texts(page, "CLbl").isEmpty());
    EXPECT_EQ(texts(page, "Text6"), (QStringList{"CHAIR", "INK02", "GLUE", "PEN01"}));
    // Each line fills one side only.
    EXPECT_EQ(texts(page, "Text20"), (QStringList{"2.00", "2.00", "5.00"}));
    EXPECT_EQ(texts(page, "Text24"), QStringList{"1.00"});
    EXPECT_EQ(texts(page, "Function1"), QStringList{"67.00"});
    EXPECT_EQ(texts(page, "LabLbl"), QStringList{"1,234.50"});
    EXPECT_EQ(texts(page, "FOHLbl"), QStringList{"0.00"});
    EXPECT_TRUE(texts(page, "OSParty").isEmpty());
    EXPECT_EQ(texts(page, "OSLbl"), QStringList{"0.00"});
    EXPECT_EQ(texts(page, "PLbl"), QStringList{"Total Value of Goods Manufactured  USD"});
    EXPECT_EQ(texts(page, "Function2"), QStringList{"1,301.50"});
    EXPECT_EQ(texts(page, "RemLbl"), QStringList{"Batch 9"});
    EXPECT_EQ(texts(page, "PrintByLbl"), QStringList{"Mira"});
}

TEST_F(ProductionPrint, TheNotePrintsTheDateAsDayMonthYearAndACancelledRunCancelled)
{
    ProductionNote::Snapshot run;
    run.docNo = QStringLiteral("4");
    run.date = QDate(2024, 3, 5);
    run.cancelled = true;
    run.party = QStringLiteral("Weld Works");
    run.outsourcing = *Amount::parse(QStringLiteral("50"));
    const ReportDocument doc =
        ReportHandOver::compose(ProductionNote::prepared(s.ctx, run), s.ctx, run.lines, ReportHandOver::ByLine::UserName);
    const ReportPage& page = doc.pages[0];
    EXPECT_EQ(texts(page, "TranDate"), QStringList{"05-03-2024"});
    EXPECT_EQ(texts(page, "CLbl"), QStringList{"CANCELLED"});
    EXPECT_EQ(texts(page, "OSParty"), QStringList{"Weld Works"});
    EXPECT_EQ(texts(page, "OSLbl"), QStringList{"50.00"});
    EXPECT_EQ(doc.orientation, PageOrientation::Landscape);
}

TEST_F(ProductionPrint, TheVoucherListsTheDebitFirstWithEqualTotals)
{
    Production* w = fill();
    ui::click(w, QStringLiteral("PrintBill1"));
    ASSERT_TRUE(ui::waitFor([this] { return !s.modalOpened.isEmpty(); }));
    EXPECT_EQ(s.modalOpened, QStringList{"Voucher2"});
    EXPECT_TRUE(ui::waitFor([w] { return w->DocNo->text() == QStringLiteral("2"); }));
    const ReportPage& page = viewer()->document().pages[0];
    EXPECT_TRUE(page.contains(QStringLiteral("PRODUCTION VOUCHER")));
    EXPECT_EQ(texts(page, "Text5"), (QStringList{"50001008", "50002001", "50001002"}));
    QStringList totals;
    for (const char* item : {"Function1", "Function2"}) totals += texts(page, item);
    EXPECT_EQ(totals, (QStringList{"1,301.50", "1,301.50"}));
}
