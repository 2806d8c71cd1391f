/*
 * Runs the window that clears a financial year's transactions against a session database holding
 * two filled years, and checks what is left afterwards. The fixture gives both years the same
 * kinds of documents, so year 1 is the one cleared and year 2 shows whether the clearing reaches
 * too far. Each test takes text snapshots of rows first, queues the typed answer, clicks the
 * button, takes the prompt off the message queue and then compares the database with the
 * snapshots. The cases cover a refused answer, a completed clearing and a database error in the
 * middle of one.
 */
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/DocumentRules.h"
#include "data/Sql.h"
#include "data/YearHeaders.h"
#include "support/Builders.h"
#include "support/DbFaults.h"
#include "support/TestSession.h"
#include "support/Widgets.h"
#include "support/YearTotalsRecount.h"
#include "years/ClearTransactions.h"
#include "years/FinancialYearBook.h"
#include "years/YearsWindows.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSqlRecord>

namespace {

// GoogleTest builds a new fixture and calls SetUp for each test, so what one test clears, or a
// fault it plants, does not carry over to the next through these members.
class ClearTransactionsTest : public ::testing::Test {
protected:
    TestSession s;
    // TranNo of year 1's closing header, filled in by SetUp and used to check that this header
    // survives with its date and amounts.
    qint64 closing1 = 0;

    QSqlDatabase db() const { return s.db(); }

    // Two years of documents: sales and purchases with their postings,
    // stock lines and open items, an opening line and opening stock under
    // each opening header, a bill of materials, a cancelled invoice, and a
    // closing-stock posting on year 1's closing header.
    void SetUp() override
    {
        const QDate start1 = build::yearStart(db());
        // Year 2 starts exactly one year after year 1 and ends the day before the following year
        // would start. It has to be saved before the loop, which reads its start date and opening
        // header.
        FinancialYearBook::save(db(), 2, start1.addYears(1), start1.addYears(2).addDays(-1), true, 1);
        build::item(db(), QStringLiteral("A1"), QStringLiteral("Apples"));
        build::item(db(), QStringLiteral("B2"), QStringLiteral("Bread"));
        for (int fy : {1, 2}) {
            const QDate start = build::yearStart(db(), fy);
            const qint64 opening = YearHeaders::openingHeader(db(), fy);
            Sql::run(db(), QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, Debit) VALUES (%1, 10001001, 1000000)")
                               .arg(opening));
            Sql::run(db(), QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, ItemValue, LocationID) "
                                          "VALUES (%1, 1, 'A1', 100000, 500000, 1)").arg(opening));
            for (int i = 0; i < 6; ++i) {
                // Even i gives a sale and odd i a purchase, so each year gets three of each, with
                // totals running from 10 to 60 units.
                const bool sale = i % 2 == 0;
                build::Document d;
                d.type = sale ? TranSaleInvoice : TranPurchaseBill;
                d.fyid = fy;
                d.date = start.addDays(10 + i);
                // The cancelled document is the fifth, a sale with a total of 50 units.
                d.cancelled = i == 4;
                d.partyCode = sale ? 12001001 : 21001001;
                d.total = Amount::fromUnits(10 * (i + 1));
                // A sale fills the second quantity and a purchase the first. For i = 1 that is B2
                // with 2 units in the first place and a value of 20; for i = 2 it is A1 with 3
                // units in the second and a value of 30.
                d.stock = {{sale ? QStringLiteral("A1") : QStringLiteral("B2"), sale ? std::nullopt : std::optional(Amount::fromUnits(i + 1)),
                            sale ? std::optional(Amount::fromUnits(i + 1)) : std::nullopt, d.total}};
                // The same total stands once on each side, so every document balances.
                d.postings = {{sale ? 12001001 : 50001001, d.total, std::nullopt},
                              {sale ? 40001001 : 21001001, std::nullopt, d.total}};
                // The document must be built first, since the open item below refers to it by the
                // TranNo returned here.
                const qint64 tranNo = build::document(db(), d);
                build::OpenItemRow r;
                r.tranNo = tranNo;
                r.docNo = i + 1;
                r.date = d.date;
                r.party = d.partyCode;
                r.type = d.type;
                r.trAmount = d.total;
                r.fyid = fy;
                build::openItemRow(db(), r, !sale);
            }
            build::Document bom;
            bom.type = TranBillOfMaterial;
            bom.fyid = fy;
            // Numbered by year, so year 1 holds bill 1 and year 2 bill 2. The numbering check
            // after the clearing relies on this.
            bom.docNo = fy;
            bom.stock = {{QStringLiteral("A1"), Amount::fromUnits(1), std::nullopt, Amount()}};
            build::document(db(), bom);
        }
        closing1 = YearHeaders::headerOf(db(), 1, TranClosingBalance);
        // The closing header's lines already exist. Each update touches only lines that have a
        // value on that side, so a debit line stays a debit line, and the equal amounts keep the
        // header balanced.
        Sql::run(db(), QStringLiteral("UPDATE SubTransactions SET Debit = 123400 WHERE TranNo = %1 AND Debit IS NOT NULL").arg(closing1));
        Sql::run(db(), QStringLiteral("UPDATE SubTransactions SET Credit = 123400 WHERE TranNo = %1 AND Credit IS NOT NULL").arg(closing1));
        // A fixed date and the amount 123400 make the closing header easy to recognise after the
        // clearing.
        Sql::run(db(), QStringLiteral("UPDATE Transactions SET TranDate = '2026-06-30' WHERE TranNo = %1").arg(closing1));
        // The window has to be registered before open() can ask for it by name.
        registerYearsWindows(*s.host);
    }

    // Every row of a year, table by table, as text.
    QStringList yearRows(int fyid)
    {
        QStringList out;
        // Lines and stock rows are found through their header's year, while the open item tables
        // are filtered on their own FYID.
        const QString docs = QStringLiteral("(SELECT TranNo FROM Transactions WHERE FYID = %1)").arg(fyid);
        const QString queries[] = {
            QStringLiteral("SELECT * FROM Transactions WHERE FYID = %1 ORDER BY TranNo").arg(fyid),
            QStringLiteral("SELECT * FROM SubTransactions WHERE TranNo IN %1 ORDER BY Serial").arg(docs),
            QStringLiteral("SELECT * FROM StockFlow WHERE TranNo IN %1 ORDER BY TranNo, Serial").arg(docs),
            QStringLiteral("SELECT * FROM AgingDr WHERE FYID = %1 ORDER BY Serial").arg(fyid),
            QStringLiteral("SELECT * FROM AgingCr WHERE FYID = %1 ORDER BY Serial").arg(fyid),
        };
        // Each query has a fixed order, so two snapshots of unchanged data compare equal as plain
        // lists.
        for (const QString& text : queries) {
            Sql q(db(), text);
            q.exec();
            while (q.next()) {
                QStringList row;
                // The columns come from the result itself, so a change in any column of a row
                // shows up, not just in a chosen few.
                for (int i = 0; i < q.query().record().count(); ++i) row << q.value(i).toString();
                out << row.join(u'|');
            }
        }
        return out;
    }

    int count(const QString& sql) { return Sql(db(), sql).scalar().toInt(); }

    ClearTransactions* open()
    {
        // The cast gives null if the window that comes back is of another class, which the
        // expectation below reports.
        auto* w = qobject_cast<ClearTransactions*>(s.ctx.windows().open(WindowNames::ClearTransactions, OpenMode::Modal));
        EXPECT_NE(w, nullptr);
        return w;
    }

    void expectPrompt()
    {
        // Taking the box removes it from the queue, so a following expectNone() or take() concerns
        // only messages that came after the prompt.
        const auto box = s.messages.take();
        EXPECT_EQ(box.kind, ScriptedMessages::Kind::TypedWord);
        EXPECT_EQ(box.title, ClearTransactions::PromptTitle);
        EXPECT_EQ(box.text, ClearTransactions::Prompt);
    }
};

