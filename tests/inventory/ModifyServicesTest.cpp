#include "common/session/CompanySettings.h"
#include "common/controls/MasterDataFrame.h"
#include "inventory/InventoryWindows.h"
#include "inventory/ModifyServices.h"
#include "pageengine/ReportViewer.h"
#include "support/UserSettingsSandbox.h"
#include "InventoryTestData.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

using inv::erase;
using inv::scalar;

namespace {

ModifyServices* openServices(TestSession& s)
{
    return master::open<ModifyServices>(s, QStringLiteral("ModifyServices"));
}

// A second service category with one service.
void consulting(const QSqlDatabase& db)
{
    build::subCategory(db, QStringLiteral("SV02"), QStringLiteral("Consulting"), QStringLiteral("Service"));
    build::item(db, QStringLiteral("ADV"), QStringLiteral("Advice"), QStringLiteral("Service"), QStringLiteral("SV02"));
}

class ModifyServicesTest : public ::testing::Test {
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

TEST(ModifyServicesRefusals, EachRefusedSaveOrDeleteShowsItsMessageInOrderAndWritesNothing)
{
    using Db = std::function<void(const QSqlDatabase&)>;
    using Act = std::function<void(ModifyServices*)>;
    using Case = master::Refusal<ModifyServices>;
    const Db none = [](const QSqlDatabase&) {};
    const Db usedOnCancelledLine = [](const QSqlDatabase& db) {
        build::Document d;
        d.fyid = 2;
        d.cancelled = true;
        d.stock = {{QStringLiteral("INST"), std::nullopt, Amount::fromUnits(1), Amount()}};
        build::document(db, d);
    };
    const Db emptyCategory = [](const QSqlDatabase& db) {
        build::subCategory(db, QStringLiteral("SV03"), QStringLiteral("Spare"), QStringLiteral("Service"));
    };
    const auto click = [](const char* name) { return [name](ModifyServices* w) { ui::click(w, QString::fromLatin1(name)); }; };
    const auto pickThen = [](const char* list, const char* row, const char* button) {
        return [=](ModifyServices* w) {
            ui::pickText(w, QString::fromLatin1(list), QString::fromLatin1(row));
            ui::click(w, QString::fromLatin1(button));
        };
    };
    // Add of a frame, the boxes typed ("" empties one), then Save.
    const auto add = [](const char* addButton, std::initializer_list<std::pair<const char*, const char*>> boxes, const char* saveButton) {
        const QList<std::pair<const char*, const char*>> list(boxes);
        return [=](ModifyServices* w) {
            if (addButton) ui::click(w, QString::fromLatin1(addButton));
            for (const auto& [box, text] : list) {
                if (QString::fromLatin1(text).isEmpty()) erase(w, QString::fromLatin1(box));
                else ui::type(w, QString::fromLatin1(box), QString::fromLatin1(text));
            }
            ui::click(w, QString::fromLatin1(saveButton));
        };
    };
    const QString cannotSave = QStringLiteral("Cannot Save");
    const QString cannotDelete = QStringLiteral("Cannot Delete");
    const QString categoryTaken = QStringLiteral("A category is already present with the same code. Give a different code.");
    const QString serviceTaken = QStringLiteral("A service is already present with the same service code. Give a different service code.");

    const Case cases[] = {
        // --- service categories --------------------------------------------
        {"category: code empty (name too)", none, add("AddBttn2", {}, "SaveBttn2"), cannotSave,
         QStringLiteral("Enter sub inventory category code to save.")},
        {"category: name empty", none, add("AddBttn2", {{"SubCatCode", "SV09"}}, "SaveBttn2"), cannotSave,
         QStringLiteral("Enter sub inventory category name to save.")},
        {"category: code of a goods sub-category", none, add("AddBttn2", {{"SubCatCode", "hw01"}, {"SubCatCodeTxt", "Hire"}}, "SaveBttn2"),
         cannotSave, categoryTaken},
        {"category: edited to another category's code", consulting, add(nullptr, {{"SubCatCode", "sv02"}}, "SaveBttn2"), cannotSave,
         categoryTaken},
        // --- services ---------------------------------------------------------
        {"service: code empty (name too)", none, add("AddBttn3", {}, "SaveBttn3"), cannotSave, QStringLiteral("Enter service code to save.")},
        {"service: code of a goods item", none, add("AddBttn3", {{"InvTxt0", "b-10"}, {"InvTxt1", "Bolting"}}, "SaveBttn3"), cannotSave,
         serviceTaken},
        {"service: code of another service", none, add(nullptr, {{"InvTxt0", "rep"}}, "SaveBttn3"), cannotSave, serviceTaken},
        {"service: name empty (price wrong too)", none, add("AddBttn3", {{"InvTxt0", "CAL"}, {"InvTxt3", "."}}, "SaveBttn3"), cannotSave,
         QStringLiteral("Enter service name to save.")},
        {"service: price not a number", none, add("AddBttn3", {{"InvTxt0", "CAL"}, {"InvTxt1", "Callout"}, {"InvTxt3", ""}}, "SaveBttn3"),
         cannotSave, QStringLiteral("Enter a numeric selling price.")},
        // --- deletes ----------------------------------------------------------
        {"category: the only one", none, click("DelBttn2"), cannotDelete, QStringLiteral("The only service category cannot be deleted.")},
        {"category: with services", consulting, click("DelBttn2"), cannotDelete,
         QStringLiteral("There have been service present in this category. Delete them before deleting it.")},
        {"category: question", emptyCategory, pickThen("L2List", "Spare", "DelBttn2"), MasterData::DeleteConfirmation,
         QStringLiteral("Are you sure, you want to delete this selected category?"), {}, true},
        {"service: the only one of its category", consulting, pickThen("L2List", "Consulting", "DelBttn3"), cannotDelete,
         QStringLiteral("The only service cannot be deleted.")},
        {"service: on a cancelled document of another year", usedOnCancelledLine, click("DelBttn3"), cannotDelete,
         QStringLiteral("There have been ledger entries recorded for the selected service, Installation.")},
        {"service: question", none, pickThen("L3List", "Repairs", "DelBttn3"), MasterData::DeleteConfirmation,
         QStringLiteral("Are you sure, you want to delete this selected inventory service, Repairs?"), {}, true},
    };

    const auto prepare = [](TestSession& s) {
        registerInventoryWindows(*s.host);
        inv::catalogue(s.db());
    };
    master::expectRefusals<ModifyServices>(QStringLiteral("ModifyServices"), prepare, inv::tables, {std::begin(cases), std::end(cases)});
}

TEST_F(ModifyServicesTest, WithoutServiceCategoriesTheFirstOneOpensTheServicesFrame)
{
    Sql::run(s.db(), QStringLiteral("DELETE FROM StockLevel3 WHERE CatID = 'Service'"));
    Sql::run(s.db(), QStringLiteral("DELETE FROM StockLevel2 WHERE CatID = 'Service'"));
    UserSettings::setItemPriceIncludesVat(true); // the goods window's setting: not used here
    ModifyServices* w = openServices(s);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Chart of Services"));
    EXPECT_FALSE(w->L3Frame->isEnabled());
    EXPECT_FALSE(w->SCFrame->isVisible());
    // Nothing to save or delete, and nothing fails.
    ui::click(w, QStringLiteral("DelBttn2"));
    s.messages.expectNone();

    ui::click(w, QStringLiteral("AddBttn2"));
    EXPECT_EQ(w->SubCategoryMode(), -1);
    EXPECT_TRUE(w->SubCatCode->hasFocus());
    EXPECT_FALSE(w->L2List->isEnabled());
    ui::type(w, QStringLiteral("SubCatCode"), QStringLiteral("LAB"));
    ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("Labour"));
    ui::click(w, QStringLiteral("SaveBttn2"));
    s.messages.expectNone();
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT SubCatName || '/' || CatID FROM StockLevel2 WHERE SubCatID = 'LAB'")).toString(),
              QStringLiteral("Labour/Service"));
    EXPECT_EQ(w->SubCategoryMode(), 0);
    EXPECT_TRUE(w->L3Frame->isEnabled());
    EXPECT_TRUE(w->SCFrame->isVisible());
    EXPECT_TRUE(w->L2List->hasFocus());

