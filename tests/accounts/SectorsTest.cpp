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
    using Act = std::function<void(Sectors*)>;
    struct Case {
        const char* what;
        bool customerInRetail; // a customer carries the sector "Retail"
        Act act;
        QString title;
        QString text;
        bool staysEditing = false;
        bool question = false; // a "Delete Confirmation" answered No
    };
    const auto pickThen = [](const char* row, const char* button) {
        return [=](Sectors* w) {
            ui::pickText(w, QStringLiteral("LocList"), QString::fromLatin1(row));
            ui::click(w, QString::fromLatin1(button));
        };
    };
    const QString cannotSave = QStringLiteral("Cannot Save");
    const QString cannotDelete = QStringLiteral("Cannot Delete");

    const Case cases[] = {
        {"sector 1 renamed", false,
         [](Sectors* w) {
             ui::pickText(w, QStringLiteral("LocList"), QStringLiteral("None"));
             ui::type(w, QStringLiteral("LocName"), QStringLiteral("Nothing"));
             ui::click(w, QStringLiteral("SaveBttn"));
         },
         cannotSave, QStringLiteral("You cannot modify this sector."), true},
        {"sector 1 emptied: the name check comes first", false,
         [](Sectors* w) {
             ui::pickText(w, QStringLiteral("LocList"), QStringLiteral("None"));
             ui::type(w, QStringLiteral("LocName"), QStringLiteral(" "));
             ui::click(w, QStringLiteral("SaveBttn"));
         },
         cannotSave, QStringLiteral("Give sector name to save."), true},
        {"new sector, no name", false,
         [](Sectors* w) {
             ui::click(w, QStringLiteral("AddBttn"));
             ui::click(w, QStringLiteral("SaveBttn"));
         },
         cannotSave, QStringLiteral("Give sector name to save."), true},
        {"sector 1, used by no customer", false, pickThen("None", "DelBttn"), cannotDelete, QStringLiteral("You cannot delete this sector.")},
        {"a sector a customer carries", true, pickThen("Retail", "DelBttn"), cannotDelete,
         QStringLiteral("There have been customers recorded for the selected sector.")},
        {"question", false, pickThen("Retail", "DelBttn"), MasterData::DeleteConfirmation,
         QStringLiteral("Are you sure, you want to delete this sector?"), false, true},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession s;
        registerAccountsWindows(*s.host);
        const qint64 retail = build::sector(s.db(), QStringLiteral("Retail"));
        if (c.customerInRetail) build::customer(s.db(), 12001002, QStringLiteral("Harbour Stores"), {.sectorId = retail});
        Sql::run(s.db(), QStringLiteral("UPDATE AccLevel3 SET SectorID = 0 WHERE SectorID = 1")); // sector 1 used by no one
        const QString before = sectorRows(s.db());
        Sectors* w = openSectors(s);
        ASSERT_NE(w, nullptr);
        if (c.question) s.messages.answerNo();
        c.act(w);
        s.messages.expectOnly(c.question ? ScriptedMessages::Kind::Question : ScriptedMessages::Kind::Information, c.title, c.text);
        EXPECT_EQ(sectorRows(s.db()), before);
        EXPECT_EQ(editing(w), c.staysEditing);
    }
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
