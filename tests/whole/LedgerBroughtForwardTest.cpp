// A ledger with a running balance printed over several pages brings forward,
// at the top of every page it continues on, the balance printed last on the
// page before (in a print of many ledgers, the last of the same account or
// item); its first page still brings forward the period's opening. Each
// layout is filled and fed as its window does it, with rows enough for three
// pages and more whose balance changes side on the way.

#include "common/printing/ReportHandOver.h"
#include "common/session/LoginContext.h"
#include "journal/AccLedger.h"
#include "journal/AccLedgerMulti.h"
#include "production/JobLedger.h"
#include "stock/StockBinRpt.h"
#include "stock/StockBinRptMulti.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QDate From(2026, 6, 1);
const QDate To(2026, 12, 31);
constexpr int Rows = 150; // over three pages of every ledger layout

Amount money(const char* text) { return *Amount::parse(QString::fromLatin1(text)); }

// The movement of row k: a debit (or quantity in) on every third row, a
// larger credit (or quantity out) on the others, so that a balance that
// starts on one side ends on the other.
std::pair<std::optional<Amount>, std::optional<Amount>> movement(int k)
{
    if (k % 3 == 0) return {Amount::fromCents(2500 + 147 * (k % 5)), std::nullopt};
    return {std::nullopt, Amount::fromCents(2000 + 113 * (k % 7))};
}

// A description that takes two lines on some rows, so that rows differ in
// height.
QString description(int k)
{
    return k % 11 == 0 ? QStringLiteral("Goods sent back with the carrier's note and the driver's receipt, row %1").arg(k)
                       : QStringLiteral("Row %1").arg(k);
}

QString side(const Amount& signedBalance) { return signedBalance.isNegative() ? QStringLiteral("Credit") : QStringLiteral("Debit"); }

Amount magnitude(const Amount& a) { return a.isNegative() ? Amount() - a : a; }

// One print: the layout and rows as the window gives them to the page engine.
struct Print {
    ReportLayout layout;
    ReportData rows;
};

struct Case {
    const char* name;
    std::function<Print(const LoginContext&)> build;
    const char* figure;        // the brought-forward figure's item
    const char* figureSide;    // its Debit/Credit item, or none
    const char* balance;       // the running balance's item in the rows
    const char* balanceSide;   // its side's item, or none
    bool grouped;              // many ledgers, each with its heading
    QStringList openings;      // what each ledger's first heading brings forward ("figure side"); none without
};

Print accountLedger(const LoginContext& ctx, bool period)
{
    AccLedger::Snapshot s{QStringLiteral("10001001"), QStringLiteral("Cash in Hand"), period, From, To};
    Ledger l;
    Amount running;
    if (period) {
        running = money("899.75");
        s.OBLbl1 = QStringLiteral("Balance Brought Forward  ");
        s.OBLbl2 = QStringLiteral("899.75");
        s.OBLbl3 = QStringLiteral("Debit");
    }
    for (int k = 1; k <= Rows; ++k) {
        LedgerRow r;
        r.tranDate = From.addDays(k % 180);
        r.tranRefShort = QStringLiteral("JV %1").arg(k);
        r.desc = description(k);
        std::tie(r.debit, r.credit) = movement(k);
        running += r.debit.value_or(Amount()) - r.credit.value_or(Amount());
        r.balance = magnitude(running);
        r.status = side(running);
        l.rows.append(r);
    }
    s.Balance = magnitude(running).format(u"0.00;(0.00)");
    s.Status = side(running);
    return {AccLedger::prepared(ctx, s, To), AccLedger::data(l)};
}

Print accountLedgers(const LoginContext& ctx, bool period)
{
    QList<MultiLedgerQuery::Account> accounts;
    for (const qint64 code : {10001001, 10001002}) {
        MultiLedgerQuery::Account a;
        a.accCode = code;
        a.accountName = QStringLiteral("Account %1").arg(code);
        Amount running = period ? Amount::fromCents(code % 2 ? 89975 : -12050) : Amount();
        a.opBalance = magnitude(running);
        a.opStatus = side(running);
        for (int k = 1; k <= Rows; ++k) {
            MultiLedgerQuery::Line line;
            line.tranDate = From.addDays(k % 180);
            line.tranRefShort = QStringLiteral("JV %1").arg(k);
            line.desc = description(k);
            std::tie(line.debit, line.credit) = movement(k);
            running += line.debit.value_or(Amount()) - line.credit.value_or(Amount());
            line.balance = magnitude(running);
            line.status = side(running);
            a.lines.append(line);
        }
        a.clBalance = magnitude(running);
        a.clStatus = side(running);
        accounts.append(a);
    }
    return {AccLedgerMulti::prepared(ctx, {period, From, To, false}, To), AccLedgerMulti::data(accounts)};
}

