/*
 * Composes the sale invoice layouts from a snapshot held in memory and checks what lands on the
 * page, with no window opened and no invoice stored. A test adjusts a copy of the sample invoice,
 * compose() turns it into a prepared layout and then into a document, and the helpers look up
 * printed texts by item name. Expected positions are written as margin plus offset, in twips, so a
 * failing sum shows which part moved. The session's context is shared by all compositions within a
 * test, and compose() changes its invoice type on each call.
 */
#include "common/printing/ReportHandOver.h"
#include "pageengine/ReportOutput.h"
#include "sales/InvoiceSnapshot.h"
#include "sales/SaleInvoicePrint.h"
#include "support/PdfText.h"
#include "support/PrintSnapshots.h"
#include "support/Pictures.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

using DocumentPrintDispatch::InvoicePrint;

// Dereferences the parse result unchecked, so the text must be a valid amount. Brackets mean a
// negative one: "(5.00)" is minus five.
Amount A(const char* text) { return *Amount::parse(QString::fromLatin1(text)); }

// Builds one detail row under the field names the layouts read. The net amount goes into both
// ItemValue and Charged, so these rows make no difference between the two.
ReportRow line(int serial, const QString& item, const QString& quantity, const QString& rate, const QString& gross,
               const QString& discount, const QString& net, const QString& serials = QString())
{
    // Wraps the Amount itself, not its text, which leaves the number format to the layout: the
    // same quantity prints as 2.40 on one and 2.4 on another.
    const auto amount = [](const QString& text) { return QVariant::fromValue(*Amount::parse(text)); };
    return ReportRow()
        .set(QStringLiteral("Serial"), serial)
        .set(QStringLiteral("ItemName"), item)
        .set(QStringLiteral("StockOut"), amount(quantity))
        .set(QStringLiteral("Unit"), QStringLiteral("pcs"))
        .set(QStringLiteral("Rate"), amount(rate))
        .set(QStringLiteral("GrossAmt"), amount(gross))
        .set(QStringLiteral("DiscAmt"), amount(discount))
        .set(QStringLiteral("ItemValue"), amount(net))
        .set(QStringLiteral("Charged"), amount(net))
        .set(QStringLiteral("ProductSerials"), serials);
}

// The fixture invoice (the printed-layout sample): two lines (the first with
// serial numbers), line discounts of 10, an additional discount of 20, VAT
// and a part payment.
InvoiceSnapshot fixtureInvoice() { return build::invoiceSnapshot(); }

// Gives the context fixed company details for the heading checks to look for. Tests pick a layout
// and an invoice type code separately, and the pair has to fit: 1 and 11 go with the A4 invoice, 3
// and 13 with the landscape half sheet.
class InvoiceLayouts : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.ctx.BizName = QStringLiteral("Acme Traders");
        s.ctx.BizAdd = QStringLiteral("1 Market Street");
        s.ctx.BizTel = QStringLiteral("Tel: 555-0100");
        s.ctx.BizEMail = QStringLiteral("E-Mail: sales@acme.test");
        // Separate from BizEMail: the A4 heading prints BizEMail as it stands, while the portrait
        // half sheet puts its own "Email : " before this one.
        s.ctx.eMail = QStringLiteral("sales@acme.test");
        s.ctx.trn = QStringLiteral("T-100");
        s.ctx.thanks = QStringLiteral("Thank you for your business");
        s.ctx.CurrencySymbol = QStringLiteral("USD");
        // The top margin for printing on the company's own letterhead. Under code 11 the A4
        // invoice starts at 2000 in place of its usual 300.
        s.ctx.InvoiceTM = 2000;
    }

    // The invoice type has to be in the context before the layout is prepared, since it decides
    // between printed heading and letterhead. It stays set until the next call. The lines are
    // handed over separately from the layout, so both must come from the same invoice.
    ReportDocument compose(InvoicePrint layout, int code, const InvoiceSnapshot& invoice = fixtureInvoice())
    {
        s.ctx.InvoiceType = code;
        return ReportHandOver::compose(SaleInvoicePrint::prepared(layout, s.ctx, invoice), s.ctx, invoice.lines,
                                       ReportHandOver::ByLine::PreparedBy);
    }

    // Returns the first text printed under that name; for the rows of a column use named() and an
    // index. The reference points into the page, so the page must outlive it.
    static const PageText& text(const ReportPage& page, const char* item)
    {
        const QList<const PageText*> found = page.named(QString::fromLatin1(item));
        // Static, so that the reference is still valid after a miss: the failure is recorded and
        // the caller can go on reading an empty text without a crash.
        static const PageText none;
        EXPECT_FALSE(found.isEmpty()) << item << " printed nothing";
        return found.isEmpty() ? none : *found.first();
    }
    // Asks without recording a failure, which makes it the one to use for items that are expected
    // to be absent.
    static bool printed(const ReportPage& page, const char* item) { return !page.named(QString::fromLatin1(item)).isEmpty(); }

    TestSession s;
};

