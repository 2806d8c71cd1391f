#include "LedgerFixture.h"

#include "common/controls/CodeLookupBox.h"
#include "common/printing/ReportHandOver.h"
#include "data/Dates.h"
#include "journal/AccLedgerMulti.h"
#include "journal/MultiLedgerQuery.h"
#include "journal/PrintLedgers.h"
#include "journal/RunningBalances.h"
#include "pageengine/ReportViewer.h"

#include <QRadioButton>

namespace {

using Selection = MultiLedgerQuery::Selection;

class PrintLedgersTest : public LedgerFixture {
protected:
    // Opens the window: shown, but no event has run yet (its rebuild timer
    // is still armed) until the window is made active.
    PrintLedgers* openWindow(bool active = true)
    {
        auto* w = qobject_cast<PrintLedgers*>(s.host->open(WindowNames::PrintLedgers, OpenMode::Modal, RightAccountLedgers));
        EXPECT_NE(w, nullptr);
        if (w && active) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }
    // Opens the window and waits for its rebuild.
    PrintLedgers* openReady()
    {
        PrintLedgers* w = openWindow();
        EXPECT_TRUE(ui::waitFor([w] { return w->LFrame->isVisible(); }));
        return w;
    }
    const ReportDocument* printed() const
    {
        auto* v = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
        return v ? &v->document() : nullptr;
    }
    void closeViewer() const { s.host->close(ReportHandOver::ViewerWindow); ui::settle(); }
    static QStringList texts(const ReportDocument& doc, const QString& item)
    {
        QStringList out;
        for (const ReportPage& p : doc.pages)
            for (const PageText* t : p.named(item)) out << t->text;
        return out;
    }
    // The accounts printed: "code name closing side" per account.
    static QStringList accounts(const ReportDocument& doc)
    {
        const QStringList codes = texts(doc, QStringLiteral("Text9"));
        const QStringList closing = texts(doc, QStringLiteral("Text13"));
        const QStringList sides = texts(doc, QStringLiteral("Text14"));
        QStringList out;
        for (qsizetype i = 0; i < codes.size(); ++i) out << codes[i] + u' ' + closing.value(i) + u' ' + sides.value(i);
        return out;
    }
    static void chooseRange(PrintLedgers* w, qint64 from, qint64 to)
    {
        ui::tick(w, QStringLiteral("LedgerOpt2"));
        ui::type(w, QStringLiteral("CodeFrom"), QString::number(from));
        ui::leave(w->CodeFrom);
        ui::type(w, QStringLiteral("CodeTo"), QString::number(to));
        ui::leave(w->CodeTo);
    }
};

} // namespace

TEST_F(PrintLedgersTest, ClosingBalanceIsThatOfTheLastLineWithAnAmount)
{
    RunningBalances::rebuild(db(), 1);
    Selection cash;
    cash.kind = Selection::Kind::Range;
    cash.from = Cash;
    cash.to = Cash;
    // The receipt's last cash line has no amount: it neither prints nor
    // decides the closing balance.
    const auto period = MultiLedgerQuery::read(db(), 1, cash, std::make_pair(jan(16), jan(31)));
    ASSERT_EQ(period.size(), 1);
    EXPECT_EQ(period[0].opBalance, Amount::fromUnits(750));
    EXPECT_EQ(period[0].opStatus, QStringLiteral("Debit"));
    ASSERT_EQ(period[0].lines.size(), 1);
    EXPECT_EQ(period[0].lines[0].tranNo, receiptTran);
    EXPECT_EQ(period[0].clBalance, Amount::fromUnits(1150));
    EXPECT_EQ(period[0].clStatus, QStringLiteral("Debit"));

    // A period without lines closes on the balance brought forward.
    const auto feb = MultiLedgerQuery::read(db(), 1, cash, std::make_pair(jan(32), jan(40)));
    EXPECT_TRUE(feb[0].lines.isEmpty());
    EXPECT_EQ(feb[0].clBalance, Amount::fromUnits(1150));

    // Selections: a main type, a sub-type, a reversed range.
    Selection expenses;
    expenses.kind = Selection::Kind::MainType;
    expenses.typeId = AccTypeExpenses;
    const auto byType = MultiLedgerQuery::read(db(), 1, expenses);
    ASSERT_EQ(byType.size(), 1);
    EXPECT_EQ(byType[0].accCode, Discount);
    EXPECT_EQ(byType[0].clBalance, Amount::fromUnits(150));
    EXPECT_EQ(byType[0].clStatus, QStringLiteral("Credit"));
    Selection cogs;
    cogs.kind = Selection::Kind::SubType;
    cogs.level2Id = 50001;
    for (const auto& a : MultiLedgerQuery::read(db(), 1, cogs)) EXPECT_EQ(a.accCode / 1000, 50001);
    cash.from = Discount;
    EXPECT_TRUE(MultiLedgerQuery::read(db(), 1, cash).isEmpty());
}

