/*
 * Drives the opening open-items window, for invoices and for bills, against the session's database
 * and a stub of the window that lists the parties. The tests type into the grid, save or cancel,
 * and then look at the stored rows in AgingDr or AgingCr, the total passed to the stub and the
 * messages shown. SetUp opens the stub before any items window, and the stub copies the party code
 * at that moment, so a test for another party has to change the code and open the stub again.
 * Amounts are typed in plain units and stored multiplied by 10000.
 */
#include "YearsFixture.h"

#include "common/documents/EditableLineGrid.h"
#include "common/session/WindowNames.h"
#include "support/DbFaults.h"
#include "years/OpenItemModel.h"
#include "years/OpeningOpenItems.h"
#include "years/OpeningPartyRow.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Stands where the accounts opening-balance window stands: its header
// number, its current row, and the cells a total is handed back to.
class PartyRowStub : public QWidget, public OpeningPartyRow {
public:
    QString header;
    QString code;
    QString name;
    QString debit;
    QString credit;
    // Counts the calls, so a test can tell a total of zero handed back from no total handed back.
    int handedBack = 0;

    QString headerNumberText() const override { return header; }
    QString rowCode() const override { return code; }
    QString rowName() const override { return name; }
    // Keeps the total as text in the cell for its side. The second part of the format serves
    // negative totals: 250 becomes "250.00", while -20.5 becomes " (20.50)" with a leading space.
    void takePartyTotal(bool isDebit, Amount total) override
    {
        (isDebit ? debit : credit) = total.format(u"0.00; (0.00)");
        ++handedBack;
    }
};

class OpeningOpenItemsWindow : public YearsFixture {
protected:
    void SetUp() override
    {
        YearsFixture::SetUp();
        // The factory runs at each open, not at registration. It reads the header number and the
        // code at that time and points row at the newest stub.
        s.host->registerWindow(WindowNames::OpeningBalancesAcc, [this](LoginContext&, QWidget*) {
            row = new PartyRowStub;
            row->header = QString::number(header());
            row->code = code;
            row->name = QStringLiteral("Harbour Stores");
            return row;
        });
        s.host->open(WindowNames::OpeningBalancesAcc, OpenMode::Child);
    }

    OpeningOpenItems* openFor(const OpenItemSide& side)
    {
        // The call returns even for a modal window, so the test can go on to drive it. The cast
        // gives null if the host returned nothing or another type.
        auto* w = qobject_cast<OpeningOpenItems*>(s.host->open(side.windowName, OpenMode::Modal));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }
    // Fills the cells from left to right because the grid refuses a date without a number and an
    // amount without a date. An empty amount leaves its cell untouched, whereas an empty date is
    // still typed.
    void fill(OpeningOpenItems* w, int r, const QString& number, const QString& date, const QString& amount = {})
    {
        ui::typeCell(w->InvoicesGrid, r, OpenItemModel::ColNumber, number);
        ui::typeCell(w->InvoicesGrid, r, OpenItemModel::ColDate, date);
        if (!amount.isEmpty()) ui::typeCell(w->InvoicesGrid, r, OpenItemModel::ColAmount, amount);
    }
    // Joins each row into one text in Serial order. The seven columns from Return to TotPayment
    // stand together without separators, so untouched ones read 0000000. A NULL in any column
    // makes the whole text NULL, and GROUP_CONCAT then drops that row, so a match also proves
    // every column was filled.
    QString stored(const char* table) const
    {
        return rows(QStringLiteral("SELECT DocNo || ':' || DocNo2 || ':' || TranDate || ':' || TranDate2 || ':' || PartyCode || ':' || "
                                   "TranType || ':' || TrAmount || ':' || \"Return\" || Payment || WHTaxRt || WHTax || AdvAdj || "
                                   "Discount || TotPayment || ':' || FYID || ':' || TranNo AS x FROM %1 ORDER BY Serial")
                        .arg(QString::fromLatin1(table)));
    }

