#include "LedgerFixture.h"

#include "common/printing/ReportHandOver.h"
#include "data/Dates.h"
#include "journal/AccLedgers.h"
#include "journal/AccountTotalsQuery.h"
#include "support/SampleCompany.h"
#include "pageengine/ReportViewer.h"

#include <QClipboard>
#include <QTableView>

namespace {

// The all-accounts summary over the ledger fixture: the cash and discount
// lines are stored partly under the account's name (the voucher) and partly
// without one (the other documents), so each account is listed twice.
class AccLedgersAll : public LedgerFixture {
protected:
    // The window, or the window asked for an account by its code.
    AccLedgers* openSummary(const QString& code = QString())
    {
        auto* w = qobject_cast<AccLedgers*>(
            code.isEmpty() ? s.host->open(WindowNames::frmAccLedgers, OpenMode::Modeless, RightAccountLedgers)
                           : s.host->openOn(WindowNames::frmAccLedgers, OpenMode::Modeless, {.code = code}, RightAccountLedgers));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }
    // The grid's rows: "code|name|debit|credit|balance".
    static QStringList rows(AccLedgers* w)
    {
        QStringList out;
        for (int r = 0; r < ui::rowCount(w->LedgerGrid); ++r) {
            QStringList cells;
            for (int c = 0; c < 5; ++c) cells << ui::cell(w->LedgerGrid, r, c);
            out << cells.join(u'|');
        }
        return out;
    }
};

} // namespace

TEST_F(AccLedgersAll, DisplayListsEveryAccountAndNameOverEveryStandingDocument)
{
    // Another year's voucher counts as well; a cancelled one (and the
    // fixture's cancelled receipt of 999.00) counts nowhere.
    storeVoucher(1, jan(5), QStringLiteral("Next year"), QStringLiteral("60"), false, 2);
    storeVoucher(2, jan(6), QStringLiteral("Cancelled"), QStringLiteral("5.10"), true);
    AccLedgers* w = openSummary();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Account Ledgers  All"));
    EXPECT_EQ(ui::rowCount(w->LedgerGrid), 0);
    QStringList headings;
    for (int c = 0; c < 5; ++c) headings << w->LedgerGrid->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headings, (QStringList{"Account Code", "Account Name", "Debit", "Credit", "Balance"}));

    // No account is needed.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectNone();
    EXPECT_EQ(rows(w), (QStringList{
                           // Every figure in the amount form, a credit balance in brackets.
                           "10001001||1400.00|0.00|1400.00",
                           "10001001|Cash in Hand|0.00|310.00|(310.00)",
                           "13001001|Closing Inventory|0.00|0.00|0.00", // the year's closing-stock entry
                           "50001006|Closing Inventory|0.00|0.00|0.00",
                           "60001002||0.00|400.00|(400.00)",
                           "60001002|Discount Given to Parties|310.00|0.00|310.00",
                       }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), AccountTotalsQuery::statementText(std::nullopt));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("SELECT SubTransactions.AccCode")));
    // The totals frame and the row keys stay empty; a double-click opens nothing.
    EXPECT_EQ(w->TotalDr->text(), QString());
    EXPECT_EQ(w->Balance->text(), QString());
    ui::doubleClickCell(w->LedgerGrid, 0, 0);
    EXPECT_EQ(w->LTranNo->text(), QString());
    EXPECT_TRUE(s.modalOpened.isEmpty());
    s.messages.expectNone();

    // The same rows with an account chosen.
    ui::type(w, QStringLiteral("ACodeTxt"), QString::number(Discount));
    ui::leave(w->ACodeTxt);
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(rows(w).size(), 6);
}

TEST_F(AccLedgersAll, APeriodIncludesBothEndsAndTheClipboardFollowsIt)
{
    AccLedgers* w = openSummary();
    ui::tick(w, QStringLiteral("DateOpt"));
    w->LedgerDt[0]->setDate(jan(15));
    w->LedgerDt[1]->setDate(jan(20));
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(rows(w), (QStringList{
                           "10001001||400.00|0.00|400.00", // the cancelled 999.00 does not count
                           "10001001|Cash in Hand|0.00|250.00|(250.00)",
                           "60001002||0.00|400.00|(400.00)",
                           "60001002|Discount Given to Parties|250.00|0.00|250.00",
                       }));
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(text.contains(QLatin1Char('\'') + Dates::toSql(jan(15)) + QLatin1Char('\''))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1Char('\'') + Dates::toSql(jan(20)) + QLatin1Char('\'')));

    w->LedgerDt[0]->setDate(jan(16));
    w->LedgerDt[1]->setDate(jan(19));
    ui::click(w, QStringLiteral("ViewBttn"));
    EXPECT_EQ(ui::rowCount(w->LedgerGrid), 0);
    // A first date after the last is refused, as the income statement
    // refuses it.
    w->LedgerDt[0]->setDate(jan(20));
    w->LedgerDt[1]->setDate(jan(15));
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectInformation(QStringLiteral("The ending date should be greater than the beginning date."),
                                 QStringLiteral("Invalid Date"));
    EXPECT_EQ(ui::rowCount(w->LedgerGrid), 0);
}

