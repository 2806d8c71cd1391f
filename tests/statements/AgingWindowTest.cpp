/*
 * Opens the receivables and payables aging windows through the host, works their controls as a
 * user would, and checks the grid, the total boxes, the messages and the print preview against
 * open items seeded in the database. The fixture seeds the parties, openItem() writes a document
 * with its open-item row, and debtors() or creditors() then opens a window that loads on opening.
 * Items added later show only after ViewBttn is clicked, and several tests use this to tell a new
 * query from a mere change of view. The last test goes through the real posting classes instead
 * and compares aging with the ledger.
 */
#include "StatementsFixture.h"

#include "cashbank/CashBankKind.h"
#include "cashbank/CashBankPosting.h"
#include "common/controls/CodeLookupBox.h"
#include "core/documents/DocumentStore.h"
#include "common/printing/ReportHandOver.h"
#include "data/Dates.h"
#include "journal/LedgerQuery.h"
#include "pageengine/ReportViewer.h"
#include "sales/SaleInvoicePosting.h"
#include "sales/SaleInvoicesSimple.h"
#include "statements/AgingWindow.h"
#include "support/KeyedPostings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTableView>

namespace {

// The tests create the 12001 codes as customers and the 21001 codes as plain accounts, which serve
// as suppliers on the payables side.
constexpr qint64 Harbour = 12001005;
constexpr qint64 Bay = 12001006;
constexpr qint64 Mill = 21001005;

// Open items dated back from today, as the windows age them.
class AgingWindows : public StatementsFixture {
protected:
    // The base fixture comes first because the builders need its database. The parties are written
    // straight to that database, so the account list is reloaded last; without that the windows
    // could not look up their names. Harbour belongs to Anna and Bay to nobody, which the employee
    // filter test relies on.
    void SetUp() override
    {
        StatementsFixture::SetUp();
        today = QDate::currentDate();
        annaId = build::employee(db(), QStringLiteral("Anna"));
        build::employee(db(), QStringLiteral("Bruno"));
        build::customer(db(), Harbour, QStringLiteral("Harbour Stores"), {annaId});
        build::customer(db(), Bay, QStringLiteral("Bay Traders"));
        build::account(db(), Mill, QStringLiteral("Mill Supplies"));
        s.ctx.reloadAccList();
    }

    // Writes the document first, because the open-item row carries the transaction number it
    // returns. Number, date and type are the same in both, so an item of age 5 is dated five days
    // before today on each. The payable flag picks the document type and is passed on to the row
    // builder; units are whole currency units.
    void openItem(bool payable, qint64 docNo, int age, qint64 party, qint64 units, const QString& vendorInvNo = QString())
    {
        build::Document d;
        d.type = payable ? TranPurchaseBill : TranSaleInvoice;
        d.docNo = docNo;
        d.date = today.addDays(-age);
        build::OpenItemRow o;
        o.tranNo = build::document(db(), d);
        o.docNo = docNo;
        o.vendorInvNo = vendorInvNo;
        o.date = d.date;
        o.party = party;
        o.type = d.type;
        o.trAmount = Amount::fromUnits(units);
        build::openItemRow(db(), o, payable);
    }

    // Returns null if the host gives no aging window, so callers assert on the result before using
    // it. EXPECT is used here because the ASSERT macros of GoogleTest only work in functions
    // returning void.
    AgingWindow* open(const QString& name, int right)
    {
        auto* w = qobject_cast<AgingWindow*>(s.host->open(name, OpenMode::Child, right));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }
    AgingWindow* debtors() { return open(WindowNames::AgingDebtors, RightReceivablesAging); }
    AgingWindow* creditors() { return open(WindowNames::AgingCreditors, RightPayablesAging); }

