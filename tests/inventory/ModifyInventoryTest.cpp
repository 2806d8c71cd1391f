#include "common/session/CompanySettings.h"
#include "common/controls/MasterDataFrame.h"
#include "inventory/InvBrands.h"
#include "inventory/InventoryWindows.h"
#include "inventory/ModifyInventory.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "production/BillofMaterial.h"
#include "production/ProductionWindows.h"
#include "support/DbFaults.h"
#include "support/UserSettingsSandbox.h"
#include "InventoryTestData.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

using inv::erase;
using inv::scalar;

namespace {

ModifyInventory* openGoods(TestSession& s)
{
    return master::open<ModifyInventory>(s, QStringLiteral("ModifyInventory"));
}

using ui::currentText;

class ModifyInventoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerInventoryWindows(*s.host);
        inv::catalogue(s.db());
    }
    UserSettingsSandbox settings;
    TestSession s;
};

} // namespace

TEST(ModifyInventoryRefusals, EachRefusedSaveOrDeleteShowsItsMessageInOrderAndWritesNothing)
{
    using Db = std::function<void(const QSqlDatabase&)>;
    using Act = std::function<void(ModifyInventory*)>;
    struct Case {
        const char* what;
        Db setUp;
        Act act;
        QString title;
        QString text;
        QString focus;
        bool question = false; // a "Delete Confirmation" answered No
    };
    const Db none = [](const QSqlDatabase&) {};
    const Db emptyCompany = [](const QSqlDatabase& db) { inv::removeGoods(db); };
    const Db emptyCategory = [](const QSqlDatabase& db) { build::category(db, QStringLiteral("EM"), QStringLiteral("Empty Shelf")); };
    const Db fullCategory = [](const QSqlDatabase& db) { build::subCategory(db, QStringLiteral("HW99"), QStringLiteral("Last"), QStringLiteral("HW")); };
    const Db serviceHoldsNextCode = [](const QSqlDatabase& db) {
        build::subCategory(db, QStringLiteral("hw03"), QStringLiteral("Callouts"), QStringLiteral("Service"));
    };
    const Db usedOnCancelledLine = [](const QSqlDatabase& db) {
        build::Document d;
        d.fyid = 2;
        d.cancelled = true;
        d.stock = {{QStringLiteral("b-10"), std::nullopt, Amount::fromUnits(2), Amount()}};
        build::document(db, d);
    };
    const auto click = [](const char* name) { return [name](ModifyInventory* w) { ui::click(w, QString::fromLatin1(name)); }; };
    const auto pickThen = [](const char* list, const char* row, const char* button) {
        return [=](ModifyInventory* w) {
            ui::pickText(w, QString::fromLatin1(list), QString::fromLatin1(row));
            ui::click(w, QString::fromLatin1(button));
        };
    };
    // Add of the item frame, then the boxes typed in, then Save.
    const auto addItem = [](std::function<void(ModifyInventory*)> fill) {
        return [fill](ModifyInventory* w) {
            ui::click(w, QStringLiteral("AddBttn3"));
            fill(w);
            ui::click(w, QStringLiteral("SaveBttn3"));
        };
    };
    const auto typed = [](std::initializer_list<std::pair<const char*, const char*>> boxes) {
        const QList<std::pair<const char*, const char*>> list(boxes);
        return [list](ModifyInventory* w) {
            for (const auto& [box, text] : list) {
                if (QString::fromLatin1(text).isEmpty()) erase(w, QString::fromLatin1(box));
                else ui::type(w, QString::fromLatin1(box), QString::fromLatin1(text));
            }
        };
    };
    const QString cannotSave = QStringLiteral("Cannot Save");
    const QString cannotDelete = QStringLiteral("Cannot Delete");
    const QString noAdd = QStringLiteral("Click on Add Button before adding record.");
    const QString itemTaken = QStringLiteral("An item is already present with the same item code. Give a different item code.");

    const Case cases[] = {
        // --- categories ----------------------------------------------------
        {"category: no rows, no Add", emptyCompany,
         [](ModifyInventory* w) {
             ui::type(w, QStringLiteral("CatCodeTxt"), QStringLiteral("Tools"));
             ui::click(w, QStringLiteral("SaveBttn"));
         },
         cannotSave, noAdd, "CatCode"},
        {"category: code empty", none,
         [](ModifyInventory* w) {
             ui::click(w, QStringLiteral("AddBttn"));
             ui::type(w, QStringLiteral("CatCodeTxt"), QStringLiteral("Tools"));
             ui::click(w, QStringLiteral("SaveBttn"));
         },
         cannotSave, QStringLiteral("Enter category code to save."), "CatCode"},
        {"category: name empty", none,
         [](ModifyInventory* w) {
             ui::click(w, QStringLiteral("AddBttn"));
             ui::type(w, QStringLiteral("CatCode"), QStringLiteral("TL"));
             ui::click(w, QStringLiteral("SaveBttn"));
         },
         cannotSave, QStringLiteral("Enter inventory category name to save."), "CatCodeTxt"},
        {"category: code held in capitals", none,
         [](ModifyInventory* w) {
             ui::click(w, QStringLiteral("AddBttn"));
             ui::type(w, QStringLiteral("CatCode"), QStringLiteral("hw"));
             ui::type(w, QStringLiteral("CatCodeTxt"), QStringLiteral("Hand Tools"));
             ui::click(w, QStringLiteral("SaveBttn"));
         },
         cannotSave, QStringLiteral("A category is already present with the same code. Give a different code."), "CatCode"},
        // --- sub-categories ------------------------------------------------
        {"sub-category: no rows, no Add", emptyCategory,
         [](ModifyInventory* w) {
             ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("Empty Shelf"));
             ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("Racks"));
             ui::click(w, QStringLiteral("SaveBttn2"));
         },
         cannotSave, noAdd, "SubCatCodeTxt"},
        {"sub-category: category full", fullCategory,
         [](ModifyInventory* w) {
             ui::click(w, QStringLiteral("AddBttn2"));
             EXPECT_EQ(w->SubCatCode->text(), QString());
             ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("Washers"));
             ui::click(w, QStringLiteral("SaveBttn2"));
         },
         cannotSave, QStringLiteral("You have added maximum number of sub categories in the selected main category."), "SubCatCode"},
        {"sub-category: name empty", none,
         [](ModifyInventory* w) {
             ui::click(w, QStringLiteral("AddBttn2"));
             ui::click(w, QStringLiteral("SaveBttn2"));
         },
         cannotSave, QStringLiteral("Enter sub inventory category name to save."), "SubCatCodeTxt"},
        {"sub-category: the next code is a service category's", serviceHoldsNextCode,
         [](ModifyInventory* w) {
             ui::click(w, QStringLiteral("AddBttn2"));
             EXPECT_EQ(w->SubCatCode->text(), QStringLiteral("HW03"));
             ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("Washers"));
             ui::click(w, QStringLiteral("SaveBttn2"));
         },
         cannotSave, QStringLiteral("A sub category is already present with the same code. Give a different code."), "SubCatCode"},
        // --- items, each check in its order --------------------------------
        {"item: no rows, no Add", none,
         [](ModifyInventory* w) {
             ui::pickText(w, QStringLiteral("L2List"), QStringLiteral("Nuts"));
             ui::type(w, QStringLiteral("InvTxt1"), QStringLiteral("Hex Nut"));
             ui::click(w, QStringLiteral("SaveBttn3"));
         },
         cannotSave, noAdd, ""},
        {"item: code empty (name too)", none, addItem([](ModifyInventory*) {}), cannotSave, QStringLiteral("Enter item code to save."),
         "InvTxt0"},
        {"item: code of another item in small letters", none, addItem(typed({{"InvTxt0", "b-12"}})), cannotSave, itemTaken, "InvTxt0"},
        {"item: code of a service", none, addItem(typed({{"InvTxt0", "Inst"}, {"InvTxt1", "Fitting"}})), cannotSave, itemTaken, "InvTxt0"},
        {"item: name empty (brand wrong too)", none, addItem(typed({{"InvTxt0", "B-14"}, {"BrandList", "Nonesuch"}})), cannotSave,
         QStringLiteral("Enter item name to save."), "InvTxt1"},
        {"item: brand not listed (purchase price empty too)", none,
         addItem(typed({{"InvTxt0", "B-14"}, {"InvTxt1", "Bolt 14mm"}, {"BrandList", "Nonesuch"}, {"InvTxt2", ""}})), cannotSave,
         QStringLiteral("Select correct brand name."), "BrandList"},
        {"item: purchase price empty (selling price too)", none,
         addItem(typed({{"InvTxt0", "B-14"}, {"InvTxt1", "Bolt 14mm"}, {"InvTxt2", ""}, {"InvTxt3", ""}})), cannotSave,
         QStringLiteral("Enter a numeric purchase price."), "InvTxt2"},
        {"item: selling price a lone point (unit empty too)", none,
         addItem(typed({{"InvTxt0", "B-14"}, {"InvTxt1", "Bolt 14mm"}, {"InvTxt3", "."}, {"InvTxt4", ""}})), cannotSave,
         QStringLiteral("Enter a numeric selling price."), "InvTxt3"},
        {"item: unit empty (re-order quantity wrong too)", none,
         addItem(typed({{"InvTxt0", "B-14"}, {"InvTxt1", "Bolt 14mm"}, {"InvTxt4", ""}, {"InvTxt5", "."}})), cannotSave,
         QStringLiteral("Enter measurement unit to save."), "InvTxt4"},
        {"item: re-order quantity not a number", none,
         addItem(typed({{"InvTxt0", "B-14"}, {"InvTxt1", "Bolt 14mm"}, {"InvTxt5", ""}})), cannotSave,
         QStringLiteral("Enter a numeric re-order quantity."), "InvTxt5"},
        {"item: manual valuation cost empty", none,
         addItem([](ModifyInventory* w) {
             ui::type(w, QStringLiteral("InvTxt0"), QStringLiteral("B-14"));
             ui::type(w, QStringLiteral("InvTxt1"), QStringLiteral("Bolt 14mm"));
             ui::tick(w, QStringLiteral("CostOpt1"));
             erase(w, QStringLiteral("InvTxt9"));
         }),
         cannotSave, QStringLiteral("Enter a numeric valuation cost."), "InvTxt9"},
        {"item: edited code of another item", none,
         [](ModifyInventory* w) {
             ui::type(w, QStringLiteral("InvTxt0"), QStringLiteral("B-12"));
             ui::click(w, QStringLiteral("SaveBttn3"));
         },
         cannotSave, itemTaken, "InvTxt0"},
        // --- deletes ---------------------------------------------------------
        {"category: none", emptyCompany, click("DelBttn"), QStringLiteral("No Category"), QStringLiteral("There is no category to be deleted."), ""},
        {"category: with sub-categories", none, click("DelBttn"), cannotDelete,
         QStringLiteral("There have been sub categories present in this category. Delete them before deleting it."), ""},
        {"sub-category: none", emptyCategory, pickThen("L1List", "Empty Shelf", "DelBttn2"), QStringLiteral("No Sub Category"),
         QStringLiteral("There is no sub categories to be deleted."), ""},
        {"sub-category: with items", none, click("DelBttn2"), cannotDelete,
         QStringLiteral("There have been items present in this sub category. Delete them before deleting it."), ""},
        {"item: none", none, pickThen("L2List", "Nuts", "DelBttn3"), QStringLiteral("No Item Found"),
         QStringLiteral("There is no inventory item to be deleted."), ""},
        {"item: on a cancelled document of another year", usedOnCancelledLine, click("DelBttn3"), cannotDelete,
         QStringLiteral("There have been ledger entries recorded for the selected item, Bolt 10mm."), ""},
        {"category: question", emptyCategory, pickThen("L1List", "Empty Shelf", "DelBttn"), MasterData::DeleteConfirmation,
         QStringLiteral("Are you sure, you want to delete this selected category?"), "", true},
        {"sub-category: question", none, pickThen("L2List", "Nuts", "DelBttn2"), MasterData::DeleteConfirmation,
         QStringLiteral("Are you sure, you want to delete this selected sub category?"), "", true},
        {"item: question", none, pickThen("L3List", "Bolt 12mm", "DelBttn3"), MasterData::DeleteConfirmation,
         QStringLiteral("Are you sure, you want to delete this selected inventory item, Bolt 12mm?"), "", true},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserSettingsSandbox settings;
        TestSession s;
        registerInventoryWindows(*s.host);
        inv::catalogue(s.db());
        c.setUp(s.db());
        const QString before = inv::tables(s.db());
        ModifyInventory* w = openGoods(s);
        ASSERT_NE(w, nullptr);
        if (c.question) s.messages.answerNo();
        c.act(w);
        s.messages.expectOnly(c.question ? ScriptedMessages::Kind::Question : ScriptedMessages::Kind::Information, c.title, c.text);
        if (!c.focus.isEmpty()) {
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus);
        }
        EXPECT_EQ(inv::tables(s.db()), before);
        EXPECT_TRUE(w->isVisible());
    }
}

