/*
 * Tests the two small master windows, brands and stock locations, by clicking and typing in them
 * and then reading the database. Both have a list, a name field and Add, Save and Cancel buttons,
 * and a new row or an edit reaches the table only through Save. The brand tests also cover the
 * no-brand row and the price list, which is printed from the window and read back from the report
 * viewer. Windows must be registered with the session's host before one is opened, which the
 * fixture does for its own session.
 */
#include "common/controls/MasterDataFrame.h"
#include "inventory/InvBrands.h"
#include "inventory/InvLocations.h"
#include "inventory/InventoryWindows.h"
#include "pageengine/ReportViewer.h"
#include "InventoryTestData.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using inv::scalar;

namespace {

template <class W>
W* openWindow(TestSession& s, const char* name)
{
    return master::open<W>(s, QString::fromLatin1(name));
}

// Gives the table as "id:name:description" entries in id order, joined by commas. In SQL a null
// part would make its whole entry null, so test rows are stored with an empty description instead.
QString locations(const QSqlDatabase& db)
{
    Sql q(db, QStringLiteral("SELECT LocationID || ':' || LocationName || ':' || Description FROM StockLocation ORDER BY LocationID"));
    q.exec();
    QStringList out;
    while (q.next()) out.append(q.value(0).toString());
    return out.join(u',');
}

class BrandsLocationsTest : public ::testing::Test {
protected:
    void SetUp() override { registerInventoryWindows(*s.host); }
    TestSession s;
};

} // namespace

