#include "accounts/AccountsWindows.h"
#include "accounts/Regions.h"
#include "core/rows/MasterData.h"
#include "data/Sql.h"
#include "support/Builders.h"
#include "support/MasterWindows.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <functional>

namespace {

// Every main and sub-region, to show that a refused action wrote nothing.
QString regionRows(const QSqlDatabase& db)
{
    return master::tableRows(db, {QStringLiteral("Regions1 ORDER BY Region1ID"), QStringLiteral("Regions2 ORDER BY Region2ID")});
}

using master::scalar;

using ui::currentText;

Regions* openRegions(TestSession& s)
{
    return master::open<Regions>(s, QStringLiteral("Regions"));
}

class RegionsTest : public ::testing::Test {
protected:
    void SetUp() override { registerAccountsWindows(*s.host); }
    TestSession s;
};

} // namespace

TEST(RegionsRefusals, EachRefusedSaveOrDeleteShowsItsMessageAndWritesNothing)
{
    using Db = std::function<void(const QSqlDatabase&)>;
    using Act = std::function<void(Regions*)>;
    using Case = master::Refusal<Regions>;
    const Db none = [](const QSqlDatabase&) {};
    const Db north = [](const QSqlDatabase& db) { build::mainRegion(db, QStringLiteral("North")); };
    const Db northWithHarbour = [](const QSqlDatabase& db) { build::subRegion(db, build::mainRegion(db, QStringLiteral("North")), QStringLiteral("Harbour")); };
    const auto click = [](const char* name) { return [name](Regions* w) { ui::click(w, QString::fromLatin1(name)); }; };
    const auto typeThen = [](const char* box, const char* text, const char* button) {
        return [=](Regions* w) {
            ui::type(w, QString::fromLatin1(box), QString::fromLatin1(text));
            ui::click(w, QString::fromLatin1(button));
        };
    };
    const QString cannotSave = QStringLiteral("Cannot Save");
    const QString cannotDelete = QStringLiteral("Cannot Delete");
    const QString noAdd = QStringLiteral("Click on Add Button before adding record.");

    const Case cases[] = {
        // --- Save ---------------------------------------------------------
        {"main region: none but the fixed one, no Add", none, typeThen("CatCodeTxt", "North", "SaveBttn"), cannotSave, noAdd,
         QStringLiteral("CatCodeTxt")},
        {"main region: new, no name", none,
         [](Regions* w) {
             ui::click(w, QStringLiteral("AddBttn"));
             ui::type(w, QStringLiteral("CatCodeTxt"), QStringLiteral("   "));
             ui::click(w, QStringLiteral("SaveBttn"));
         },
         cannotSave, QStringLiteral("Enter region name to save."), QStringLiteral("CatCodeTxt")},
        {"main region: name emptied", north,
         [](Regions* w) {
             w->CatCodeTxt->clear();
             ui::click(w, QStringLiteral("SaveBttn"));
         },
         cannotSave, QStringLiteral("Enter region name to save."), QStringLiteral("CatCodeTxt")},
        {"sub-region: none, no Add", north, typeThen("SubCatCodeTxt", "Harbour", "SaveBttn2"), cannotSave, noAdd,
         QStringLiteral("SubCatCodeTxt")},
        {"sub-region: new, no name", north,
         [](Regions* w) {
             ui::click(w, QStringLiteral("AddBttn2"));
             ui::click(w, QStringLiteral("SaveBttn2"));
         },
         cannotSave, QStringLiteral("Enter sub region name to save."), QStringLiteral("SubCatCodeTxt")},
        // --- Delete -------------------------------------------------------
        {"main region: none", none, click("DelBttn"), QStringLiteral("No Region"), QStringLiteral("There is no region to be deleted.")},
        {"main region: with a sub-region", northWithHarbour, click("DelBttn"), cannotDelete,
         QStringLiteral("There have been sub regions present in this region. Delete them before deleting it.")},
        {"main region: a customer carries it",
         [](const QSqlDatabase& db) {
             const qint64 r = build::mainRegion(db, QStringLiteral("North"));
             build::customer(db, 12001002, QStringLiteral("Harbour Stores"), {.region1Id = r});
         },
         click("DelBttn"), cannotDelete, QStringLiteral("There have been customers recorded in this region, North.")},
        {"sub-region: none", north, click("DelBttn2"), QStringLiteral("No Sub Region Found"), QStringLiteral("There is no sub region to be deleted.")},
        {"sub-region: a customer carries it",
         [](const QSqlDatabase& db) {
             const qint64 r = build::mainRegion(db, QStringLiteral("North"));
             build::subRegion(db, r, QStringLiteral("Docks"));
             const qint64 harbour = build::subRegion(db, r, QStringLiteral("Harbour"));
             // Filed under another main region: the sub-region alone counts.
             build::customer(db, 12001002, QStringLiteral("Harbour Stores"), {.region1Id = 1, .region2Id = harbour});
         },
         [](Regions* w) {
             ui::pickText(w, QStringLiteral("L2List"), QStringLiteral("Harbour"));
             ui::click(w, QStringLiteral("DelBttn2"));
         },
         cannotDelete, QStringLiteral("There have been customers recorded in this sub region, Harbour.")},
        // --- the questions, answered No ----------------------------------
        {"main region: question", north, click("DelBttn"), MasterData::DeleteConfirmation,
         QStringLiteral("Are you sure, you want to delete this selected region?"), QString(), true},
        {"sub-region: question", northWithHarbour, click("DelBttn2"), MasterData::DeleteConfirmation,
         QStringLiteral("Are you sure, you want to delete this selected sub region, Harbour?"), QString(), true},
    };

    master::expectRefusals<Regions>(
        QStringLiteral("Regions"), [](TestSession& s) { registerAccountsWindows(*s.host); }, regionRows, {std::begin(cases), std::end(cases)});
}