TEST_F(ModifyInventoryTest, OpensOnTheFirstCategoryAndShowsNoServices)
{
    ModifyInventory* w = openGoods(s);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Chart of Inventory"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("L1List")), (QStringList{"Hardware", "Plumbing"}));
    EXPECT_EQ(w->CatCode->text(), QStringLiteral("HW"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("L2List")), (QStringList{"Bolts", "Nuts"}));
    EXPECT_EQ(w->SubCatCode->text(), QStringLiteral("HW01"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("L3List")), (QStringList{"Bolt 10mm", "Bolt 12mm"}));
    EXPECT_EQ(w->InvTxt[0]->text(), QStringLiteral("B-10"));
    EXPECT_EQ(w->InvTxt[3]->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->BrandList->currentText(), QStringLiteral("None"));
    EXPECT_TRUE(w->CatCode->isReadOnly());
    EXPECT_TRUE(w->SubCatCode->isReadOnly());
    EXPECT_TRUE(w->L3Frame->isEnabled());
    EXPECT_TRUE(w->SCFrame->isVisible());
    EXPECT_EQ(w->CategoryMode(), 0);
    EXPECT_EQ(w->SubCategoryMode(), 0);
    EXPECT_EQ(w->ItemMode(), 0);

    ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("Plumbing"));
    EXPECT_EQ(w->SubCatCode->text(), QStringLiteral("PL01"));
    EXPECT_EQ(w->InvTxt[1]->text(), QStringLiteral("Copper Pipe"));

    // A sub-category without items keeps the item frame open for Add; a
    // category without sub-categories closes it.
    ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("Hardware"));
    ui::pickText(w, QStringLiteral("L2List"), QStringLiteral("Nuts"));
    EXPECT_TRUE(ui::texts(w, QStringLiteral("L3List")).isEmpty());
    EXPECT_TRUE(w->L3Frame->isEnabled());
    build::category(s.db(), QStringLiteral("EM"), QStringLiteral("Empty Shelf"));
    w->close();
    w = openGoods(s);
    ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("Empty Shelf"));
    EXPECT_EQ(w->SubCatCode->text(), QString());
    EXPECT_FALSE(w->L3Frame->isEnabled());
    EXPECT_FALSE(w->SCFrame->isVisible());
}