    QString code = QStringLiteral("12001001");
    // Not owned here; it is valid only while the stub window it points to is open.
    PartyRowStub* row = nullptr;
};

} // namespace

TEST_F(OpeningOpenItemsWindow, InvoicesAreStoredUnderTheHeaderAndTheirTotalHandedBack)
{
    OpeningOpenItems* w = openFor(OpenItemSide::invoices());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Detail of Sale Invoices"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Pending Sale Invoices:"));
    EXPECT_EQ(w->PartyTxt->text(), QStringLiteral("Harbour Stores"));
    EXPECT_EQ(w->lines()->rowCount(), 100);
    EXPECT_EQ(w->Tot->text(), QStringLiteral("0.00"));

    // Read once and used for both the typed and the expected dates, so the test holds in whatever
    // year it runs.
    const int year = QDate::currentDate().year();
    fill(w, 0, QStringLiteral("5"), QStringLiteral("01-03-%1").arg(year), QStringLiteral("250"));
    // No amount is given: a number and a date are enough for a row to be stored, with amount 0.
    // The date is read day first, so 1/4 becomes 01-04, the first of April.
    fill(w, 1, QStringLiteral("7"), QStringLiteral("1/4/%1").arg(year));
    EXPECT_EQ(ui::cell(w->InvoicesGrid, 1, OpenItemModel::ColDate), QStringLiteral("01-04-%1").arg(year));
    EXPECT_EQ(w->Tot->text(), QStringLiteral("250.00"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    // DocNo and DocNo2 both take the typed number, and both dates take the typed date. The amount
    // 250 is stored as 2500000.
    EXPECT_EQ(stored("AgingDr"), QStringLiteral("5:5:%1-03-01:%1-03-01:12001001:11:2500000:0000000:%2:%3,"
                                                "7:7:%1-04-01:%1-04-01:12001001:11:0:0000000:%2:%3")
                                     .arg(year).arg(s.ctx.FYID).arg(header()));
    EXPECT_EQ(row->debit, QStringLiteral("250.00"));
    EXPECT_EQ(row->credit, QString());
    // A successful save closes the window, so w must not be used again until it is reassigned
    // below.
    EXPECT_EQ(s.host->find(WindowNames::OBInvoices), nullptr);

    // Reopened: the rows in stored order, then blank rows up to 100.
    w = openFor(OpenItemSide::invoices());
    EXPECT_EQ(ui::cell(w->InvoicesGrid, 0, OpenItemModel::ColNumber), QStringLiteral("5"));
    EXPECT_EQ(ui::cell(w->InvoicesGrid, 1, OpenItemModel::ColNumber), QStringLiteral("7"));
    EXPECT_EQ(ui::cell(w->InvoicesGrid, 2, OpenItemModel::ColNumber), QString());
    EXPECT_EQ(w->lines()->rowCount(), 100);
    EXPECT_EQ(w->Tot->text(), QStringLiteral("250.00"));

    // A cleared date drops the stored row; an edited one keeps its key.
    const qint64 serial = count(QStringLiteral("SELECT Serial FROM AgingDr WHERE DocNo = 5"));
    ui::typeCell(w->InvoicesGrid, 0, OpenItemModel::ColAmount, QStringLiteral("-20.5"));
    ui::typeCell(w->InvoicesGrid, 1, OpenItemModel::ColDate, QString());
    // Row 1 carried 0, so the total is that of row 0 alone: -20.5, shown in brackets.
    EXPECT_EQ(w->Tot->text(), QStringLiteral(" (20.50)"));
    ui::click(w, QStringLiteral("SaveBttn"));
    // The same Serial shows that the row was updated in place, not deleted and inserted again. The
    // amount -20.5 is stored as -205000, and invoice 7 is gone.
    EXPECT_EQ(rows(QStringLiteral("SELECT Serial || ':' || DocNo || ':' || TrAmount AS x FROM AgingDr")),
              QStringLiteral("%1:5:-205000").arg(serial));
    EXPECT_EQ(row->debit, QStringLiteral(" (20.50)"));
}

TEST_F(OpeningOpenItemsWindow, TheGridRefusesWhatItMust)
{
    OpeningOpenItems* w = openFor(OpenItemSide::invoices());
    const QString title = QStringLiteral("Select Invoice No.");
    // F2 asks the grid to open an editor on the cell, which is the point where missing earlier
    // columns are reported.
    const auto tryEdit = [w](int r, int column) {
        w->InvoicesGrid->setCurrentIndex(w->lines()->index(r, column));
        QTest::keyClick(w->InvoicesGrid, Qt::Key_F2);
    };
    tryEdit(0, OpenItemModel::ColDate);
    s.messages.expectOnly(ScriptedMessages::Kind::Information, title, QStringLiteral("Select invoice no. before entering invoice date."));
    tryEdit(0, OpenItemModel::ColAmount);
    // With both number and date missing, two messages come, the number first. This call takes the
    // first, leaving the date message as the only one for the next check.
    s.messages.expectInformation(QStringLiteral("Select invoice no. before entering invoice balance amount."), title);
    s.messages.expectOnly(ScriptedMessages::Kind::Information, title,
                          QStringLiteral("Select invoice date before entering invoice balance amount."));
    // Once the number is present, only the missing date is reported.
    ui::typeCell(w->InvoicesGrid, 0, OpenItemModel::ColNumber, QStringLiteral("9"));
    tryEdit(0, OpenItemModel::ColAmount);
    s.messages.expectOnly(ScriptedMessages::Kind::Information, title,
                          QStringLiteral("Select invoice date before entering invoice balance amount."));

    // Refused silently; the limits themselves are taken.
    const struct {
        int column;
        const char* typed;
        const char* shown;
    } cases[] = {
        {OpenItemModel::ColNumber, "100000000", "9"},        {OpenItemModel::ColNumber, "12.5", "9"},
        {OpenItemModel::ColNumber, "99999999", "99999999"},   {OpenItemModel::ColDate, "31-02-2024", ""},
        {OpenItemModel::ColDate, "tomorrow", ""},             {OpenItemModel::ColDate, "29-02-2024", "29-02-2024"},
        {OpenItemModel::ColAmount, "100000000", ""},          {OpenItemModel::ColAmount, "1,5", ""},
        {OpenItemModel::ColAmount, "99999999", "99999999.00"},
    };
    // The cases build on each other in row 0. The number stays 9 through two refusals before
    // 99999999 replaces it, and 29-02-2024, a real leap day, must be in place before the amounts
    // can be typed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ui::typeCell(w->InvoicesGrid, 0, c.column, QString::fromLatin1(c.typed));
        // Ends any edit still open after a refused text, so that the cell is compared at rest and
        // the next case starts afresh.
        w->InvoicesGrid->finishEditing();
        EXPECT_EQ(ui::cell(w->InvoicesGrid, 0, c.column), QString::fromLatin1(c.shown));
    }
    s.messages.expectNone();
    EXPECT_EQ(w->Tot->text(), QStringLiteral("99999999.00"));

    // Cancel writes nothing and hands nothing back.
    ui::click(w, QStringLiteral("CancelBttn"));
    // Row 0 is complete at this point, with number, date and amount, so only the cancel keeps it
    // out of the table.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingDr")), 0);
    EXPECT_EQ(row->handedBack, 0);
}

