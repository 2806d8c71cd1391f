// The customers window in two programs on one company: an edit of a
// customer the other program changed meanwhile is refused with the input
// kept; a customer is not deleted while any row of any kind names it, also
// when that row is written while the delete's question is open.

#include "accounts/AccountsWindows.h"
#include "accounts/PartyWindow.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "support/Builders.h"
#include "support/MasterWindows.h"
#include "support/TestSession.h"
#include "support/Widgets.h"
#include "years/OpeningHeader.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <functional>

namespace {

// The code carries its place in the chart: 120 is the customer type, 12001 the sub-type and 009
// the number within it.
constexpr qint64 Temp = 12001009;
const QString Customers = QStringLiteral("ModifyCustomers");
const QString CannotDelete = QStringLiteral("Cannot Delete");

// The accounts are sorted by code, so two snapshots differ only when a row itself differs.
QString chart(const QSqlDatabase& db) { return master::tableRows(db, {QStringLiteral("AccLevel3 ORDER BY AccCode")}); }

// The name goes into the SQL as a column, so pass only literals. An account that is gone gives an
// empty text, which the end of the first test relies on.
QString column(const QSqlDatabase& db, const char* name)
{
    return master::scalar(db, QStringLiteral("SELECT %1 FROM AccLevel3 WHERE AccCode = %2").arg(QString::fromLatin1(name)).arg(Temp))
        .toString();
}

// The second login is built from the first, so a must stay declared before b. The customer is
// written before either window opens, and both therefore read the same row.
class PartyTwoLogins : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAccountsWindows(*a.host);
        registerAccountsWindows(*b.host);
        // Employee 1 ("General") manages the account.
        build::customer(a.db(), Temp, QStringLiteral("Temp Cust"), {1});
    }
    // Runs before the members are destroyed, so the windows of a close while both sessions still
    // exist.
    void TearDown() override { a.closeAllWindows(); }

    // A template because the two sessions have different types. It returns null when the window
    // did not open, so callers assert on the result before using it.
    template <class Session>
    static PartyWindow* customerIn(Session& s)
    {
        auto* w = master::open<PartyWindow>(s, Customers, RightChartOfAccounts);
        if (w) ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Temp Cust"));
        return w;
    }

    TestSession a;
    SecondLogin b{a, 2};
};

// Answers the delete's question Yes, after another program has written
// meanwhile.
class RacingMessages : public ScriptedMessages {
public:
    std::function<void()> meanwhile;
    // The other program's write runs first, inside the open question. The base call then records
    // the question for take(), and its own answer is dropped: the reply is Yes whatever was
    // scripted.
    bool question(const QString& text, const QString& title) override
    {
        if (meanwhile) meanwhile();
        ScriptedMessages::question(text, title);
        return true;
    }
};

} // namespace

TEST_F(PartyTwoLogins, AnEditOfACustomerTheOtherChangedIsRefusedAndKeptUntilReadAgain)
{
    // Both windows must read the customer before either saves. Opened after the first save, the
    // second window would already hold the new phone and there would be no conflict.
    PartyWindow* mine = customerIn(a);
    PartyWindow* theirs = customerIn(b);
    ASSERT_TRUE(mine && theirs);

    ASSERT_TRUE(ui::showActive(mine));
    ui::type(mine, QStringLiteral("AccBox5"), QStringLiteral("555-0199"));
    ui::click(mine, QStringLiteral("SaveBttn3"));
    a.messages.expectNone();

    ASSERT_TRUE(ui::showActive(theirs));
    ui::type(theirs, QStringLiteral("AccCodeTxt"), QStringLiteral("Temp Customer"));
    ui::click(theirs, QStringLiteral("SaveBttn3"));
    b.messages.expectInformation(QStringLiteral("Temp Cust was changed by another user or window after you opened it. Nothing was "
                                                "saved; click Cancel to read it again and see the change."),
                                 QStringLiteral("Cannot Save"));
    // The refused save must write no column at all: the name stays as it was, and the phone is the
    // one the first window stored.
    EXPECT_EQ(column(a.db(), "AccName"), QStringLiteral("Temp Cust"));
    EXPECT_EQ(column(a.db(), "Phone"), QStringLiteral("555-0199"));
    EXPECT_EQ(theirs->AccCodeTxt->text(), QStringLiteral("Temp Customer"));

    // Read again, it shows the other's phone and takes the new name.
    ui::click(theirs, QStringLiteral("CancelBttn3"));
    EXPECT_EQ(static_cast<QLineEdit*>(theirs->AccBox[5])->text(), QStringLiteral("555-0199"));
    ui::type(theirs, QStringLiteral("AccCodeTxt"), QStringLiteral("Temp Customer"));
    ui::click(theirs, QStringLiteral("SaveBttn3"));
    b.messages.expectNone();
    // After the second reading both changes stand together, the new name and the other window's
    // phone.
    EXPECT_EQ(column(a.db(), "AccName"), QStringLiteral("Temp Customer"));
    EXPECT_EQ(column(a.db(), "Phone"), QStringLiteral("555-0199"));

    // A customer the other deleted meanwhile is not written back.
    ASSERT_TRUE(ui::showActive(mine));
    Sql(b.db(), QStringLiteral("DELETE FROM AccLevel3 WHERE AccCode = %1").arg(Temp)).exec();
    ui::type(mine, QStringLiteral("AccBox5"), QStringLiteral("555-0200"));
    ui::click(mine, QStringLiteral("SaveBttn3"));
    // The message uses the name this window read, Temp Cust, although the row was called Temp
    // Customer by the time it was deleted.
    a.messages.expectInformation(QStringLiteral("Temp Cust was deleted by another user or window after you opened it. Nothing "
                                                "was saved."),
                                 QStringLiteral("Cannot Save"));
    EXPECT_EQ(column(a.db(), "AccName"), QString());
}