TEST_F(ModifyInventoryTest, AnEmptyCompanyGetsItsFirstCategorySubCategoryAndItem)
{
    inv::removeGoods(s.db());
    ModifyInventory* w = openGoods(s);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(ui::texts(w, QStringLiteral("L1List")).isEmpty());
    EXPECT_FALSE(w->L2Frame->isEnabled());
    EXPECT_FALSE(w->L3Frame->isEnabled());
    EXPECT_FALSE(w->SCFrame->isVisible());

    ui::click(w, QStringLiteral("AddBttn"));
    EXPECT_EQ(w->CategoryMode(), -1);
    EXPECT_FALSE(w->CatCode->isReadOnly());
    EXPECT_TRUE(w->CatCode->hasFocus());
    EXPECT_FALSE(w->L1List->isEnabled());
    EXPECT_FALSE(w->AddBttn->isEnabled());
    EXPECT_FALSE(w->DelBttn->isEnabled());
    ui::type(w, QStringLiteral("CatCode"), QStringLiteral("HW1234")); // five characters at most
    EXPECT_EQ(w->CatCode->text(), QStringLiteral("HW123"));
    ui::type(w, QStringLiteral("CatCode"), QStringLiteral("HW"));
    ui::type(w, QStringLiteral("CatCodeTxt"), QStringLiteral("Hand Tools"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT CatName FROM StockLevel1 WHERE CatID = 'HW'")).toString(), QStringLiteral("Hand Tools"));
    EXPECT_EQ(w->CategoryMode(), 0);
    EXPECT_TRUE(w->CatCode->isReadOnly());
    EXPECT_TRUE(w->L1List->hasFocus());
    EXPECT_TRUE(w->L2Frame->isEnabled());
    EXPECT_FALSE(w->L3Frame->isEnabled());

    ui::click(w, QStringLiteral("AddBttn2"));
    EXPECT_EQ(w->SubCatCode->text(), QStringLiteral("HW01"));
    EXPECT_TRUE(w->SubCatCodeTxt->hasFocus());
    EXPECT_FALSE(w->L1Frame->isEnabled());
    EXPECT_FALSE(w->L3Frame->isEnabled());
    ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("Spanners"));
    ui::click(w, QStringLiteral("SaveBttn2"));
    s.messages.expectNone();
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT SubCatName || '/' || CatID FROM StockLevel2 WHERE SubCatID = 'HW01'")).toString(),
              QStringLiteral("Spanners/HW"));
    EXPECT_TRUE(w->L1Frame->isEnabled());
    EXPECT_TRUE(w->L3Frame->isEnabled());
    EXPECT_TRUE(w->SCFrame->isVisible());

    ui::click(w, QStringLiteral("AddBttn3"));
    EXPECT_EQ(w->ItemMode(), -1);
    EXPECT_TRUE(w->InvTxt[0]->hasFocus());
    EXPECT_FALSE(w->L1Frame->isEnabled());
    EXPECT_FALSE(w->L2Frame->isEnabled());
    EXPECT_FALSE(w->FindBttn->isEnabled());
    EXPECT_FALSE(w->PrintBttn[6]->isEnabled());
    EXPECT_TRUE(w->PrintBttn[4]->isEnabled());
    EXPECT_EQ(w->InvTxt[2]->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->InvTxt[3]->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->InvTxt[4]->text(), QStringLiteral("Pcs"));
    EXPECT_EQ(w->InvTxt[5]->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->InvTxt[9]->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->BrandList->currentText(), QStringLiteral("None"));
    EXPECT_TRUE(w->CostOpt[0]->isChecked());
    EXPECT_TRUE(w->InvTxt[9]->isReadOnly());
    EXPECT_FALSE(w->StatusOpt->isChecked());
    ui::type(w, QStringLiteral("InvTxt0"), QStringLiteral("SP-8"));
    ui::type(w, QStringLiteral("InvTxt1"), QStringLiteral("Spanner 8mm"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectNone();
    EXPECT_EQ(w->ItemMode(), 0);
    EXPECT_TRUE(w->AddBttn3->hasFocus());
    EXPECT_TRUE(w->L1Frame->isEnabled());
    EXPECT_TRUE(w->FindBttn->isEnabled());
    EXPECT_EQ(currentText(w->L3List), QStringLiteral("Spanner 8mm"));

    // Every column of a new item with the defaults.
    Sql q(s.db(), QStringLiteral("SELECT * FROM StockLevel3 WHERE ItemCode = 'SP-8'"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(QStringLiteral("ItemName")), QStringLiteral("Spanner 8mm"));
    EXPECT_EQ(q.text(QStringLiteral("Description")), QString());
    EXPECT_EQ(q.integer(QStringLiteral("BrandID")), 1);
    EXPECT_EQ(q.text(QStringLiteral("Rack")), QString());
    for (const char* zero : {"purchaseprice", "SellingPrice", "sellingprice2", "sellingprice3", "ReorderLevel", "valuationcost1", "ValuationCost2"}) {
        EXPECT_EQ(q.integer(QString::fromLatin1(zero)), 0) << zero;
    }
    EXPECT_EQ(q.integer(QStringLiteral("PackPcs")), 1);
    EXPECT_EQ(q.text(QStringLiteral("Unit")), QStringLiteral("Pcs"));
    EXPECT_EQ(q.integer(QStringLiteral("ValuationType")), 1);
    EXPECT_EQ(q.integer(QStringLiteral("Status")), 0);
    EXPECT_EQ(q.text(QStringLiteral("CatID")), QStringLiteral("HW"));
    EXPECT_EQ(q.text(QStringLiteral("SubCatID")), QStringLiteral("HW01"));
}

TEST_F(ModifyInventoryTest, SubCategoryCodesFollowTheHighestAndAreNotGivenAgain)
{
    ModifyInventory* w = openGoods(s);
    ASSERT_NE(w, nullptr);
    ui::click(w, QStringLiteral("AddBttn2"));
    EXPECT_EQ(w->SubCatCode->text(), QStringLiteral("HW03"));
    ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("Washers"));
    ui::click(w, QStringLiteral("SaveBttn2"));
    s.messages.expectNone();
    EXPECT_EQ(currentText(w->L2List), QStringLiteral("Washers"));

    // Nuts (HW02) has no items: it may go, and its code is not given again.
    ui::pickText(w, QStringLiteral("L2List"), QStringLiteral("Nuts"));
    s.messages.answerYes();
    ui::click(w, QStringLiteral("DelBttn2"));
    s.messages.expectQuestion(QStringLiteral("Are you sure, you want to delete this selected sub category?"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("L2List")), (QStringList{"Bolts", "Washers"}));
    ui::click(w, QStringLiteral("AddBttn2"));
    EXPECT_EQ(w->SubCatCode->text(), QStringLiteral("HW04"));
    s.messages.expectNone();
}

TEST_F(ModifyInventoryTest, DeletesAreAllowedOnceNothingDependsOnTheRow)
{
    build::category(s.db(), QStringLiteral("EM"), QStringLiteral("Empty Shelf"));
    build::subCategory(s.db(), QStringLiteral("EM01"), QStringLiteral("Left"), QStringLiteral("EM"));
    build::item(s.db(), QStringLiteral("L-1"), QStringLiteral("Lamp"), QStringLiteral("EM"), QStringLiteral("EM01"));
    ModifyInventory* w = openGoods(s);
    ASSERT_NE(w, nullptr);
    ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("Empty Shelf"));

    s.messages.answerYes();
    ui::click(w, QStringLiteral("DelBttn3"));
    s.messages.expectQuestion(QStringLiteral("Are you sure, you want to delete this selected inventory item, Lamp?"));
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT COUNT(*) FROM StockLevel3 WHERE ItemCode = 'L-1'")).toInt(), 0);
    EXPECT_TRUE(ui::texts(w, QStringLiteral("L3List")).isEmpty());

    s.messages.answerYes();
    ui::click(w, QStringLiteral("DelBttn2"));
    s.messages.expectQuestion(QStringLiteral("Are you sure, you want to delete this selected sub category?"));
    EXPECT_FALSE(w->L3Frame->isEnabled());

    s.messages.answerYes();
    ui::click(w, QStringLiteral("DelBttn"));
    s.messages.expectQuestion(QStringLiteral("Are you sure, you want to delete this selected category?"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("L1List")), (QStringList{"Hardware", "Plumbing"}));
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT COUNT(*) FROM StockLevel1 WHERE CatID = 'EM'")).toInt(), 0);
}

TEST_F(ModifyInventoryTest, EditsAreStoredBySaveAndACodeChangeTakesTheStockLinesAlong)
{
    build::Document d;
    d.stock = {{QStringLiteral("B-10"), Amount::fromUnits(5), std::nullopt, Amount()}};
    build::document(s.db(), d);
    ModifyInventory* w = openGoods(s);
    ASSERT_NE(w, nullptr);

    // The code kept (in another case) is no duplicate of itself.
    ui::type(w, QStringLiteral("InvTxt0"), QStringLiteral("b-10"));
    ui::type(w, QStringLiteral("InvTxt1"), QStringLiteral("Hex Bolt 10mm"));
    ui::type(w, QStringLiteral("InvTxt10"), QStringLiteral("R-4"));
    ui::type(w, QStringLiteral("InvTxt7"), QStringLiteral("Zinc plated"));
    ui::tick(w, QStringLiteral("StatusOpt"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectNone();
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT ItemName || '/' || Rack || '/' || Description || '/' || Status FROM StockLevel3 "
                                            "WHERE ItemCode = 'B-10'"))
                  .toString(),
              QStringLiteral("Hex Bolt 10mm/R-4/Zinc plated/1"));

    ui::type(w, QStringLiteral("InvTxt0"), QStringLiteral("HB-10"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectNone();
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT COUNT(*) FROM StockLevel3 WHERE ItemCode IN ('B-10', 'b-10')")).toInt(), 0);
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT ItemCode FROM StockFlow")).toString(), QStringLiteral("HB-10"));
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT StockIn FROM ItemYearStock WHERE ItemCode = 'HB-10'")).toLongLong(),
              Amount::fromUnits(5).raw());
    EXPECT_EQ(w->InvTxt[0]->text(), QStringLiteral("HB-10"));
}

TEST_F(ModifyInventoryTest, ManualCostIsStoredInBothCostColumnsAndWeightedAverageLocksTheBox)
{
    ModifyInventory* w = openGoods(s);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->CostOpt[0]->isChecked());
    EXPECT_TRUE(w->InvTxt[9]->isReadOnly());

    ui::tick(w, QStringLiteral("CostOpt1"));
    EXPECT_FALSE(w->InvTxt[9]->isReadOnly());
    EXPECT_FALSE(w->L3List->isEnabled()); // choosing a method is an edit
    ui::type(w, QStringLiteral("InvTxt9"), QStringLiteral("12.5"));
    ui::type(w, QStringLiteral("InvTxt2"), QStringLiteral("10.75"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectNone();
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT valuationcost1 || '/' || ValuationCost2 || '/' || ValuationType || '/' || purchaseprice "
                                            "FROM StockLevel3 WHERE ItemCode = 'B-10'"))
                  .toString(),
              QStringLiteral("125000/125000/0/107500"));
    EXPECT_EQ(w->InvTxt[9]->text(), QStringLiteral("12.50"));

    // Another item shows its own method; back on this one, manual again.
    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Bolt 12mm"));
    EXPECT_TRUE(w->CostOpt[0]->isChecked());
    EXPECT_TRUE(w->InvTxt[9]->isReadOnly());
    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Bolt 10mm"));
    EXPECT_TRUE(w->CostOpt[1]->isChecked());

    ui::tick(w, QStringLiteral("CostOpt0"));
    EXPECT_TRUE(w->InvTxt[9]->isReadOnly());
    ui::click(w, QStringLiteral("SaveBttn3"));
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT ValuationType FROM StockLevel3 WHERE ItemCode = 'B-10'")).toInt(), 1);
}