Print binCard(const LoginContext& ctx, bool period)
{
    StockBinRpt::Snapshot s{QStringLiteral("PEN01"), QStringLiteral("Blue Pen"), period, From, To};
    ItemLedger l;
    Amount running;
    if (period) {
        running = money("1250.5");
        s.OBLbl1 = QStringLiteral("Balance Brought Forward");
        s.OBLbl2 = QStringLiteral("1250.50");
    }
    for (int k = 1; k <= Rows; ++k) {
        ItemLedgerRow r;
        r.tranDate = From.addDays(k % 180);
        r.tranRefShort = QStringLiteral("SI %1").arg(k);
        r.text1 = description(k);
        std::tie(r.stockIn, r.stockOut) = movement(k);
        running += r.stockIn.value_or(Amount()) - r.stockOut.value_or(Amount());
        r.balance = running;
        r.unit = QStringLiteral("Pcs");
        l.rows.append(r);
    }
    s.Balance = running.format(u"0.00;(0.00)");
    return {StockBinRpt::prepared(ctx, s, To), StockBinRpt::data(l)};
}

Print binCards(const LoginContext& ctx, bool period)
{
    QList<MultiBinQuery::Card> cards;
    for (const char* code : {"PEN01", "PEN02"}) {
        MultiBinQuery::Card c;
        c.itemCode = QString::fromLatin1(code);
        c.itemName = QStringLiteral("Pen");
        c.invName = c.itemCode + QStringLiteral("   Pen");
        Amount running = period ? (c.itemCode == QStringLiteral("PEN01") ? money("1250.5") : money("-40")) : Amount();
        c.opBalance = running;
        for (int k = 1; k <= Rows; ++k) {
            MultiBinQuery::Line line;
            line.tranDate = From.addDays(k % 180);
            line.tranRefShort = QStringLiteral("SI %1").arg(k);
            line.text1 = description(k);
            std::tie(line.stockIn, line.stockOut) = movement(k);
            running += line.stockIn.value_or(Amount()) - line.stockOut.value_or(Amount());
            line.balance = running;
            line.unit = QStringLiteral("Pcs");
            c.lines.append(line);
        }
        c.clBalance = running;
        cards.append(c);
    }
    return {StockBinRptMulti::prepared(ctx, {period, From, To, false}, To), StockBinRptMulti::data(cards)};
}

Print jobLedger(const LoginContext& ctx)
{
    JobLedger l;
    Amount running;
    for (int k = 1; k <= Rows; ++k) {
        JobLedgerRow r;
        r.tranDate = From.addDays(k % 180);
        r.tranRefShort = QStringLiteral("PR %1").arg(k);
        r.accCode = 40001001;
        r.accName = QStringLiteral("Sales");
        r.desc = description(k);
        // The job earns on every third row and spends on the others.
        std::tie(r.credit, r.debit) = movement(k);
        running += r.credit.value_or(Amount()) - r.debit.value_or(Amount());
        r.balance = running;
        l.rows.append(r);
    }
    return {JobLedgerLayout::prepared(ctx, QStringLiteral("7 - Office chairs"), running.format(u"0.00;(0.00)")),
            JobLedgerLayout::data(l)};
}

