#include "StockFixture.h"

#include "common/documents/FindDocumentForm.h"
#include "common/session/WindowNames.h"
#include "stock/InventoryAdjustments.h"
#include "stock/InventoryTransfers.h"
#include "stock/StockFindWindows.h"
#include "support/FindWindows.h"

#include <QHeaderView>
#include <QTest>

namespace {

using finds::clickHeader;
using finds::headers;
using finds::listed;
using finds::search;

class StockFind : public StockFixture {
protected:
    explicit StockFind(int user = 1)
        : StockFixture(user)
    {
    }

    void SetUp() override
    {
        StockFixture::SetUp();
        start = build::yearStart(db());
        // Add adjustments 1 to 3 of the year; 3 is cancelled.
        first = document(TranAddAdjustment, 1, start.addDays(10), "Shelf recount", 150000);
        second = document(TranAddAdjustment, 2, start.addDays(5), "Found in yard", 15000000);
        third = document(TranAddAdjustment, 3, start.addDays(20), "Damaged stock", 10000, true);
        // Not listed: another year, another kind.
        document(TranAddAdjustment, 4, start, "Other year", 0, false, 2);
        document(TranReduceAdjustment, 1, start, "Reduced", 20000);
        // Transfers: one to the yard, one whose target is no location.
        transfer = document(TranInventoryTransfer, 1, start.addDays(3), "To the yard", 50000);
        Sql::run(db(), QStringLiteral("UPDATE Transactions SET LocationTo = %1 WHERE TranNo = %2").arg(yard).arg(transfer));
        const qint64 lost = document(TranInventoryTransfer, 2, start.addDays(4), "Nowhere", 0);
        Sql::run(db(), QStringLiteral("UPDATE Transactions SET LocationTo = 99 WHERE TranNo = %1").arg(lost));
    }

    qint64 document(int type, qint64 docNo, const QDate& date, const char* remarks, qint64 amountRaw, bool cancelled = false,
                    int fyid = 1)
    {
        build::Document d;
        d.type = type;
        d.docNo = docNo;
        d.date = date;
        d.fyid = fyid;
        d.cancelled = cancelled;
        const qint64 tran = build::document(db(), d);
        Sql q(db(), QStringLiteral("UPDATE Transactions SET \"Desc\" = :r, TrAmount = :a WHERE TranNo = :t"));
        q.bind(QStringLiteral(":r"), QString::fromLatin1(remarks)).bind(QStringLiteral(":a"), amountRaw).bind(QStringLiteral(":t"), tran).exec();
        return tran;
    }

    // The find window as the document window's "Find" opens it.
    FindDocumentForm* openFind(const QString& documentWindow, int menuRight, const QString& findName)
    {
        QWidget* w = s.host->open(documentWindow, OpenMode::Child, menuRight);
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        EXPECT_TRUE(ui::showActive(w));
        return finds::byFindButton(*s.host, w, findName);
    }
    FindDocumentForm* openAdd()
    {
        return openFind(WindowNames::AddInventory, RightAdjustments, StockFindWindows::FindAddAdjustments);
    }

    QDate start;
    qint64 first = 0;
    qint64 second = 0;
    qint64 third = 0;
    qint64 transfer = 0;
};

class StockFindOperator : public StockFind {
protected:
    StockFindOperator()
        : StockFind(3)
    {
    }
};

} // namespace

TEST_F(StockFind, TheAdjustmentListShowsTheYearsDocumentsOfItsKind)
{
    FindDocumentForm* f = openAdd();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Find Add Inventory Adjustments"));
    EXPECT_EQ(ui::child<QLabel>(f, QStringLiteral("Heading"))->text(), QStringLiteral("Add Inventory Adjustments"));
    EXPECT_EQ(ui::child<QLabel>(f, QStringLiteral("SortHint"))->text(),
              QStringLiteral("Click on column header to sort by serial or date."));
    EXPECT_EQ(ui::entries(f->ColList), (QStringList{"Serial No.", "Date", "Remarks", "Amount"}));
    EXPECT_EQ(headers(f), (QStringList{"Serial No.", "      Date", "Remarks", "Inventory Location", "        Amount", "     Status"}));
    EXPECT_EQ(listed(f), (QStringList{"1", "2", "3"}));
    QStringList row;
    for (int c = 0; c < 6; ++c) row << ui::cell(f->TranGrid, 1, c);
    EXPECT_EQ(row, (QStringList{"2", start.addDays(5).toString(QStringLiteral("dd-MM-yyyy")), "Found in yard", "Main Store",
                                "1500.00", ""}));
    EXPECT_EQ(ui::cell(f->TranGrid, 2, 5), QStringLiteral("Cancelled"));

    // Sorted by date, by number again; any other header changes nothing.
    clickHeader(f->TranGrid, 1);
    EXPECT_EQ(listed(f), (QStringList{"2", "1", "3"}));
    clickHeader(f->TranGrid, 2);
    clickHeader(f->TranGrid, 4);
    EXPECT_EQ(listed(f), (QStringList{"2", "1", "3"}));
    clickHeader(f->TranGrid, 0);
    EXPECT_EQ(listed(f), (QStringList{"1", "2", "3"}));

    auto* reduce = openFind(WindowNames::ReduceInventory, RightAdjustments, StockFindWindows::FindReduceAdjustments);
    ASSERT_NE(reduce, nullptr);
    EXPECT_EQ(reduce->windowTitle(), QStringLiteral("Find Reduce Inventory Adjustments"));
    EXPECT_EQ(headers(reduce).last(), QStringLiteral("    Status"));
    EXPECT_EQ(listed(reduce), QStringList{"1"});
}