TEST_F(AccLedgersAll, PrintNeedsAnAccountAndPrintsItsLedger)
{
    AccLedgers* w = openSummary();
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectInformation(QStringLiteral("Select a valid account to print ledger."), QStringLiteral("Select Account"));
    ui::click(w, QStringLiteral("ExcelBttn"));
    s.messages.expectInformation(QStringLiteral("Select a valid account to view ledger."), QStringLiteral("Select Account"));
    EXPECT_EQ(ui::rowCount(w->LedgerGrid), 0);

    ui::type(w, QStringLiteral("ACodeTxt"), QString::number(Cash));
    ui::leave(w->ACodeTxt);
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectNone();
    // Display ran first; the ledger printed is the cash account's year.
    EXPECT_EQ(ui::rowCount(w->LedgerGrid), 6);
    auto* v = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
    ASSERT_NE(v, nullptr);
    const ReportPage& page = v->document().pages[0];
    EXPECT_EQ(page.named(QStringLiteral("LedgerAcc"))[0]->text, QStringLiteral("Cash in Hand"));
    EXPECT_EQ(page.named(QStringLiteral("Total1"))[0]->text, QStringLiteral("1,150.00"));
    EXPECT_EQ(page.named(QStringLiteral("Total2"))[0]->text, QStringLiteral("Debit"));
    EXPECT_EQ(w->TotalDr->text(), QString());
}

TEST_F(AccLedgersAll, ABalanceRequestDisplaysAtOnce)
{
    AccLedgers* w = openSummary(QString::number(Cash));
    EXPECT_EQ(ui::rowCount(w->LedgerGrid), 6);
    EXPECT_EQ(w->ACodeTxt->text(), QString::number(Cash));
}

// Over a whole set of books that holds a cancelled invoice, the summary
// gives each account the figures of its ledger, which reads the documents
// that stand: every account with lines once, its debits, credits and
// balance summed over the names its lines carry.
TEST(AccLedgersAllSample, EachAccountShowsItsLedgersFigures)
{
    TestSession s;
    registerJournalWindows(*s.host);
    build::sampleCompany(s.db());
    const auto scalar = [&](const QString& sql) { return Sql(s.db(), sql).scalar().toLongLong(); };
    ASSERT_GT(scalar(QStringLiteral("SELECT COUNT(*) FROM SubTransactions s INNER JOIN Transactions t ON t.TranNo = s.TranNo "
                                    "WHERE t.Cancel = 1 AND t.TranType = 32")),
              0);

    auto* w = qobject_cast<AccLedgers*>(s.host->open(WindowNames::frmAccLedgers, OpenMode::Modeless, RightAccountLedgers));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(ui::showActive(w));
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectNone();
    struct Figures {
        Amount debit, credit, balance;
        bool operator==(const Figures&) const = default;
    };
    QMap<qint64, Figures> shown;
    for (int r = 0; r < ui::rowCount(w->LedgerGrid); ++r) {
        Figures& f = shown[ui::cell(w->LedgerGrid, r, 0).toLongLong()];
        f.debit += *Amount::parse(ui::cell(w->LedgerGrid, r, 2));
        f.credit += *Amount::parse(ui::cell(w->LedgerGrid, r, 3));
        f.balance += *Amount::parse(ui::cell(w->LedgerGrid, r, 4));
    }

    // Every account any line names, those of the cancelled invoice too: an
    // account the summary leaves out shows nothing.
    Sql accounts(s.db(), QStringLiteral("SELECT DISTINCT AccCode FROM SubTransactions ORDER BY AccCode"));
    accounts.exec();
    int compared = 0;
    while (accounts.next()) {
        const qint64 code = accounts.value(0).toLongLong();
        SCOPED_TRACE(code);
        const Ledger l = LedgerQuery::read(s.db(), build::SampleCompany::Fyid, code);
        const Figures f = shown.value(code);
        EXPECT_EQ(f.debit.toString2(), l.debits.toString2());
        EXPECT_EQ(f.credit.toString2(), l.credits.toString2());
        EXPECT_EQ(f.balance.toString2(), l.closing.toString2());
        ++compared;
    }
    EXPECT_GT(compared, 10);
    s.closeAllWindows();
}