TEST_F(OpeningOpenItemsWindow, APartyWithoutRowsStoresNothingAndHandsBackZero)
{
    OpeningOpenItems* w = openFor(OpenItemSide::invoices());
    // A number without a date does not make a row to store. The empty amount makes fill skip that
    // cell, which would otherwise bring up the message about the missing date.
    fill(w, 0, QStringLiteral("3"), QString(), QStringLiteral(""));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingDr")), 0);
    // The save still hands back a total when there is nothing to store, so the party's cell reads
    // 0.00.
    EXPECT_EQ(row->debit, QStringLiteral("0.00"));
}

TEST_F(OpeningOpenItemsWindow, BillsAreToldApartByTheSuppliersNumberAndKeepTheirStoredNumbers)
{
    // Has to be set before the stub is opened again below, because the one opened by SetUp already
    // copied the default code.
    code = QStringLiteral("21001005");
    build::supplier(db(), {21001005, QStringLiteral("Delta Supplies")});
    s.closeAllWindows();
    s.host->open(WindowNames::OpeningBalancesAcc, OpenMode::Child);
    // A bill carried from another year, its payments settled against 17.
    Sql::run(db(), QStringLiteral("INSERT INTO AgingCr (TranNo, DocNo, DocNo2, TranDate, TranDate2, PartyCode, TranType, TrAmount, "
                                  "FYID, VendorInvNo) VALUES (%1, 17, 17, '2024-01-05', '2024-01-05', 21001005, 11, 400000, %2, "
                                  "'OLD-1')").arg(header()).arg(s.ctx.FYID));
    OpeningOpenItems* w = openFor(OpenItemSide::billsOf());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Detail of Purchase Invoices"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Pending Purchase Invoices:"));
    // For bills the number column shows VendorInvNo, a free text, and not DocNo, which is 17 here.
    EXPECT_EQ(ui::cell(w->InvoicesGrid, 0, OpenItemModel::ColNumber), QStringLiteral("OLD-1"));
    fill(w, 1, QStringLiteral("INV-9"), QStringLiteral("02-01-2024"), QStringLiteral("60"));
    ui::typeCell(w->InvoicesGrid, 2, OpenItemModel::ColNumber, QString(251, QLatin1Char('x')));
    // One character over the limit of 250 refuses the whole text; it is not cut to fit.
    EXPECT_EQ(ui::cell(w->InvoicesGrid, 2, OpenItemModel::ColNumber), QString());
    w->InvoicesGrid->finishEditing();
    ui::typeCell(w->InvoicesGrid, 2, OpenItemModel::ColNumber, QString(250, QLatin1Char('x')));
    EXPECT_EQ(ui::cell(w->InvoicesGrid, 2, OpenItemModel::ColNumber).size(), 250);

    // A write failure stores nothing, hands nothing back and keeps the rows.
    faults::refuseInserts(db(), QStringLiteral("AgingCr"));
    ui::click(w, QStringLiteral("SaveBttn"));
    // Takes the error message off the queue as well as checking its text.
    EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("disk I/O error")));
    // The one row left is the bill inserted directly above.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingCr")), 1);
    EXPECT_EQ(row->handedBack, 0);
    // The window stays open with its typed rows, which lets the second save below succeed without
    // typing them again.
    EXPECT_EQ(s.host->find(WindowNames::OBBills), w);
    faults::restoreInserts(db(), QStringLiteral("AgingCr"));

    ui::click(w, QStringLiteral("SaveBttn"));
    // The carried bill keeps 17 in both number columns, while the new one gets 1 in both. Row 2
    // has a number of 250 characters but no date, so it is not stored.
    EXPECT_EQ(rows(QStringLiteral("SELECT VendorInvNo || ':' || DocNo || ':' || DocNo2 || ':' || TrAmount AS x FROM AgingCr "
                                  "ORDER BY Serial")),
              QStringLiteral("OLD-1:17:17:400000,INV-9:1:1:600000"));
    // Bills hand their total to the credit side: 40 carried plus 60 typed gives 100.00.
    EXPECT_EQ(row->credit, QStringLiteral("100.00"));
    EXPECT_EQ(row->debit, QString());
}