TEST_F(ModifyInventoryTest, CancelPutsBackTheStoredRowAndDropsANewOne)
{
    const QString before = inv::tables(s.db());
    ModifyInventory* w = openGoods(s);
    ASSERT_NE(w, nullptr);
    ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("Plumbing"));

    ui::type(w, QStringLiteral("CatCodeTxt"), QStringLiteral("Pipework"));
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_EQ(w->CatCodeTxt->text(), QStringLiteral("Plumbing"));
    EXPECT_EQ(currentText(w->L1List), QStringLiteral("Plumbing"));

    ui::click(w, QStringLiteral("AddBttn"));
    ui::type(w, QStringLiteral("CatCode"), QStringLiteral("EL"));
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_EQ(w->CategoryMode(), 0);
    EXPECT_EQ(w->CatCode->text(), QStringLiteral("HW"));
    EXPECT_TRUE(w->CatCode->isReadOnly());

    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Bolt 12mm"));
    ui::type(w, QStringLiteral("InvTxt1"), QStringLiteral("Long Bolt"));
    ui::click(w, QStringLiteral("CancelBttn3"));
    EXPECT_EQ(w->InvTxt[1]->text(), QStringLiteral("Bolt 12mm"));
    EXPECT_EQ(w->InvTxt[0]->text(), QStringLiteral("B-12"));

    ui::click(w, QStringLiteral("AddBttn2"));
    ui::click(w, QStringLiteral("CancelBttn2"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("L2List")), (QStringList{"Bolts", "Nuts"}));
    EXPECT_TRUE(w->L1Frame->isEnabled());
    EXPECT_TRUE(w->L3Frame->isEnabled());
    EXPECT_EQ(inv::tables(s.db()), before);
}

