#include "data/Codes.h"
#include "data/Sql.h"
#include "frame/DashboardFigures.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

constexpr qint64 Customer = 12001002;
constexpr qint64 Vendor = 21001002;
constexpr qint64 Bank = 11001001;

Amount units(qint64 n) { return Amount::fromUnits(n); }

class DashboardFiguresTest : public ::testing::Test {
protected:
    TempCompany company;
    QDate start = build::yearStart(company.db());
    QDate day = start.addDays(40);

    void SetUp() override
    {
        build::account(company.db(), Customer, QStringLiteral("Customer"));
        build::account(company.db(), Vendor, QStringLiteral("Vendor"));
        build::account(company.db(), Bank, QStringLiteral("Bank"));
    }

    // A document of the type with one debit and one credit line.
    void post(int type, const QDate& date, qint64 debit, qint64 credit, Amount amount, bool cancelled = false, int fyid = 1)
    {
        build::Document d;
        d.type = type;
        d.date = date;
        d.fyid = fyid;
        d.cancelled = cancelled;
        d.total = amount;
        d.postings = {{debit, amount, std::nullopt}, {credit, std::nullopt, amount}};
        build::document(company.db(), d);
    }

    void sale(int type, const QDate& date, Amount amount, bool cancelled = false)
    {
        post(type, date, Customer, AccSales, amount, cancelled);
    }

    DashboardFigures figures(const QDate& d) { return DashboardFigures::compute(company.db(), 1, d); }

    static QHash<QString, QString> texts(const DashboardFigures& f, DashboardFigures::Access access = {})
    {
        QHash<QString, QString> h;
        for (const auto& [name, text] : f.labelTexts(access, QStringLiteral("USD"))) h.insert(name, text);
        return h;
    }
};

} // namespace

TEST_F(DashboardFiguresTest, SalesOfTheDayLessReturnsLeaveOutCancelledAndOtherDays)
{
    sale(TranSaleInvoice, day, units(1000));
    sale(TranSaleInvoice, day, units(200)); // point-of-sale invoices share the type
    post(TranSaleReturn, day, AccSaleReturns, Customer, units(300));
    sale(TranSaleInvoice, day, units(500), true);
    sale(TranSaleInvoice, day.addDays(1), units(700));
    sale(TranSalesTaxInvoice, day.addDays(2), units(40));

    EXPECT_EQ(figures(day).sales, units(900));
    EXPECT_EQ(texts(figures(day)).value(QStringLiteral("SLbl")), QStringLiteral("USD 900"));
    EXPECT_EQ(figures(day.addDays(2)).sales, units(40));
    EXPECT_EQ(texts(figures(day.addDays(3))).value(QStringLiteral("SLbl")), QStringLiteral("NIL"));

    // Returns exceeding the day's sales show in parentheses.
    post(TranSaleReturn, day.addDays(1), AccSaleReturns, Customer, units(1234));
    EXPECT_EQ(texts(figures(day.addDays(1))).value(QStringLiteral("SLbl")), QStringLiteral("USD (534)"));
}

TEST_F(DashboardFiguresTest, BlocksShowTheDaysMovementBetweenTheBalancesAtItsStartAndEnd)
{
    // Opening balances of the year, dated the day before it starts.
    post(TranOpeningBalance, start.addDays(-1), AccCashInHand, AccAccumulatedPL, units(1000));
    post(TranPurchaseBill, day.addDays(-5), AccPurchases, Vendor, units(700));
    sale(TranSaleInvoice, day.addDays(-3), units(400));
    // The day: a receipt from the customer into the bank, a payment to the
    // vendor in cash, and a cancelled receipt that counts nowhere.
    post(TranBankReceipt, day, Bank, Customer, units(150));
    post(TranCashPayment, day, Vendor, AccCashInHand, units(200));
    post(TranCashReceipt, day, AccCashInHand, Customer, units(99), true);
    // Later days and other years count nowhere.
    post(TranCashReceipt, day.addDays(1), AccCashInHand, Customer, units(60));
    post(TranCashReceipt, day, AccCashInHand, Customer, units(80), false, 2);

    const DashboardFigures f = figures(day);
    struct Case {
        const char* block;
        DashboardFigures::Balances got;
        qint64 opening, debits, credits, closing;
    };
    for (const Case& c : {Case{"cash", f.cash, 1000, 150, 200, 950}, Case{"customers", f.customers, 400, 0, 150, 250},
                          Case{"vendors", f.vendors, -700, 200, 0, -500}}) {
        EXPECT_EQ(c.got.opening, units(c.opening)) << c.block;
        EXPECT_EQ(c.got.debits, units(c.debits)) << c.block;
        EXPECT_EQ(c.got.credits, units(c.credits)) << c.block;
        EXPECT_EQ(c.got.closing, units(c.closing)) << c.block;
    }

    const QHash<QString, QString> t = texts(f);
    const QHash<QString, QString> expected = {
        {QStringLiteral("C1Lbl"), QStringLiteral("USD 1,000")}, {QStringLiteral("C2Lbl"), QStringLiteral("USD 150")},
        {QStringLiteral("C3Lbl"), QStringLiteral("USD (200)")}, {QStringLiteral("C4Lbl"), QStringLiteral("USD 950")},
        {QStringLiteral("D1Lbl"), QStringLiteral("USD 400")},   {QStringLiteral("D2Lbl"), QStringLiteral("NIL")},
        {QStringLiteral("D3Lbl"), QStringLiteral("USD (150)")}, {QStringLiteral("D4Lbl"), QStringLiteral("USD 250")},
        // Vendors read the other way round: a credit balance is positive,
        // a payment to them is in parentheses.
        {QStringLiteral("V1Lbl"), QStringLiteral("USD 700")},   {QStringLiteral("V2Lbl"), QStringLiteral("NIL")},
        {QStringLiteral("V3Lbl"), QStringLiteral("USD (200)")}, {QStringLiteral("V4Lbl"), QStringLiteral("USD 500")},
    };
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(t.value(it.key()), it.value()) << it.key().toStdString();

    // The first day of the year opens with the balance brought forward.
    EXPECT_EQ(figures(start).cash.opening, units(1000));
    // Past the year's end: the balances as at its last day, no movement.
    post(TranCashReceipt, start.addYears(1).addDays(-1), AccCashInHand, Customer, units(5));
    const DashboardFigures after = figures(start.addYears(1).addDays(3));
    EXPECT_EQ(after.cash.opening, units(1015));
    EXPECT_EQ(after.cash.closing, units(1015));
    EXPECT_EQ(texts(after).value(QStringLiteral("C2Lbl")), QStringLiteral("NIL"));
    EXPECT_EQ(texts(after).value(QStringLiteral("C3Lbl")), QStringLiteral("NIL"));
}