TEST_F(ClearTransactionsTest, AnythingButYesClearsNothing)
{
    const QStringList before = yearRows(1);
    ClearTransactions* w = open();
    // Near misses, such as surrounding spaces, a missing letter or an extra one, show that the
    // answer is neither trimmed nor matched by its beginning. The same window serves all the
    // answers, as it must stay open after each.
    for (const char* answer : {" yes", "yes ", "ye", "yess", "y", "no", ""}) {
        // The answer is queued before the click because the prompt comes up and is answered during
        // it.
        s.messages.answerText(QString::fromLatin1(answer));
        ui::click(w, QStringLiteral("ClearBttn"));
        expectPrompt();
        s.messages.expectNone();
        EXPECT_EQ(yearRows(1), before) << answer;
        EXPECT_TRUE(w->isVisible()) << answer;
    }
    EXPECT_FALSE(s.ctx.TodayTimer.isActive());
}

TEST_F(ClearTransactionsTest, YesInAnyCaseLeavesTheClosingHeaderAndAFreshOpeningHeader)
{
    const QStringList year2 = yearRows(2);
    // Kept so that the header found later can be told from this one: a higher TranNo proves that a
    // new row was added and the old one not merely emptied.
    const qint64 oldOpening = YearHeaders::openingHeader(db(), 1);
    ClearTransactions* w = open();
    s.messages.answerText(QStringLiteral("YeS"));
    ui::click(w, QStringLiteral("ClearBttn"));
    expectPrompt();
    s.messages.expectNone();
    EXPECT_FALSE(w->isVisible());
    // The timer runs after a completed clearing, whereas the refused and failed cases expect it to
    // be idle.
    EXPECT_TRUE(s.ctx.TodayTimer.isActive());

    // Year 1: its closing header as it was, with its two lines and last
    // amounts, and a new opening header without lines.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FYID = 1")), 2);
    const qint64 opening = YearHeaders::openingHeader(db(), 1);
    EXPECT_GT(opening, oldOpening);
    // Joining the columns into one text checks them all at once; a NULL in any of them would make
    // the whole result NULL and fail the comparison.
    Sql h(db(), QStringLiteral("SELECT TranType || '|' || DocNo || '|' || TranDate || '|' || \"Desc\" || '|' || UserAdded "
                               "FROM Transactions WHERE TranNo = :t"));
    h.bind(QStringLiteral(":t"), opening);
    // The opening balance is dated the day before the year begins, so a year starting on 1 July
    // would give 30 June.
    EXPECT_EQ(h.scalar().toString(), QStringLiteral("11|1|%1|Opening Balance|1").arg(s.ctx.FYStart.addDays(-1).toString(Qt::ISODate)));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1").arg(opening)), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranNo = %1 AND TranDate = '2026-06-30'").arg(closing1)), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1 AND "
                                   "(Debit = 123400 OR Credit = 123400)").arg(closing1)), 2);
    // No line or open item of year 1's other documents is left.
    const QString gone = QStringLiteral("(SELECT TranNo FROM Transactions WHERE FYID = 1 AND TranType <> 51)");
    for (const char* table : {"SubTransactions", "StockFlow", "AgingDr", "AgingCr"}) {
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TranNo IN %2 AND TranNo <> %3")
                            .arg(QLatin1String(table), gone).arg(opening)), 0) << table;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 t JOIN Transactions h ON h.TranNo = t.TranNo "
                                       "WHERE h.FYID = 1 AND h.TranType <> 51").arg(QLatin1String(table))), 0) << table;
    }
    // These two go by the rows' own FYID, so they would also find an open item whose document
    // header has gone.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingDr WHERE FYID = 1")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingCr WHERE FYID = 1")), 0);
    // Year 2 is untouched, row for row; the totals equal a recount.
    EXPECT_EQ(yearRows(2), year2);
    // Compares the stored totals with ones worked out again from the rows, over both years, so a
    // total not reduced along with its deleted lines would show.
    EXPECT_EQ(recount::keptAccounts(db()), recount::recomputedAccounts(db()));
    EXPECT_EQ(recount::keptStock(db()), recount::recomputedStock(db()));
    // Only the closing header's two lines still count in year 1: 123400 on the debit side of one
    // account and on the credit side of the other. The 1000000 opening line and all invoice
    // postings have dropped out.
    EXPECT_EQ(recount::keptAccounts(db()).filter(QRegularExpression(QStringLiteral("^1/"))),
              QStringList({QStringLiteral("1/13001001:123400/0"), QStringLiteral("1/50001006:0/123400")}));
    EXPECT_TRUE(recount::keptStock(db()).filter(QRegularExpression(QStringLiteral("^1/"))).isEmpty());
    // The year's numbering starts again; bills of materials go on over all years.
    EXPECT_EQ(DocumentRules::nextDocNo(db(), TranSaleInvoice, 1), 1);
    // Year 1's bill 1 is gone, but year 2 still holds bill 2, so the next number is 3.
    EXPECT_EQ(DocumentRules::nextDocNo(db(), TranBillOfMaterial, 1), 3);
}

TEST_F(ClearTransactionsTest, AFailureWhenTheOpeningHeaderIsAddedLeavesTheYearAsItWas)
{
    const QStringList before = yearRows(1);
    const QStringList totals = recount::keptAccounts(db());
    // Planted after SetUp, so the existing opening headers are unaffected and only the insert of
    // the new one, type 11, is refused.
    faults::refuseInserts(db(), QStringLiteral("Transactions"), QStringLiteral("NEW.TranType = 11"));
    ClearTransactions* w = open();
    s.messages.answerText(QStringLiteral("yes"));
    ui::click(w, QStringLiteral("ClearBttn"));
    expectPrompt();
    // The prompt was taken off the queue just before, so this second message is the error report.
    EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("disk I/O error")));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(s.ctx.TodayTimer.isActive());
    // Rows and stored totals must both match their snapshots, so whatever was removed before the
    // refused insert has to be back.
    EXPECT_EQ(yearRows(1), before);
    EXPECT_EQ(recount::keptAccounts(db()), totals);
}

} // namespace