// Works down the page from heading to totals box. The positions matter as much as the texts,
// because the letterhead and close-up tests check the same items after they have moved.
TEST_F(InvoiceLayouts, A4InvoicePrintsTheHeadingBoxesLinesAndTotalsWhereDesigned)
{
    const ReportDocument doc = compose(InvoicePrint::Invoice, 1);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.title, QStringLiteral("Sale Invoice"));
    const ReportPage& p = doc.pages[0];
    // The width of A4 in twips: 210 mm at 1440 to the inch.
    EXPECT_EQ(p.width, 11906);

    // Without a logo the four company lines are centred across the page; the
    // TRN line stays right-aligned in its place.
    for (const char* name : {"CoName", "CoAdd", "CoTel", "CoEMail"}) {
        EXPECT_EQ(text(p, name).rect.left(), 1000) << name;
        EXPECT_EQ(text(p, name).rect.width(), 10080) << name;
        EXPECT_EQ(text(p, name).align, TextAlign::Center) << name;
    }
    EXPECT_EQ(text(p, "CoName").text, QStringLiteral("Acme Traders"));
    EXPECT_EQ(text(p, "CoEMail").text, QStringLiteral("E-Mail: sales@acme.test"));
    EXPECT_EQ(text(p, "TRN").text, QStringLiteral("TRN : T-100"));
    // The left margin of 1000 plus 2592, the same offset the company lines move to once a logo
    // prints beside them.
    EXPECT_EQ(text(p, "TRN").rect.left(), 1000 + 2592);
    EXPECT_EQ(text(p, "TRN").align, TextAlign::Right);
    EXPECT_FALSE(p.hasImage(QStringLiteral("Logo")));

    // Document line and customer and reference boxes (top margin 300).
    EXPECT_EQ(text(p, "DocNo").text, QStringLiteral("1042"));
    // Left and top margin plus the item's place in the design, here 2152 across and 2172 down.
    EXPECT_EQ(text(p, "DocNo").rect.topLeft(), QPoint(1000 + 1152, 300 + 1872));
    EXPECT_EQ(text(p, "TranDate").text, QStringLiteral("05-03-2024"));
    EXPECT_EQ(text(p, "VLabel").text, QStringLiteral("TAX INVOICE"));
    EXPECT_EQ(text(p, "PartyName").text, QStringLiteral("Harbour Stores"));
    EXPECT_EQ(text(p, "PartyName").rect.topLeft(), QPoint(1000 + 1296, 300 + 2592));
    EXPECT_EQ(text(p, "PartyAdd").text, QStringLiteral("12 Quay Road"));
    EXPECT_EQ(text(p, "PartyTel").text, QStringLiteral("555-0101"));
    EXPECT_EQ(text(p, "Nature").text, QStringLiteral("30 days"));
    EXPECT_EQ(text(p, "D1Txt").text, QStringLiteral("PO-9"));
    EXPECT_EQ(text(p, "D1DtTxt").text, QStringLiteral("01/03/2024"));
    EXPECT_EQ(text(p, "D2Txt").text, QStringLiteral("DC-3"));
    EXPECT_EQ(text(p, "D2DtTxt").text, QStringLiteral("02/03/2024"));
    EXPECT_FALSE(p.contains(QStringLiteral("CANCELLED")));

    // Lines: the first line's serial numbers print under its name and push
    // the second line down by the room they take.
    const QList<const PageText*> names = p.named(QStringLiteral("Text18"));
    ASSERT_EQ(names.size(), 2);
    const int firstTop = names[0]->rect.top();
    // The detail row starts at 300 + 4880 = 5180 and the name sits 50 below its top, at 5230.
    EXPECT_EQ(firstTop, 300 + 4880 + 50);
    const PageText& serials = text(p, "Text2");
    EXPECT_EQ(serials.text, QStringLiteral("SN-1, SN-2"));
    // Measured from the top of the row, hence the 50 taken off again: 5180 + 310 = 5490. The
    // height of the serials is then read from the page, since the second row starts below whatever
    // room they took.
    EXPECT_EQ(serials.rect.top(), firstTop - 50 + 310);
    EXPECT_EQ(names[1]->rect.top(), firstTop + 310 + serials.rect.height());
    EXPECT_EQ(p.named(QStringLiteral("Text29"))[1]->text, QStringLiteral("2.40"));
    EXPECT_EQ(p.named(QStringLiteral("Text31"))[1]->text, QStringLiteral("2,400.00"));

    // Column sums, totals box and words.
    EXPECT_EQ(text(p, "Function1").text, QStringLiteral("2,610.00"));
    EXPECT_EQ(text(p, "Function2").text, QStringLiteral("10.00"));
    EXPECT_EQ(text(p, "Function3").text, QStringLiteral("2,476.19"));
    // The amounts follow from one another: 2,610 less line discounts of 10 and the additional 20
    // is 2,580; 5% VAT on that is 129, giving 2,709; less 1,000 received leaves 1,709. The line
    // discounts have no row here because Function2 shows them under their own column.
    const struct {
        const char* caption;
        const char* captionText;
        const char* amount;
        const char* amountText;
    } rows[] = {{"TLbl", "Totals  USD", "Function1", "2,610.00"},
                {"TLbl1", "Additional Discount  USD", "T1", "20.00"},
                {"TLbl2", "Gross Total  USD", "T2", "2,580.00"},
                {"TLbl3", "Sales VAT 5%  USD", "T3", "129.00"},
                {"TLbl4", "Net Total  USD", "T4", "2,709.00"},
                {"TLbl5", "Amount Received  USD", "T5", "1,000.00"},
                {"TLbl6", "Balance  USD", "T6", "1,709.00"}};
    for (const auto& r : rows) {
        EXPECT_EQ(text(p, r.caption).text, QString::fromLatin1(r.captionText));
        EXPECT_EQ(text(p, r.amount).text, QString::fromLatin1(r.amountText)) << r.amount;
        EXPECT_EQ(text(p, r.amount).rect.top(), text(p, r.caption).rect.top()) << r.amount;
    }
    // The footer's top is worked back from the first caption, which lies 288 below it, so the
    // checks hold wherever the lines push the footer.
    const int footerTop = text(p, "TLbl").rect.top() - 288;
    EXPECT_EQ(text(p, "T4").rect.top(), footerTop + 1872);
    EXPECT_EQ(text(p, "WrdsLbl").text, fixtureInvoice().AmtWords);
    EXPECT_EQ(text(p, "WrdsLbl").rect.topLeft(), QPoint(1000, footerTop + 1152));
    // The wording comes from the by-line that compose() asks for, followed by the name of the
    // logged-in user.
    EXPECT_EQ(text(p, "PrintByLbl").text, QStringLiteral("Prepared By: ") + s.ctx.UName);
}

