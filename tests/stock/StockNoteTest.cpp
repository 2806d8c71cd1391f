#include "StockFixture.h"

#include "common/printing/ReportHandOver.h"
#include "pageengine/ReportOutput.h"
#include "pageengine/ReportViewer.h"
#include "stock/InventoryAdjustments.h"
#include "stock/InventoryTransfers.h"
#include "stock/StockNote.h"
#include "support/PdfText.h"
#include "support/Pictures.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

ReportRow noteLine(int serial, const char* item, const QString& quantityField, const char* quantity, const char* rate,
                   const char* amount)
{
    const auto a = [](const char* t) { return QVariant::fromValue(*Amount::parse(QString::fromLatin1(t))); };
    return ReportRow()
        .set(QStringLiteral("Serial"), serial)
        .set(QStringLiteral("ItemName"), QString::fromLatin1(item))
        .set(quantityField, a(quantity))
        .set(QStringLiteral("Unit"), QStringLiteral("Pcs"))
        .set(QStringLiteral("Rate"), a(rate))
        .set(QStringLiteral("GrossAmt"), a(amount));
}

// Two lines: 1234.50 and a returned -3.00.
StockNote::Snapshot fixture(const StockNote::Kind& kind, bool cancelled = false)
{
    StockNote::Snapshot s;
    s.docNo = QStringLiteral("17");
    s.date = QDate(2024, 3, 5);
    s.location = QStringLiteral("Main Store");
    s.locationTo = kind.transfer ? QStringLiteral("Yard") : QString();
    s.remarks = QStringLiteral("Year-end count");
    s.words = QStringLiteral("US Dollar one thousand, two hundred thirty-one and 50/100 only.");
    s.cancelled = cancelled;
    const QString q = kind.quantityField;
    s.lines = {noteLine(1, "Blue Pen", q, "1234.5", "1", "1234.5"), noteLine(2, "Black Ink", q, "-3", "1", "-3")};
    return s;
}

class StockNotes : public StockFixture {
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        s.ctx.BizName = QStringLiteral("Acme Traders");
        s.ctx.BizAdd = QStringLiteral("1 Market Street");
        s.ctx.BizTel = QStringLiteral("Tel: 555-0100");
        s.ctx.BizEMail = QStringLiteral("E-Mail: sales@acme.test");
        s.ctx.CurrencySymbol = QStringLiteral("USD");
        s.ctx.UName = QStringLiteral("Mira");
    }
    ReportDocument compose(const StockNote::Kind& kind, const StockNote::Snapshot& doc)
    {
        return ReportHandOver::compose(StockNote::prepared(s.ctx, kind, doc), s.ctx, doc.lines, ReportHandOver::ByLine::UserName);
    }
    static QStringList texts(const ReportPage& page, const char* item)
    {
        QStringList l;
        for (const PageText* t : page.named(QString::fromLatin1(item))) l << t->text;
        return l;
    }
    static const PageText* first(const ReportPage& page, const char* item)
    {
        const QList<const PageText*> found = page.named(QString::fromLatin1(item));
        return found.isEmpty() ? nullptr : found.first();
    }
    static const std::vector<const StockNote::Kind*>& kinds()
    {
        static const std::vector<const StockNote::Kind*> k{&StockNote::addAdjustment(), &StockNote::reduceAdjustment(),
                                                           &StockNote::transfer()};
        return k;
    }
};

} // namespace