TEST_F(BrandsLocationsTest, BrandsListLeavesOutTheNoBrandRowAndTakesAnyNonEmptyName)
{
    build::brand(s.db(), QStringLiteral("Zenith"));
    build::brand(s.db(), QStringLiteral("Acme"));
    auto* w = openWindow<InvBrands>(s, "InvBrands");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Inventory Brands"));
    // The table also holds the row "None" with id 1, which must not appear here. Zenith was stored
    // before Acme, so the order shown is by name.
    EXPECT_EQ(ui::texts(w, QStringLiteral("LocList")), (QStringList{"Acme", "Zenith"}));
    EXPECT_EQ(w->LocName->text(), QStringLiteral("Acme"));
    // isVisibleTo asks whether the field would show if the window did, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(w->LID->isVisibleTo(w));

    // A name already used is taken; an empty one is refused and may be typed again.
    ui::click(w, QStringLiteral("AddBttn"));
    EXPECT_FALSE(w->LocList->isEnabled());
    EXPECT_FALSE(w->AddBttn->isEnabled());
    EXPECT_TRUE(w->LocName->hasFocus());
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectInformation(QStringLiteral("Give brand name to save."), QStringLiteral("Cannot Save"));
    // The refused Save must leave the new row open, so the name typed next still belongs to it.
    EXPECT_TRUE(w->rows()->isAdding());
    ui::type(w, QStringLiteral("LocName"), QStringLiteral("Acme"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    // Names need not be unique: the brand built at the start and the one just added both count.
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT COUNT(*) FROM Brands WHERE BrandName = 'Acme'")).toInt(), 2);
    EXPECT_TRUE(w->LocList->isEnabled());
    EXPECT_TRUE(w->AddBttn->isEnabled());
    // The hidden id field has to take on the number of the row just stored.
    EXPECT_EQ(w->LID->text(), scalar(s.db(), QStringLiteral("SELECT MAX(BrandID) FROM Brands")).toString());

    // An edit locks the list until Cancel, which puts the first row back.
    ui::pickText(w, QStringLiteral("LocList"), QStringLiteral("Zenith"));
    ui::type(w, QStringLiteral("LocName"), QStringLiteral("Zenit"));
    // Typing in the name field is enough to start an edit; no button is pressed for it.
    EXPECT_FALSE(w->LocList->isEnabled());
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_TRUE(w->LocList->isEnabled());
    // Zenith was being edited, but after Cancel the window stands on the first row of the list,
    // Acme.
    EXPECT_EQ(w->LocName->text(), QStringLiteral("Acme"));
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT COUNT(*) FROM Brands WHERE BrandName = 'Zenith'")).toInt(), 1);

    ui::pickText(w, QStringLiteral("LocList"), QStringLiteral("Zenith"));
    ui::type(w, QStringLiteral("LocName"), QStringLiteral("Zenith Tools"));
    ui::click(w, QStringLiteral("SaveBttn"));
    // Zenith has id 2 because it was the first brand stored after "None". Checking by id shows
    // that the row was renamed and not replaced.
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT BrandName FROM Brands WHERE BrandID = 2")).toString(), QStringLiteral("Zenith Tools"));
    // The no-brand row is never touched.
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT BrandName FROM Brands WHERE BrandID = 1")).toString(), QStringLiteral("None"));
}

TEST_F(BrandsLocationsTest, ANewLocationTakesTheHighestNumberPlusOne)
{
    // ids are the locations present before Add; expected is the entry that locations() should give
    // for the new row.
    struct Case {
        const char* what;
        QList<int> ids;
        QString expected;
    };
    // With 1 and 3 present the new number is 4: the highest plus one, so the free 2 is not used.
    // An empty table starts at 1.
    const Case cases[] = {
        {"empty table", {}, "1:Annex:Behind the shop"},
        {"1 to 4", {1, 2, 3, 4}, "5:Annex:Behind the shop"},
        {"a gap", {1, 3}, "4:Annex:Behind the shop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own session, so rows and open windows do not carry over; it needs its
        // own registration because SetUp covers only s.
        TestSession t;
        registerInventoryWindows(*t.host);
        // Removes the locations a new session starts with, leaving the case in full control of the
        // numbers.
        Sql::run(t.db(), QStringLiteral("DELETE FROM StockLocation"));
        for (int id : c.ids) {
            Sql q(t.db(), QStringLiteral("INSERT INTO StockLocation (LocationID, LocationName, Description) VALUES (:i, :n, '')"));
            q.bind(QStringLiteral(":i"), id).bind(QStringLiteral(":n"), QStringLiteral("Store %1").arg(id)).exec();
        }
        auto* w = openWindow<InvLocations>(t, "InvLocations");
        ASSERT_NE(w, nullptr);
        ui::click(w, QStringLiteral("AddBttn"));
        ui::type(w, QStringLiteral("LocName"), QStringLiteral("Annex"));
        ui::type(w, QStringLiteral("LocDesc"), QStringLiteral("Behind the shop"));
        ui::click(w, QStringLiteral("SaveBttn"));
        t.messages.expectNone();
        // The new row has the highest id and therefore comes last in the text, after any stores
        // inserted above.
        EXPECT_TRUE(locations(t.db()).endsWith(c.expected)) << locations(t.db()).toStdString();
        // The part before the first colon is the number, for example "5" in "5:Annex:Behind the
        // shop".
        EXPECT_EQ(w->LID->text(), c.expected.section(u':', 0, 0));
    }
}

TEST_F(BrandsLocationsTest, LocationsAreEditedBySaveAndAnythingUnsavedIsDropped)
{
    const QString before = locations(s.db());
    auto* w = openWindow<InvLocations>(s, "InvLocations");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Inventory Locations"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("LocList")), QStringList{"Main Store"});

    // An empty name is refused.
    ui::type(w, QStringLiteral("LocName"), QString());
    ui::key(w->LocName, Qt::Key_Backspace);
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectInformation(QStringLiteral("Give location name to save."), QStringLiteral("Cannot Save"));
    EXPECT_EQ(locations(s.db()), before);
    // Ends the refused edit, so the next step starts again from the stored row.
    ui::click(w, QStringLiteral("CancelBttn"));

    // The description takes several lines, at most 200 characters.
    ui::type(w, QStringLiteral("LocDesc"), QString(210, u'x'));
    // 210 characters are typed and the last 10 are cut off in the field already, so the stored
    // length matches what the user sees.
    EXPECT_EQ(w->LocDesc->toPlainText().size(), 200);
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT LENGTH(Description) FROM StockLocation WHERE LocationID = 1")).toInt(), 200);

    // A new row or an edit left unsaved at closing is dropped.
    ui::click(w, QStringLiteral("AddBttn"));
    ui::type(w, QStringLiteral("LocName"), QStringLiteral("Yard"));
    // Closes with the new row "Yard" still unsaved; the window opened next then does the same with
    // an edit of the existing row.
    w->close();
    w = openWindow<InvLocations>(s, "InvLocations");
    ui::type(w, QStringLiteral("LocName"), QStringLiteral("Main Shop"));
    w->close();
    // One query covers both cases: a stored "Yard" would make the count 2, and a stored edit would
    // change the name.
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT COUNT(*) || ':' || MAX(LocationName) FROM StockLocation")).toString(), QStringLiteral("1:Main Store"));
}

TEST_F(BrandsLocationsTest, EmptyWindowsSaveAndPrintNothingWithoutARow)
{
    auto* w = openWindow<InvBrands>(s, "InvBrands");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(ui::texts(w, QStringLiteral("LocList")).isEmpty());
    ui::type(w, QStringLiteral("LocName"), QStringLiteral("Orphan"));
    // With no row to edit and no Add before it, Save has nowhere to put "Orphan" and must pass
    // without a message.
    ui::click(w, QStringLiteral("SaveBttn"));
    ui::click(w, QStringLiteral("PrintBttn1"));
    ui::click(w, QStringLiteral("AddBttn"));
    ui::click(w, QStringLiteral("PrintBttn1")); // a brand not stored yet
    s.messages.expectNone();
    // The one row left is "None".
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT COUNT(*) FROM Brands")).toInt(), 1);
    EXPECT_EQ(s.host->find(QStringLiteral("ReportViewer")), nullptr);
}

TEST_F(BrandsLocationsTest, ThePriceListShowsTheBrandsActiveItemsInCodeOrder)
{
    const qint64 acme = build::brand(s.db(), QStringLiteral("Acme"));
    build::item(s.db(), QStringLiteral("K-2"), QStringLiteral("Knife"));
    build::item(s.db(), QStringLiteral("A-1"), QStringLiteral("Awl"));
    build::item(s.db(), QStringLiteral("H-9"), QStringLiteral("Hammer"));
    build::item(s.db(), QStringLiteral("X-1"), QStringLiteral("Other make"));
    // The raw price 12345000 has four decimals and is printed as 1,234.50. X-1 is left out of the
    // update and so keeps another brand.
    Sql set(s.db(), QStringLiteral("UPDATE StockLevel3 SET BrandID = :b, SellingPrice = 12345000 WHERE ItemCode <> 'X-1'"));
    set.bind(QStringLiteral(":b"), acme).exec();
    Sql::run(s.db(), QStringLiteral("UPDATE StockLevel3 SET Status = 1 WHERE ItemCode = 'H-9'"));
    s.ctx.BizName = QStringLiteral("Harbour Traders");
    s.ctx.CurrencySymbol = QStringLiteral("Rs");

    auto* w = openWindow<InvBrands>(s, "InvBrands");
    ASSERT_NE(w, nullptr);
    ui::click(w, QStringLiteral("PrintBttn1"));
    // Printing opens StockList3 modally on the way, while the viewer is not part of this record.
    EXPECT_EQ(s.modalOpened, (QStringList{"InvBrands", "StockList3"}));
    // The rows handed over for the print must be cleared from the window afterwards.
    EXPECT_TRUE(w->IBRst.isEmpty());
    auto* viewer = qobject_cast<ReportViewer*>(s.host->find(QStringLiteral("ReportViewer")));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Price List"));
    const ReportDocument& doc = viewer->document();
    ASSERT_EQ(doc.pageCount(), 1);
    const ReportPage& page = doc.pages[0];
    // An item of the layout occurs once for each row printed, so one name can give several texts,
    // such as the two codes under Text2.
    const auto texts = [&page](const char* item) {
        QStringList out;
        for (const PageText* t : page.named(QString::fromLatin1(item))) out.append(t->text);
        return out;
    };
    EXPECT_EQ(texts("Text1"), QStringList{"Acme"});
    // H-9 is inactive and X-1 has another brand. K-2 was stored before A-1, so the order must come
    // from the code.
    EXPECT_EQ(texts("Text2"), (QStringList{"A-1", "K-2"}));
    EXPECT_EQ(texts("Text4"), (QStringList{"1,234.50", "1,234.50"}));
    EXPECT_EQ(texts("CurLbl"), QStringList{"Rs"});
    EXPECT_TRUE(page.contains(QStringLiteral("Harbour Traders")));
    EXPECT_TRUE(page.contains(QStringLiteral("Chart of Inventory Items - Price List")));
    EXPECT_TRUE(page.contains(QStringLiteral("Printed By: ") + s.ctx.UName));
    EXPECT_TRUE(page.hasBox(QStringLiteral("Shape1")));
    EXPECT_TRUE(doc.missingFields.isEmpty()) << doc.missingFields.join(u',').toStdString();
}

// By keys alone, as a user enters a location: Add, the name, Tab, the
// description (blanks and all), Save. What the window showed typed is what
// it stored, new or edited.
TEST_F(BrandsLocationsTest, ADescriptionTypedAfterTabIsSaved)
{
    auto* w = openWindow<InvLocations>(s, "InvLocations");
    ASSERT_NE(w, nullptr);
    // Sends the keys to whichever widget has the focus, so text lands where Tab really went and
    // not where the test would like it.
    const auto type = [](const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); };
    const struct {
        bool add;
        const char* name;
        const char* description;
    } entries[] = {
        {true, "Annex", "Behind the shop, first floor"},
        {false, "Annex 2", "Across the yard"},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.name);
        if (e.add) {
            ui::click(w, QStringLiteral("AddBttn"));
        } else {
            // A QLineEdit selects its whole text when it gets the focus by Tab. The typed name
            // therefore replaces "Annex" and is not added to it.
            w->LocName->setFocus(Qt::TabFocusReason);
        }
        // Has to stop the test on failure, because the keys that follow go to the focused widget,
        // which may be another one or none.
        ASSERT_EQ(QApplication::focusWidget(), w->LocName);
        type(QString::fromLatin1(e.name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w->LocDesc);
        type(QString::fromLatin1(e.description));
        s.messages.expectNone();
        // In the second round this also shows that the old description was replaced and not just
        // extended.
        EXPECT_EQ(w->LocDesc->toPlainText(), QString::fromLatin1(e.description));
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        // Looks the row up by its new name, so the query finds the description only if the name
        // was saved as well.
        EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT Description FROM StockLocation WHERE LocationName = '%1'").arg(QString::fromLatin1(e.name)))
                      .toString(),
                  QString::fromLatin1(e.description));
    }
}