// Composes the same invoice under codes 11 and 1, then adds a logo file to the company folder and
// composes both again. The file must not exist earlier, as the first half expects no logo.
TEST_F(InvoiceLayouts, A4InvoiceOnTheCompanysLetterheadLeavesTheHeadingBlankBelowItsMargin)
{
    const ReportDocument doc = compose(InvoicePrint::Invoice, 11);
    const ReportPage& p = doc.pages[0];
    for (const char* name : {"CoName", "CoAdd", "CoTel", "CoEMail", "TRN"}) EXPECT_FALSE(printed(p, name)) << name;
    EXPECT_FALSE(p.hasBox(QStringLiteral("HeadLine")));
    // The same offset as under the printed heading, but from 2000 instead of 300, so the document
    // line sits 1700 lower.
    EXPECT_EQ(text(p, "DocNo").rect.top(), 2000 + 1872);

    // The logo prints beside right-aligned company lines on the printed heading.
    ASSERT_TRUE(pictures::write(QDir(s.company.folder()).filePath(QStringLiteral("mylogo.jpg")), pictures::jpeg(200, 120)));
    // Copied by value, because the document returned by compose() is a temporary and a reference
    // into its pages would dangle after this statement.
    const ReportPage q = compose(InvoicePrint::Invoice, 1).pages[0];
    EXPECT_TRUE(q.hasImage(QStringLiteral("Logo")));
    EXPECT_EQ(text(q, "CoName").rect.left(), 1000 + 2592);
    EXPECT_EQ(text(q, "CoName").align, TextAlign::Right);
    // ... and not on the letterhead.
    EXPECT_FALSE(compose(InvoicePrint::Invoice, 11).pages[0].hasImage(QStringLiteral("Logo")));
}

