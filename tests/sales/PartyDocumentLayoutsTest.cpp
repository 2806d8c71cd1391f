#include "common/printing/PartyLayoutBands.h"
#include "common/printing/ReportHandOver.h"
#include "data/Codes.h"
#include "pageengine/ReportOutput.h"
#include "pageengine/ReportPainter.h"
#include "pageengine/ReportTextMetrics.h"
#include "sales/DispatchPrints.h"
#include "sales/OrderPrints.h"
#include "support/PartySnapshots.h"
#include "support/PdfText.h"
#include "support/Pictures.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>

namespace {

using Prepared = std::function<ReportLayout(const LoginContext&, const PartyDocumentSnapshot&)>;

struct Layout {
    const char* name;
    Prepared prepared;
    int tranType;
};

const QList<Layout>& salesLayouts()
{
    static const QList<Layout> all{{"Quotation", Quotation::prepared, TranQuotation},
                                   {"SaleOrder", SaleOrder::prepared, TranSaleOrder},
                                   {"DeliveryChallan", DeliveryChallan::prepared, TranDeliveryChallan},
                                   {"OGP", OGP::prepared, TranOutwardGatePass}};
    return all;
}

class PartyDocumentLayouts : public ::testing::Test {
protected:
    void SetUp() override
    {
        companyHeading(s.ctx);
        s.ctx.QuoteTM = 2000;
        s.ctx.DCTM = 2500;
    }

    ReportDocument compose(const Layout& layout, const PartyDocumentSnapshot& doc)
    {
        return ReportHandOver::compose(layout.prepared(s.ctx, doc), s.ctx, PartyLayoutBands::lines(doc),
                                       ReportHandOver::ByLine::PreparedBy);
    }
    ReportDocument compose(const Layout& layout, int lines = 2)
    {
        return compose(layout, build::partySnapshot(layout.tranType, lines));
    }