    // Boxes 1 to 4 hold the ten-day buckets, 5 to 8 the thirty-day buckets and 9 the balance.
    // Hidden boxes are read too, so both sets can be checked whichever one is showing.
    static QStringList totals(AgingWindow* w)
    {
        QStringList out;
        for (int i = 1; i <= 9; ++i) out << w->T[i]->text();
        return out;
    }
    // The option has to be clicked before typing, since the code box is disabled while AllOpt is
    // chosen.
    static void selectParty(AgingWindow* w, qint64 code)
    {
        ui::click(w, QStringLiteral("SelectOpt"));
        ui::type(w, QStringLiteral("ACodeTxt"), QString::number(code));
    }
    // Looks the preview up afresh on each call and gives null when none is open, which is how the
    // tests see that a print was refused.
    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }

    QDate today;
    qint64 annaId = 0;
};

TEST_F(AgingWindows, ReceivablesOpenWithEveryOpenInvoiceInTenDayBuckets)
{
    // Ages 5, 45 and 95 tell the two sets apart: 45 and 95 share the bucket above 30 days in the
    // ten-day set but fall in 31-60 and above 90 in the other.
    openItem(false, 1, 5, Harbour, 100);
    openItem(false, 2, 45, Bay, 250);
    openItem(false, 3, 95, Harbour, 40);
    AgingWindow* w = debtors();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Accounts Receivables Aging"));
    EXPECT_EQ(w->Label5->text(), QStringLiteral("Accounts Receivables Aging"));
    EXPECT_TRUE(w->AllOpt->isChecked());
    EXPECT_FALSE(w->ACodeTxt->isEnabled());
    EXPECT_FALSE(w->Acc->isEnabled());
    EXPECT_FALSE(ui::child<QComboBox>(w, QStringLiteral("EmployeeList"))->isEnabled());
    // General is listed although the fixture adds only Anna and Bruno.
    EXPECT_EQ(ui::entries(ui::child<QComboBox>(w, QStringLiteral("EmployeeList"))),
              (QStringList{QStringLiteral("Anna"), QStringLiteral("Bruno"), QStringLiteral("General")}));
    EXPECT_TRUE(w->GapOpt[0]->isChecked());
    EXPECT_EQ(w->TtlLbl->text(), QStringLiteral("Totals ") + s.ctx.CurrencySymbol);

    const QStringList captions = {QStringLiteral("Account Code"),  QStringLiteral("Customer"),      QStringLiteral("  Invoice No."),
                                  QStringLiteral(" Invoice Date"), QStringLiteral(" Days"),         QStringLiteral("Invoice Amount"),
                                  QStringLiteral("    0-10 Days"), QStringLiteral("   11-20 Days"), QStringLiteral("   21-30 Days"),
                                  QStringLiteral("Above 30 Days"), QStringLiteral("    0-30 Days"), QStringLiteral("   31-60 Days"),
                                  QStringLiteral("   61-90 Days"), QStringLiteral("Above 90 Days"), QStringLiteral("Balance Amount")};
    for (int c = 0; c < captions.size(); ++c) {
        EXPECT_EQ(w->Grid->model()->headerData(c, Qt::Horizontal).toString(), captions[c]);
        // Both bucket sets are in the model all the time. Columns 6 to 9 are the ten-day set and
        // 10 to 13 the thirty-day set, so switching sets is only a matter of hiding columns.
        EXPECT_EQ(w->Grid->isColumnHidden(c), c >= 10 && c <= 13) << c;
    }
    // The first line is the oldest invoice, number 3 at 95 days, although it was entered last.
    ASSERT_EQ(ui::rowCount(w->Grid), 3);
    EXPECT_EQ(ui::cell(w->Grid, 0, 0), QStringLiteral("12001005"));
    EXPECT_EQ(ui::cell(w->Grid, 0, 1), QStringLiteral("Harbour Stores"));
    EXPECT_EQ(ui::cell(w->Grid, 0, 2), QStringLiteral("3"));
    EXPECT_EQ(ui::cell(w->Grid, 0, 3), Dates::documentFormat(today.addDays(-95)));
    EXPECT_EQ(ui::cell(w->Grid, 0, 4), QStringLiteral("95"));
    EXPECT_EQ(ui::cell(w->Grid, 0, 5), QStringLiteral("40.00"));
    // A bucket the invoice does not fall in is left blank, not shown as 0.00.
    EXPECT_EQ(ui::cell(w->Grid, 0, 8), QString());
    EXPECT_EQ(ui::cell(w->Grid, 0, 9), QStringLiteral("40.00"));
    // This column is hidden at the moment but filled all the same, ready for the switch to the
    // thirty-day set.
    EXPECT_EQ(ui::cell(w->Grid, 0, 13), QStringLiteral("40.00"));
    EXPECT_EQ(ui::cell(w->Grid, 0, 14), QStringLiteral("40.00"));
    // Ten-day set: 100 in the first bucket and 250 + 40 = 290 above 30 days. Thirty-day set: 100,
    // 250, nothing, 40. Each set adds up to the 390 in the last box.
    EXPECT_EQ(totals(w), (QStringList{QStringLiteral("100.00"), QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("290.00"),
                                      QStringLiteral("100.00"), QStringLiteral("250.00"), QStringLiteral("0.00"), QStringLiteral("40.00"),
                                      QStringLiteral("390.00")}));
    // Box 9 is left out because the balance belongs to both sets.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(w->T[i]->isHidden(), i > 4) << i;

    // The other set without a new query: a new invoice does not show, the
    // totals stay as the last run left them.
    openItem(false, 4, 1, Bay, 7);
    ui::click(w, QStringLiteral("GapOpt1"));
    for (int c = 6; c <= 13; ++c) EXPECT_EQ(w->Grid->isColumnHidden(c), c <= 9) << c;
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(w->T[i]->isHidden(), i <= 4) << i;
    EXPECT_EQ(ui::rowCount(w->Grid), 3);
    EXPECT_EQ(w->T[9]->text(), QStringLiteral("390.00"));
    // Only now is the new invoice of 7, one day old, read: four lines, and 100 + 7 = 107 in the
    // 0-30 box. The refresh must also leave the chosen set as it is.
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(ui::rowCount(w->Grid), 4);
    EXPECT_EQ(w->T[5]->text(), QStringLiteral("107.00"));
    EXPECT_TRUE(w->GapOpt[1]->isChecked());
    s.messages.expectNone();
}

