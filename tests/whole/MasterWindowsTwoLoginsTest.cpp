// Every master window in two programs on one company: when the other
// program saved a change to the row this window shows, this window's save
// (and delete, where the window deletes) is refused, writes nothing and
// keeps what was typed; the row read again takes the edit.

#include "app/Registrations.h"
#include "common/session/WindowNames.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "support/Builders.h"
#include "support/MasterWindows.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <functional>

namespace {

struct Case {
    QString window;
    int right = 0;
    std::function<void(const QSqlDatabase&)> make;
    QList<std::pair<QString, QString>> picks; // list, row: the way to the row
    QString box;                              // a box of the row
    QString save;
    QString remove;  // the delete button; empty when the window deletes nothing
    QString shown;   // the row as a refusal names it
    QString stored;  // a statement reading the box's stored value
    bool cancels = true; // the frame has a Cancel button of its own
};

QString changed(const Case& c)
{
    return c.shown + QStringLiteral(" was changed by another user or window after you opened it. Nothing was saved; ")
         + (c.cancels ? QStringLiteral("click Cancel to read it again and see the change.")
                      : QStringLiteral("close the window and open it again to see the change."));
}

template <class Session>
QWidget* openAt(Session& s, const Case& c)
{
    QWidget* w = master::open<QWidget>(s, c.window, c.right);
    if (!w) return nullptr;
    for (const auto& [list, row] : c.picks) ui::pickText(w, list, row);
    return w;
}

QString boxText(QWidget* w, const QString& box)
{
    auto* edit = w->findChild<QLineEdit*>(box);
    return edit ? edit->text() : QString();
}

} // namespace

TEST(MasterWindowsTwoLogins, ASaveOrDeleteOfARowTheOtherProgramChangedIsRefusedAndKeepsTheInput)
{
    const Case cases[] = {
        {WindowNames::ModifyAccounts, RightChartOfAccounts,
         [](const QSqlDatabase& db) { build::account(db, 10001002, QStringLiteral("Petty Cash")); },
         {{QStringLiteral("L3List"), QStringLiteral("Petty Cash")}}, QStringLiteral("AccCodeTxt"), QStringLiteral("SaveBttn3"),
         QStringLiteral("DelBttn3"), QStringLiteral("Petty Cash"),
         QStringLiteral("SELECT AccName FROM AccLevel3 WHERE AccCode = 10001002")},
        {WindowNames::ModifySuppliers, RightChartOfAccounts,
         [](const QSqlDatabase& db) { build::customer(db, 21001005, QStringLiteral("Temp Supp")); },
         {{QStringLiteral("L3List"), QStringLiteral("Temp Supp")}}, QStringLiteral("AccCodeTxt"), QStringLiteral("SaveBttn3"),
         QStringLiteral("DelBttn3"), QStringLiteral("Temp Supp"),
         QStringLiteral("SELECT AccName FROM AccLevel3 WHERE AccCode = 21001005")},
        {WindowNames::ModifyInventory, 0,
         [](const QSqlDatabase& db) { build::item(db, QStringLiteral("K-1"), QStringLiteral("Kept Item")); },
         {{QStringLiteral("L1List"), QStringLiteral("GEN")}, {QStringLiteral("L3List"), QStringLiteral("Kept Item")}},
         QStringLiteral("InvTxt1"), QStringLiteral("SaveBttn3"), QStringLiteral("DelBttn3"), QStringLiteral("Kept Item"),
         QStringLiteral("SELECT ItemName FROM StockLevel3 WHERE ItemCode = 'K-1'")},
        {WindowNames::Employees, 0, [](const QSqlDatabase& db) { build::employee(db, QStringLiteral("Ali")); },
         {{QStringLiteral("EmpList"), QStringLiteral("Ali")}}, QStringLiteral("EmpTxt1"), QStringLiteral("SaveBttn"),
         QStringLiteral("DelBttn"), QStringLiteral("Ali"), QString(), false},
        {WindowNames::InvLocations, 0, [](const QSqlDatabase& db) { build::location(db, QStringLiteral("Yard")); },
         {{QStringLiteral("LocList"), QStringLiteral("Yard")}}, QStringLiteral("LocName"), QStringLiteral("SaveBttn"), QString(),
         QStringLiteral("Yard"), QStringLiteral("SELECT LocationName FROM StockLocation WHERE LocationID = (SELECT MAX(LocationID) FROM StockLocation)"), false},
        {WindowNames::Jobs, RightJobs, [](const QSqlDatabase& db) {
             build::customer(db, 12001009, QStringLiteral("Temp Cust"));
             const qint64 job = build::job(db, 77, QStringLiteral("Fit-out"));
             Sql(db, QStringLiteral("UPDATE Jobs SET CustomerCode = 12001009, CustomerName = 'Temp Cust' WHERE JobID = %1").arg(job)).exec();
         },
         {{QStringLiteral("Grid"), QStringLiteral("77")}}, QStringLiteral("OrderNo"), QStringLiteral("SaveBttn"), QString(),
         QStringLiteral("77"), QStringLiteral("SELECT OrderRefDate FROM Jobs WHERE JobNo = 77"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        TestSession a;
        SecondLogin b{a, 2};
        registerAllWindows(*a.host);
        registerAllWindows(*b.host);
        c.make(a.db());

        QWidget* mine = openAt(a, c);
        QWidget* theirs = openAt(b, c);
        ASSERT_TRUE(mine && theirs);
        ASSERT_EQ(boxText(mine, c.box), boxText(theirs, c.box));

        // The other program changes the row and saves.
        ASSERT_TRUE(ui::showActive(theirs));
        ui::type(theirs, c.box, QStringLiteral("Theirs"));
        ui::click(theirs, c.save);
        b.messages.expectNone();

        // This one, still showing the row as it was, deletes it, then
        // saves its own edit.
        ASSERT_TRUE(ui::showActive(mine));
        if (!c.remove.isEmpty()) {
            a.messages.answerYes();
            ui::click(mine, c.remove);
            EXPECT_EQ(a.messages.take().title, QStringLiteral("Delete Confirmation"));
            a.messages.expectInformation(changed(c), QStringLiteral("Cannot Delete"));
            if (!c.stored.isEmpty()) EXPECT_EQ(master::scalar(a.db(), c.stored).toString(), QStringLiteral("Theirs"));
        }
        ui::type(mine, c.box, QStringLiteral("Mine"));
        ui::click(mine, c.save);
        a.messages.expectInformation(changed(c), QStringLiteral("Cannot Save"));
        EXPECT_EQ(boxText(mine, c.box), QStringLiteral("Mine"));
        if (!c.stored.isEmpty()) EXPECT_EQ(master::scalar(a.db(), c.stored).toString(), QStringLiteral("Theirs"));
        a.closeAllWindows();
        a.messages.clear();
        b.messages.clear();
    }
}
