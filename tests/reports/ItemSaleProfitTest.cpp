#include "common/printing/ReportHandOver.h"
#include "common/reporting/ReportFilterBoxes.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "pageengine/ReportViewer.h"
#include "reports/ItemProfitQuery.h"
#include "reports/ItemSaleProfit.h"
#include "reports/ReportsWindows.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr qint64 Harbour = 12001002;

Amount units(qint64 n) { return Amount::fromUnits(n); }

// The worked example, all items costed by hand: A (Hardware - Bolts, cost
// 40.00) 10 sold at 60.00 less 5 % on a sale invoice (Harbour, Omar, job 7),
// 5 at 62.00 on a sales-tax invoice to the cash account, 3 returned at
// 60.00; B (Hardware - Hinges, 12.50) 4 sold and 4 returned at 20.00; C
// (Electrical - Cables, 25.00, brand Acme) 2 returned at 30.00. Not counted:
// a cancelled invoice of A, an invoice of another year, a delivery challan.
class ItemProfit : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerReportsWindows(*s.host);
        year = s.ctx.FYStart.year();
        build::category(db(), QStringLiteral("HW"), QStringLiteral("Hardware"));
        build::category(db(), QStringLiteral("EL"), QStringLiteral("Electrical"));
        build::subCategory(db(), QStringLiteral("HW01"), QStringLiteral("Bolts"), QStringLiteral("HW"));
        build::subCategory(db(), QStringLiteral("HW02"), QStringLiteral("Hinges"), QStringLiteral("HW"));
        build::subCategory(db(), QStringLiteral("HW03"), QStringLiteral("Nails"), QStringLiteral("HW"));
        build::subCategory(db(), QStringLiteral("EL01"), QStringLiteral("Cables"), QStringLiteral("EL"));
        build::item(db(), QStringLiteral("A"), QStringLiteral("Anchor Bolt"), QStringLiteral("HW"), QStringLiteral("HW01"), false, units(40));
        build::item(db(), QStringLiteral("B"), QStringLiteral("Brass Hinge"), QStringLiteral("HW"), QStringLiteral("HW02"), false,
                    Amount::fromCents(1250));
        build::item(db(), QStringLiteral("C"), QStringLiteral("Copper Cable"), QStringLiteral("EL"), QStringLiteral("EL01"), false,
                    units(25));
        const qint64 acme = build::brand(db(), QStringLiteral("Acme"));
        Sql q(db(), QStringLiteral("UPDATE StockLevel3 SET BrandID = :b WHERE ItemCode = 'C'"));
        q.bind(QStringLiteral(":b"), acme).exec();
        build::customer(db(), Harbour, QStringLiteral("Harbour Stores"));
        omar = build::employee(db(), QStringLiteral("Omar"));
        build::employee(db(), QStringLiteral("Nadia"));
        job7 = build::job(db(), 7, QStringLiteral("Hall fit-out"));
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();

        doc(TranSaleInvoice, 1, day(5), Harbour, line("A", 10, 60, false, 30), omar, job7);
        doc(TranSalesTaxInvoice, 1, day(6), AccCashInHand, line("A", 5, 62, false));
        doc(TranSaleReturn, 1, day(7), Harbour, line("A", 3, 60, true));
        doc(TranSaleInvoice, 2, day(8), Harbour, line("B", 4, 20, false));
        doc(TranSaleReturn, 2, day(9), Harbour, line("B", 4, 20, true));
        doc(TranSaleReturn, 3, day(10), Harbour, line("C", 2, 30, true));
        doc(TranSaleInvoice, 3, day(5), Harbour, line("A", 1, 60, false), 0, 0, /*cancelled*/ true);
        doc(TranSaleInvoice, 4, day(5), Harbour, line("A", 1, 60, false), 0, 0, false, /*fyid*/ 2);
        doc(TranDeliveryChallan, 1, day(5), Harbour, line("A", 1, 60, false));
    }
    void TearDown() override { s.closeAllWindows(); }

    QSqlDatabase db() const { return s.db(); }
    QDate day(int d) const { return QDate(year, 3, d); }

    static build::StockLine line(const char* item, qint64 qty, qint64 rate, bool inward, qint64 discount = 0)
    {
        build::StockLine l;
        l.item = QString::fromLatin1(item);
        (inward ? l.in : l.out) = units(qty);
        l.rate = units(rate);
        l.discount = units(discount);
        l.value = units(qty * rate - discount);
        return l;
    }
    void doc(int type, qint64 no, const QDate& date, qint64 party, const build::StockLine& l, qint64 emp = 0, qint64 job = 0,
             bool cancelled = false, int fyid = 1)
    {
        build::Document d;
        d.type = type;
        d.docNo = no;
        d.date = date;
        d.partyCode = party;
        d.partyCode2 = party;
        d.empId = emp;
        d.job = job;
        d.cancelled = cancelled;
        d.fyid = fyid;
        d.stock = {l};
        // The invoice's own discount and VAT never enter the value.
        d.total = units(999);
        build::document(db(), d);
    }

    ItemSaleProfit* open()
    {
        auto* w = qobject_cast<ItemSaleProfit*>(s.host->open(WindowNames::ItemSaleProfit, OpenMode::Child, RightItemProfit));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }
    static QStringList row(ItemSaleProfit* w, int r)
    {
        QStringList out;
        for (int c = 0; c < 8; ++c) out << ui::cell(w->DetailGrid, r, c);
        return out;
    }
    // Each listed item as "code quantity".
    static QStringList items(ItemSaleProfit* w)
    {
        QStringList out;
        for (int r = 0; r < ui::rowCount(w->DetailGrid); ++r) out << ui::cell(w->DetailGrid, r, 0) + u' ' + ui::cell(w->DetailGrid, r, 2);
        return out;
    }
    static QStringList totals(ItemSaleProfit* w) { return {w->cTtl->text(), w->STtl->text(), w->pTtl->text()}; }
    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }

    TestSession s;
    int year = 0;
    qint64 omar = 0, job7 = 0;
};