TEST_F(ModifyInventoryTest, EditsLockTheOtherFramesAndClosingStoresNothing)
{
    const QString before = inv::tables(s.db());
    ModifyInventory* w = openGoods(s);
    ASSERT_NE(w, nullptr);

    ui::type(w, QStringLiteral("InvTxt1"), QStringLiteral("Bolt 11mm"));
    EXPECT_FALSE(w->L3List->isEnabled());
    EXPECT_FALSE(w->AddBttn3->isEnabled());
    EXPECT_FALSE(w->L1Frame->isEnabled());
    EXPECT_FALSE(w->L2Frame->isEnabled());
    ui::click(w, QStringLiteral("CancelBttn3"));
    EXPECT_TRUE(w->L1Frame->isEnabled());

    ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("Screws"));
    EXPECT_FALSE(w->L1Frame->isEnabled());
    EXPECT_FALSE(w->L3Frame->isEnabled());
    EXPECT_FALSE(w->L2List->isEnabled());

    // Closing with edits, and with a half-entered category, keeps nothing.
    EXPECT_FALSE(s.ctx.InvTimer.isActive());
    EXPECT_FALSE(s.ctx.TodayTimer.isActive());
    w->close();
    EXPECT_TRUE(s.ctx.InvTimer.isActive());
    EXPECT_TRUE(s.ctx.TodayTimer.isActive());
    w = openGoods(s);
    ui::click(w, QStringLiteral("AddBttn"));
    ui::type(w, QStringLiteral("CatCode"), QStringLiteral("EL"));
    ui::type(w, QStringLiteral("CatCodeTxt"), QStringLiteral("Electrical"));
    w->close();
    EXPECT_EQ(inv::tables(s.db()), before);
    s.messages.expectNone();
}