// Each kind of row gets a company of its own, so only the row under test can be the reason for the
// refusal.
TEST(PartyDeletes, ACustomerNamedByAnyKindOfRowIsKeptAndTheRefusalNamesTheRow)
{
    using Make = std::function<void(const QSqlDatabase&)>;
    // Makes the function that writes the document. The inner function copies type and
    // onSecondParty, since it runs long after this call has returned. The sale order and the
    // delivery challan name the customer as their second party.
    const auto document = [](int type, bool onSecondParty) {
        return [=](const QSqlDatabase& db) {
            build::Document d;
            d.type = type;
            (onSecondParty ? d.partyCode2 : d.partyCode) = Temp;
            build::document(db, d);
        };
    };
    const struct {
        const char* what;
        Make make;
        QString row;
    } cases[] = {
        {"an outward gate pass", document(TranOutwardGatePass, false), QStringLiteral("Outward Gate Pass No. 1")},
        {"a quotation", document(TranQuotation, false), QStringLiteral("Quotation No. 1")},
        {"a sale order", document(TranSaleOrder, true), QStringLiteral("Sale Order No. 1")},
        {"a delivery challan", document(TranDeliveryChallan, true), QStringLiteral("Delivery Challan No. 1")},
        {"an open item of the opening balances",
         [](const QSqlDatabase& db) {
             // The item hangs on the opening header of year 1. Its own number 7 does not appear in
             // the refusal, which speaks of the opening balances as a whole.
             build::OpenItemRow r;
             r.tranNo = OpeningHeader::find(db, 1).value();
             r.docNo = 7;
             r.party = Temp;
             r.type = TranOpeningBalance;
             build::openItemRow(db, r);
         },
         QStringLiteral("the opening balances")},
        {"a job", [](const QSqlDatabase& db) { Sql(db, QStringLiteral("INSERT INTO Jobs (JobNo, CustomerCode) VALUES (5, %1)").arg(Temp)).exec(); },
         QStringLiteral("job 5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession s;
        registerAccountsWindows(*s.host);
        build::customer(s.db(), Temp, QStringLiteral("Temp Cust"));
        c.make(s.db());
        // Taken after the naming row is written and before the window opens, so it covers opening,
        // picking and the refused delete.
        const QString before = chart(s.db());
        PartyWindow* w = master::open<PartyWindow>(s, Customers, RightChartOfAccounts);
        ASSERT_NE(w, nullptr);
        ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Temp Cust"));
        ui::click(w, QStringLiteral("DelBttn3"));
        // The refusal must be the only message: a customer that is already named is refused before
        // the question is asked.
        s.messages.expectOnly(ScriptedMessages::Kind::Information, CannotDelete,
                              QStringLiteral("Temp Cust cannot be deleted while %1 names it. Delete it there, or change it to "
                                             "another, first.")
                                  .arg(c.row));
        EXPECT_EQ(chart(s.db()), before);
        s.closeAllWindows();
    }
}

// When the delete begins nothing names the customer, so the question does appear. The gate pass
// arrives before the answer, so a look at the rows before the question alone would let the delete
// through.
TEST_F(PartyTwoLogins, ARowWrittenWhileTheDeleteAsksKeepsTheCustomer)
{
    RacingMessages racing;
    // The context now points at a local object, which is gone before TearDown closes the windows.
    // The last line of the test therefore has to put the session's own messages back.
    a.ctx.setMessages(&racing);
    PartyWindow* w = customerIn(a);
    ASSERT_NE(w, nullptr);
    // The other program stores an outward gate pass to the customer while
    // the question is open.
    racing.meanwhile = [this] {
        build::Document pass;
        pass.type = TranOutwardGatePass;
        pass.partyCode = Temp;
        build::document(b.db(), pass);
    };
    racing.answerYes();
    ui::click(w, QStringLiteral("DelBttn3"));
    // The question was recorded first, so it is taken first; the refusal follows it.
    EXPECT_EQ(racing.take().title, MasterData::DeleteConfirmation);
    racing.expectInformation(QStringLiteral("Temp Cust cannot be deleted while Outward Gate Pass No. 1 names it. Delete it there, "
                                            "or change it to another, first."),
                             CannotDelete);
    EXPECT_EQ(column(a.db(), "AccName"), QStringLiteral("Temp Cust"));
    a.ctx.setMessages(&a.messages);
}