// Walks one window through its filters in turn, so each step also shows that the previous
// selection does not leak into the next result.
TEST_F(AgingWindows, OneCustomerAndTheCustomersOfOneEmployee)
{
    openItem(false, 1, 5, Harbour, 100);
    openItem(false, 2, 15, Bay, 250);
    AgingWindow* w = debtors();
    ASSERT_TRUE(w);
    selectParty(w, Bay);
    EXPECT_TRUE(w->ACodeTxt->isEnabled());
    EXPECT_EQ(w->Acc->text(), QStringLiteral("Bay Traders"));
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("Grid")), QStringList{QStringLiteral("12001006")});
    EXPECT_EQ(w->T[9]->text(), QStringLiteral("250.00"));
    // Both conditions: Bay has no employee.
    ui::tick(w, QStringLiteral("SelectionOpt1"));
    // Bay is still the chosen customer here, so joining the two conditions with "or" would list
    // both invoices instead of none.
    ui::pick(w, QStringLiteral("EmployeeList"), QStringLiteral("Anna"));
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(ui::rowCount(w->Grid), 0);
    // An empty result resets the nine boxes to 0.00; the 250.00 of the previous run must not
    // remain.
    EXPECT_EQ(totals(w), QStringList(9, QStringLiteral("0.00")));
    // All customers: the employee's customers only; the code box is ignored.
    ui::click(w, QStringLiteral("AllOpt"));
    EXPECT_FALSE(w->ACodeTxt->isEnabled());
    ui::click(w, QStringLiteral("ViewBttn"));
    // Harbour is listed because it is Anna's customer, even though Bay's code was the last one
    // typed.
    EXPECT_EQ(ui::texts(w, QStringLiteral("Grid")), QStringList{QStringLiteral("12001005")});
    // A supplier's code is accepted and lists nothing.
    selectParty(w, Mill);
    // The name lookup covers the whole account list, so Mill gets a name here; it is the
    // receivables query that finds nothing for it.
    EXPECT_EQ(w->Acc->text(), QStringLiteral("Mill Supplies"));
    ui::tick(w, QStringLiteral("SelectionOpt1"));
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(ui::rowCount(w->Grid), 0);
    s.messages.expectNone();
}