    TestSession s;
};

TEST_F(PartyDocumentLayouts, EachLayoutPrintsItsHeadingOrLeavesTheLetterheadAndPlacesItsBlocks)
{
    struct Case {
        int layout;        // index into salesLayouts()
        int quoteType;
        int dcType;
        bool letterhead;   // no company lines, logo or bar; the top margin of the setting
        int topMargin;
        const char* title; // the preview's title
        const char* heading; // the printed title (none on a quotation)
        const char* partyCaption;
        int partyLeft;
        int partyTop;
    };
    const Case cases[] = {
        {0, 1, 1, false, 300, "Quotation", nullptr, "To: M/s", 1152, 2016},
        {0, 11, 1, true, 2000, "Quotation", nullptr, "To: M/s", 1152, 2016},
        {1, 11, 2, false, 300, "Sale Order", "SALE ORDER", "From: M/s", 1296, 2592},
        {2, 11, 1, false, 300, "Delivery Challan", "DELIVERY CHALLAN", "To: M/s", 1296, 2592},
        {2, 1, 2, true, 2500, "Delivery Challan", "DELIVERY CHALLAN", "To: M/s", 1296, 2592},
        {3, 11, 2, false, 300, "Outwards Gate Pass", "OUTWARDS GATE PASS", "To: M/s", 1296, 2592},
    };
    for (const Case& c : cases) {
        const Layout& layout = salesLayouts()[c.layout];
        s.ctx.QuoteType = c.quoteType;
        s.ctx.DCType = c.dcType;
        const ReportDocument doc = compose(layout);
        const std::string label = std::string(layout.name) + (c.letterhead ? " letterhead" : " heading");
        ASSERT_EQ(doc.pageCount(), 1) << label;
        EXPECT_EQ(doc.name, QString::fromLatin1(layout.name)) << label;
        EXPECT_EQ(doc.title, QString::fromLatin1(c.title)) << label;
        const ReportPage& p = doc.pages[0];
        if (c.heading) {
            EXPECT_TRUE(p.contains(QString::fromLatin1(c.heading))) << label;
        }

        if (c.letterhead) {
            EXPECT_TRUE(printedBy(p, "CoName").isEmpty()) << label;
            EXPECT_TRUE(printedBy(p, "CoEMail").isEmpty()) << label;
            EXPECT_FALSE(p.hasBox(QStringLiteral("HeadLine"))) << label;
        } else {
            // Without a logo the company lines are centred across the page.
            EXPECT_EQ(printedBy(p, "CoName"), QStringList{QStringLiteral("Acme Traders")}) << label;
            EXPECT_EQ(printedBy(p, "CoEMail"), QStringList{QStringLiteral("E-Mail: sales@acme.test")}) << label;
            const PageText* name = p.named(QStringLiteral("CoName")).value(0);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->rect.left(), 1000) << label;
            EXPECT_EQ(name->rect.width(), 10080) << label;
            EXPECT_EQ(name->align, TextAlign::Center) << label;
            EXPECT_EQ(name->rect.top(), 300) << label;
            EXPECT_TRUE(p.hasBox(QStringLiteral("HeadLine"))) << label;
        }
        EXPECT_EQ(printedBy(p, "PartyLbl"), QStringList{QString::fromLatin1(c.partyCaption)}) << label;
        const PageText* party = p.named(QStringLiteral("PartyName")).value(0);
        ASSERT_NE(party, nullptr) << label;
        EXPECT_EQ(party->text, QStringLiteral("Harbour Stores")) << label;
        EXPECT_EQ(party->rect.topLeft(), QPoint(1000 + c.partyLeft, c.topMargin + c.partyTop)) << label;
        EXPECT_EQ(printedBy(p, "PartyAdd"), QStringList{QStringLiteral("12 Quay Road")}) << label;
        EXPECT_EQ(printedBy(p, "DocNo"), QStringList{QStringLiteral("15")}) << label;
        EXPECT_EQ(printedBy(p, "TranDate"), QStringList{QStringLiteral("05-03-2024")}) << label;

        // The lines under the heading, numbered as saved; the footer after them.
        EXPECT_EQ(printedBy(p, "Text1"), (QStringList{QStringLiteral("1"), QStringLiteral("2")})) << label;
        EXPECT_EQ(printedBy(p, "Text18"), (QStringList{QStringLiteral("Blue Pen"), QStringLiteral("Black Ink")})) << label;
        EXPECT_EQ(printedBy(p, "Text29"), (QStringList{QStringLiteral("2.00"), QStringLiteral("2.00")})) << label;
        const PageText* first = p.named(QStringLiteral("Text18")).value(0);
        ASSERT_NE(first, nullptr);
        EXPECT_GT(first->rect.top(), party->rect.bottom()) << label;
        const PageText* by = p.named(QStringLiteral("PrintByLbl")).value(0);
        ASSERT_NE(by, nullptr) << label;
        EXPECT_EQ(by->text, QStringLiteral("Prepared By: Administrator")) << label;
        EXPECT_GT(by->rect.top(), p.named(QStringLiteral("Text18")).last()->rect.bottom()) << label;
        EXPECT_FALSE(p.contains(QStringLiteral("CANCELLED"))) << label;
    }
}

