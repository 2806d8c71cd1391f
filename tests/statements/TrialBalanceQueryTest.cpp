#include "StatementsFixture.h"

#include "core/documents/DocumentStore.h"
#include "journal/GeneralJournal.h"
#include "journal/GeneralJournalPosting.h"
#include "statements/TrialBalanceQuery.h"

#include <QRandomGenerator>

namespace {

using AccountBalancesQuery::Selection;
using TrialBalanceQuery::TrialBalance;

constexpr qint64 Cash = AccCashInHand;         // 10001001
constexpr qint64 Debtor = AccWalkInCustomer;   // 12001001
constexpr qint64 Equity = AccAccumulatedPL;    // 32001001
constexpr qint64 Sales = AccSales;             // 40001001

// Opening Dr cash / Cr equity 1,000.00; 10 Jan Dr debtor / Cr sales 500.00;
// 10 Feb Dr cash / Cr debtor 500.00 (the debtor is settled in February).
class TrialBalanceFigures : public StatementsFixture {
protected:
    void SetUp() override
    {
        StatementsFixture::SetUp();
        entry(start.addDays(-1), Cash, Equity, 1000, TranOpeningBalance);
        entry(day(1, 10), Debtor, Sales, 500);
        entry(day(2, 10), Cash, Debtor, 500);
        entry(day(2, 11), Cash, Sales, 777, TranGeneralJournal, /*cancelled*/ true);
    }

    TrialBalance read(const QDate& from, const QDate& to, const Selection& sel = Selection::all())
    {
        return TrialBalanceQuery::read(db(), 1, from, to, sel);
    }