// Three variations of the sample invoice: a service invoice and a negative balance are checked
// together on both A4 layouts, then a long cancelled one on the first.
TEST_F(InvoiceLayouts, ServiceInvoicesAndCancelledInvoicesAndNegativeAmounts)
{
    InvoiceSnapshot service = fixtureInvoice();
    service.kind = SaleInvoice::Service;
    service.Balance = A("(10.00)");
    for (const InvoicePrint layout : {InvoicePrint::Invoice, InvoicePrint::InvoiceA4NoDiscounts}) {
        const ReportPage p = compose(layout, 1, service).pages[0];
        EXPECT_EQ(text(p, "VLabel").text, QStringLiteral("SERVICE INVOICE"));
        // The quantity column goes along with its heading, while the line amounts checked next
        // stay for both lines.
        for (const char* hidden : {"Label3", "Lbl5", "Text29", "Text37", "Text30"}) EXPECT_FALSE(printed(p, hidden)) << hidden;
        EXPECT_EQ(p.named(QStringLiteral("Text31")).size(), 2);
        EXPECT_EQ(text(p, "Function1").text, QStringLiteral("2,610.00"));
        // The leading space belongs to the printed form of a negative amount and must be kept in
        // the comparison.
        EXPECT_EQ(text(p, "T6").text, QStringLiteral(" (10.00)"));
    }

    // A cancelled invoice long enough for three pages prints the stamp on each.
    InvoiceSnapshot cancelled = fixtureInvoice();
    cancelled.cancelled = true;
    // Adds 58 lines to the two of the sample, each with an amount of 1.
    for (int i = 3; i <= 60; ++i)
        cancelled.lines.append(line(i, QStringLiteral("Item %1").arg(i), QStringLiteral("1"), QStringLiteral("1"),
                                    QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")));
    const ReportDocument doc = compose(InvoicePrint::Invoice, 1, cancelled);
    // With a single page the loop below could not show that the stamp repeats, so the test stops
    // here if the lines do not overflow.
    ASSERT_GE(doc.pageCount(), 2);
    for (const ReportPage& p : doc.pages) EXPECT_TRUE(p.contains(QStringLiteral("CANCELLED")));
    // The sum covers the lines of all pages and prints on the last: 2,610 + 58 = 2,668.
    EXPECT_EQ(text(doc.pages.last(), "Function1").text, QStringLiteral("2,668.00"));
}

// Goes through three invoices: discounts of both kinds, an additional discount alone, and none.
// Each changed invoice gets VAT and net total to match, since the snapshot holds them as separate
// figures.
TEST_F(InvoiceLayouts, A4InvoiceWithoutDiscountColumnTotalsEveryDiscountAndClosesUpWithoutOne)
{
    const ReportPage p = compose(InvoicePrint::InvoiceA4NoDiscounts, 12).pages[0];
    EXPECT_EQ(text(p, "Lbl1").text, QStringLiteral("Amount"));
    // The columns for discount and net amount go together with their headings and their sums.
    for (const char* gone : {"Lbl3", "Lbl2", "Text33", "Text36", "Function2", "Function3"}) EXPECT_FALSE(printed(p, gone)) << gone;
    // The customer box gains the customer's TRN; the company TRN prints on
    // the letterhead too.
    EXPECT_EQ(text(p, "Label4").text, QStringLiteral("TRN "));
    EXPECT_EQ(text(p, "CTRN").text, QStringLiteral("TRN-77"));
    EXPECT_EQ(text(p, "CTRN").rect.top(), 2000 + 3744);
    EXPECT_FALSE(printed(p, "CoName"));
    EXPECT_EQ(text(p, "TRN").text, QStringLiteral("TRN : T-100"));
    EXPECT_EQ(text(p, "Function1").text, QStringLiteral("2,610.00"));
    EXPECT_EQ(text(p, "TLbl").text, QStringLiteral("Totals  USD"));
    EXPECT_EQ(text(p, "TLbl1").text, QStringLiteral("Discount  USD"));
    // With no column to show them, the line discounts of 10 join the additional 20 in this row.
    EXPECT_EQ(text(p, "T1").text, QStringLiteral("30.00"));
    EXPECT_EQ(text(p, "T2").text, QStringLiteral("2,580.00"));
    const int footerTop = text(p, "TLbl").rect.top() - 288;
    EXPECT_EQ(text(p, "T3").rect.top(), footerTop + 1584);

    // Only an additional discount: both rows print.
    InvoiceSnapshot additional = fixtureInvoice();
    additional.Disc = A("0.00");
    additional.Discount = A("5.00");
    // 5% of 2,610 less 5, that is of 2,605; the net total is then 2,735.25.
    additional.Carriage = A("130.25");
    additional.NetTotal = A("2735.25");
    const ReportPage a = compose(InvoicePrint::InvoiceA4NoDiscounts, 2, additional).pages[0];
    EXPECT_EQ(text(a, "T1").text, QStringLiteral("5.00"));
    EXPECT_TRUE(printed(a, "T2"));

    // No discount at all: the discount and gross-total rows go, the rest
    // move up two rows and the box closes up.
    InvoiceSnapshot none = fixtureInvoice();
    none.Disc = A("0.00");
    none.Discount = A("0.00");
    // 5% of the full 2,610, with a net total of 2,740.50.
    none.Carriage = A("130.50");
    none.NetTotal = A("2740.50");
    const ReportDocument doc = compose(InvoicePrint::InvoiceA4NoDiscounts, 2, none);
    const ReportPage& n = doc.pages[0];
    for (const char* gone : {"TLbl1", "T1", "TLbl2", "T2"}) EXPECT_FALSE(printed(n, gone)) << gone;
    const int top = text(n, "TLbl").rect.top() - 288;
    // 576 is two rows of 288, one for each row left out, so the VAT row moves from 1584 to 1008
    // below the footer's top.
    EXPECT_EQ(text(n, "T3").rect.top(), top + 1584 - 576);
    EXPECT_EQ(text(n, "TLbl6").rect.top(), top + 2592 - 576);
    for (const PageBox& b : n.boxes) {
        if (b.name == u"TBox") {
            EXPECT_EQ(b.rect.height(), 1584);
        }
    }
    // The loop above passes without checking anything if no box has this name, so its presence is
    // required here.
    EXPECT_TRUE(n.hasBox(QStringLiteral("TBox")));
}

// The page itself remains a full A4 sheet; what keeps the invoice in the upper half is the large
// bottom margin.
TEST_F(InvoiceLayouts, HalfSheetLandscapeKeepsToTheUpperHalfOfAnA4Sheet)
{
    const ReportDocument doc = compose(InvoicePrint::InvoiceHalfSheetLandscape, 3);
    ASSERT_EQ(doc.pageCount(), 1);
    const ReportPage& p = doc.pages[0];
    EXPECT_EQ(p.width, 11906);
    EXPECT_EQ(p.height, 16838);
    EXPECT_EQ(text(p, "CoName").text, QStringLiteral("Acme Traders"));
    EXPECT_EQ(text(p, "lblTRN").text, QStringLiteral("TRN : T-100"));
    EXPECT_EQ(text(p, "DocNo").rect.topLeft(), QPoint(1000 + 1152, 100 + 1152));
    EXPECT_EQ(text(p, "PartyName").text, QStringLiteral("Harbour Stores"));
    // The totals end with the net total here: amount received and balance have no rows.
    for (const char* absent : {"CoEMail", "PartyAdd", "T5", "T6"}) EXPECT_FALSE(printed(p, absent)) << absent;
    EXPECT_EQ(p.named(QStringLiteral("Text29"))[1]->text, QStringLiteral("2.40"));

    // The totals sit at the foot of the half sheet: the footer ends where the
    // 8800 twips bottom margin begins.
    const int footerTop = 16838 - 8800 - 1440;
    // 16838 - 8800 - 1440 = 6598. The footer therefore ends at 8038, above the middle of the sheet
    // at 8419.
    EXPECT_EQ(text(p, "T").rect.top(), footerTop);
    EXPECT_EQ(text(p, "T").text, QStringLiteral("2,610.00"));
    // Printed in brackets as a deduction, unlike on the A4 layouts, and holding both kinds of
    // discount: 10 + 20.
    EXPECT_EQ(text(p, "T1").text, QStringLiteral("(30.00)"));
    EXPECT_EQ(text(p, "T3").text, QStringLiteral("129.00"));
    EXPECT_EQ(text(p, "T4").text, QStringLiteral("2,709.00"));
    // All rows shown: stacked at 288, 573 and 858.
    EXPECT_EQ(text(p, "T1").rect.top(), footerTop + 288);
    EXPECT_EQ(text(p, "T3").rect.top(), footerTop + 573);
    EXPECT_EQ(text(p, "TLbl4").rect.top(), footerTop + 858);
    EXPECT_EQ(text(p, "WrdsLbl").text, fixtureInvoice().AmtWords);

    // Own letterhead: no company lines, TRN or heading bar, and its margin.
    const ReportPage l = compose(InvoicePrint::InvoiceHalfSheetLandscape, 13).pages[0];
    for (const char* name : {"CoName", "CoAdd", "CoTel", "lblTRN"}) EXPECT_FALSE(printed(l, name)) << name;
    EXPECT_FALSE(l.hasBox(QStringLiteral("HeadLine")));
    EXPECT_EQ(text(l, "DocNo").rect.top(), 2000 + 1152);
}

// Checks that the rows which print fill the places at 288, 573 and 858 from the top without a gap,
// whichever of them are left out.
TEST_F(InvoiceLayouts, HalfSheetTotalRowsCloseUp)
{
    struct Case {
        const char* name;
        const char* disc;
        const char* discount;
        const char* vat;
        const char* net;
        QStringList shown;    // T1, T3, T4 that print
        QList<int> tops;      // their tops below the footer
    };
    // The net total prints when it differs from the gross 2,610 or when a VAT row stands above it.
    // Discounts only gives 2,600 and two rows; cancelling out gives 2,610 - 5 + 5, equal to the
    // gross, and still three rows.
    const Case cases[] = {
        {"nothing", "0.00", "0.00", "0.00", "2610.00", {}, {}},
        {"discounts only", "10.00", "0.00", "0.00", "2600.00", {"T1", "T4"}, {288, 573}},
        {"VAT only", "0.00", "0.00", "130.50", "2740.50", {"T3", "T4"}, {288, 573}},
        // The net total equals the gross total, but a VAT row never prints
        // without the net total it makes up.
        {"cancelling out", "5.00", "0.00", "5.00", "2610.00", {"T1", "T3", "T4"}, {288, 573, 858}},
        {"a negative discount reads as none", "(5.00)", "0.00", "0.00", "2610.00", {}, {}},
    };
    for (const Case& c : cases) {
        InvoiceSnapshot inv = fixtureInvoice();
        inv.Disc = A(c.disc);
        inv.Discount = A(c.discount);
        // Carriage is the snapshot field that the VAT row prints.
        inv.Carriage = A(c.vat);
        inv.NetTotal = A(c.net);
        const ReportPage p = compose(InvoicePrint::InvoiceHalfSheetLandscape, 3, inv).pages[0];
        const int footerTop = 16838 - 8800 - 1440;
        QStringList shown;
        QList<int> tops;
        for (const char* row : {"T1", "T3", "T4"}) {
            // Must come before text(), which would record a failure for a row that is rightly
            // absent.
            if (!printed(p, row)) continue;
            shown << QString::fromLatin1(row);
            // Added in step with the names, so the two lists pair up by index, and taken relative
            // to the footer to match the table.
            tops << text(p, row).rect.top() - footerTop;
        }
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(tops, c.tops) << c.name;
        EXPECT_TRUE(printed(p, "T")) << c.name;
    }
}

// Shares the totals logic with the landscape sheet but not its number formats: here the net total
// prints without separators, and whole quantities lose their decimals.
TEST_F(InvoiceLayouts, HalfSheetPortraitIsANarrowColumnWithEmailAndDescription)
{
    const ReportDocument doc = compose(InvoicePrint::InvoiceHalfSheetPortrait, 4);
    const ReportPage& p = doc.pages[0];
    EXPECT_EQ(p.width, 11906);
    // Looks at all the texts on the page, so an item added to the left of the column fails here
    // even if no other check names it.
    for (const PageText& t : p.texts) EXPECT_GE(t.rect.left(), 2400) << t.name.toStdString();
    EXPECT_EQ(text(p, "lblEmail").text, QStringLiteral("Email : sales@acme.test"));
    EXPECT_EQ(text(p, "lblTRN").text, QStringLiteral("TRN : T-100"));
    EXPECT_EQ(text(p, "lblThanks").text, QStringLiteral("Thank you for your business"));
    // Quantities without decimals where they are whole, amounts without
    // separators in the lines; the totals row with them.
    EXPECT_EQ(p.named(QStringLiteral("Text29"))[0]->text, QStringLiteral("2"));
    EXPECT_EQ(p.named(QStringLiteral("Text29"))[1]->text, QStringLiteral("2.4"));
    EXPECT_EQ(p.named(QStringLiteral("Text31"))[1]->text, QStringLiteral("2400.00"));
    EXPECT_FALSE(printed(p, "Text2"));
    EXPECT_EQ(text(p, "T").text, QStringLiteral("2,610.00"));
    EXPECT_EQ(text(p, "T1").text, QStringLiteral("(30.00)"));
    EXPECT_EQ(text(p, "T4").text, QStringLiteral("2709.00"));
    // 16838 - 5500 - 2835 = 8503, which puts the VAT row at 9364 and the net total one row of 285
    // below it.
    const int footerTop = 16838 - 5500 - 2835;
    EXPECT_EQ(text(p, "T3").rect.top(), footerTop + 861);
    EXPECT_EQ(text(p, "T4").rect.top(), footerTop + 1146);
    EXPECT_EQ(text(p, "WrdsLbl").rect.top(), footerTop + 864);

    // Own letterhead: the e-mail line stays, the company lines and TRN go.
    const ReportPage l = compose(InvoicePrint::InvoiceHalfSheetPortrait, 14).pages[0];
    for (const char* name : {"CoName", "CoAdd", "CoTel", "lblTRN"}) EXPECT_FALSE(printed(l, name)) << name;
    EXPECT_EQ(text(l, "lblEmail").text, QStringLiteral("Email : sales@acme.test"));
    EXPECT_EQ(text(l, "DocNo").rect.top(), 2000 + 1296);
}

// Covers the receipt strip: its heading, its totals, how it grows with the lines, and how it
// shortens when total rows drop out.
TEST_F(InvoiceLayouts, ReceiptIsAsLongAsItsLinesAndTotalsItsOwnAmounts)
{
    InvoiceSnapshot receipt = fixtureInvoice();
    receipt.cancelled = true;
    // Code 16 would be the letterhead counterpart of 6, yet the company lines still print and
    // start at 200, so InvoiceTM has no effect here.
    const ReportDocument doc = compose(InvoicePrint::InvoiceReceiptRoll, 16, receipt);
    ASSERT_EQ(doc.pageCount(), 1);
    const ReportPage& p = doc.pages[0];
    // 80 mm in twips.
    EXPECT_EQ(p.width, 4535);
    EXPECT_EQ(text(p, "CoName").text, QStringLiteral("Acme Traders")); // no letterhead on a receipt
    EXPECT_EQ(text(p, "CoName").rect.top(), 200);
    EXPECT_TRUE(p.contains(QStringLiteral("CANCELLED")));
    EXPECT_EQ(text(p, "PartyName").text, QStringLiteral("Harbour Stores"));
    EXPECT_EQ(p.named(QStringLiteral("Text29"))[1]->text, QStringLiteral("2.4"));
    EXPECT_EQ(text(p, "Function1").text, QStringLiteral("2610.00"));
    EXPECT_EQ(text(p, "T1").text, QStringLiteral("(30.00)"));
    EXPECT_EQ(text(p, "T3").text, QStringLiteral("129.00"));
    EXPECT_EQ(text(p, "T4").text, QStringLiteral("2709.00"));
    const int footerTop = text(p, "TLbl").rect.top() - 160;
    // With all the total rows printed, the by-line sits 1575 below the footer's top.
    EXPECT_EQ(text(p, "PrintByLbl").rect.top(), footerTop + 1146 + 285 + 144);
    for (const char* absent : {"WrdsLbl", "lblTRN", "VLabel", "Text2"}) EXPECT_FALSE(printed(p, absent)) << absent;

    // Ten more lines make the strip ten detail rows longer.
    InvoiceSnapshot longer = fixtureInvoice();
    // Ten lines, numbered 3 to 12. The totals in the snapshot are left as they were, because just
    // the height of the page is compared.
    for (int i = 3; i <= 12; ++i)
        longer.lines.append(line(i, QStringLiteral("Item"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                                 QStringLiteral("0"), QStringLiteral("1")));
    // Each detail row takes 291, so the strip grows by 2,910 and stays a single page.
    EXPECT_EQ(compose(InvoicePrint::InvoiceReceiptRoll, 6, longer).pages[0].height - compose(InvoicePrint::InvoiceReceiptRoll, 6).pages[0].height,
              10 * 291);

    // Discount 10 on gross 100 with VAT 4.50; then neither discount nor VAT.
    InvoiceSnapshot small = fixtureInvoice();
    small.lines = {line(1, QStringLiteral("Pen"), QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("100"),
                        QStringLiteral("10"), QStringLiteral("90"))};
    // The totals do not follow from the lines, so they are set by hand to agree with them: 100
    // less 10 is 90, 5% VAT on it is 4.50, and the net total is 94.50.
    small.GrTot = A("100.00");
    small.Disc = A("10.00");
    small.Discount = A("0.00");
    small.Carriage = A("4.50");
    small.NetTotal = A("94.50");
    const ReportPage s1 = compose(InvoicePrint::InvoiceReceiptRoll, 7, small).pages[0];
    EXPECT_EQ((QStringList{text(s1, "Function1").text, text(s1, "T1").text, text(s1, "T3").text, text(s1, "T4").text}),
              (QStringList{"100.00", "(10.00)", "4.50", "94.50"}));
    // The line keeps its own discount of 10, yet T1 is expected to vanish: the row goes by the
    // snapshot's Disc and Discount, not by the lines.
    small.Disc = A("0.00");
    small.Carriage = A("0.00");
    small.NetTotal = A("100.00");
    const ReportPage s2 = compose(InvoicePrint::InvoiceReceiptRoll, 7, small).pages[0];
    for (const char* hidden : {"T1", "T3", "T4"}) EXPECT_FALSE(printed(s2, hidden)) << hidden;
    // 720 instead of 1575: the three missing rows of 285 each make the footer 855 shorter.
    EXPECT_EQ(text(s2, "PrintByLbl").rect.top(), text(s2, "TLbl").rect.top() - 160 + 720);
}

// Takes the way through to a file and reads the text back, so it also covers the writing step that
// the page checks above do not reach.
TEST_F(InvoiceLayouts, EachLayoutWritesAPdfWithTheInvoiceNumberAndTotal)
{
    // The expected total is the net total in each layout's own format; the portrait half sheet and
    // the receipt print it without a separator.
    const struct {
        InvoicePrint layout;
        int code;
        const char* total;
    } cases[] = {{InvoicePrint::Invoice, 1, "2,709.00"},
                 {InvoicePrint::InvoiceA4NoDiscounts, 2, "2,709.00"},
                 {InvoicePrint::InvoiceHalfSheetLandscape, 3, "2,709.00"},
                 {InvoicePrint::InvoiceHalfSheetPortrait, 4, "2709.00"},
                 {InvoicePrint::InvoiceReceiptRoll, 6, "2709.00"}};
    // Removes the folder and the written files when the test ends, also after a failed ASSERT.
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const ReportDocument doc = compose(c.layout, c.code);
        const QString path = dir.filePath(doc.name + QStringLiteral(".pdf"));
        // Stops the test at a failed write, since there would be no complete file to read the text
        // from.
        ASSERT_EQ(ReportOutput::writePdf(doc, path), QString()) << doc.name.toStdString();
        const QString pdf = pdfText(path);
        EXPECT_TRUE(pdf.contains(QStringLiteral("1042"))) << doc.name.toStdString() << ": " << pdf.toStdString();
        EXPECT_TRUE(pdf.contains(QString::fromLatin1(c.total))) << doc.name.toStdString() << ": " << pdf.toStdString();
    }
}

} // namespace