    ui::click(w, QStringLiteral("AddBttn3"));
    EXPECT_EQ(w->ServiceMode(), -1);
    EXPECT_FALSE(w->L2Frame->isEnabled());
    EXPECT_EQ(w->InvTxt[3]->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(w->StatusOpt->isChecked());
    EXPECT_TRUE(w->InvTxt[0]->hasFocus());
    ui::type(w, QStringLiteral("InvTxt0"), QStringLiteral("HR"));
    ui::type(w, QStringLiteral("InvTxt1"), QStringLiteral("Hourly labour"));
    ui::type(w, QStringLiteral("InvTxt7"), QStringLiteral("Per started hour"));
    ui::type(w, QStringLiteral("InvTxt3"), QStringLiteral("105"));
    ui::leave(w->InvTxt[3]);
    EXPECT_EQ(w->InvTxt[3]->text(), QStringLiteral("105"));
    ui::click(w, QStringLiteral("SaveBttn3"));
    s.messages.expectNone();
    EXPECT_EQ(w->ServiceMode(), 0);
    EXPECT_TRUE(w->L2Frame->isEnabled());
    EXPECT_TRUE(w->AddBttn3->hasFocus());

    // Code, name, description, price, unit (empty here) and the inactive
    // mark come from the boxes; every other column is fixed.
    Sql q(s.db(), QStringLiteral("SELECT * FROM StockLevel3 WHERE ItemCode = 'HR'"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(QStringLiteral("ItemName")), QStringLiteral("Hourly labour"));
    EXPECT_EQ(q.text(QStringLiteral("Description")), QStringLiteral("Per started hour"));
    EXPECT_EQ(q.text(QStringLiteral("Unit")), QString());
    for (const char* price : {"SellingPrice", "sellingprice2", "sellingprice3"}) EXPECT_EQ(q.integer(QString::fromLatin1(price)), Amount::fromUnits(105).raw());
    for (const char* zero : {"purchaseprice", "ReorderLevel", "valuationcost1", "ValuationCost2", "Status"}) {
        EXPECT_EQ(q.integer(QString::fromLatin1(zero)), 0) << zero;
    }
    EXPECT_EQ(q.integer(QStringLiteral("BrandID")), 1);
    EXPECT_EQ(q.text(QStringLiteral("Rack")), QString());
    EXPECT_EQ(q.integer(QStringLiteral("PackPcs")), 1);
    EXPECT_EQ(q.integer(QStringLiteral("ValuationType")), 1);
    EXPECT_EQ(q.text(QStringLiteral("CatID")), QStringLiteral("Service"));
    EXPECT_EQ(q.text(QStringLiteral("SubCatID")), QStringLiteral("LAB"));
}

TEST_F(ModifyServicesTest, ACategoryCodeChangedKeepsItsServicesAndDeletesFollowTheRules)
{
    consulting(s.db());
    ModifyServices* w = openServices(s);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ui::texts(w, QStringLiteral("L2List")), (QStringList{"Fitting", "Consulting"}));
    EXPECT_EQ(ui::texts(w, QStringLiteral("L3List")), (QStringList{"Installation", "Repairs"}));

    ui::type(w, QStringLiteral("SubCatCode"), QStringLiteral("FIT"));
    EXPECT_FALSE(w->L3Frame->isEnabled()); // an edit waits for Save or Cancel
    ui::click(w, QStringLiteral("SaveBttn2"));
    s.messages.expectNone();
    EXPECT_EQ(scalar(s.db(), QStringLiteral("SELECT COUNT(*) FROM StockLevel3 WHERE SubCatID = 'FIT'")).toInt(), 2);
    EXPECT_EQ(ui::texts(w, QStringLiteral("L3List")), (QStringList{"Installation", "Repairs"}));
    EXPECT_EQ(w->SubCatCode->text(), QStringLiteral("FIT"));

    // Two services: one may go; the other is then the only one.
    ui::pickText(w, QStringLiteral("L3List"), QStringLiteral("Repairs"));
    s.messages.answerYes();
    ui::click(w, QStringLiteral("DelBttn3"));
    s.messages.expectQuestion(QStringLiteral("Are you sure, you want to delete this selected inventory service, Repairs?"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("L3List")), QStringList{"Installation"});
    ui::click(w, QStringLiteral("DelBttn3"));
    s.messages.expectInformation(QStringLiteral("The only service cannot be deleted."), QStringLiteral("Cannot Delete"));

    // An empty category of two may go; the last one may not.
    Sql::run(s.db(), QStringLiteral("DELETE FROM StockLevel3 WHERE SubCatID = 'SV02'"));
    w->close();
    w = openServices(s);
    ui::pickText(w, QStringLiteral("L2List"), QStringLiteral("Consulting"));
    s.messages.answerYes();
    ui::click(w, QStringLiteral("DelBttn2"));
    s.messages.expectQuestion(QStringLiteral("Are you sure, you want to delete this selected category?"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("L2List")), QStringList{"Fitting"});
    ui::click(w, QStringLiteral("DelBttn2"));
    s.messages.expectInformation(QStringLiteral("The only service category cannot be deleted."), QStringLiteral("Cannot Delete"));
}

TEST_F(ModifyServicesTest, ShortcutsCancelAndClosingStoreNothingAndArmTheItemListReload)
{
    const QString before = inv::tables(s.db());
    ModifyServices* w = openServices(s);
    ASSERT_NE(w, nullptr);

    ui::key(w->L3List, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w->ServiceMode(), -1);
    ui::keys(w->InvTxt[0], QStringLiteral("CAL"));
    ui::key(w->InvTxt[0], Qt::Key_Escape);
    EXPECT_EQ(w->ServiceMode(), 0);
    EXPECT_TRUE(w->isVisible());

    ui::type(w, QStringLiteral("InvTxt1"), QStringLiteral("Fitting work"));
    ui::click(w, QStringLiteral("CancelBttn3"));
    EXPECT_EQ(w->InvTxt[1]->text(), QStringLiteral("Installation"));
    ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("Fitters"));
    ui::click(w, QStringLiteral("CancelBttn2"));
    EXPECT_EQ(w->SubCatCodeTxt->text(), QStringLiteral("Fitting"));

