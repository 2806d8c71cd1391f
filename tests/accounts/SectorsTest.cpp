#include "accounts/AccountsWindows.h"
#include "accounts/Sectors.h"
#include "core/rows/MasterData.h"
#include "data/Sql.h"
#include "support/Builders.h"
#include "support/MasterWindows.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <functional>

namespace {

QString sectorRows(const QSqlDatabase& db)
{
    QStringList out;
    Sql q(db, QStringLiteral("SELECT SectorID, SectorName FROM bizsectors ORDER BY SectorID"));
    q.exec();
    while (q.next()) out.append(q.value(0).toString() + u'|' + q.value(1).toString());
    return out.join(u'\n');
}

using ui::currentText;

Sectors* openSectors(TestSession& s)
{
    return master::open<Sectors>(s, QStringLiteral("Sectors"));
}

// Browsing: the list, Add and Delete are open.
bool browsing(Sectors* w) { return w->LocList->isEnabled() && w->AddBttn->isEnabled() && w->DelBttn->isEnabled(); }
bool editing(Sectors* w) { return !w->LocList->isEnabled() && !w->AddBttn->isEnabled() && !w->DelBttn->isEnabled(); }

class SectorsTest : public ::testing::Test {
protected:
    void SetUp() override { registerAccountsWindows(*s.host); }
    TestSession s;
};

} // namespace

TEST(SectorsRefusals, EachRefusedSaveOrDeleteShowsItsMessageAndWritesNothing)
{
    using Case = master::Refusal<Sectors>;
    const auto none = [](const QSqlDatabase&) {};
    // A customer carries the sector "Retail".
    const auto customerInRetail = [](const QSqlDatabase& db) {
        const qint64 retail = Sql(db, QStringLiteral("SELECT SectorID FROM bizsectors WHERE SectorName = 'Retail'")).scalar().toLongLong();
        build::customer(db, 12001002, QStringLiteral("Harbour Stores"), {.sectorId = retail});
    };
    const auto staysEditing = [](Sectors* w) { EXPECT_TRUE(editing(w)); };
    const auto browses = [](Sectors* w) { EXPECT_FALSE(editing(w)); };
    const auto pickThen = [](const char* row, const char* button) {
        return [=](Sectors* w) {
            ui::pickText(w, QStringLiteral("LocList"), QString::fromLatin1(row));
            ui::click(w, QString::fromLatin1(button));
        };
    };
    const QString cannotSave = QStringLiteral("Cannot Save");
    const QString cannotDelete = QStringLiteral("Cannot Delete");

    const Case cases[] = {
        {"sector 1 renamed", none,
         [](Sectors* w) {
             ui::pickText(w, QStringLiteral("LocList"), QStringLiteral("None"));
             ui::type(w, QStringLiteral("LocName"), QStringLiteral("Nothing"));
             ui::click(w, QStringLiteral("SaveBttn"));
         },
         cannotSave, QStringLiteral("You cannot modify this sector."), QString(), false, staysEditing},
        {"sector 1 emptied: the name check comes first", none,
         [](Sectors* w) {
             ui::pickText(w, QStringLiteral("LocList"), QStringLiteral("None"));
             ui::type(w, QStringLiteral("LocName"), QStringLiteral(" "));
             ui::click(w, QStringLiteral("SaveBttn"));
         },
         cannotSave, QStringLiteral("Give sector name to save."), QString(), false, staysEditing},
        {"new sector, no name", none,
         [](Sectors* w) {
             ui::click(w, QStringLiteral("AddBttn"));
             ui::click(w, QStringLiteral("SaveBttn"));
         },
         cannotSave, QStringLiteral("Give sector name to save."), QString(), false, staysEditing},
        {"sector 1, used by no customer", none, pickThen("None", "DelBttn"), cannotDelete, QStringLiteral("You cannot delete this sector."),
         QString(), false, browses},
        {"a sector a customer carries", customerInRetail, pickThen("Retail", "DelBttn"), cannotDelete,
         QStringLiteral("There have been customers recorded for the selected sector."), QString(), false, browses},
        {"question", none, pickThen("Retail", "DelBttn"), MasterData::DeleteConfirmation,
         QStringLiteral("Are you sure, you want to delete this sector?"), QString(), true, browses},
    };

    master::expectRefusals<Sectors>(
        QStringLiteral("Sectors"),
        [](TestSession& s) {
            registerAccountsWindows(*s.host);
            build::sector(s.db(), QStringLiteral("Retail"));
            Sql::run(s.db(), QStringLiteral("UPDATE AccLevel3 SET SectorID = 0 WHERE SectorID = 1")); // sector 1 used by no one
        },
        sectorRows, {std::begin(cases), std::end(cases)});
}