TEST_F(ModifyInventoryTest, TheStoredVatSettingTakesVatOutOfATypedPriceOnce)
{
    // On: 105 typed becomes 100.00 when the box is left, and stays so.
    UserSettings::setItemPriceIncludesVat(true);
    ModifyInventory* w = openGoods(s);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->chkVAT->isChecked());
    EXPECT_FALSE(w->chkVAT->isVisibleTo(w));
    ui::type(w, QStringLiteral("InvTxt3"), QStringLiteral("105"));
    ui::leave(w->InvTxt[3]);
    EXPECT_EQ(w->InvTxt[3]->text(), QStringLiteral("100.00"));
    w->InvTxt[3]->setFocus();
    ui::leave(w->InvTxt[3]);
    EXPECT_EQ(w->InvTxt[3]->text(), QStringLiteral("100.00"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT SellingPrice FROM StockLevel3 WHERE ItemCode = 'B-10'")).toLongLong(),
              Amount::fromUnits(100).raw());

    // Saved with Ctrl+S straight from the box, the typed price is settled first.
    ui::type(w, QStringLiteral("InvTxt3"), QStringLiteral("210"));
    ui::key(w->InvTxt[3], Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT SellingPrice FROM StockLevel3 WHERE ItemCode = 'B-10'")).toLongLong(),
              Amount::fromUnits(200).raw());

    // The hidden box writes its state back.
    w->chkVAT->setChecked(false);
    EXPECT_FALSE(UserSettings::itemPriceIncludesVat());
    EXPECT_EQ(UserSettings::read(UserSettings::MainApp, QStringLiteral("VAT"), QStringLiteral("INC")), QStringLiteral("0"));
    // The sale documents' own setting is another key, left alone.
    EXPECT_EQ(UserSettings::read(UserSettings::MainApp, QStringLiteral("VAT"), QStringLiteral("Include")), QString());
    w->close();

    // Off: the price stays as typed.
    w = openGoods(s);
    EXPECT_FALSE(w->chkVAT->isChecked());
    ui::type(w, QStringLiteral("InvTxt3"), QStringLiteral("105"));
    ui::leave(w->InvTxt[3]);
    EXPECT_EQ(w->InvTxt[3]->text(), QStringLiteral("105"));
    s.messages.expectNone();
}

