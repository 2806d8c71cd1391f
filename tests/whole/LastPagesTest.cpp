// Pages a print reviewer found holding a heading or a footing alone, printed
// again on the real layouts: a sale invoice of 26 lines on A4 whose totals
// took a page of their own under the column captions, and a six-column trial
// balance whose type heading "400 Income" ended page 1 with nothing under it
// (page 2 opening with it again), in English and under a German desktop.
// The check of what is drawn finds each (support/PageInk.h); the pages now
// carry the last lines over with the totals and the heading over with its
// accounts.

#include "data/Amount.h"
#include "pageengine/ReportPaginator.h"
#include "support/GermanDesktop.h"
#include "support/LayoutDump.h"
#include "support/PageInk.h"
#include "support/PrintSnapshots.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using pageink::money;
using pageink::row;

// The furniture workshop's 26 lines: eight chairs whose description takes
// three lines of the column, eighteen of two.
ReportData workshopLines()
{
    ReportData lines;
    for (int i = 1; i <= 26; ++i) {
        ReportRow line = build::invoiceSnapshot().lines.first();
        line.set(QStringLiteral("Serial"), i)
            .set(QStringLiteral("ItemName"),
                 i <= 8 ? QStringLiteral("Walnut Dining Chair, Hand-Finished Oak Frame with Upholstered Linen Seat and Matching "
                                         "Cushions in Three Colours")
                        : QStringLiteral("Walnut Dining Chair, Hand-Finished Oak Frame with Upholstered Linen Seat"))
            .set(QStringLiteral("ProductSerials"), QString());
        lines.append(line);
    }
    return lines;
}

TEST(LastPages, ASaleInvoiceOfTwentySixLinesCarriesItsLastLinesOverWithTheTotals)
{
    // With the discount column (code 1) and without it (code 2).
    layoutdump::Company company;
    for (const char* name : {"Invoice", "Invoice0"}) {
        SCOPED_TRACE(name);
        const ReportDocument doc = ReportPaginator::paginate(layoutdump::named(company, QString::fromLatin1(name)), workshopLines(), layoutdump::Day);
        EXPECT_EQ(pageink::faults(doc), QStringList());
        const int totals = doc.pageOf(QStringLiteral("Totals  AED"));
        ASSERT_EQ(totals, doc.pageCount() - 1);
        // The last line prints on the page of the totals.
        bool lastLine = false;
        for (const PageText& t : doc.pages[totals].texts)
            lastLine = lastLine || (t.text == QStringLiteral("26") && doc.bands[t.band].kind == BandKind::Detail);
        EXPECT_TRUE(lastLine);
    }
}

// The workshop's trial balance: the seeded chart with its customers,
// suppliers and sales, each account with an opening balance and the
// period's debits.
ReportData workshopTrialBalance(int customers)
{
    struct SubType {
        int id;
        const char* name;
        QStringList accounts;
    };
    struct Type {
        int id;
        const char* name;
        QList<SubType> subTypes;
    };
    QStringList debtors{QStringLiteral("Walk-in Customer")};
    for (int i = 1; i < customers; ++i) debtors << QStringLiteral("Customer %1").arg(i);
    const QList<Type> types{
        {100, "Cash", {{10001, "Cash in Hand", {"Cash in Hand"}}}},
        {120, "Customers", {{12001, "Trade Debtors", debtors}}},
        {130, "Stock in Trade", {{13001, "Closing Inventory", {"Closing Inventory"}}}},
        {210, "Suppliers", {{21001, "Trade Creditors", {"Retail Purchase Vendor", "Timber Yard", "Upholstery Supplies"}}}},
        {241, "VAT", {{24101, "VAT", {"Input VAT", "Output VAT"}}}},
        {320, "Equity", {{32001, "Retained Earnings", {"Accumulated Profit & Loss"}}}},
        {400, "Income", {{40001, "Sales", {"Sales", "Sale Returns", "Discount Earned"}}}},
        {500, "Cost of Sales",
         {{50001, "Cost of Goods Sold", {"Opening Inventory", "Purchases", "Purchase Returns", "Closing Inventory"}},
          {50002, "Direct Labour", {"Labour Wages"}}}},
        {600, "Expenses", {{60001, "Selling Expenses", {"Discount Given to Parties"}}}},
    };
    ReportData out;
    for (const Type& t : types) {
        ReportRow type = row({{"typeid", t.id}, {"type", t.name}, {"tbalance", money(1250000)}, {"tstatus", "Debit"}});
        for (const SubType& s : t.subTypes) {
            ReportRow sub = row({{"level2id", s.id}, {"l2accname", s.name}, {"tbalance", money(1250000)}, {"tstatus", "Debit"}});
            for (qsizetype a = 0; a < s.accounts.size(); ++a)
                sub.children.append(row({{"acccode", QString::number(qint64(s.id) * 1000 + a + 1)},
                                         {"accname", s.accounts[a]},
                                         {"obalance", money(150000)},
                                         {"ostatus", "Debit"},
                                         {"debits", money(1250000)},
                                         {"credits", money(0)},
                                         {"cbalance", money(1400000)},
                                         {"cstatus", "Debit"}}));
            type.children.append(sub);
        }
        out.append(type);
    }
    return out;
}

TEST(LastPages, ASixColumnTrialBalanceEndsNoPageWithATypeHeading)
{
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "under a German desktop" : "in English");
        std::optional<GermanDesktop> desktop;
        if (german) {
            desktop.emplace();
            ASSERT_TRUE(desktop->installed) << "the locale " << GermanDesktop::Locale << " is not installed: scripts/setup generates it";
        }
        layoutdump::Company company;
        const ReportLayout layout = layoutdump::named(company, QStringLiteral("AccBalRpt"));
        // Nine customers brought "400 Income" to the foot of page 1; the
        // customers one more from one printing to the next bring each type's
        // heading there in turn.
        const ReportDocument found = ReportPaginator::paginate(layout, workshopTrialBalance(9), layoutdump::Day);
        EXPECT_EQ(pageink::faults(found), QStringList());
        ASSERT_GE(found.pageOf(QStringLiteral("Income")), 0);
        EXPECT_EQ(found.pageOf(QStringLiteral("Income")), found.pageOf(QStringLiteral("40001001")));
        for (int customers = 1; customers <= 40; ++customers) {
            SCOPED_TRACE(customers);
            EXPECT_EQ(pageink::placing(ReportPaginator::paginate(layout, workshopTrialBalance(customers), layoutdump::Day)), QStringList());
        }
    }
}

} // namespace