TEST_F(SectorsTest, TypingLocksTheListUntilCancelRestoresTheStoredName)
{
    build::sector(s.db(), QStringLiteral("Wholesale"));
    build::sector(s.db(), QStringLiteral("Retail"));
    Sectors* w = openSectors(s);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Business Sectors"));
    // Every sector, the fixed one included, by name; the first is current.
    EXPECT_EQ(ui::texts(w, QStringLiteral("LocList")), (QStringList{"None", "Retail", "Wholesale"}));
    EXPECT_EQ(w->LocName->text(), QStringLiteral("None"));
    EXPECT_EQ(w->LID->text(), QStringLiteral("1"));
    EXPECT_TRUE(browsing(w));

    ui::pickText(w, QStringLiteral("LocList"), QStringLiteral("Wholesale"));
    ui::type(w, QStringLiteral("LocName"), QStringLiteral("Bulk"));
    EXPECT_TRUE(editing(w));
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_EQ(w->LocName->text(), QStringLiteral("Wholesale"));
    EXPECT_EQ(currentText(w->LocList), QStringLiteral("Wholesale"));
    EXPECT_TRUE(browsing(w));

    // A refused rename of sector 1 keeps the window editing until Cancel.
    ui::pickText(w, QStringLiteral("LocList"), QStringLiteral("None"));
    ui::type(w, QStringLiteral("LocName"), QStringLiteral("Other"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectInformation(QStringLiteral("You cannot modify this sector."), QStringLiteral("Cannot Save"));
    EXPECT_TRUE(editing(w));
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_EQ(w->LocName->text(), QStringLiteral("None"));
    EXPECT_TRUE(browsing(w));

    ui::pickText(w, QStringLiteral("LocList"), QStringLiteral("Retail"));
    ui::type(w, QStringLiteral("LocName"), QStringLiteral("Retail Shops"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_TRUE(browsing(w));
    EXPECT_EQ(currentText(w->LocList), QStringLiteral("Retail Shops"));
    EXPECT_EQ(sectorRows(s.db()), QStringLiteral("1|None\n2|Wholesale\n3|Retail Shops"));
}

TEST_F(SectorsTest, ANewSectorIsListedAndDeletedUnlessACustomerCarriesIt)
{
    Sectors* w = openSectors(s);
    ASSERT_NE(w, nullptr);
    ui::click(w, QStringLiteral("AddBttn"));
    EXPECT_TRUE(editing(w));
    EXPECT_EQ(w->LocName->text(), QString());
    EXPECT_EQ(w->LID->text(), QString());
    ui::type(w, QStringLiteral("LocName"), QStringLiteral("Agriculture"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_TRUE(browsing(w));
    EXPECT_EQ(ui::texts(w, QStringLiteral("LocList")), (QStringList{"Agriculture", "None"}));
    EXPECT_EQ(currentText(w->LocList), QStringLiteral("Agriculture"));
    const qint64 id = w->LID->text().toLongLong();
    EXPECT_GT(id, 1);

    build::customer(s.db(), 12001002, QStringLiteral("Harbour Stores"), {.sectorId = id});
    ui::click(w, QStringLiteral("DelBttn"));
    s.messages.expectInformation(QStringLiteral("There have been customers recorded for the selected sector."), QStringLiteral("Cannot Delete"));
    Sql::run(s.db(), QStringLiteral("DELETE FROM AccLevel3 WHERE AccCode = 12001002"));

    s.messages.answerYes();
    ui::click(w, QStringLiteral("DelBttn"));
    s.messages.expectQuestion(QStringLiteral("Are you sure, you want to delete this sector?"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("LocList")), QStringList{"None"});
    EXPECT_EQ(sectorRows(s.db()), QStringLiteral("1|None"));

    // Delete on sector 1 puts the focus in the name box.
    ui::click(w, QStringLiteral("DelBttn"));
    s.messages.expectInformation(QStringLiteral("You cannot delete this sector."), QStringLiteral("Cannot Delete"));
    EXPECT_TRUE(w->LocName->hasFocus());
}