TEST_F(RegionsTest, ListsTheMainRegionsButTheFixedOneAndTheSubRegionsOfTheChosenOne)
{
    const qint64 south = build::mainRegion(s.db(), QStringLiteral("South"));
    const qint64 east = build::mainRegion(s.db(), QStringLiteral("east"));
    build::subRegion(s.db(), south, QStringLiteral("Port"));
    build::subRegion(s.db(), south, QStringLiteral("Hills"));
    build::subRegion(s.db(), east, QStringLiteral("Delta"));
    Regions* w = openRegions(s);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Regions"));
    // By name, without regard to case; the fixed region 1 is not listed.
    EXPECT_EQ(ui::texts(w, QStringLiteral("L1List")), (QStringList{"east", "South"}));
    EXPECT_EQ(currentText(w->L1List), QStringLiteral("east"));
    EXPECT_EQ(w->CatCodeTxt->text(), QStringLiteral("east"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("L2List")), QStringList{"Delta"});
    EXPECT_TRUE(w->L2Frame->isEnabled());
    EXPECT_FALSE(w->CatCode->isVisible());

    ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("South"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("L2List")), (QStringList{"Hills", "Port"}));
    EXPECT_EQ(w->SubCatCodeTxt->text(), QStringLiteral("Hills"));
}

TEST_F(RegionsTest, WithNoMainRegionTheSubRegionFrameStaysClosed)
{
    Regions* w = openRegions(s);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(ui::texts(w, QStringLiteral("L1List")).isEmpty());
    EXPECT_TRUE(ui::texts(w, QStringLiteral("L2List")).isEmpty());
    EXPECT_FALSE(w->L2Frame->isEnabled());
    EXPECT_TRUE(w->L1Frame->isEnabled());
    ui::click(w, QStringLiteral("CancelBttn")); // nothing to cancel
    s.messages.expectNone();
    EXPECT_FALSE(w->L2Frame->isEnabled());
}

TEST_F(RegionsTest, AddsAMainRegionAndASubRegionInIt)
{
    build::mainRegion(s.db(), QStringLiteral("South"));
    Regions* w = openRegions(s);
    ASSERT_NE(w, nullptr);

    ui::click(w, QStringLiteral("AddBttn"));
    EXPECT_TRUE(w->AddingRegion());
    EXPECT_TRUE(w->CatCodeTxt->hasFocus());
    EXPECT_EQ(w->CatCodeTxt->text(), QString());
    for (QWidget* locked : {static_cast<QWidget*>(w->L1List), static_cast<QWidget*>(w->AddBttn), static_cast<QWidget*>(w->DelBttn),
                            static_cast<QWidget*>(w->L2Frame)}) {
        EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
    }
    ui::type(w, QStringLiteral("CatCodeTxt"), QStringLiteral("Coast"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_FALSE(w->AddingRegion());
    const qint64 coast = scalar(s.db(), QStringLiteral("SELECT Region1ID FROM Regions1 WHERE Region1Name = 'Coast'")).toLongLong();
    EXPECT_GT(coast, 1);
    // The new region stays chosen, with no sub-regions yet.
    EXPECT_EQ(currentText(w->L1List), QStringLiteral("Coast"));
    EXPECT_EQ(w->CatCode->text(), QString::number(coast));
    EXPECT_TRUE(ui::texts(w, QStringLiteral("L2List")).isEmpty());
    EXPECT_TRUE(w->L2Frame->isEnabled());
    EXPECT_TRUE(w->L1List->isEnabled());
    EXPECT_TRUE(w->L1List->hasFocus());

    ui::click(w, QStringLiteral("AddBttn2"));
    EXPECT_TRUE(w->AddingSubRegion());
    EXPECT_FALSE(w->L1Frame->isEnabled());
    EXPECT_FALSE(w->L2List->isEnabled());
    EXPECT_FALSE(w->AddBttn2->isEnabled());
    EXPECT_FALSE(w->DelBttn2->isEnabled());
    EXPECT_TRUE(w->SubCatCodeTxt->hasFocus());
    ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("Bay"));
    ui::click(w, QStringLiteral("SaveBttn2"));
    s.messages.expectNone();
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT Region1ID FROM Regions2 WHERE Region2Name = 'Bay'")).toLongLong(), coast);
    EXPECT_EQ(currentText(w->L2List), QStringLiteral("Bay"));
    EXPECT_TRUE(w->L1Frame->isEnabled());
    EXPECT_TRUE(w->L2List->hasFocus());

    // Renaming needs no Add and locks nothing.
    ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("Bay Side"));
    EXPECT_TRUE(w->L2List->isEnabled());
    ui::click(w, QStringLiteral("SaveBttn2"));
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT Region2Name FROM Regions2 WHERE Region1ID = ") + QString::number(coast)).toString(),
              QStringLiteral("Bay Side"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("L1List")), (QStringList{"Coast", "South"}));
}