TEST_F(ModifyInventoryTest, NumericBoxesTakeDigitsAndOnePointUpToFourteenCharacters)
{
    ModifyInventory* w = openGoods(s);
    ASSERT_NE(w, nullptr);
    for (const char* name : {"InvTxt2", "InvTxt3", "InvTxt5"}) {
        ui::type(w, QString::fromLatin1(name), QStringLiteral("1.2.5/a-3"));
        EXPECT_EQ(w->findChild<QLineEdit*>(QString::fromLatin1(name))->text(), QStringLiteral("1.253")) << name;
        ui::type(w, QString::fromLatin1(name), QStringLiteral("123456789012345"));
        EXPECT_EQ(w->findChild<QLineEdit*>(QString::fromLatin1(name))->text(), QStringLiteral("12345678901234")) << name;
    }
    // A longer value put there by the program takes only Backspace.
    QLineEdit* price = w->InvTxt[3];
    price->setText(QStringLiteral("123456789012.345"));
    price->setFocus();
    price->end(false);
    ui::keys(price, QStringLiteral("9"));
    EXPECT_EQ(price->text(), QStringLiteral("123456789012.345"));
    ui::key(price, Qt::Key_Backspace);
    EXPECT_EQ(price->text(), QStringLiteral("123456789012.34"));
    // Text boxes keep their own limits.
    ui::type(w, QStringLiteral("InvTxt4"), QStringLiteral("Meters"));
    EXPECT_EQ(w->InvTxt[4]->text(), QStringLiteral("Meter"));
}

TEST_F(ModifyInventoryTest, ShortcutsWorkOnlyWhileTheItemFrameIsOpen)
{
    build::category(s.db(), QStringLiteral("EM"), QStringLiteral("Empty Shelf"));
    const QString before = inv::tables(s.db());
    ModifyInventory* w = openGoods(s);
    ASSERT_NE(w, nullptr);

    // While a category is being added.
    ui::click(w, QStringLiteral("AddBttn"));
    ui::key(w->CatCode, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w->ItemMode(), 0);
    ui::key(w->CatCode, Qt::Key_Escape);
    EXPECT_EQ(w->CategoryMode(), -1);
    ui::click(w, QStringLiteral("CancelBttn"));
    // While a sub-category is being added.
    ui::click(w, QStringLiteral("AddBttn2"));
    ui::key(w->SubCatCodeTxt, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w->ItemMode(), 0);
    ui::click(w, QStringLiteral("CancelBttn2"));
    // In a category without sub-categories.
    ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("Empty Shelf"));
    ui::key(w->L1List, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w->ItemMode(), 0);
    EXPECT_TRUE(w->isVisible()); // Esc never closes the window
    ui::key(w->L1List, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());

    // Open: Ctrl+N adds, a second Ctrl+N keeps the typed entry, Esc cancels,
    // Ctrl+S saves.
    ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("Hardware"));
    ui::key(w->L3List, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w->ItemMode(), -1);
    EXPECT_TRUE(w->InvTxt[0]->hasFocus());
    ui::keys(w->InvTxt[0], QStringLiteral("B-16"));
    ui::key(w->InvTxt[0], Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w->InvTxt[0]->text(), QStringLiteral("B-16"));
    ui::key(w->InvTxt[0], Qt::Key_Escape);
    EXPECT_EQ(w->ItemMode(), 0);
    EXPECT_EQ(inv::tables(s.db()), before);
    ui::key(w->L3List, Qt::Key_N, Qt::ControlModifier);
    ui::keys(w->InvTxt[0], QStringLiteral("B-16"));
    ui::type(w, QStringLiteral("InvTxt1"), QStringLiteral("Bolt 16mm"));
    ui::key(w->InvTxt[1], Qt::Key_S, Qt::ControlModifier);
    s.messages.expectNone();
    EXPECT_EQ(w->ItemMode(), 0);
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT ItemName FROM StockLevel3 WHERE ItemCode = 'B-16'")).toString(), QStringLiteral("Bolt 16mm"));
}