TEST_F(PrintLedgersTest, OpeningRebuildsTheBalancesBeforeThePanelShows)
{
    PrintLedgers* w = openWindow(false);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Print Accounts Ledgers"));
    EXPECT_TRUE(w->WaitLbl->isVisible());
    EXPECT_EQ(w->WaitLbl->text(), QStringLiteral("Updating Ledgers, Please Wait ......"));
    EXPECT_EQ(w->WaitLbl2->text(), QStringLiteral("(This may take a few minutes.)"));
    EXPECT_FALSE(w->LFrame->isVisible());
    EXPECT_TRUE(w->Timer1.isActive());
    EXPECT_EQ(w->Timer1.interval(), 200);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE Balance IS NOT NULL")), 0);

    ASSERT_TRUE(ui::showActive(w));
    ASSERT_TRUE(ui::waitFor([w] { return w->LFrame->isVisible(); }));
    EXPECT_FALSE(w->WaitLbl->isVisible());
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE Balance IS NOT NULL")), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM SubTransactions WHERE AccCode = 60001002 AND Credit = 4000000")).toString(),
              QStringLiteral("Credit"));

    // The opening state and the option rules.
    EXPECT_TRUE(w->LedgerOpt[0]->isChecked());
    EXPECT_FALSE(w->PeriodOpt->isChecked());
    EXPECT_FALSE(w->NewPageOpt->isChecked());
    for (QWidget* x : std::initializer_list<QWidget*>{w->MainList, w->SubTypeOpt, w->SubList, w->CodeFrom, w->CodeTo, w->AccFrom,
                                                      w->AccTo, w->LedgerDt[0], w->LedgerDt[1]})
        EXPECT_FALSE(x->isEnabled()) << x->objectName().toStdString();
    ui::tick(w, QStringLiteral("LedgerOpt1"));
    EXPECT_TRUE(w->MainList->isEnabled());
    EXPECT_TRUE(w->SubTypeOpt->isEnabled());
    EXPECT_FALSE(w->SubList->isEnabled());
    EXPECT_FALSE(w->CodeFrom->isEnabled());
    ui::pick(w, QStringLiteral("MainList"), QStringLiteral("Cost of Sales (Cost of Sales)"));
    EXPECT_EQ(ui::entries(w->SubList), (QStringList{"Cost of Goods Sold", "Direct Labour", "Factory Overhead"}));
    ui::tick(w, QStringLiteral("SubTypeOpt"));
    EXPECT_TRUE(w->SubList->isEnabled());
    ui::tick(w, QStringLiteral("LedgerOpt2"));
    EXPECT_FALSE(w->MainList->isEnabled());
    EXPECT_EQ(w->MainList->currentText(), QString());
    EXPECT_FALSE(w->SubTypeOpt->isChecked());
    EXPECT_FALSE(w->SubList->isEnabled());
    EXPECT_TRUE(w->CodeFrom->isEnabled());
    EXPECT_TRUE(w->AccTo->isEnabled());
    ui::tick(w, QStringLiteral("PeriodOpt"));
    EXPECT_TRUE(w->LedgerDt[0]->isEnabled());
    EXPECT_TRUE(w->LedgerDt[1]->isEnabled());
}

TEST_F(PrintLedgersTest, EachRefusalNamesWhatIsMissing)
{
    PrintLedgers* w = openReady();
    ui::tick(w, QStringLiteral("LedgerOpt1"));
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectInformation(QStringLiteral("Select correct main account type to print ledgers."),
                                 QStringLiteral("Select Account Type"));
    ui::pick(w, QStringLiteral("MainList"), QStringLiteral("Expenses (Operating Expenses)"));
    ui::tick(w, QStringLiteral("SubTypeOpt"));
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectInformation(QStringLiteral("Select correct sub account type to print ledgers."),
                                 QStringLiteral("Select Account Type"));
    ui::type(w, QStringLiteral("SubList"), QStringLiteral("No such type"));
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectInformation(QStringLiteral("Select correct sub account type to print ledgers."),
                                 QStringLiteral("Select Account Type"));

    ui::tick(w, QStringLiteral("LedgerOpt2"));
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectInformation(QStringLiteral("Select account code to start from."), QStringLiteral("Select Account Code"));
    EXPECT_EQ(ui::focusedName(), QStringLiteral("CodeFrom"));
    ui::type(w, QStringLiteral("CodeFrom"), QString::number(Cash));
    EXPECT_EQ(w->AccFrom->text(), QStringLiteral("Cash in Hand"));
    // A code that is no account is emptied on leaving the box.
    ui::type(w, QStringLiteral("CodeTo"), QStringLiteral("99999999"));
    ui::leave(w->CodeTo);
    EXPECT_EQ(w->CodeTo->text(), QString());
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectInformation(QStringLiteral("Select account code to end at."), QStringLiteral("Select Account Code"));
    EXPECT_EQ(ui::focusedName(), QStringLiteral("CodeTo"));
    EXPECT_EQ(printed(), nullptr);
}