// A refused click must give the right message, put the focus on the box to be corrected, keep the
// grid as it was and open no preview.
TEST_F(AgingWindows, DisplayAndPrintRefuseAMissingPartyOrEmployee)
{
    openItem(false, 1, 5, Harbour, 100);
    struct Case {
        bool payable;
        bool print;
        bool employee; // the employee box ticked without a choice, a valid customer chosen
        QString text, title, focus;
    };
    // The wording depends on the side and on the button. The employee cases are run for
    // receivables only.
    const Case cases[] = {
        {false, false, false, QStringLiteral("Select a valid customer to view aging."), QStringLiteral("Select Customer"), QStringLiteral("ACodeTxt")},
        {false, true, false, QStringLiteral("Select a valid customer to print aging."), QStringLiteral("Select Customer"), QStringLiteral("ACodeTxt")},
        {false, false, true, QStringLiteral("Select a valid employee to view report"), QStringLiteral("Select Employee"), QStringLiteral("EmployeeList")},
        {false, true, true, QStringLiteral("Select a valid employee to print report"), QStringLiteral("Select Employee"), QStringLiteral("EmployeeList")},
        {true, false, false, QStringLiteral("Select a valid vendor to view aging."), QStringLiteral("Select Vendor"), QStringLiteral("ACodeTxt")},
        {true, true, false, QStringLiteral("Select a valid vendor to print aging."), QStringLiteral("Select Vendor"), QStringLiteral("ACodeTxt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        AgingWindow* w = c.payable ? creditors() : debtors();
        ASSERT_TRUE(w);
        // Counted before item 50 is added below, so the later comparison shows whether the click
        // ran a query.
        const int rows = ui::rowCount(w->Grid);
        ui::click(w, QStringLiteral("SelectOpt"));
        if (c.employee) {
            ui::type(w, QStringLiteral("ACodeTxt"), QString::number(Harbour));
            ui::tick(w, QStringLiteral("SelectionOpt1"));
            // The typed text matches no entry of the list, so the box is ticked but no employee is
            // chosen.
            ui::keys(ui::child<QComboBox>(w, QStringLiteral("EmployeeList")), QStringLiteral("Nobody"));
        } else {
            // A code that is no account is emptied when the box is left.
            ui::type(w, QStringLiteral("ACodeTxt"), QStringLiteral("99999999"));
            ui::leave(w->ACodeTxt);
        }
        // Entered after the window has loaded. If the refused click ran the query over all parties
        // after all, this item would add a line and the row count would differ.
        openItem(c.payable, 50, 1, c.payable ? Mill : Harbour, 5, QStringLiteral("X"));
        ui::click(w, c.print ? QStringLiteral("PrintBttn") : QStringLiteral("ViewBttn"));
        s.messages.expectInformation(c.text, c.title);
        EXPECT_EQ(ui::focusedName(), c.focus);
        EXPECT_EQ(ui::rowCount(w->Grid), rows); // the last result stays
        EXPECT_EQ(viewer(), nullptr);
        // The next case needs a newly opened window with no selection left over from this one.
        s.closeAllWindows();
        // Each case uses number 50 again, so its header is removed before the next one.
        Sql::run(db(), QStringLiteral("DELETE FROM Transactions WHERE DocNo = 50"));
    }
}

// Prints the ten-day set for receivables and the thirty-day set for payables, so both layouts are
// covered along with the wording of both sides.
TEST_F(AgingWindows, PrintsTheChosenSetWithTheSidesWording)
{
    // In the ten-day set 12 days falls in 11-20 and 65 above 30. In the thirty-day set 40 days
    // falls in 31-60 and 100 above 90. Both cases therefore fill the second and fourth buckets and
    // leave the first and third at zero.
    openItem(false, 17, 12, Harbour, 1234);
    openItem(false, 18, 65, Bay, 80);
    openItem(true, 1, 40, Mill, 2500, QStringLiteral("MS-77"));
    openItem(true, 2, 100, Mill, 300, QStringLiteral("MS-12"));
    struct Case {
        bool payable;
        int gap;
        QString layout, title, number, firstBucket, fourthBucket;
        QStringList printedTotals;
    };
    // The number expected is that of the first printed line, the older item. Receivables print the
    // document number, 18, while payables print the supplier's own invoice number, MS-12, rather
    // than document number 2.
    const Case cases[] = {
        {false, 0, QStringLiteral("AgingReport10"), QStringLiteral("Accounts Receivables Aging"), QStringLiteral("18"),
         QStringLiteral("0-10 Days"), QStringLiteral("Above 30 Days"),
         {QStringLiteral("0.00"), QStringLiteral("1,234.00"), QStringLiteral("0.00"), QStringLiteral("80.00")}},
        {true, 1, QStringLiteral("AgingReport30"), QStringLiteral("Accounts Payables Aging"), QStringLiteral("MS-12"),
         QStringLiteral("0-30 Days"), QStringLiteral("Above 90 Days"),
         {QStringLiteral("0.00"), QStringLiteral("2,500.00"), QStringLiteral("0.00"), QStringLiteral("300.00")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.toStdString());
        AgingWindow* w = c.payable ? creditors() : debtors();
        ASSERT_TRUE(w);
        // Choosing the set is enough; the print follows the option without ViewBttn being clicked
        // first.
        ui::click(w, QStringLiteral("GapOpt%1").arg(c.gap));
        ui::click(w, QStringLiteral("PrintBttn"));
        ASSERT_NE(viewer(), nullptr);
        const ReportDocument& doc = viewer()->document();
        EXPECT_EQ(viewer()->windowTitle(), c.title);
        ASSERT_GE(doc.pageCount(), 1);
        EXPECT_EQ(doc.orientation, PageOrientation::Landscape);
        const ReportPage& first = doc.pages.first();
        EXPECT_EQ(first.named(QStringLiteral("ReportLabel"))[0]->text, c.title);
        EXPECT_EQ(first.named(QStringLiteral("Label1"))[0]->text, c.firstBucket);
        EXPECT_EQ(first.named(QStringLiteral("Lbl2"))[0]->text, c.fourthBucket);
        const auto numbers = first.named(QStringLiteral("Text2"));
        ASSERT_EQ(numbers.size(), 2);
        EXPECT_EQ(numbers[0]->text, c.number);
        // A bucket cell of a line outside it prints nothing: no line is in
        // the first bucket, one in the fourth.
        EXPECT_TRUE(first.named(QStringLiteral("Text8")).isEmpty());
        EXPECT_EQ(first.named(QStringLiteral("Text5")).size(), 1);
        // The totals are read from the last page, as the lines may run over more than one.
        const ReportPage& last = doc.pages.last();
        QStringList printed;
        for (int i = 1; i <= 4; ++i) printed << last.named(QStringLiteral("T%1").arg(i))[0]->text;
        EXPECT_EQ(printed, c.printedTotals);
        // The window's totals of the set printed, whichever set it shows.
        const int firstBox = c.gap == 0 ? 1 : 5;
        // Both texts are parsed so that amounts are compared, not formatting: the print groups
        // thousands, as in 1,234.00.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Amount::parse(printed[i]), Amount::parse(w->T[firstBox + i]->text())) << i;
        // The print shows the balance with grouped thousands and negative amounts in brackets, so
        // the window's text is parsed and formatted again. For receivables that is 1,234 + 80,
        // printed as 1,314.00.
        EXPECT_EQ(last.named(QStringLiteral("Function2"))[0]->text, Amount::parse(w->T[9]->text())->format(u"#,##0.00;(#,##0.00)"));
        // The printed label has two spaces before the currency symbol, the window's label only
        // one.
        EXPECT_EQ(last.named(QStringLiteral("TLbl"))[0]->text, QStringLiteral("Totals  ") + s.ctx.CurrencySymbol);
        // The window keeps its lines after the preview.
        EXPECT_EQ(ui::rowCount(w->Grid), 2);
        s.closeAllWindows();
    }
}

// A long party name (and a long supplier's invoice number) uses the room
// there is, alike on both sides: the grid's name column takes the width the
// other columns leave, and the print wraps them inside their columns
// instead of running over the days and the date beside them.
TEST_F(AgingWindows, ALongNameUsesTheRoomThereIs)
{
    const QString customer = QStringLiteral("Harbour Stores Longname Wholesale Trading Company LLC");
    const QString supplier = QStringLiteral("Delta Supplies Longname Trading and Engineering Company LLC");
    const QString number = QStringLiteral("DSL-2026-INV-000123456");
    build::customer(db(), 12001007, customer);
    build::account(db(), 21001007, supplier);
    // The two long-named parties were added after SetUp, so the account list has to be loaded
    // again.
    s.ctx.reloadAccList();
    openItem(false, 17, 12, 12001007, 1234);
    openItem(true, 1, 40, 21001007, 2500, number);
    for (const bool payable : {false, true}) {
        SCOPED_TRACE(payable ? "payables" : "receivables");
        const QString name = payable ? supplier : customer;
        AgingWindow* w = payable ? creditors() : debtors();
        ASSERT_TRUE(w);
        w->resize(1600, 600);
        // Lets the resize take effect before the column widths are measured.
        ui::settle();
        const QFontMetrics bold(w->Grid->font());
        EXPECT_EQ(ui::cell(w->Grid, 0, 1), name);
        EXPECT_GT(w->Grid->columnWidth(1), bold.horizontalAdvance(name));
        // The name column may take only the spare room: a scroll range of zero shows that the
        // columns still fit the window.
        EXPECT_EQ(w->Grid->horizontalScrollBar()->maximum(), 0);

        ui::click(w, QStringLiteral("PrintBttn"));
        ASSERT_NE(viewer(), nullptr);
        const ReportPage& page = viewer()->document().pages.first();
        // value(0) gives a null pointer when the page has no such text, so a missing field fails
        // the assertion below instead of being dereferenced.
        const PageText* printed = page.named(QStringLiteral("Text1")).value(0);
        const PageText* days = page.named(QStringLiteral("Text10")).value(0);
        const PageText* invoice = page.named(QStringLiteral("Text2")).value(0);
        ASSERT_TRUE(printed && days && invoice);
        EXPECT_GT(printed->lines.size(), 1);
        // Joining the lines with spaces gives the name back, so it is wrapped between words and
        // none is lost.
        EXPECT_EQ(printed->lines.join(u' '), name);
        EXPECT_LE(printed->rect.right(), days->rect.left());
        if (payable) {
            // The supplier's number has no spaces and must break inside the text. Joined without a
            // separator, its lines have to give the full number.
            EXPECT_GT(invoice->lines.size(), 1);
            EXPECT_EQ(invoice->lines.join(QString()), number);
        }
        s.closeAllWindows();
    }
}

// Where the window is too narrow for a long name, the name column cuts it
// short, and hovering over it shows it whole; a cell shown whole shows no
// tip. Alike on both sides.
TEST_F(AgingWindows, ANameCutShortShowsWholeOnHover)
{
    const QString customer = QStringLiteral("Harbour Stores Longname Wholesale Provisions and General Trading Company LLC");
    const QString supplier = QStringLiteral("Delta Supplies Longname Industrial Engineering and Trading Company LLC");
    build::customer(db(), 12001007, customer);
    build::account(db(), 21001007, supplier);
    s.ctx.reloadAccList();
    openItem(false, 17, 12, 12001007, 1234);
    openItem(true, 1, 40, 21001007, 2500);
    for (const bool payable : {false, true}) {
        SCOPED_TRACE(payable ? "payables" : "receivables");
        AgingWindow* w = payable ? creditors() : debtors();
        ASSERT_TRUE(w);
        // Narrower than in the previous test, so that the other columns leave too little room for
        // the name.
        w->resize(1000, 600);
        ui::settle();
        ASSERT_EQ(ui::cell(w->Grid, 0, 1), payable ? supplier : customer);
        // Confirms the setup: unless the name really is wider than its column, the tip checks
        // below would prove nothing.
        ASSERT_LT(w->Grid->columnWidth(1), QFontMetrics(w->Grid->font()).horizontalAdvance(ui::cell(w->Grid, 0, 1)));
        EXPECT_EQ(ui::tipAt(w->Grid, 0, 1), payable ? supplier : customer);
        // The account code and the invoice amount fit their columns, so no tip is expected for
        // them.
        EXPECT_EQ(ui::tipAt(w->Grid, 0, 0), QString());
        EXPECT_EQ(ui::tipAt(w->Grid, 0, 5), QString());
        s.closeAllWindows();
    }
}

// A query that fails must give one message and leave the lines and totals of the last good run in
// place, both on display and on print.
TEST_F(AgingWindows, AFailingQueryIsShownAndTheLastLinesStay)
{
    openItem(false, 1, 5, Harbour, 100);
    AgingWindow* w = debtors();
    ASSERT_TRUE(w);
    // Renamed only after the window has loaded, so there is an earlier result to keep when the
    // next run fails.
    Sql::run(db(), QStringLiteral("ALTER TABLE AgingDr RENAME TO AgingDrAway"));
    ui::click(w, QStringLiteral("ViewBttn"));
    ASSERT_EQ(s.messages.pending().size(), 1);
    s.messages.take();
    EXPECT_EQ(ui::rowCount(w->Grid), 1);
    EXPECT_EQ(w->T[9]->text(), QStringLiteral("100.00"));
    // Printing queries again instead of using the lines shown, so it fails as well and no preview
    // opens.
    ui::click(w, QStringLiteral("PrintBttn"));
    ASSERT_EQ(s.messages.pending().size(), 1);
    s.messages.take();
    EXPECT_EQ(viewer(), nullptr);
    Sql::run(db(), QStringLiteral("ALTER TABLE AgingDrAway RENAME TO AgingDr"));
}

// Invoices saved through the sale invoice's posting and the document store
// (credit, part paid and paid in cash, some cancelled), settled by bank
// receipts through the receipt's posting (some cancelled): each customer's
// aging total is the closing balance of its ledger.
TEST_F(AgingWindows, EachCustomersAgingTotalIsItsLedgersClosingBalance)
{
    constexpr qint64 Bank = 11001001;
    constexpr qint64 Cove = 12001007;
    build::account(db(), Bank, QStringLiteral("City Bank"));
    build::customer(db(), Cove, QStringLiteral("Cove Mart"));
    s.ctx.reloadAccList();
    // The random invoices and the final comparison both work from this list, so each customer
    // given an invoice is also checked.
    const QList<qint64> customers = {Harbour, Bay, Cove};
    PostingContext pc;
    pc.fyid = 1;
    pc.user = 1;
    pc.now = QDateTime::currentDateTime();
    DocumentStore invoices(db(), SaleInvoicesSimple::documentKind(), 1);
    const CashBankKind kind = CashBankKind::bankReceipts();
    DocumentStore receipts(db(), kind.document, 1);
    // A fixed seed gives the same documents on each run, so a failure can be repeated.
    QRandomGenerator rng(42);
    struct Open {
        qint64 docNo;
        QDate date;
        qint64 party;
        Amount balance;
    };
    // The test's own record of what is still owed, used to keep receipts within an invoice's
    // balance. The expected totals come from the ledger, not from here.
    QList<Open> open;
    for (int n = 1; n <= 60; ++n) {
        SaleInvoice inv;
        inv.docNo = QString::number(n);
        inv.date = start.addDays(rng.bounded(200));
        const qint64 party = customers[rng.bounded(3)];
        inv.partyCode = QString::number(party);
        inv.partyName = QStringLiteral("Customer");
        inv.incomeCode = QStringLiteral("40001001");
        inv.incomeName = QStringLiteral("Sales");
        inv.location = 1;
        // Between 10.00 and 899.99, since the upper bound is exclusive.
        const Amount net = Amount::fromCents(rng.bounded(1000, 90000));
        const int kindOf = rng.bounded(3); // credit, part paid, cash
        // raw() counts ten-thousandths, so dividing by 100 gives cents. The upper bound is
        // exclusive, which leaves a part-paid invoice at least one cent open.
        const Amount received = kindOf == 0 ? Amount() : kindOf == 1 ? Amount::fromCents(rng.bounded(1, int(net.raw() / 100))) : net;
        inv.grossTotal = inv.netTotal = net;
        inv.discount = inv.carriage = Amount();
        inv.received = received;
        inv.balance = net - received;
        const qint64 tranNo = invoices.save(0, build::withItemKeys(db(), SaleInvoicePosting::post(inv, pc))).tranNo;
        // Every ninth invoice is cancelled and must count in neither aging nor ledger. Cancelled
        // and fully paid invoices are not recorded as open, so no receipt is made against them.
        if (n % 9 == 0) invoices.cancel(tranNo);
        else if (net > received) open.append({n, inv.date, party, net - received});
    }
    for (int r = 1; r <= 25 && !open.isEmpty(); ++r) {
        Open& o = open[rng.bounded(int(open.size()))];
        // Settled invoices stay in the list, so one may be drawn again; that round then makes no
        // receipt.
        if (o.balance <= Amount()) continue;
        // The added one makes the full balance a possible payment. With 5.00 open the range is 1
        // to 500 cents.
        const Amount paid = Amount::fromCents(rng.bounded(1, int(o.balance.raw() / 100) + 1));
        CashBankVoucher v;
        v.docNo = QString::number(r);
        v.date = o.date.addDays(3);
        v.partyCode = QString::number(o.party);
        v.partyName = QStringLiteral("Customer");
        v.cashBankCode = QString::number(Bank);
        v.cashBankName = QStringLiteral("City Bank");
        AllocationRow a;
        a.invoice = QString::number(o.docNo);
        a.date = o.date;
        a.partyCode = o.party;
        a.payment = a.totPayment = paid;
        v.allocations = {a};
        v.totals.payment = v.totals.toParty = paid;
        const qint64 tranNo = receipts.save(0, build::withChosenItems(db(), CashBankPosting::post(kind, v, pc))).tranNo;
        // A cancelled receipt settles nothing, so the balance stays as it was and the invoice can
        // be paid again later.
        if (r % 6 == 0) receipts.cancel(tranNo);
        else o.balance -= paid;
    }

    AgingWindow* w = debtors();
    ASSERT_TRUE(w);
    Amount all;
    for (const qint64 c : customers) {
        SCOPED_TRACE(c);
        selectParty(w, c);
        ui::click(w, QStringLiteral("ViewBttn"));
        // The ledger is read on its own path from the same postings, so an agreement is not just
        // the aging query compared with itself.
        const Ledger ledger = LedgerQuery::read(db(), 1, c);
        EXPECT_EQ(w->T[9]->text(), ledger.closing.format(u"0.00"));
        all += ledger.closing;
        // After the last customer this also leaves the window on all customers, which the grand
        // total below needs.
        ui::click(w, QStringLiteral("AllOpt"));
    }
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(w->T[9]->text(), all.format(u"0.00"));
    s.messages.expectNone();
}

} // namespace
