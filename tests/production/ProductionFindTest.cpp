#include "ProductionFixture.h"

#include "common/documents/FindDocumentForm.h"
#include "production/BillofMaterial.h"
#include "production/Production.h"
#include "production/ProductionFindWindows.h"
#include "support/FindWindows.h"

#include <QHeaderView>
#include <QTest>

namespace {

using finds::clickHeader;
using finds::headers;
using finds::listed;
using finds::search;

class ProductionFind : public ProductionFixture {
protected:
    explicit ProductionFind(int user = 1)
        : ProductionFixture(user)
    {
    }

    void SetUp() override
    {
        ProductionFixture::SetUp();
        // Bills of three years.
        bill(1, QStringLiteral("CHAIR"), {itemLine(QStringLiteral("PEN01"), "1", "10")}, "0", "0", "1", 0, QStringLiteral("Old chair"));
        bill(2, QStringLiteral("TABLE"), {itemLine(QStringLiteral("PEN01"), "3", "10")}, "0", "0", "1", 1, QStringLiteral("Table top"));
        bill(3, QStringLiteral("BENCH"), {itemLine(QStringLiteral("INK02"), "2", "10")}, "5", "0", "1", 2, QStringLiteral("Bench"));
        // Production runs of this year and another one.
        run(1, "Weld Works", 100000);
        cancelled = run(2, "", 20000);
        run(3, "Rivet Co", 30000);
        run(4, "Weld Works", 0, 2);
    }

    qint64 run(qint64 docNo, const char* party, qint64 amountRaw, int fyid = 1)
    {
        build::Document d;
        d.type = TranProduction;
        d.docNo = docNo;
        d.fyid = fyid;
        d.cancelled = docNo == 2;
        const qint64 tran = build::document(db(), d);
        Sql q(db(), QStringLiteral("UPDATE Transactions SET Text4 = :p, TrAmount = :a WHERE TranNo = :t"));
        q.bind(QStringLiteral(":p"), QString::fromLatin1(party)).bind(QStringLiteral(":a"), amountRaw).bind(QStringLiteral(":t"), tran).exec();
        return tran;
    }

    FindDocumentForm* openFind(const QString& documentWindow, int menuRight, const QString& findName)
    {
        QWidget* w = s.host->open(documentWindow, OpenMode::Child, menuRight);
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        EXPECT_TRUE(ui::showActive(w));
        return finds::byFindButton(*s.host, w, findName);
    }
    FindDocumentForm* bills() { return openFind(WindowNames::BillofMaterial, RightBillOfMaterials, ProductionFindWindows::FindBillMaterial); }
    FindDocumentForm* runs() { return openFind(WindowNames::Production, RightProduction, ProductionFindWindows::FindProduction); }

    qint64 cancelled = 0;
};

class ProductionFindOperator : public ProductionFind {
protected:
    ProductionFindOperator()
        : ProductionFind(3)
    {
    }
};

} // namespace

