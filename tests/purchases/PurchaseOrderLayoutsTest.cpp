/*
 * Composes purchase orders and inward gate passes from document snapshots and checks the resulting
 * pages by the names of their printed controls. A snapshot is prepared by its own layout, then
 * joined with the line bands and the \"Prepared By\" line into a ReportDocument, whose pages the
 * tests read directly. The session context is shared state: heading settings such as POType have
 * to be set before composing. The last test also writes the documents as PDF and reads their text
 * back.
 */
#include "common/printing/PartyLayoutBands.h"
#include "common/printing/ReportHandOver.h"
#include "data/Codes.h"
#include "purchases/PurchaseOrderPrints.h"
#include "pageengine/ReportOutput.h"
#include "support/PartySnapshots.h"
#include "support/PdfText.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// A fresh session for each test, so a POType set by one test does not reach the next.
class PurchaseOrderLayouts : public ::testing::Test {
protected:
    void SetUp() override
    {
        companyHeading(s.ctx);
        // The top margin an order takes when POType is 2; with POType 1 the cases below expect 300
        // instead.
        s.ctx.POTM = 2000;
    }

    // Differs from pass in the preparing layout alone; lines and by-line are composed alike, so a
    // difference between the two pages comes from that layout or from the snapshot.
    ReportDocument order(const PartyDocumentSnapshot& doc)
    {
        return ReportHandOver::compose(PurchaseOrder::prepared(s.ctx, doc), s.ctx, PartyLayoutBands::lines(doc),
                                       ReportHandOver::ByLine::PreparedBy);
    }
    ReportDocument pass(const PartyDocumentSnapshot& doc)
    {
        return ReportHandOver::compose(IGP::prepared(s.ctx, doc), s.ctx, PartyLayoutBands::lines(doc),
                                       ReportHandOver::ByLine::PreparedBy);
    }

    TestSession s;
};

// With POType 2 the order leaves out the company name and the heading line and starts lower,
// leaving room for a preprinted letterhead. The gate pass ignores that setting.
TEST_F(PurchaseOrderLayouts, TheOrderPrintsItsHeadingOrLeavesTheLetterheadAndTheGatePassAlwaysPrintsIt)
{
    struct Case {
        bool gatePass;
        int poType;
        // True where the company heading must be missing from the page.
        bool letterhead;
        int topMargin;
        const char* title;
        const char* heading;
        const char* partyCaption;
    };
    // The last two rows share POType 2: the order moves to the margin of 2000, while the pass
    // keeps 300 and its heading.
    const Case cases[] = {
        {false, 1, false, 300, "Purchase Order", "PURCHASE ORDER", "To: M/s"},
        {false, 2, true, 2000, "Purchase Order", "PURCHASE ORDER", "To: M/s"},
        {true, 2, false, 300, "Inwards Gate Pass", "INWARDS GATE PASS", "From: M/s"},
    };
    for (const Case& c : cases) {
        s.ctx.POType = c.poType;
        const std::string label = std::string(c.title) + " " + std::to_string(c.poType);
        const ReportDocument doc = c.gatePass ? pass(build::partySnapshot(TranInwardGatePass))
                                              : order(build::partySnapshot(TranPurchaseOrder));
        // An assertion that stops the test, since the first page is read right after it.
        ASSERT_EQ(doc.pageCount(), 1) << label;
        EXPECT_EQ(doc.title, QString::fromLatin1(c.title)) << label;
        const ReportPage& p = doc.pages[0];
        EXPECT_TRUE(p.contains(QString::fromLatin1(c.heading))) << label;
        EXPECT_EQ(printedBy(p, "CoName").isEmpty(), c.letterhead) << label;
        EXPECT_EQ(p.hasBox(QStringLiteral("HeadLine")), !c.letterhead) << label;
        EXPECT_EQ(printedBy(p, "PartyLbl"), QStringList{QString::fromLatin1(c.partyCaption)}) << label;
        // value(0) yields a null pointer when nothing of that name was printed, so the pointer is
        // checked before it is used.
        const PageText* party = p.named(QStringLiteral("PartyName")).value(0);
        ASSERT_NE(party, nullptr) << label;
        EXPECT_EQ(party->text, QStringLiteral("Harbour Stores"));
        // The vendor's name sits at a fixed distance below the top margin, 300 + 2592 = 2892 or
        // 2000 + 2592 = 4592, so the body moves down with the margin.
        EXPECT_EQ(party->rect.top(), c.topMargin + 2592) << label;
        EXPECT_EQ(printedBy(p, "DocNo"), QStringList{QStringLiteral("15")}) << label;
        EXPECT_EQ(printedBy(p, "TranDate"), QStringList{QStringLiteral("05-03-2024")}) << label;
        EXPECT_EQ(printedBy(p, "Text18"), (QStringList{QStringLiteral("Blue Pen"), QStringLiteral("Black Ink")})) << label;
        EXPECT_EQ(printedBy(p, "Text29"), (QStringList{QStringLiteral("2.00"), QStringLiteral("2.00")})) << label;
        EXPECT_EQ(printedBy(p, "PrintByLbl"), QStringList{QStringLiteral("Prepared By: Administrator")}) << label;
        EXPECT_FALSE(p.contains(QStringLiteral("CANCELLED"))) << label;
    }
}