TEST_F(StockFind, EachCriterionFindsWhatItShouldAndRefusesAnEmptyValue)
{
    FindDocumentForm* f = openAdd();
    ASSERT_NE(f, nullptr);
    struct Case {
        const char* entry;
        const char* value;
        QStringList found;
    };
    const Case cases[] = {
        {"Serial No.", "2", {"2"}},
        {"Remarks", "in", {"2"}},  // "Found in yard"
        {"Remarks", "stock", {"3"}},
        {"Remarks", "COUNT", {"1"}},
        {"Remarks", "%", {"1", "2", "3"}}, // a typed % stands for any text
        {"Amount", "1500", {"2"}},
        {"Amount", "1,500.00", {"2"}},
        {"Amount", "15", {"1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.value);
        search(f, QString::fromLatin1(c.entry), QString::fromLatin1(c.value));
        EXPECT_EQ(listed(f), c.found);
    }
    // The date: that day only; a stale value in the hidden box is ignored.
    ui::pick(f, QStringLiteral("ColList"), QStringLiteral("Date"));
    EXPECT_TRUE(f->ValueBox->isHidden());
    f->TrDate->setDate(start.addDays(20));
    ui::click(f, QStringLiteral("FindBttn"));
    EXPECT_EQ(listed(f), QStringList{"3"});

    const struct {
        const char* entry;
        const char* message;
    } refusals[] = {{"Serial No.", "Give serial no. to find."}, {"Remarks", "Give remarks to find."}, {"Amount", "Give amount to find."}};
    for (const auto& r : refusals) {
        search(f, QString::fromLatin1(r.entry), QString());
        s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Cannot Find"), QString::fromLatin1(r.message));
        EXPECT_EQ(listed(f), QStringList{"3"});
    }
    ui::click(f, QStringLiteral("RefBttn"));
    EXPECT_EQ(listed(f), (QStringList{"1", "2", "3"}));
}

TEST_F(StockFind, TheTransferListNamesBothLocationsAndLeavesOutATargetThatIsNoLocation)
{
    FindDocumentForm* f = openFind(InventoryTransfers::Name, RightTransfers, StockFindWindows::FindTransfers);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Find Inventory Transfers"));
    EXPECT_EQ(headers(f), (QStringList{"Serial No.", "      Date", "Remarks", "Transfer From Location", "Transfer To Location",
                                       "        Amount", "         Status"}));
    EXPECT_EQ(listed(f), QStringList{"1"});
    EXPECT_EQ(ui::cell(f->TranGrid, 0, 3), QStringLiteral("Main Store"));
    EXPECT_EQ(ui::cell(f->TranGrid, 0, 4), QStringLiteral("Yard"));
    search(f, QStringLiteral("Remarks"), QStringLiteral("yard"));
    EXPECT_EQ(listed(f), QStringList{"1"});
}

TEST_F(StockFind, ADoubleClickOrEnterOpensTheDocumentAndClosesTheFindWindow)
{
    FindDocumentForm* f = openAdd();
    ASSERT_NE(f, nullptr);
    QPointer<FindDocumentForm> guard(f);
    ui::doubleClickCell(f->TranGrid, 1, 0);
    QApplication::processEvents();
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    auto* w = qobject_cast<InventoryAdjustments*>(s.host->find(WindowNames::AddInventory));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    EXPECT_EQ(w->Desc->text(), QStringLiteral("Found in yard"));

    // A document deleted meanwhile: "Record Not Found", and the window closes.
    ui::click(w, QStringLiteral("EditBttn"));
    f = qobject_cast<FindDocumentForm*>(s.host->find(StockFindWindows::FindAddAdjustments));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(ui::showActive(f));
    guard = f;
    Sql::run(db(), QStringLiteral("DELETE FROM Transactions WHERE TranNo = %1").arg(third));
    f->TranGrid->setFocus();
    f->TranGrid->setCurrentIndex(f->TranGrid->model()->index(2, 0));
    ui::key(f->TranGrid, Qt::Key_Return);
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Record Not Found"),
                          QStringLiteral("Last saved record not found. You may have deleted it or you may not have saved "
                                         "any record yet."));
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
}

TEST_F(StockFind, ADefaultDateOutsideTheDateBoxRangeComesToItsNearerEnd)
{
    s.ctx.FYStart = QDate(1998, 1, 1);
    s.ctx.FYEnd = QDate(1998, 12, 31);
    FindDocumentForm* f = openAdd();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TrDate->date(), QDate(2000, 1, 1));
    EXPECT_EQ(f->TrDate->maximumDate(), QDate(2030, 12, 31));
}

TEST_F(StockFindOperator, AnOperatorWithoutTheViewRightSearchesAndSortsButCannotOpen)
{
    s.refuse(RightViewAdjustments);
    s.refuse(RightViewTransfers);
    for (const auto& [window, menu, find] : {std::tuple{WindowNames::AddInventory, int(RightAdjustments), StockFindWindows::FindAddAdjustments},
                                             std::tuple{InventoryTransfers::Name, int(RightTransfers), StockFindWindows::FindTransfers}}) {
        SCOPED_TRACE(find.toStdString());
        FindDocumentForm* f = openFind(window, menu, find);
        ASSERT_NE(f, nullptr);
        search(f, QStringLiteral("Serial No."), QStringLiteral("1"));
        EXPECT_EQ(listed(f), QStringList{"1"});
        clickHeader(f->TranGrid, 1);
        ui::doubleClickCell(f->TranGrid, 0, 0);
        EXPECT_EQ(s.messages.take().title, QStringLiteral("Not Allowed"));
        EXPECT_TRUE(f->isVisible());
        f->close();
        QApplication::processEvents();
    }
}