const Case Cases[] = {
    {"AccountLedgerOfAPeriod", [](const LoginContext& c) { return accountLedger(c, true); }, "Bal2", "Bal3", "Text4", "Text6", false,
     {"899.75 Debit"}},
    {"AccountLedgerOfTheYear", [](const LoginContext& c) { return accountLedger(c, false); }, "Bal2", "Bal3", "Text4", "Text6", false, {}},
    {"AccountLedgersOfAPeriod", [](const LoginContext& c) { return accountLedgers(c, true); }, "Text11", "Text12", "Text6", "Text7", true,
     {"899.75 Debit", "120.50 Credit"}},
    {"AccountLedgersOfTheYear", [](const LoginContext& c) { return accountLedgers(c, false); }, "Text11", "Text12", "Text6", "Text7", true,
     {}},
    {"BinCardOfAPeriod", [](const LoginContext& c) { return binCard(c, true); }, "Bal2", nullptr, "Text4", nullptr, false, {"1,250.50"}},
    {"BinCardOfTheYear", [](const LoginContext& c) { return binCard(c, false); }, "Bal2", nullptr, "Text4", nullptr, false, {}},
    {"BinCardsOfAPeriod", [](const LoginContext& c) { return binCards(c, true); }, "BBF2", nullptr, "Text4", nullptr, true,
     {"1,250.50", "(40.00)"}},
    {"BinCardsOfTheYear", [](const LoginContext& c) { return binCards(c, false); }, "BBF2", nullptr, "Text4", nullptr, true, {}},
    {"JobLedger", [](const LoginContext& c) { return jobLedger(c); }, "Bal2", nullptr, "Text8", nullptr, false, {}},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class LedgerBroughtForward : public ::testing::TestWithParam<Case> {};

// The one text the item printed in the band, or empty.
QString sideOf(const ReportPage& page, const char* item, int band)
{
    if (!item) return {};
    for (const PageText* t : page.named(QString::fromLatin1(item)))
        if (t->band == band) return t->text;
    return {};
}

TEST_P(LedgerBroughtForward, EachContinuedPageBringsForwardTheBalanceThePageBeforeCarried)
{
    const Case& c = GetParam();
    LoginContext ctx;
    ctx.BizName = QStringLiteral("Harbour Trading Company");
    ctx.CurrencySymbol = QStringLiteral("AED");
    ctx.UName = QStringLiteral("Admin");
    const Print print = c.build(ctx);
    const ReportDocument doc = ReportHandOver::compose(print.layout, ctx, print.rows, ReportHandOver::ByLine::PrintedBy);
    ASSERT_GE(doc.pageCount(), 3);
    EXPECT_TRUE(doc.missingFields.isEmpty()) << doc.missingFields.join(u',').toStdString();

    // The running balance printed last so far (its figure and side) and the
    // ledgers whose first heading has printed.
    QString lastFigure;
    QString lastSide;
    int ledgersBegun = 0;
    int continued = 0;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const ReportPage& page = doc.pages[p];
        int broughtForward = 0;
        for (const PageText& t : page.texts) {
            if (t.name == QLatin1String(c.balance)) {
                lastFigure = t.text;
                lastSide = sideOf(page, c.balanceSide, t.band);
                continue;
            }
            if (t.name != QLatin1String(c.figure)) continue;
            ++broughtForward;
            const QString shown = (t.text + u' ' + sideOf(page, c.figureSide, t.band)).trimmed();
            const bool carried = c.grouped ? doc.isRepeat(t) : p > 0;
            if (!carried) {
                // A ledger's first page brings forward its opening.
                ASSERT_LT(ledgersBegun, c.openings.size()) << "page " << p + 1 << " brings forward " << shown.toStdString();
                EXPECT_EQ(shown, c.openings[ledgersBegun++]) << "page " << p + 1;
                continue;
            }
            ++continued;
            // The same amount; each line keeps its own sign format.
            ASSERT_TRUE(Amount::parse(t.text)) << t.text.toStdString();
            EXPECT_EQ(*Amount::parse(t.text), *Amount::parse(lastFigure))
                << "page " << p + 1 << " brings forward " << shown.toStdString() << ", page " << p << " ended on "
                << lastFigure.toStdString();
            EXPECT_EQ(sideOf(page, c.figureSide, t.band), lastSide) << "page " << p + 1;
        }
        // Every page after the first brings a balance forward.
        if (p > 0) EXPECT_GE(broughtForward, 1) << "page " << p + 1;
        if (p == 0 && c.openings.isEmpty()) EXPECT_EQ(broughtForward, 0) << "a ledger without an opening brings none forward on page 1";
    }
    EXPECT_GE(continued, 2);
    if (!c.grouped) EXPECT_EQ(continued, doc.pageCount() - 1);
    EXPECT_EQ(ledgersBegun, c.openings.size());
}

INSTANTIATE_TEST_SUITE_P(EveryLedgerLayout, LedgerBroughtForward, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