TEST_F(PrintLedgersTest, AllAccountsPrintTheYearWithoutBroughtForward)
{
    build::Document big;
    big.type = TranGeneralJournal;
    big.date = jan(5);
    big.postings = {{Cash, Amount::fromCents(123450), std::nullopt}, {Tax, std::nullopt, Amount::fromCents(123450)}};
    build::document(db(), big);
    PrintLedgers* w = openReady();
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectNone();
    const ReportDocument* doc = printed();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->title, QStringLiteral("Account Ledgers"));
    // Every level-3 account prints, one without lines at 0.00 "Debit".
    const QStringList all = accounts(*doc);
    EXPECT_EQ(all.size(), count(QStringLiteral("SELECT COUNT(*) FROM AccLevel3")));
    EXPECT_TRUE(all.contains(QStringLiteral("10001001 2384.50 Debit")));
    EXPECT_TRUE(all.contains(QStringLiteral("14001001 1234.50 Credit")));
    EXPECT_TRUE(all.contains(QStringLiteral("40001001 0.00 Debit"))) << all.join(u',').toStdString();
    EXPECT_TRUE(texts(*doc, QStringLiteral("Label8")).isEmpty());
    EXPECT_EQ(texts(*doc, QStringLiteral("DateLbl")).value(0),
              QStringLiteral("Ledger For The Period Ended On  ") + Dates::headingFormat(QDate::currentDate()));
    // The cash lines: the opening first, grouped amounts, two-digit years;
    // the cancelled document and the line without amount do not print.
    const QStringList dates = texts(*doc, QStringLiteral("Text1"));
    EXPECT_EQ(dates.first(), start.addDays(-1).toString(QStringLiteral("dd-MM-yy")));
    const ReportPage& first = doc->pages[0];
    QStringList cashBalances;
    for (const PageText* t : first.named(QStringLiteral("Text6"))) cashBalances << t->text;
    EXPECT_EQ(cashBalances.mid(0, 4), (QStringList{"1,000.00", "2,234.50", "1,984.50", "2,384.50"}));
    EXPECT_EQ(texts(*doc, QStringLiteral("Function1")).value(0), QStringLiteral("2634.50"));
    EXPECT_FALSE(doc->strings().join(u' ').contains(QStringLiteral("999")));
    EXPECT_EQ(texts(*doc, QStringLiteral("TtlLbl")).value(0), QStringLiteral("Totals  ") + s.ctx.CurrencySymbol);
    closeViewer();
    EXPECT_TRUE(w->MultiLedgersQry.isEmpty());
}

TEST_F(PrintLedgersTest, ARangeWithAPeriodBringsForwardAndCanStartEveryAccountOnAPage)
{
    PrintLedgers* w = openReady();
    chooseRange(w, Cash, Tax);
    ui::tick(w, QStringLiteral("PeriodOpt"));
    w->LedgerDt[0]->setDate(jan(16));
    w->LedgerDt[1]->setDate(jan(31));
    ui::tick(w, QStringLiteral("NewPageOpt"));
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectNone();
    const ReportDocument* doc = printed();
    ASSERT_NE(doc, nullptr);
    // Both ends of the range print, each account on its own page.
    const QStringList codes = texts(*doc, QStringLiteral("Text9"));
    EXPECT_EQ(codes.first(), QString::number(Cash));
    EXPECT_EQ(codes.last(), QString::number(Tax));
    EXPECT_EQ(doc->pageCount(), codes.size());
    const ReportPage& cash = doc->pages[0];
    EXPECT_EQ(cash.named(QStringLiteral("Text11"))[0]->text, QStringLiteral("750.00"));
    EXPECT_EQ(cash.named(QStringLiteral("Label8"))[0]->text, QStringLiteral("Balance Brought Forward ..."));
    EXPECT_EQ(cash.named(QStringLiteral("DateLbl"))[0]->text,
              QStringLiteral("Ledger For The Period From  ") + Dates::headingFormat(jan(16)) + QStringLiteral("  To  ")
                  + Dates::headingFormat(jan(31)));
    ASSERT_EQ(cash.named(QStringLiteral("Text6")).size(), 1);
    EXPECT_EQ(cash.named(QStringLiteral("Text6"))[0]->text, QStringLiteral("1,150.00"));
    EXPECT_EQ(cash.named(QStringLiteral("Text13"))[0]->text, QStringLiteral("1150.00"));
    closeViewer();

    // Without the page option accounts follow one another; a reversed
    // range selects nothing.
    ui::tick(w, QStringLiteral("NewPageOpt"));
    ui::click(w, QStringLiteral("PrintBttn"));
    ASSERT_NE(printed(), nullptr);
    EXPECT_LT(printed()->pageCount(), texts(*printed(), QStringLiteral("Text9")).size());
    closeViewer();
    chooseRange(w, Tax, Cash);
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectInformation(QStringLiteral("There is no account to print in this selection."),
                                 QStringLiteral("Print Accounts Ledgers"));
    EXPECT_EQ(printed(), nullptr);
}