TEST_F(PartyDocumentLayouts, TheQuotationTotalVatAndWordsAddUpOnTheWindowsTotal)
{
    for (int code : {1, 11}) {
        s.ctx.QuoteType = code;
        const ReportPage p = compose(salesLayouts()[0]).pages[0];
        // The lines sum to 1,234.40; the quotation's total is 1,234.00.
        EXPECT_EQ(printedBy(p, "Text31"), (QStringList{QStringLiteral("210.40"), QStringLiteral("1,024.00")}));
        EXPECT_EQ(printedBy(p, "TLbl"), QStringList{QStringLiteral("Total  USD")});
        EXPECT_EQ(printedBy(p, "Function1"), QStringList{QStringLiteral("1,234.00")});
        EXPECT_EQ(printedBy(p, "lblVAT"), QStringList{QStringLiteral("61.70")});
        EXPECT_EQ(printedBy(p, "lblGross"), QStringList{QStringLiteral("1295.70")});
        EXPECT_EQ(printedBy(p, "WrdsLbl"),
                  QStringList{QStringLiteral("US Dollar one thousand, two hundred ninety-five and 70/100 only.")});
        // The TRN line prints on the letterhead too.
        EXPECT_EQ(printedBy(p, "lblTRn"), QStringList{QStringLiteral("TRN : T-100")});
        EXPECT_EQ(printedBy(p, "CTRN"), QStringList{QStringLiteral("TRN-77")});
        EXPECT_EQ(printedBy(p, "PartyContact"), QStringList{QStringLiteral("Ann Lee")});
        EXPECT_EQ(printedBy(p, "SubjLbl"), QStringList{QStringLiteral("PO-9")});
        EXPECT_EQ(printedBy(p, "D1DtTxt"), QStringList{QStringLiteral("01/03/2024")});
        EXPECT_EQ(printedBy(p, "TermsLbl"), QStringList{QStringLiteral("Prices hold for 30 days.")});
        EXPECT_EQ(p.hasImage(QStringLiteral("Logo")), false);
    }

    // A logo prints beside the right-aligned company lines, and not on the letterhead.
    ASSERT_TRUE(pictures::write(QDir(s.company.folder()).filePath(QStringLiteral("mylogo.jpg")), pictures::jpeg(200, 120)));
    s.ctx.QuoteType = 1;
    const ReportPage withLogo = compose(salesLayouts()[0]).pages[0];
    EXPECT_TRUE(withLogo.hasImage(QStringLiteral("Logo")));
    EXPECT_EQ(withLogo.named(QStringLiteral("CoName")).value(0)->rect.left(), 1000 + 2592);
    EXPECT_EQ(withLogo.named(QStringLiteral("CoName")).value(0)->align, TextAlign::Right);
    s.ctx.QuoteType = 11;
    EXPECT_FALSE(compose(salesLayouts()[0]).pages[0].hasImage(QStringLiteral("Logo")));
}

TEST_F(PartyDocumentLayouts, TheOrderAndDispatchLayoutsPrintTheirReferencesTotalsAndRemarks)
{
    const ReportPage order = compose(salesLayouts()[1]).pages[0];
    EXPECT_EQ(printedBy(order, "D1Txt"), QStringList{QStringLiteral("PO-9")});
    EXPECT_EQ(printedBy(order, "D1DtTxt"), QStringList{QStringLiteral("01/03/2024")});
    EXPECT_EQ(printedBy(order, "Nature"), QStringList{QStringLiteral("30 days")});
    EXPECT_EQ(printedBy(order, "Function1"), QStringList{QStringLiteral("1,234.40")}); // the lines' own sum
    EXPECT_EQ(printedBy(order, "TLbl"), QStringList{QStringLiteral("Total  USD")});
    EXPECT_FALSE(order.contains(QStringLiteral("VAT 5%")));

    const ReportPage challan = compose(salesLayouts()[2]).pages[0];
    EXPECT_EQ(printedBy(challan, "D1Txt"), QStringList{QStringLiteral("PO-9")});
    EXPECT_EQ(printedBy(challan, "SupLbl"), QStringList{QStringLiteral("10:30")});
    EXPECT_EQ(printedBy(challan, "VehLbl"), QStringList{QStringLiteral("Van 12")});
    EXPECT_EQ(printedBy(challan, "DriverLbl"), QStringList{QStringLiteral("O'Hara")});
    EXPECT_EQ(printedBy(challan, "RemLbl"), QStringList{QStringLiteral("Handle with care")});
    EXPECT_EQ(printedBy(challan, "Text38"), (QStringList{QStringLiteral("Box of 10"), QStringLiteral("Box of 10")}));
    EXPECT_TRUE(printedBy(challan, "Text30").isEmpty()); // no price
    EXPECT_TRUE(challan.contains(QStringLiteral("Receiver's Signatures")));

    // The gate pass: the challan it follows in its heading, vehicle and
    // driver in the footer under the lines.
    const ReportPage pass = compose(salesLayouts()[3]).pages[0];
    EXPECT_EQ(printedBy(pass, "D2Txt"), QStringList{QStringLiteral("12")});
    EXPECT_EQ(printedBy(pass, "D2DtTxt"), QStringList{QStringLiteral("02/03/2024")});
    EXPECT_EQ(printedBy(pass, "D3"), QStringList{QStringLiteral("Delivery Challan No.")});
    EXPECT_EQ(printedBy(pass, "D4"), QStringList{QStringLiteral("Delivery Challan Date")});
    EXPECT_EQ(printedBy(pass, "SupLbl"), QStringList{QStringLiteral("10:30")});
    const PageText* vehicle = pass.named(QStringLiteral("VehLbl")).value(0);
    ASSERT_NE(vehicle, nullptr);
    EXPECT_EQ(vehicle->text, QStringLiteral("Van 12"));
    EXPECT_GT(vehicle->rect.top(), pass.named(QStringLiteral("Text18")).last()->rect.bottom());
    EXPECT_TRUE(printedBy(pass, "Text30").isEmpty());
}