TEST_F(ItemProfit, TheWorkedExample)
{
    ItemSaleProfit* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Item-Wise Profits"));
    EXPECT_TRUE(s.ctx.CostTimer.isActive()); // the costs are brought up to date
    EXPECT_TRUE(w->AllOpt->isChecked());
    for (QWidget* off : std::initializer_list<QWidget*>{w->Cat, w->SubTypeOpt, w->SubList, w->ACodeTxt, w->Acc})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_EQ(w->TotLbl->text(), QStringLiteral("Totals ") + s.ctx.CurrencySymbol);
    EXPECT_EQ(ui::rowCount(w->DetailGrid), 0);
    ui::settle();
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectNone();
    ASSERT_EQ(ui::rowCount(w->DetailGrid), 2);
    EXPECT_EQ(row(w, 0), (QStringList{"A", "Anchor Bolt", "12.00", "Pcs", "40.00", "480.00", "700.00", "220.00"}));
    EXPECT_EQ(row(w, 1), (QStringList{"C", "Copper Cable", "(2.00)", "Pcs", "25.00", "(50.00)", "(60.00)", "(10.00)"}));
    EXPECT_EQ(totals(w), (QStringList{"430.00", "640.00", "210.00"}));
}

TEST_F(ItemProfit, EachFilterNarrowsTheExample)
{
    struct Case {
        const char* name;
        std::function<void(ItemSaleProfit*)> set;
        QStringList expected;
    };
    const auto pickIn = [](const char* box, const char* list, const char* text) {
        return [=](ItemSaleProfit* w) {
            ui::tick(w, QString::fromLatin1(box));
            ui::pick(w, QString::fromLatin1(list), QString::fromLatin1(text));
        };
    };
    const auto party = [](qint64 code) {
        return [=](ItemSaleProfit* w) {
            ui::tick(w, QStringLiteral("SelectionOpt0"));
            ui::type(w, QStringLiteral("ACodeTxt"), QString::number(code));
        };
    };
    const QList<Case> cases{
        {"customer", party(Harbour), {"A 7.00", "C (2.00)"}},
        {"an account that is no customer", party(AccCashInHand), {"A 5.00"}},
        {"employee", pickIn("SelectionOpt1", "EmployeeList", "Omar"), {"A 10.00"}},
        {"period",
         [&](ItemSaleProfit* w) {
             ui::tick(w, QStringLiteral("SelectionOpt3"));
             w->DateFrom->setDate(day(5));
             w->DateTo->setDate(day(7));
         },
         {"A 12.00"}},
        {"job", pickIn("chkJob", "JobList", "7 (Hall fit-out)"), {"A 10.00"}},
        {"category",
         [](ItemSaleProfit* w) {
             ui::tick(w, QStringLiteral("SelectOpt"));
             ui::pick(w, QStringLiteral("Cat"), QStringLiteral("Electrical"));
         },
         {"C (2.00)"}},
        {"sub-category",
         [](ItemSaleProfit* w) {
             ui::tick(w, QStringLiteral("SelectOpt"));
             ui::pick(w, QStringLiteral("Cat"), QStringLiteral("Hardware"));
             ui::tick(w, QStringLiteral("SubTypeOpt"));
             EXPECT_EQ(ui::entries(w->SubList), (QStringList{"Bolts", "Hinges", "Nails"}));
             ui::pick(w, QStringLiteral("SubList"), QStringLiteral("Bolts"));
         },
         {"A 12.00"}},
        {"brand none", pickIn("SelectSub", "SubCat", "None"), {"A 12.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemSaleProfit* w = open();
        ASSERT_TRUE(w);
        c.set(w);
        ui::click(w, QStringLiteral("ViewBttn"));
        s.messages.expectNone();
        EXPECT_EQ(items(w), c.expected);
        s.closeAllWindows();
    }
}

TEST_F(ItemProfit, TheChecksFailInOrder)
{
    for (const bool print : {false, true}) {
        SCOPED_TRACE(print ? "Print" : "Display");
        ItemSaleProfit* w = open();
        ASSERT_TRUE(w);
        const QString button = print ? QStringLiteral("PrintBttn") : QStringLiteral("ViewBttn");
        ui::tick(w, QStringLiteral("SelectOpt"));
        EXPECT_TRUE(w->Cat->isEnabled());
        EXPECT_FALSE(w->SubList->isEnabled());
        for (const char* box : {"SubTypeOpt", "chkJob", "SelectSub", "SelectionOpt0", "SelectionOpt1"}) ui::tick(w, QString::fromLatin1(box));
        const QString speak = print ? QStringLiteral("print") : QStringLiteral("view");
        struct Step {
            QString message, title;
            QWidget* focus;
            std::function<void()> fix;
        };
        const QList<Step> steps{
            {QStringLiteral("Select sub inventory category to view analysis."), QStringLiteral("Select Sub Inventory Category"), w->SubList,
             [&] { ui::tick(w, QStringLiteral("SubTypeOpt")); }},
            {QStringLiteral("Select an inventory category to view analysis."), QStringLiteral("Select Category"), w->Cat,
             [&] { ui::pick(w, QStringLiteral("Cat"), QStringLiteral("Hardware")); }},
            {QStringLiteral("Select Job name to view analysis."), QStringLiteral("Select Job"), w->Filters->list(ItemSaleProfit::JobBox),
             [&] { ui::pick(w, QStringLiteral("JobList"), QStringLiteral("7 (Hall fit-out)")); }},
            {QStringLiteral("Select brand name to %1 analysis.").arg(speak), QStringLiteral("Select Brand Name"),
             w->Filters->list(ItemSaleProfit::BrandBox), [&] { ui::pick(w, QStringLiteral("SubCat"), QStringLiteral("None")); }},
            {QStringLiteral("Select a valid party to %1 analysis").arg(speak), QStringLiteral("Invalid Party"), w->ACodeTxt,
             [&] { ui::type(w, QStringLiteral("ACodeTxt"), QString::number(Harbour)); }},
            {QStringLiteral("Select a valid employee to %1 analysis").arg(speak), QStringLiteral("Invalid Employee"),
             w->Filters->list(ItemSaleProfit::EmployeeBox), [&] { ui::pick(w, QStringLiteral("EmployeeList"), QStringLiteral("Omar")); }},
        };
        for (const Step& step : steps) {
            ui::click(w, button);
            ASSERT_FALSE(s.messages.empty());
            EXPECT_NE(s.messages.pending().first().focus, step.focus->objectName()); // the message first, then the focus
            s.messages.expectInformation(step.message, step.title);
            EXPECT_TRUE(step.focus->hasFocus()) << step.title.toStdString();
            EXPECT_EQ(viewer(), nullptr);
            step.fix();
        }
        ui::click(w, QStringLiteral("ViewBttn"));
        s.messages.expectNone();
        EXPECT_EQ(items(w), (QStringList{"A 10.00"}));
        // A change of category empties the sub-category, which is asked for again.
        ui::tick(w, QStringLiteral("SubTypeOpt"));
        ui::pick(w, QStringLiteral("SubList"), QStringLiteral("Bolts"));
        ui::pick(w, QStringLiteral("Cat"), QStringLiteral("Electrical"));
        EXPECT_EQ(w->SubList->currentText(), QString());
        EXPECT_EQ(ui::entries(w->SubList), (QStringList{"Cables"}));
        ui::click(w, button);
        s.messages.expectInformation(QStringLiteral("Select sub inventory category to view analysis."),
                                     QStringLiteral("Select Sub Inventory Category"));
        // Every item again: the category controls are disabled and cleared.
        ui::tick(w, QStringLiteral("AllOpt"));
        EXPECT_FALSE(w->Cat->isEnabled());
        EXPECT_FALSE(w->SubTypeOpt->isChecked());
        EXPECT_FALSE(w->SubList->isEnabled());
        s.closeAllWindows();
    }
}

TEST_F(ItemProfit, ThePrintGroupsTheRowsBySubCategory)
{
    // D's sub-category is missing: listed on screen, not printed.
    build::item(db(), QStringLiteral("D"), QStringLiteral("Drill"), QStringLiteral("HW"), QStringLiteral("HW09"), false, units(5));
    Sql::run(db(), QStringLiteral("DELETE FROM StockLevel2 WHERE SubCatID = 'HW09'"));
    doc(TranSaleInvoice, 5, day(11), Harbour, line("D", 1, 8, false));
    ItemSaleProfit* w = open();
    ASSERT_TRUE(w);
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectNone();
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(viewer()->windowTitle(), QStringLiteral("Item-Wise Profit Details"));
    // Print also refreshed the list.
    EXPECT_EQ(items(w), (QStringList{"A 12.00", "C (2.00)", "D 1.00"}));
    EXPECT_EQ(totals(w), (QStringList{"435.00", "648.00", "213.00"}));
    QStringList groups, codes, gross, grand;
    QString byLine, period, heading;
    for (const ReportPage& page : viewer()->document().pages) {
        for (const auto* i : page.named(QStringLiteral("Text10"))) groups << i->text;
        for (const auto* i : page.named(QStringLiteral("Text1"))) codes << i->text;
        for (const auto* i : page.named(QStringLiteral("Function4"))) gross << i->text;
        for (const char* f : {"Function5", "Function6", "Function7", "Function8"})
            for (const auto* i : page.named(QString::fromLatin1(f))) grand << i->text;
        for (const auto* i : page.named(QStringLiteral("PrintByLbl"))) byLine = i->text;
        for (const auto* i : page.named(QStringLiteral("ReportDate"))) period = i->text;
        for (const auto* i : page.named(QStringLiteral("Label6"))) heading = i->text;
    }
    // Every sub-category in scope, in name order, the empty one included.
    EXPECT_EQ(groups, (QStringList{"Electrical - Cables", "Hardware - Bolts", "Hardware - Hinges", "Hardware - Nails"}));
    EXPECT_EQ(codes, (QStringList{"C", "A"}));
    EXPECT_EQ(gross, (QStringList{"(10.00)", "220.00", "0.00", "0.00"}));
    EXPECT_EQ(grand, (QStringList{"10.00", "430.00", "640.00", "210.00"}));
    EXPECT_EQ(byLine, QStringLiteral("Printed By: ") + s.ctx.UName);
    EXPECT_EQ(heading, QStringLiteral("Total Cost ") + s.ctx.CurrencySymbol);
    EXPECT_EQ(period, QStringLiteral("For The Period Ended On  ") + QDate::currentDate().toString(QStringLiteral("MMMM dd, yyyy")));
    EXPECT_TRUE(s.ctx.DetailRepRst.isEmpty()); // released when the preview closed
}

TEST(ItemProfitQueryTest, CategoryCodesAreComparedWhole)
{
    // "H_" would match "HW" as a pattern; here it is a code of its own.
    TestSession s;
    build::item(s.db(), QStringLiteral("A"), QStringLiteral("Anchor"), QStringLiteral("HW"), QStringLiteral("HW01"), false, Amount::fromUnits(1));
    build::Document d;
    d.type = TranSaleInvoice;
    d.stock = {build::StockLine{QStringLiteral("A"), std::nullopt, Amount::fromUnits(1), Amount::fromUnits(5)}};
    build::document(s.db(), d);
    ItemProfitQuery::Selection sel;
    sel.fyid = 1;
    sel.scope = ItemProfitQuery::Selection::Scope::Category;
    sel.catId = QStringLiteral("H_");
    EXPECT_TRUE(ItemProfitQuery::read(s.db(), sel).isEmpty());
    sel.catId = QStringLiteral("hw");
    EXPECT_EQ(ItemProfitQuery::read(s.db(), sel).size(), 1);
    sel.scope = ItemProfitQuery::Selection::Scope::SubCategory;
    sel.subCatId = QStringLiteral("HW%");
    EXPECT_TRUE(ItemProfitQuery::read(s.db(), sel).isEmpty());
}

} // namespace