TEST_F(ModifyInventoryTest, TheBrandBoxOffersBrandsAddedThroughItsButtonAndRefusesOthers)
{
    const qint64 acme = build::brand(s.db(), QStringLiteral("Acme"));
    ModifyInventory* w = openGoods(s);
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->BrandList->findText(QStringLiteral("Acme")), -1);
    EXPECT_NE(w->BrandList->findText(QStringLiteral("None")), -1);

    // The ".." button opens the brands window (after its right, which the
    // administrator always has).
    ui::click(w, QStringLiteral("BrandBttn"));
    auto* brands = qobject_cast<InvBrands*>(s.host->find(QStringLiteral("InvBrands")));
    ASSERT_NE(brands, nullptr);
    ui::click(brands, QStringLiteral("AddBttn"));
    ui::type(brands, QStringLiteral("LocName"), QStringLiteral("Zenith"));
    ui::click(brands, QStringLiteral("SaveBttn"));
    brands->close();
    ASSERT_TRUE(ui::showActive(w));

    ui::type(w, QStringLiteral("BrandList"), QStringLiteral("zenith"));
    EXPECT_NE(w->BrandList->findText(QStringLiteral("Zenith")), -1);
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectNone();
    const qint64 zenith = scalar(s.db(), QStringLiteral("SELECT BrandID FROM Brands WHERE BrandName = 'Zenith'")).toLongLong();
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT BrandID FROM StockLevel3 WHERE ItemCode = 'B-10'")).toLongLong(), zenith);

    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Bolt 12mm"));
    ui::pick(w, QStringLiteral("BrandList"), QStringLiteral("Acme"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT BrandID FROM StockLevel3 WHERE ItemCode = 'B-12'")).toLongLong(), acme);
    ui::type(w, QStringLiteral("BrandList"), QStringLiteral("Acmex"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectInformation(QStringLiteral("Select correct brand name."), QStringLiteral("Cannot Save"));
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT BrandID FROM StockLevel3 WHERE ItemCode = 'B-12'")).toLongLong(), acme);
}

TEST_F(ModifyInventoryTest, CodesWithQuotesAndPatternCharactersAreStoredAndComparedAsTyped)
{
    build::item(s.db(), QStringLiteral("A_1"), QStringLiteral("Anchor"), QStringLiteral("HW"), QStringLiteral("HW01"));
    ModifyInventory* w = openGoods(s);
    ASSERT_NE(w, nullptr);
    // "AB1" is not "A_1", and "B%" is not "B-10".
    for (const char* code : {"AB1", "B%", "O'Ring"}) {
        ui::click(w, QStringLiteral("AddBttn3"));
        ui::type(w, QStringLiteral("InvTxt0"), QString::fromLatin1(code));
        ui::type(w, QStringLiteral("InvTxt1"), QStringLiteral("Part ") + QString::fromLatin1(code));
        ui::click(w, QStringLiteral("SaveBttn3"));
        s.messages.expectNone();
        EXPECT_EQ(w->InvTxt[0]->text(), QString::fromLatin1(code));
    }
    ui::click(w, QStringLiteral("AddBttn3"));
    ui::type(w, QStringLiteral("InvTxt0"), QStringLiteral("o'ring"));
    ui::type(w, QStringLiteral("InvTxt1"), QStringLiteral("Another"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectInformation(QStringLiteral("An item is already present with the same item code. Give a different item code."),
                                 QStringLiteral("Cannot Save"));
    ui::click(w, QStringLiteral("CancelBttn3"));
    s.messages.answerYes();
    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Part O'Ring"));
    ui::click(w, QStringLiteral("DelBttn3"));
    s.messages.expectQuestion(QStringLiteral("Are you sure, you want to delete this selected inventory item, Part O'Ring?"));
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT COUNT(*) FROM StockLevel3 WHERE ItemCode IN ('AB1', 'B%', 'A_1')")).toInt(), 3);
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT COUNT(*) FROM StockLevel3 WHERE ItemCode = 'O''Ring'")).toInt(), 0);
}

TEST_F(ModifyInventoryTest, AFailedWriteIsShownAndTheTypedItemStaysForAnotherSave)
{
    ModifyInventory* w = openGoods(s);
    ASSERT_NE(w, nullptr);
    faults::refuseUpdates(s.db(), QStringLiteral("StockLevel3"));
    ui::type(w, QStringLiteral("InvTxt1"), QStringLiteral("Bolt 10mm Zinc"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    const auto box = s.messages.take();
    EXPECT_EQ(box.kind, ScriptedMessages::Kind::Failure);
    EXPECT_TRUE(box.text.contains(QStringLiteral("disk I/O error"))) << box.text.toStdString();
    EXPECT_EQ(w->InvTxt[1]->text(), QStringLiteral("Bolt 10mm Zinc"));
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT ItemName FROM StockLevel3 WHERE ItemCode = 'B-10'")).toString(), QStringLiteral("Bolt 10mm"));

    faults::restoreUpdates(s.db(), QStringLiteral("StockLevel3"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectNone();
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT ItemName FROM StockLevel3 WHERE ItemCode = 'B-10'")).toString(), QStringLiteral("Bolt 10mm Zinc"));
}

// An item whose only row is a bill of materials that makes it is kept; its
// code changed, the bill names the new code and still shows the product.
TEST_F(ModifyInventoryTest, ABillOfMaterialsKeepsItsProductAndFollowsItsCodeChange)
{
    registerProductionWindows(*s.host);
    build::Document bill;
    bill.type = TranBillOfMaterial;
    bill.docNo = 1;
    bill.cancelled = true;
    bill.invLedger = true;
    bill.text1 = QStringLiteral("P-1");
    bill.text2 = QStringLiteral("Copper Pipe");
    bill.stock = {{QStringLiteral("B-10"), std::nullopt, Amount::fromUnits(2), Amount()}};
    const qint64 tran = build::document(s.db(), bill);
    const QString before = inv::tables(s.db());
    ModifyInventory* w = openGoods(s);
    ASSERT_NE(w, nullptr);
    ui::pickText(w, QStringLiteral("L1List"), QStringLiteral("Plumbing"));
    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Copper Pipe"));

    ui::click(w, QStringLiteral("DelBttn3"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Cannot Delete"),
                          QStringLiteral("Copper Pipe cannot be deleted while Bill of Material No. 1 names it. Delete it there, "
                                         "or change it to another, first."));
    EXPECT_EQ(inv::tables(s.db()), before);

    ui::type(w, QStringLiteral("InvTxt0"), QStringLiteral("CH-1"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectNone();
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT Text1 FROM Transactions WHERE TranNo = %1").arg(tran)).toString(),
              QStringLiteral("CH-1"));
    w->close();

    s.ctx.reloadInvList();
    auto* shown = qobject_cast<BillofMaterial*>(
        s.host->openOn(WindowNames::BillofMaterial, OpenMode::Modal, {.tranNo = tran}, RightBillOfMaterials));
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(ui::showActive(shown));
    EXPECT_EQ(shown->RecordMode, 0);
    EXPECT_EQ(shown->IName->text(), QStringLiteral("Copper Pipe"));
}