TEST_F(ProductionFind, BillsOfEveryYearAreListedSearchedAndSortedByNumberCodeOrName)
{
    FindDocumentForm* f = bills();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Find Bill of Material"));
    EXPECT_EQ(ui::child<QLabel>(f, QStringLiteral("Heading"))->text(), QStringLiteral("Bill of Materials"));
    EXPECT_EQ(ui::child<QLabel>(f, QStringLiteral("SortHint"))->text(),
              QStringLiteral("Click on column header to sort by serial or product"));
    EXPECT_EQ(ui::entries(f->ColList), (QStringList{"Serial No.", "Product Code", "Product Name", "Remarks", "Amount"}));
    EXPECT_EQ(headers(f), (QStringList{"Combination No.", " Product Code", "Product Name", "Remarks", "        Amount"}));
    EXPECT_FALSE(f->TrDate->isVisible());
    EXPECT_EQ(listed(f), (QStringList{"1", "2", "3"}));
    QStringList row;
    for (int c = 0; c < 5; ++c) row << ui::cell(f->TranGrid, 1, c);
    EXPECT_EQ(row, (QStringList{"2", "TABLE", "TABLE product", "Table top", "30.00"}));

    clickHeader(f->TranGrid, 1);
    EXPECT_EQ(listed(f), (QStringList{"3", "1", "2"}));
    clickHeader(f->TranGrid, 3);
    clickHeader(f->TranGrid, 4);
    EXPECT_EQ(listed(f), (QStringList{"3", "1", "2"}));
    clickHeader(f->TranGrid, 0);
    EXPECT_EQ(listed(f), (QStringList{"1", "2", "3"}));
    clickHeader(f->TranGrid, 2);
    EXPECT_EQ(listed(f), (QStringList{"3", "1", "2"}));

    struct Case {
        const char* entry;
        const char* value;
        QStringList found;
    };
    const Case cases[] = {
        {"Serial No.", "2", {"2"}}, {"Product Code", "ab", {"2"}}, {"Product Name", "ch PRO", {"3"}}, {"Remarks", "top", {"2"}}, {"Amount", "25", {"3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.value);
        search(f, QString::fromLatin1(c.entry), QString::fromLatin1(c.value));
        EXPECT_EQ(listed(f), c.found);
    }
    const struct {
        const char* entry;
        const char* value;
        const char* message;
    } refusals[] = {{"Serial No.", "x", "Give combination no. to find."}, {"Product Code", "", "Give product code to find."},
                    {"Product Name", "", "Give product name to find."}, {"Remarks", "", "Give remarks to find."},
                    {"Amount", "", "Give amount to find."}};
    for (const auto& r : refusals) {
        search(f, QString::fromLatin1(r.entry), QString::fromLatin1(r.value));
        s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Cannot Find"), QString::fromLatin1(r.message));
        EXPECT_FALSE(f->TrDate->isVisible());
    }

    // A double-click opens the bill in its window.
    ui::click(f, QStringLiteral("RefBttn"));
    f->TranGrid->setFocus();
    f->TranGrid->setCurrentIndex(f->TranGrid->model()->index(0, 0));
    ui::key(f->TranGrid, Qt::Key_Return);
    auto* w = qobject_cast<BillofMaterial*>(s.host->find(WindowNames::BillofMaterial));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
}

TEST_F(ProductionFind, RunsOfTheYearAreListedWithTheirPartyAndStatus)
{
    FindDocumentForm* f = runs();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Find Production & Assembly"));
    EXPECT_EQ(ui::child<QLabel>(f, QStringLiteral("Heading"))->text(), QStringLiteral("Production & Assembly"));
    EXPECT_EQ(ui::entries(f->ColList), (QStringList{"Serial No.", "Date", "Outsource Party", "Remarks", "Amount"}));
    EXPECT_EQ(headers(f), (QStringList{"Serial No.", "      Date", "Outsource Party", "Remarks", "        Amount", "         Status"}));
    EXPECT_EQ(listed(f), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(ui::cell(f->TranGrid, 0, 2), QStringLiteral("Weld Works"));
    EXPECT_EQ(ui::cell(f->TranGrid, 1, 5), QStringLiteral("Cancelled"));
    search(f, QStringLiteral("Outsource Party"), QStringLiteral("weld"));
    EXPECT_EQ(listed(f), QStringList{"1"});
    search(f, QStringLiteral("Outsource Party"), QString());
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Cannot Find"),
                          QStringLiteral("Give outsource party to find."));
    search(f, QStringLiteral("Serial No."), QStringLiteral("x"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Cannot Find"), QStringLiteral("Give serial no. to find."));
    ui::pick(f, QStringLiteral("ColList"), QStringLiteral("Date"));
    EXPECT_TRUE(f->TrDate->isVisible());
}

TEST_F(ProductionFindOperator, WithoutTheViewRightsAnOperatorSearchesButOpensNothing)
{
    s.allow(RightBillOfMaterials);
    s.allow(RightProduction);
    s.refuse(RightViewProduction);
    FindDocumentForm* f = runs();
    ASSERT_NE(f, nullptr);
    search(f, QStringLiteral("Serial No."), QStringLiteral("3"));
    EXPECT_EQ(listed(f), QStringList{"3"});
    f->TranGrid->setFocus();
    f->TranGrid->setCurrentIndex(f->TranGrid->model()->index(0, 0));
    ui::key(f->TranGrid, Qt::Key_Return);
    EXPECT_EQ(s.messages.take().title, QStringLiteral("Not Allowed"));
    EXPECT_EQ(qobject_cast<Production*>(s.host->find(WindowNames::Production))->RecordMode, -1);
    f->close();

    auto* w = qobject_cast<BillofMaterial*>(s.host->open(WindowNames::BillofMaterial, OpenMode::Child, RightBillOfMaterials));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(ui::showActive(w));
    s.refuse(RightBillOfMaterials);
    ui::click(w, QStringLiteral("EditBttn"));
    auto* b = qobject_cast<FindDocumentForm*>(s.host->find(ProductionFindWindows::FindBillMaterial));
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(ui::showActive(b));
    search(b, QStringLiteral("Product Code"), QStringLiteral("chair"));
    EXPECT_EQ(listed(b), QStringList{"1"});
    b->TranGrid->setFocus();
    b->TranGrid->setCurrentIndex(b->TranGrid->model()->index(0, 0));
    ui::key(b->TranGrid, Qt::Key_Return);
    EXPECT_EQ(s.messages.take().title, QStringLiteral("Not Allowed"));
    EXPECT_EQ(w->RecordMode, -1);
}