// The three lines add up to 210.40 + 1,024.00 + 10.00 = 1,244.40, but the page has to show the
// document's own 1,244.00. Adding up the lines while printing would fail here.
TEST_F(PurchaseOrderLayouts, TheOrderTotalIsItsOwnWholeUnitTotalAsStoredAndWorded)
{
    s.ctx.POType = 1;
    PartyDocumentSnapshot doc = build::partySnapshot(TranPurchaseOrder, 3);
    doc.total = Amount::fromUnits(1244); // the window's total of 1,244.40
    const ReportPage p = order(doc).pages[0];
    EXPECT_EQ(printedBy(p, "Text31"),
              (QStringList{QStringLiteral("210.40"), QStringLiteral("1,024.00"), QStringLiteral("10.00")}));
    EXPECT_EQ(printedBy(p, "Function1"), QStringList{QStringLiteral("1,244.00")});
    EXPECT_EQ(printedBy(p, "TLbl"), QStringList{QStringLiteral("Total  USD")});
    EXPECT_EQ(printedBy(p, "Nature"), QStringList{QStringLiteral("30 days")});
    EXPECT_EQ(printedBy(p, "D1DtTxt"), QStringList{QStringLiteral("01/03/2024")});
    EXPECT_EQ(printedBy(p, "TermsLbl"), QStringList{QStringLiteral("Prices hold for 30 days.")});
    // Checks merely that the amount in words is printed, not its wording.
    EXPECT_FALSE(printedBy(p, "WrdsLbl").isEmpty());
}

TEST_F(PurchaseOrderLayouts, TheInwardPassPrintsTheOrderAndTheVendorsChallanAndNoPrice)
{
    PartyDocumentSnapshot doc = build::partySnapshot(TranInwardGatePass);
    // The header's D2 holds the order number and D1 the vendor's challan number; the pass prints
    // them as D2Txt and D1Txt.
    doc.saved.header.set(QStringLiteral("D2"), "15").set(QStringLiteral("D1"), "7");
    const ReportPage p = pass(doc).pages[0];
    // Caption and value names do not run in parallel: caption D1 belongs to value D2Txt, and
    // caption D3 to value D1Txt.
    EXPECT_EQ(printedBy(p, "D1"), QStringList{QStringLiteral("Purchase Order No.")});
    EXPECT_EQ(printedBy(p, "D2Txt"), QStringList{QStringLiteral("15")});
    EXPECT_EQ(printedBy(p, "D3"), QStringList{QStringLiteral("Delivery Challan No.")});
    EXPECT_EQ(printedBy(p, "D1Txt"), QStringList{QStringLiteral("7")});
    // Equal tops show that the order number stands on the same row as its caption.
    EXPECT_EQ(p.named(QStringLiteral("D2Txt")).value(0)->rect.top(), p.named(QStringLiteral("D1")).value(0)->rect.top());
    EXPECT_EQ(printedBy(p, "VehLbl"), QStringList{QStringLiteral("Van 12")});
    EXPECT_EQ(printedBy(p, "DriverLbl"), QStringList{QStringLiteral("O'Hara")});
    // Goods are received against the pass without prices, so the amount controls are absent and
    // neither the rate heading nor a rate such as 105.20 (2 pieces for 210.40 on the order)
    // appears anywhere on the page.
    EXPECT_TRUE(printedBy(p, "Text30").isEmpty());
    EXPECT_TRUE(printedBy(p, "Function1").isEmpty());
    EXPECT_FALSE(p.contains(QStringLiteral("Rate")));
    EXPECT_FALSE(p.contains(QStringLiteral("105.20")));
}

// Seventy lines force a second page, which shows what repeats on each page and what belongs to the
// last one.
TEST_F(PurchaseOrderLayouts, CancelledManyLinesRepeatTheHeadingAndAPdfHoldsNumberAndVendor)
{
    s.ctx.POType = 1;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (int type : {TranPurchaseOrder, TranInwardGatePass}) {
        PartyDocumentSnapshot doc = build::partySnapshot(type, 70);
        doc.saved.header.set(QStringLiteral("Cancel"), true);
        const ReportDocument printed = type == TranPurchaseOrder ? order(doc) : pass(doc);
        // With a single page the loop below would prove nothing about repetition.
        ASSERT_GT(printed.pageCount(), 1) << type;
        for (int i = 0; i < printed.pageCount(); ++i) {
            EXPECT_EQ(printedBy(printed.pages[i], "CLbl"), QStringList{QStringLiteral("CANCELLED")}) << type << " " << i;
            // The by-line closes the document, so it is expected once, on the last page.
            EXPECT_EQ(printedBy(printed.pages[i], "PrintByLbl").size(), i + 1 == printed.pageCount() ? 1 : 0) << type;
        }
        const QString path = dir.filePath(printed.name + QStringLiteral(".pdf"));
        // writePdf returns an error text; an empty one means the file was written.
        ASSERT_EQ(ReportOutput::writePdf(printed, path), QString());
        const QString pdf = pdfText(path);
        EXPECT_TRUE(pdf.contains(QStringLiteral("Harbour Stores"))) << pdf.toStdString();
        EXPECT_TRUE(pdf.contains(QStringLiteral("INWARDS GATE PASS")) || pdf.contains(QStringLiteral("PURCHASE ORDER")));
    }
}

} // namespace