TEST_F(PartyDocumentLayouts, ACancelledDocumentOfManyLinesRepeatsItsHeadingAndEndsOnce)
{
    for (const Layout& layout : salesLayouts()) {
        PartyDocumentSnapshot doc = build::partySnapshot(layout.tranType, 70);
        doc.saved.header.set(QStringLiteral("Cancel"), true);
        const ReportDocument printed = compose(layout, doc);
        ASSERT_GT(printed.pageCount(), 1) << layout.name;
        QStringList serials;
        for (int i = 0; i < printed.pageCount(); ++i) {
            const ReportPage& p = printed.pages[i];
            EXPECT_EQ(printedBy(p, "PartyName"), QStringList{QStringLiteral("Harbour Stores")}) << layout.name << " page " << i;
            EXPECT_EQ(printedBy(p, "CLbl"), QStringList{QStringLiteral("CANCELLED")}) << layout.name << " page " << i;
            EXPECT_EQ(printedBy(p, "PrintByLbl").size(), i + 1 == printed.pageCount() ? 1 : 0) << layout.name << " page " << i;
            serials += printedBy(p, "Text1");
        }
        ASSERT_EQ(serials.size(), 70) << layout.name;
        EXPECT_EQ(serials.last(), QStringLiteral("70")) << layout.name;
    }
}

TEST_F(PartyDocumentLayouts, APdfOfEachLayoutHoldsTheNumberAndTheCustomer)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    s.ctx.QuoteType = 1;
    s.ctx.DCType = 1;
    for (const Layout& layout : salesLayouts()) {
        const ReportDocument doc = compose(layout);
        const QString path = dir.filePath(doc.name + QStringLiteral(".pdf"));
        ASSERT_EQ(ReportOutput::writePdf(doc, path), QString()) << layout.name;
        const QString pdf = pdfText(path);
        EXPECT_TRUE(pdf.contains(QStringLiteral("15"))) << layout.name << ": " << pdf.toStdString();
        EXPECT_TRUE(pdf.contains(QStringLiteral("Harbour Stores"))) << layout.name << ": " << pdf.toStdString();
    }
}

} // namespace

TEST_F(PartyDocumentLayouts, TheQuotationSubjectPrintsUnderlined)
{
    const ReportPage p = compose(salesLayouts()[0]).pages[0];
    const PageText* subject = p.named(QStringLiteral("SubjLbl")).value(0);
    ASSERT_NE(subject, nullptr);
    EXPECT_TRUE(subject->font.bold && subject->font.italic && subject->font.underline);
    // Painted, the subject carries a line under its text: one pixel row
    // near its foot dark across the width of the text.
    const double scale = 0.1; // device pixels per twip
    QImage image(int(12240 * scale), int(15840 * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        ReportPainter::paintPage(painter, p, scale);
    }
    const QRect r(int(subject->rect.left() * scale), int(subject->rect.top() * scale), int(subject->rect.width() * scale),
                  int(subject->rect.height() * scale) + 2);
    const int textWidth = int(QFontMetricsF(ReportTextMetrics::font(subject->font)).horizontalAdvance(subject->text) * scale);
    int longestRun = 0;
    for (int y = r.top(); y <= r.bottom() && y < image.height(); ++y) {
        int run = 0;
        for (int x = r.left(); x <= r.right() && x < image.width(); ++x) {
            run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
            longestRun = qMax(longestRun, run);
        }
    }
    EXPECT_GE(longestRun, textWidth * 8 / 10) << "longest dark run " << longestRun << " of " << textWidth;
}
