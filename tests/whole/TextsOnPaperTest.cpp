// Texts users found cut on paper, each printed again on the real layout that
// cut it: a group heading of the income statement, a vendor's invoice number
// in the account ledger, a customer's name on the job card, an item's name in
// the heading of a bin card of several items. Each now prints whole; and a
// six-column trial balance whose group ends a page repeats no heading on the
// next with nothing of its group under it.

#include "data/Amount.h"
#include "pageengine/ReportPaginator.h"
#include "support/LayoutDump.h"
#include "support/PageInk.h"

#include <gtest/gtest.h>

namespace {

using pageink::money;
using pageink::row;

struct Reported {
    const char* layout;
    const char* item;
    QString text;
    ReportData rows;
};

QList<Reported> reported()
{
    const QString heading = QStringLiteral("Administrative Expenses");
    ReportRow nature = row({{"AccNatureTop", heading}});
    nature.children = {row({{"Type", "Salaries and Wages"}, {"Diff", money(-1250000)}})};
    ReportRow section = row({{"FSType", "Expenses"}});
    section.children = {nature};

    const QString item = QStringLiteral("PEN-0001   Ballpoint Pen Blue With A Long Item Name For The Heading Of A Bin Card Of Several Items");
    ReportRow card = row({{"InvName", item}, {"OpBalance", money(1200)}, {"ClBalance", money(900)}});
    card.children = {row({{"TranDate", QDate(2026, 3, 2)}, {"TranRefShort", "SI 12"}, {"Text1", "Harbour Stores"},
                          {"StockOut", money(300)}, {"Unit", "Nos"}, {"Balance", money(900)}})};

    return {
        {"IncStatement", "AccNatureTop", heading, {section}},
        {"AccLedger/period", "Text8", QStringLiteral("VINV-2026/000123-DXB"),
         {row({{"trandate", QDate(2026, 3, 2)}, {"tranrefshort", "PB 123"}, {"d1", "VINV-2026/000123-DXB"}, {"desc", "Stationery"},
               {"credit", money(48000)}, {"balance", money(-48000)}, {"status", "Credit"}})}},
        {"JobCardRpt", "Text11", QStringLiteral("Acme Retail Limited Partnership and Associates of the Harbour District"),
         {row({{"JobNo", "J-7"}, {"CustomerName", "Acme Retail Limited Partnership and Associates of the Harbour District"}})}},
        {"StockBinRptMulti/period", "Text8", item, {card}},
    };
}

TEST(TextsOnPaper, EachTextReportedCutPrintsWholeOnItsLayout)
{
    layoutdump::Company company;
    for (const Reported& r : reported()) {
        SCOPED_TRACE(r.layout);
        const ReportDocument doc = ReportPaginator::paginate(layoutdump::named(company, QString::fromLatin1(r.layout)), r.rows, layoutdump::Day);
        ASSERT_EQ(doc.pageCount(), 1);
        const QList<const PageText*> printed = doc.pages.first().named(QString::fromLatin1(r.item));
        ASSERT_EQ(printed.size(), 1);
        EXPECT_EQ(printed.first()->text, r.text);
        EXPECT_EQ(printed.first()->lines.join(QString()).remove(u' '), QString(r.text).remove(u' '))
            << printed.first()->lines.join(u'|').toStdString();
        EXPECT_EQ(pageink::faults(doc), QStringList());
    }
}

TEST(TextsOnPaper, ASixColumnTrialBalanceRepeatsAHeadingOnlyOverAccountsOfItsGroup)
{
    // Two types of two sub-types each; the accounts of the first are more
    // from one printing to the next, so that in one of them its last
    // account ends a page, in another the next sub-type's heading would.
    layoutdump::Company company;
    const ReportLayout layout = layoutdump::named(company, QStringLiteral("AccBalRpt"));
    int account = 0;
    const auto accounts = [&account](int count) {
        ReportData out;
        for (int i = 0; i < count; ++i) {
            ++account;
            out.append(row({{"acccode", QStringLiteral("1200%1").arg(account, 4, 10, QChar(u'0'))},
                            {"accname", QStringLiteral("Account %1").arg(account)},
                            {"obalance", money(150000)},
                            {"ostatus", "Debit"},
                            {"debits", money(150000)},
                            {"credits", money(0)},
                            {"cbalance", money(300000)},
                            {"cstatus", "Debit"}}));
        }
        return out;
    };
    const auto group = [](const char* idField, const char* nameField, const QString& id, const QString& name, ReportData children) {
        ReportRow r = row({{idField, id}, {nameField, name}, {"tbalance", money(300000)}, {"tstatus", "Debit"}});
        r.children = std::move(children);
        return r;
    };
    int repeats = 0;
    for (int first = 40; first < 90; ++first) {
        SCOPED_TRACE(first);
        account = 0;
        ReportData types;
        for (int t = 1; t <= 2; ++t) {
            ReportData subTypes;
            for (int s = 1; s <= 2; ++s)
                subTypes.append(group("level2id", "l2accname", QStringLiteral("%1%2").arg(t).arg(s), QStringLiteral("Sub-type %1.%2").arg(t).arg(s),
                                      accounts(t == 1 && s == 1 ? first : 12)));
            types.append(group("typeid", "type", QString::number(t), QStringLiteral("Type %1").arg(t), subTypes));
        }
        const ReportDocument doc = ReportPaginator::paginate(layout, types, layoutdump::Day);
        ASSERT_GE(doc.pageCount(), 2);
        EXPECT_EQ(pageink::faults(doc), QStringList());
        for (const ReportPage& page : doc.pages)
            for (const PageText& t : page.texts) repeats += doc.isRepeat(t) ? 1 : 0;
    }
    EXPECT_GT(repeats, 0); // the headings still repeat over the accounts their group continues with
}

} // namespace