    // While a category is added the services' keys do nothing.
    ui::click(w, QStringLiteral("AddBttn2"));
    ui::key(w->SubCatCode, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w->ServiceMode(), 0);
    ui::type(w, QStringLiteral("SubCatCode"), QStringLiteral("NEW"));
    ui::type(w, QStringLiteral("SubCatCodeTxt"), QStringLiteral("New Work"));
    ui::key(w->SubCatCodeTxt, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(w->SubCategoryMode(), -1);

    w->close();
    EXPECT_TRUE(s.ctx.InvTimer.isActive());
    EXPECT_FALSE(s.ctx.TodayTimer.isActive());
    EXPECT_EQ(inv::tables(s.db()), before);
    s.messages.expectNone();
}

TEST_F(ModifyServicesTest, RateListsPrintAllCategoriesOrTheCurrentOneWithActiveServices)
{
    consulting(s.db());
    Sql::run(s.db(), QStringLiteral("UPDATE StockLevel3 SET SellingPrice = 1250000 WHERE ItemCode = 'INST'"));
    Sql::run(s.db(), QStringLiteral("UPDATE StockLevel3 SET Status = 1 WHERE ItemCode = 'REP'"));
    s.ctx.BizName = QStringLiteral("Harbour Traders");
    s.ctx.CurrencySymbol = QStringLiteral("$");
    ModifyServices* w = openServices(s);
    ASSERT_NE(w, nullptr);
    // The inactive service stays in the window's list.
    EXPECT_EQ(ui::texts(w, QStringLiteral("L3List")), (QStringList{"Installation", "Repairs"}));

    const auto printed = [&](const char* button) {
        ui::click(w, QString::fromLatin1(button));
        auto* viewer = qobject_cast<ReportViewer*>(s.host->find(QStringLiteral("ReportViewer")));
        EXPECT_NE(viewer, nullptr);
        if (!viewer) return ReportDocument();
        const ReportDocument doc = viewer->document();
        EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Services Rate List"));
        viewer->close();
        ui::settle();
        return doc;
    };
    const auto column = [](const ReportDocument& doc, const char* item) {
        QStringList out;
        for (const ReportPage& p : doc.pages) {
            for (const PageText* t : p.named(QString::fromLatin1(item))) out.append(t->text);
        }
        return out;
    };

    const ReportDocument all = printed("PrintBttn3");
    EXPECT_EQ(column(all, "Text1"), (QStringList{"SV01", "SV02"}));
    EXPECT_EQ(column(all, "Text3"), (QStringList{"INST", "ADV"}));
    EXPECT_EQ(column(all, "Text5"), (QStringList{"125.00", "0.00"}));
    ASSERT_GE(all.pageCount(), 1);
    EXPECT_TRUE(all.pages[0].contains(QStringLiteral("Harbour Traders")));
    EXPECT_TRUE(all.pages[0].contains(QStringLiteral("Services Rate List")));
    EXPECT_TRUE(all.pages[0].contains(QStringLiteral("Printed By: ") + s.ctx.UName));
    EXPECT_EQ(column(all, "CurLbl").size(), 2);
    EXPECT_EQ(column(all, "CurLbl").value(0), QStringLiteral("$"));
    EXPECT_TRUE(all.missingFields.isEmpty()) << all.missingFields.join(u',').toStdString();
    EXPECT_TRUE(w->CSRst.isEmpty());

    ui::pickText(w, QStringLiteral("L2List"), QStringLiteral("Consulting"));
    const ReportDocument one = printed("PrintBttn5");
    EXPECT_EQ(column(one, "Text1"), QStringList{"SV02"});
    EXPECT_EQ(column(one, "Text3"), QStringList{"ADV"});
    EXPECT_EQ(s.modalOpened, (QStringList{"ModifyServices", "StockList4", "StockList4"}));
}