TEST_F(RegionsTest, CancelRestoresTheStoredNameOrDropsTheNewRow)
{
    const qint64 south = build::mainRegion(s.db(), QStringLiteral("South"));
    build::mainRegion(s.db(), QStringLiteral("West"));
    build::subRegion(s.db(), south, QStringLiteral("Port"));
    const QString before = regionRows(s.db());
    Regions* w = openRegions(s);
    ASSERT_NE(w, nullptr);

    ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("West"));
    ui::type(w, QStringLiteral("CatCodeTxt"), QStringLiteral("Far West"));
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_EQ(w->CatCodeTxt->text(), QStringLiteral("West"));
    EXPECT_EQ(currentText(w->L1List), QStringLiteral("West"));
    EXPECT_TRUE(w->L1List->hasFocus());

    ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("South"));
    ui::click(w, QStringLiteral("AddBttn2"));
    ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("Hills"));
    ui::click(w, QStringLiteral("CancelBttn2"));
    EXPECT_FALSE(w->AddingSubRegion());
    EXPECT_EQ(ui::texts(w, QStringLiteral("L2List")), QStringList{"Port"});
    EXPECT_EQ(w->SubCatCodeTxt->text(), QStringLiteral("Port"));
    EXPECT_TRUE(w->L1Frame->isEnabled());
    EXPECT_TRUE(w->L2List->isEnabled());

    ui::click(w, QStringLiteral("AddBttn"));
    ui::type(w, QStringLiteral("CatCodeTxt"), QStringLiteral("North"));
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_FALSE(w->AddingRegion());
    EXPECT_EQ(ui::texts(w, QStringLiteral("L1List")), (QStringList{"South", "West"}));
    EXPECT_EQ(currentText(w->L1List), QStringLiteral("South"));
    EXPECT_TRUE(w->L2Frame->isEnabled());
    EXPECT_EQ(regionRows(s.db()), before);
}

TEST_F(RegionsTest, AMainRegionIsDeletedOnceItsSubRegionIsGone)
{
    const qint64 south = build::mainRegion(s.db(), QStringLiteral("South"));
    build::subRegion(s.db(), south, QStringLiteral("Port"));
    Regions* w = openRegions(s);
    ASSERT_NE(w, nullptr);

    ui::click(w, QStringLiteral("DelBttn"));
    s.messages.expectInformation(QStringLiteral("There have been sub regions present in this region. Delete them before deleting it."),
                                 QStringLiteral("Cannot Delete"));
    s.messages.answerYes();
    ui::click(w, QStringLiteral("DelBttn2"));
    s.messages.expectQuestion(QStringLiteral("Are you sure, you want to delete this selected sub region, Port?"));
    EXPECT_TRUE(ui::texts(w, QStringLiteral("L2List")).isEmpty());
    s.messages.answerYes();
    ui::click(w, QStringLiteral("DelBttn"));
    s.messages.expectQuestion(QStringLiteral("Are you sure, you want to delete this selected region?"));
    EXPECT_TRUE(ui::texts(w, QStringLiteral("L1List")).isEmpty());
    EXPECT_FALSE(w->L2Frame->isEnabled());
    // Only the fixed rows are left.
    EXPECT_EQ(regionRows(s.db()), QStringLiteral("1|None\n1|None|1"));
}