TEST_F(StockNotes, EachNotePrintsItsTitleHeaderLinesTotalAndFooter)
{
    struct Expect {
        const char* caption;
        const char* title;
        QStringList locations;
    };
    const Expect expected[] = {
        {"Add Inventory Adjustment", "ADD INVENTORY ADJUSTMENT", {"Main Store"}},
        {"Reduce Inventory Adjustment", "REDUCE INVENTORY ADJUSTMENT", {"Main Store"}},
        {"Inventory Transfer", "INVENTORY TRANSFER", {"Main Store", "Yard"}},
    };
    for (size_t i = 0; i < kinds().size(); ++i) {
        const StockNote::Kind& kind = *kinds()[i];
        SCOPED_TRACE(kind.name.toStdString());
        const ReportDocument doc = compose(kind, fixture(kind));
        ASSERT_EQ(doc.pageCount(), 1);
        EXPECT_EQ(doc.title, QString::fromLatin1(expected[i].caption));
        const ReportPage& p = doc.pages[0];
        EXPECT_EQ(texts(p, "VLabel"), QStringList{QString::fromLatin1(expected[i].title)});
        EXPECT_EQ(texts(p, "DocNo"), QStringList{"17"});
        EXPECT_EQ(texts(p, "TranDate"), QStringList{"05-03-2024"});
        const QStringList locations = kind.transfer ? texts(p, "LocTxtFrom") + texts(p, "LocTxtTo") : texts(p, "LocTxt");
        EXPECT_EQ(locations, expected[i].locations);
        if (kind.transfer) {
            EXPECT_EQ(texts(p, "Label6"), QStringList{"Transfer From"});
            EXPECT_EQ(texts(p, "Label1"), QStringList{"Transfer To"});
        }
        EXPECT_EQ(texts(p, "Text1"), (QStringList{"1", "2"}));
        EXPECT_EQ(texts(p, "Text18"), (QStringList{"Blue Pen", "Black Ink"}));
        EXPECT_EQ(texts(p, "Text29"), (QStringList{"1,234.50", "(3.00)"}));
        EXPECT_EQ(texts(p, "Text31"), (QStringList{"1,234.50", "(3.00)"}));
        EXPECT_EQ(texts(p, "TLbl"), QStringList{"Total  USD"});
        EXPECT_EQ(texts(p, "Function1"), QStringList{"1,231.50"});
        EXPECT_EQ(texts(p, "WrdsLbl"), QStringList{"US Dollar one thousand, two hundred thirty-one and 50/100 only."});
        EXPECT_EQ(texts(p, "RemLbl"), QStringList{"Year-end count"});
        EXPECT_EQ(texts(p, "PrintByLbl"), QStringList{"Mira"});
        EXPECT_EQ(texts(p, "Label10"), QStringList{"Prepared By"});
        EXPECT_EQ(texts(p, "Label4"), QStringList{"Verified By"});
        EXPECT_EQ(texts(p, "Label11"), QStringList{"Approved By"});
        EXPECT_TRUE(texts(p, "CLbl").isEmpty());
        // Without a logo the company lines are centred across the full width.
        for (const char* line : {"CoName", "CoAdd", "CoTel", "CoEMail"}) {
            const PageText* t = first(p, line);
            ASSERT_NE(t, nullptr) << line;
            EXPECT_EQ(t->rect.width(), 10080) << line;
            EXPECT_EQ(t->align, TextAlign::Center) << line;
        }
        EXPECT_EQ(texts(p, "CoEMail"), QStringList{"E-Mail: sales@acme.test"});

        const ReportDocument cancelled = compose(kind, fixture(kind, true));
        EXPECT_EQ(texts(cancelled.pages[0], "CLbl"), QStringList{"CANCELLED"});
    }
}

TEST_F(StockNotes, WithALogoTheCompanyLinesStayBesideItAndEmptyNotesPrintTheirFrame)
{
    ASSERT_TRUE(pictures::write(QDir(s.company.folder()).filePath(QStringLiteral("mylogo.jpg")), pictures::jpeg(40, 20)));
    StockNote::Snapshot empty = fixture(StockNote::addAdjustment());
    empty.lines.clear();
    const ReportDocument doc = compose(StockNote::addAdjustment(), empty);
    const ReportPage& p = doc.pages[0];
    EXPECT_EQ(first(p, "CoName")->align, TextAlign::Right);
    EXPECT_EQ(first(p, "CoName")->rect.width(), 7485);
    EXPECT_TRUE(texts(p, "Text1").isEmpty());
    EXPECT_EQ(texts(p, "Function1"), QStringList{"0.00"});
    EXPECT_EQ(texts(p, "Label11"), QStringList{"Approved By"});

    // A logo file that is no picture prints as no logo.
    ASSERT_TRUE(pictures::write(QDir(s.company.folder()).filePath(QStringLiteral("mylogo.jpg")), QByteArray("not a picture")));
    const ReportDocument broken = compose(StockNote::addAdjustment(), empty);
    EXPECT_EQ(first(broken.pages[0], "CoName")->align, TextAlign::Center);
}