TEST_F(DashboardFiguresTest, ReorderCountTakesActiveStockItemsAtOrBelowTheirLevel)
{
    const QSqlDatabase db = company.db();
    struct Item {
        const char* code;
        const char* category;
        qint64 level;
        bool inactive;
        std::optional<qint64> balance; // none: no stock line in the year
        bool counted;
    };
    const Item items[] = {
        {"AT", "GEN", 10, false, 10, true},          // exactly at the level
        {"BELOW", "GEN", 10, false, 3, true},
        {"ABOVE", "GEN", 10, false, 11, false},
        {"NOLINE", "GEN", 10, false, std::nullopt, false},
        {"OLD", "GEN", 10, true, 2, false},          // inactive, below
        {"SVC", "Service", 10, false, 1, false},     // a service
        {"NEG", "GEN", 0, false, -4, true},          // sold out at level 0
    };
    for (const Item& it : items) {
        build::item(db, QString::fromLatin1(it.code), QString::fromLatin1(it.code), QString::fromLatin1(it.category),
                    QString::fromLatin1(it.category) + QStringLiteral("01"));
        Sql q(db, QStringLiteral("UPDATE StockLevel3 SET ReorderLevel = :r, Status = :s WHERE ItemCode = :c"));
        q.bind(QStringLiteral(":r"), units(it.level)).bind(QStringLiteral(":s"), it.inactive)
            .bind(QStringLiteral(":c"), QString::fromLatin1(it.code)).exec();
        if (!it.balance) continue;
        // Twenty in and the rest out, the out line under the code in
        // another case, as typed on a document.
        build::Document d;
        d.date = day;
        d.stock = {{QString::fromLatin1(it.code), units(20), std::nullopt, {}},
                   {QString::fromLatin1(it.code).toLower(), std::nullopt, units(20 - *it.balance), {}}};
        build::document(db, d);
    }
    // Lines that do not count: a cancelled document, one that moves no
    // stock, and another year.
    for (const auto& [cancelled, invLedger, fyid] : {std::tuple{true, false, 1}, {false, true, 1}, {false, false, 2}}) {
        build::Document d;
        d.date = day;
        d.cancelled = cancelled;
        d.invLedger = invLedger;
        d.fyid = fyid;
        d.stock = {{QStringLiteral("ABOVE"), std::nullopt, units(50), {}}, {QStringLiteral("NOLINE"), std::nullopt, units(1), {}}};
        build::document(db, d);
    }

    int expected = 0;
    for (const Item& it : items) expected += it.counted;
    const DashboardFigures f = figures(day);
    EXPECT_EQ(f.belowReorder, expected);
    // Not limited to the day.
    EXPECT_EQ(figures(start).belowReorder, expected);
    EXPECT_EQ(texts(f).value(QStringLiteral("BelowLbl")), QStringLiteral("%1 Items").arg(expected));
}

TEST_F(DashboardFiguresTest, LabelsShowNilForZeroAndNotAvailableForARefusedBlockOnly)
{
    DashboardFigures f;
    f.sales = Amount::fromCents(123449);
    f.cash = {units(-1), units(0), units(3), Amount::fromCents(-250)};
    f.customers = {units(1234567), units(2), units(0), units(4)};
    f.vendors = {units(-9), units(0), units(0), units(0)};
    f.belowReorder = 0;

    DashboardFigures::Access access;
    access.customers = false;
    const QHash<QString, QString> t = texts(f, access);
    const QHash<QString, QString> expected = {
        {QStringLiteral("SLbl"), QStringLiteral("USD 1,234")},   {QStringLiteral("C1Lbl"), QStringLiteral("USD (1)")},
        {QStringLiteral("C2Lbl"), QStringLiteral("NIL")},         {QStringLiteral("C3Lbl"), QStringLiteral("USD (3)")},
        {QStringLiteral("C4Lbl"), QStringLiteral("USD (3)")},     {QStringLiteral("D1Lbl"), QStringLiteral("N.A.")},
        {QStringLiteral("D2Lbl"), QStringLiteral("N.A.")},        {QStringLiteral("D3Lbl"), QStringLiteral("N.A.")},
        {QStringLiteral("D4Lbl"), QStringLiteral("N.A.")},        {QStringLiteral("V1Lbl"), QStringLiteral("USD 9")},
        {QStringLiteral("V2Lbl"), QStringLiteral("NIL")},         {QStringLiteral("V3Lbl"), QStringLiteral("NIL")},
        {QStringLiteral("V4Lbl"), QStringLiteral("NIL")},         {QStringLiteral("BelowLbl"), QStringLiteral("0 Items")},
    };
    EXPECT_EQ(t.size(), expected.size());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(t.value(it.key()), it.value()) << it.key().toStdString();
}