    static QStringList six(const TrialBalance& tb)
    {
        QStringList out;
        for (const auto& r : tb.six)
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                       .arg(r.AccCode)
                       .arg(r.OBalance.toString2(), r.OStatus, r.Debits.format(u"0.00;(0.00)"), r.Credits.format(u"0.00;(0.00)"),
                            r.CBalance.toString2(), r.CStatus);
        return out;
    }
    static QStringList two(const TrialBalance& tb)
    {
        QStringList out;
        for (const auto& r : tb.two)
            out << QStringLiteral("%1 %2 %3").arg(r.AccCode).arg(r.Debits ? r.Debits->toString2() : QStringLiteral("-"),
                                                                 r.Credits ? r.Credits->toString2() : QStringLiteral("-"));
        return out;
    }
};

TEST_F(TrialBalanceFigures, SixAndTwoColumnsOfFebruary)
{
    const TrialBalance tb = read(day(2, 1), day(2, 28));
    EXPECT_EQ(six(tb), (QStringList{
                           QStringLiteral("10001001 1000.00 Debit 500.00 0.00 1500.00 Debit"),
                           // Settled in the period, yet listed: its figures stay in the totals.
                           QStringLiteral("12001001 500.00 Debit 0.00 500.00 0.00 Debit"),
                           QStringLiteral("32001001 1000.00 Credit 0.00 0.00 1000.00 Credit"),
                           QStringLiteral("40001001 500.00 Credit 0.00 0.00 500.00 Credit"),
                       }));
    EXPECT_EQ(tb.OpenBalance, QStringLiteral("0.00  Debit "));
    EXPECT_EQ(tb.CloseBalance, QStringLiteral("0.00  Debit "));
    EXPECT_EQ(tb.TotalDr, QStringLiteral("500.00"));
    EXPECT_EQ(tb.TotalCr, QStringLiteral("500.00"));
    EXPECT_EQ(two(tb), (QStringList{QStringLiteral("10001001 1500.00 -"), QStringLiteral("32001001 - 1000.00"),
                                    QStringLiteral("40001001 - 500.00")}));
    EXPECT_EQ(tb.TDr, QStringLiteral("1500.00"));
    EXPECT_EQ(tb.TCr, QStringLiteral("1500.00"));
}

TEST_F(TrialBalanceFigures, SelectionsAndOddPeriods)
{
    struct Case {
        const char* what;
        Selection sel;
        QDate from, to;
        QStringList codes6;
        QStringList codes2;
    };
    const QList<Case> cases = {
        {"main type", Selection::mainType(AccTypeCash), day(1, 1), day(12, 31), {"10001001"}, {"10001001"}},
        {"sub-type", Selection::subType(32001), day(1, 1), day(12, 31), {"32001001"}, {"32001001"}},
        {"range, both ends", Selection::range(Debtor, Equity), day(1, 1), day(12, 31), {"12001001", "32001001"}, {"32001001"}},
        {"reversed range", Selection::range(Equity, Debtor), day(1, 1), day(12, 31), {}, {}},
        {"to before the sale", Selection::all(), day(1, 1), day(1, 9), {"10001001", "32001001"}, {"10001001", "32001001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TrialBalance tb = read(c.from, c.to, c.sel);
        QStringList got6, got2;
        for (const auto& r : tb.six) got6 << QString::number(r.AccCode);
        for (const auto& r : tb.two) got2 << QString::number(r.AccCode);
        EXPECT_EQ(got6, c.codes6);
        EXPECT_EQ(got2, c.codes2);
    }

    // From after To: the period's columns go negative and show in
    // parentheses, the totals with a blank before the parenthesis.
    const TrialBalance odd = read(day(2, 15), day(1, 31));
    EXPECT_EQ(odd.TotalDr, QStringLiteral(" (500.00)"));
    EXPECT_EQ(odd.TotalCr, QStringLiteral(" (500.00)"));
    // A year without lines: nothing listed, zero totals.
    const TrialBalance empty = TrialBalanceQuery::read(db(), 2, day(1, 1), day(12, 31), Selection::all());
    EXPECT_TRUE(empty.six.isEmpty());
    EXPECT_TRUE(empty.two.isEmpty());
    EXPECT_EQ(empty.OpenBalance, QStringLiteral("0.00  Debit "));
    EXPECT_EQ(empty.TDr, QStringLiteral("0.00"));
}

// A company written through the journal's own posting and store: vouchers
// saved, some edited, cancelled or deleted, plus opening lines. Every
// figure must equal a plain sum over the lines.
class TrialBalanceAgreement : public StatementsFixture {
protected:
    QList<qint64> accounts;

    void SetUp() override
    {
        StatementsFixture::SetUp();
        for (int i = 0; i < 12; ++i) {
            const qint64 code = 60001101 + i;
            build::account(db(), code, QStringLiteral("Expense %1").arg(i));
            accounts << code;
        }
        accounts << Cash << Debtor << Equity << Sales << AccClosingStock << AccClosingInventory;
        s.ctx.reloadAccList();
        QRandomGenerator rng(38);
        DocumentStore store(db(), GeneralJournal::documentKind(), 1);
        QList<qint64> saved;
        for (int n = 1; n <= 120; ++n) {
            const qint64 tranNo = store.save(0, GeneralJournalPosting::post(voucher(rng, n), context())).tranNo;
            saved << tranNo;
        }
        for (int i = 0; i < saved.size(); i += 7) store.save(saved[i], GeneralJournalPosting::post(voucher(rng, 1000 + i), context()));
        for (int i = 3; i < saved.size(); i += 11) store.cancel(saved[i]);
        for (int i = 5; i < saved.size(); i += 13) store.remove(saved[i]);
        entry(start.addDays(-1), Cash, Equity, 2500, TranOpeningBalance);
    }

    PostingContext context() const
    {
        PostingContext pc;
        pc.fyid = 1;
        pc.user = 1;
        pc.now = QDateTime::currentDateTime();
        return pc;
    }

    JournalVoucher voucher(QRandomGenerator& rng, int n) const
    {
        JournalVoucher v;
        v.docNo = QString::number(n);
        v.date = start.addDays(rng.bounded(365));
        v.desc = QStringLiteral("Voucher %1").arg(n);
        const Amount a = Amount::fromCents(rng.bounded(1, 500000));
        const Amount b = Amount::fromCents(rng.bounded(1, 500000));
        PettyLine l1, l2, l3;
        l1.accCode = QString::number(accounts[rng.bounded(int(accounts.size()))]);
        l1.amount = a;
        l2.accCode = QString::number(accounts[rng.bounded(int(accounts.size()))]);
        l2.amount = b;
        l3.accCode = QString::number(accounts[rng.bounded(int(accounts.size()))]);
        l3.otherAmount = a + b;
        v.lines = {l1, l2, l3};
        return v;
    }

    // Debits minus credits of the account's lines of the year, not
    // cancelled, dated in [from, to] (either end open when invalid).
    Amount plain(qint64 code, const QDate& from, const QDate& to, bool debits, bool credits)
    {
        Sql q(db(), QStringLiteral("SELECT COALESCE(SUM(CASE WHEN :dr = 1 THEN COALESCE(s.Debit, 0) ELSE 0 END), 0) - "
                                   "COALESCE(SUM(CASE WHEN :cr = 1 THEN COALESCE(s.Credit, 0) ELSE 0 END), 0) "
                                   "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                                   "WHERE s.AccCode = :a AND t.FYID = 1 AND t.Cancel = 0 AND t.TranDate >= :f AND t.TranDate <= :t"));
        q.bind(QStringLiteral(":dr"), debits).bind(QStringLiteral(":cr"), credits).bind(QStringLiteral(":a"), code)
            .bind(QStringLiteral(":f"), from.isValid() ? from : QDate(1900, 1, 1)).bind(QStringLiteral(":t"), to.isValid() ? to : QDate(2999, 1, 1));
        return Amount::fromVariant(q.scalar());
    }
};

TEST_F(TrialBalanceAgreement, EveryFigureIsAPlainSumOfTheLines)
{
    const QList<std::pair<QDate, QDate>> periods = {
        {day(1, 1), day(12, 31)}, {day(1, 1), day(6, 30)}, {day(3, 15), day(9, 1)}, {day(8, 1), day(8, 31)}, {day(11, 1), day(4, 1)}};
    const QList<Selection> selections = {Selection::all(), Selection::mainType(600), Selection::subType(10001),
                                         Selection::range(12001001, 60001105)};
    for (const auto& [from, to] : periods) {
        for (const Selection& sel : selections) {
            SCOPED_TRACE(QStringLiteral("%1 to %2, kind %3").arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate)).arg(int(sel.kind)).toStdString());
            const TrialBalance tb = TrialBalanceQuery::read(db(), 1, from, to, sel);
            for (const auto& r : tb.six) {
                const Amount opening = plain(r.AccCode, {}, from.addDays(-1), true, true);
                const Amount closing = plain(r.AccCode, {}, to, true, true);
                EXPECT_EQ(r.ODiff, opening) << r.AccCode;
                EXPECT_EQ(r.CDiff, closing) << r.AccCode;
                EXPECT_EQ(r.Debits, plain(r.AccCode, {}, to, true, false) - plain(r.AccCode, {}, from.addDays(-1), true, false));
                EXPECT_EQ(r.Credits, -(plain(r.AccCode, {}, to, false, true) - plain(r.AccCode, {}, from.addDays(-1), false, true)));
            }
            for (const auto& r : tb.two) EXPECT_EQ(r.Diff, plain(r.AccCode, {}, to, true, true)) << r.AccCode;
        }
        // Over all accounts the books balance in both forms.
        const TrialBalance all = TrialBalanceQuery::read(db(), 1, from, to, Selection::all());
        EXPECT_GT(all.six.size(), 5);
        EXPECT_EQ(all.TotalDr, all.TotalCr);
        EXPECT_EQ(all.OpenBalance, QStringLiteral("0.00  Debit "));
        EXPECT_EQ(all.CloseBalance, QStringLiteral("0.00  Debit "));
        EXPECT_EQ(all.TDr, all.TCr);
    }
}

} // namespace