TEST_F(StockNotes, APdfOfEachNoteHoldsItsNumberAndTotal)
{
    QTemporaryDir dir;
    for (const StockNote::Kind* kind : kinds()) {
        SCOPED_TRACE(kind->name.toStdString());
        const QString path = dir.filePath(kind->name + QStringLiteral(".pdf"));
        ASSERT_TRUE(ReportOutput::writePdf(compose(*kind, fixture(*kind)), path).isEmpty());
        const QString text = pdfText(path);
        EXPECT_TRUE(text.contains(QStringLiteral("17"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("1,231.50"))) << text.toStdString();
        EXPECT_TRUE(text.contains(kind->title)) << text.toStdString();
    }
}

TEST_F(StockNotes, PrintSavesHandsTheSavedLinesToTheNoteAndStartsANewDocument)
{
    auto* reduce = open<InventoryAdjustments>(WindowNames::ReduceInventory, RightAdjustments);
    line(reduce->Grid, 1, QStringLiteral("PEN01"), QStringLiteral("2"));
    line(reduce->Grid, 4, QStringLiteral("INK02"), QStringLiteral("1"));
    ui::tick(reduce, QStringLiteral("CancelOption"));
    ui::type(reduce, QStringLiteral("Desc"), QStringLiteral("Broken"));
    ui::click(reduce, QStringLiteral("PrintBill0"));
    EXPECT_EQ(s.modalOpened, QStringList{"RedInvAdjustment"});
    EXPECT_EQ(reduce->DocNo->text(), QStringLiteral("2"));
    EXPECT_FALSE(reduce->CancelOption->isChecked());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 47")), 1);
    QWidget* preview = s.host->find(ReportHandOver::ViewerWindow);
    ASSERT_NE(preview, nullptr);
    const ReportPage& page = qobject_cast<ReportViewer*>(preview)->document().pages[0];
    EXPECT_EQ(texts(page, "Text1"), (QStringList{"1", "2"}));
    EXPECT_EQ(texts(page, "Text29"), (QStringList{"2.00", "1.00"}));
    EXPECT_EQ(texts(page, "Function1"), QStringList{"25.50"});
    EXPECT_EQ(texts(page, "CLbl"), QStringList{"CANCELLED"});
    EXPECT_EQ(texts(page, "RemLbl"), QStringList{"Broken"});
    EXPECT_EQ(texts(page, "WrdsLbl"), QStringList{s.ctx.CurrencyName + QStringLiteral(" twenty-five and 50/100 only.")});
    preview->close();
    QApplication::processEvents();

    // A transfer prints its out rows only, with both locations.
    s.modalOpened.clear();
    auto* t = open<InventoryTransfers>(InventoryTransfers::Name, RightTransfers);
    line(t->Grid, 0, QStringLiteral("PEN01"), QStringLiteral("4"), QStringLiteral("2"));
    ui::pick(t, QStringLiteral("LocationList2"), QStringLiteral("Yard"));
    ui::click(t, QStringLiteral("PrintBill0"));
    EXPECT_EQ(s.modalOpened, QStringList{"InvTransfer"});
    preview = s.host->find(ReportHandOver::ViewerWindow);
    ASSERT_NE(preview, nullptr);
    const ReportPage& note = qobject_cast<ReportViewer*>(preview)->document().pages[0];
    EXPECT_EQ(texts(note, "Text29"), QStringList{"4.00"});
    EXPECT_EQ(texts(note, "LocTxtFrom"), QStringList{"Main Store"});
    EXPECT_EQ(texts(note, "LocTxtTo"), QStringList{"Yard"});
    EXPECT_EQ(texts(note, "Function1"), QStringList{"8.00"});
    EXPECT_EQ(t->DocNo->text(), QStringLiteral("2"));
}
