#include "PurchaseFixture.h"

#include "common/documents/FindDocumentForm.h"
#include "purchases/GatePassesIn.h"
#include "purchases/PurchaseFindWindows.h"
#include "purchases/PurchaseOrders.h"
#include "support/FindWindows.h"

namespace {

using finds::listed;
using finds::search;

// Purchase orders and inward gate passes of the year (one of each cancelled
// and its location gone), and one of another year.
class OrderAndGatePassFind : public PurchaseFixture {
protected:
    explicit OrderAndGatePassFind(int user = 1)
        : PurchaseFixture(user)
    {
    }

    void SetUp() override
    {
        PurchaseFixture::SetUp();
        for (const int type : {TranPurchaseOrder, TranInwardGatePass}) {
            add(type, 1, 9, QStringLiteral("Alpha Traders"), 150, QStringLiteral("D2 = '15', Text7 = 'Van 12', Text8 = 'Ali Khan'"));
            add(type, 2, 4, QStringLiteral("O'Brien 50% Ltd"), 99,
                QStringLiteral("D2 = '115', Text7 = 'Truck 3', Cancel = 1, LocationFrom = 99"));
            add(type, 3, 5, QStringLiteral("Gamma Mills"), 7, QStringLiteral("D2 = '150'"));
            add(type, 4, 6, QStringLiteral("Delta Works"), 8, QStringLiteral("D2 = '51'"));
            add(type, 5, 3, QStringLiteral("Elsewhere"), 1, QStringLiteral("D2 = '15', FYID = 2"));
        }
    }

    void add(int type, qint64 number, int day, const QString& name, qint64 total, const QString& sets)
    {
        build::Document d;
        d.type = type;
        d.docNo = number;
        d.date = inYear(day);
        d.text1 = name;
        d.total = Amount::fromUnits(total);
        update(build::document(db(), d), sets);
    }

    // The find window as its document window's Find button opens it.
    FindDocumentForm* openFind(const QString& window, int right, const QString& find)
    {
        QWidget* w = s.host->open(window, OpenMode::Child, right);
        return finds::byFindButton(*s.host, w, find);
    }
    FindDocumentForm* findOrders() { return openFind(PurchaseOrders::Name, RightPurchaseOrders, PurchaseFindWindows::FindPO); }
    FindDocumentForm* findPasses() { return openFind(GatePassesIn::Name, RightInwardGatePasses, PurchaseFindWindows::FindIGP); }

    static QStringList headings(FindDocumentForm* f)
    {
        QStringList h;
        for (int c = 0; c < f->TranGrid->model()->columnCount(); ++c)
            h << f->TranGrid->model()->headerData(c, Qt::Horizontal).toString().trimmed();
        return h;
    }
    static QStringList entries(FindDocumentForm* f)
    {
        QStringList e;
        for (int i = 0; i < f->ColList->count(); ++i) e << f->ColList->itemText(i);
        return e;
    }
};

class OrderAndGatePassFindOperator : public OrderAndGatePassFind {
protected:
    OrderAndGatePassFindOperator()
        : OrderAndGatePassFind(3)
    {
    }
};

QStringList numbers(std::initializer_list<const char*> n)
{
    QStringList l;
    for (const char* s : n) l << QString::fromLatin1(s);
    return l;
}

} // namespace

TEST_F(OrderAndGatePassFind, TheOrderWindowListsOrdersWithAKnownLocationAndFindsByItsCriteria)
{
    FindDocumentForm* f = findOrders();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Find Purchase Orders"));
    EXPECT_EQ(entries(f), (QStringList{QStringLiteral("Serial No."), QStringLiteral("Date"), QStringLiteral("Vendor Name"),
                                       QStringLiteral("Amount")}));
    EXPECT_EQ(headings(f), (QStringList{QStringLiteral("Serial No."), QStringLiteral("Date"), QStringLiteral("Date Required"),
                                        QStringLiteral("Vendor"), QStringLiteral("Terms of Payment"), QStringLiteral("Amount"),
                                        QStringLiteral("Status")}));
    // The order whose location is gone is not listed.
    EXPECT_EQ(listed(f), numbers({"1", "3", "4"}));
    EXPECT_EQ(ui::cell(f->TranGrid, 0, 5), QStringLiteral("150.00"));

    const struct {
        const char* entry;
        const char* value;
        QStringList found;
    } cases[] = {
        {"Serial No.", "3", numbers({"3"})},  {"Vendor Name", "alpha", numbers({"1"})}, {"Vendor Name", "50%", {}},
        {"Amount", "150", numbers({"1"})},    {"Amount", "7.00", numbers({"3"})},       {"Amount", "15", {}},
    };
    for (const auto& c : cases) {
        search(f, QString::fromLatin1(c.entry), QString::fromLatin1(c.value));
        EXPECT_EQ(listed(f), c.found) << c.entry << " " << c.value;
    }
    for (const auto& [entry, value, message] :
         {std::tuple{"Amount", "abc", "Give amount to find."}, std::tuple{"Vendor Name", "", "Give vendor name to find."},
          std::tuple{"Serial No.", "12a", "Give serial no. to find."}}) {
        search(f, QString::fromLatin1(entry), QString::fromLatin1(value));
        s.messages.expectInformation(QString::fromLatin1(message), QStringLiteral("Cannot Find"));
        EXPECT_EQ(listed(f), QStringList{}) << entry; // the list of the search before stays
    }
    ui::click(f, QStringLiteral("RefBttn"));
    EXPECT_EQ(listed(f), numbers({"1", "3", "4"}));

    // A double-click opens the order in its window.
    auto* w = qobject_cast<PurchaseOrders*>(s.host->find(PurchaseOrders::Name));
    ui::doubleClickCell(f->TranGrid, 1, 3);
    ui::settle();
    EXPECT_EQ(s.host->find(PurchaseFindWindows::FindPO), nullptr);
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("3"));
    s.messages.expectNone();
}

TEST_F(OrderAndGatePassFind, TheGatePassWindowListsEveryPassAndFindsThePurchaseOrderNumberAnywhere)
{
    FindDocumentForm* f = findPasses();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Find Inwards Gate Passes"));
    EXPECT_EQ(entries(f), (QStringList{QStringLiteral("Serial No."), QStringLiteral("Date"), QStringLiteral("Purchase Order No."),
                                       QStringLiteral("Vendor Name"), QStringLiteral("Vehicle"), QStringLiteral("Driver")}));
    EXPECT_EQ(headings(f), (QStringList{QStringLiteral("Serial No."), QStringLiteral("Date"), QStringLiteral("P.O. No."),
                                        QStringLiteral("P.O. Date"), QStringLiteral("Vendor"), QStringLiteral("Vehicle"),
                                        QStringLiteral("Driver"), QStringLiteral("Status")}));
    // Passes are listed whatever their location; the cancelled one says so.
    EXPECT_EQ(listed(f), numbers({"1", "2", "3", "4"}));
    EXPECT_EQ(ui::cell(f->TranGrid, 1, 7), QStringLiteral("Cancelled"));
    EXPECT_EQ(ui::cell(f->TranGrid, 0, 5), QStringLiteral("Van 12"));

    const struct {
        const char* entry;
        const char* value;
        QStringList found;
    } cases[] = {
        {"Purchase Order No.", "15", numbers({"1", "2", "3"})},
        {"Vendor Name", "o'brien", numbers({"2"})},
        {"Vehicle", "truck", numbers({"2"})},
        {"Driver", "khan", numbers({"1"})},
    };
    for (const auto& c : cases) {
        search(f, QString::fromLatin1(c.entry), QString::fromLatin1(c.value));
        EXPECT_EQ(listed(f), c.found) << c.entry << " " << c.value;
    }
    for (const auto& [entry, message] :
         {std::pair{"Purchase Order No.", "Give purchase order no. to find."}, std::pair{"Vehicle", "Give vehicle description to find."},
          std::pair{"Driver", "Give driver name to find."}}) {
        search(f, QString::fromLatin1(entry), QString());
        s.messages.expectInformation(QString::fromLatin1(message), QStringLiteral("Cannot Find"));
    }
    ui::pick(f, QStringLiteral("ColList"), QStringLiteral("Date"));
    f->TrDate->setDate(inYear(5));
    ui::click(f, QStringLiteral("FindBttn"));
    EXPECT_EQ(listed(f), numbers({"3"}));
    s.messages.expectNone();
}

TEST_F(OrderAndGatePassFindOperator, WithoutTheViewRightAnOperatorSearchesButCannotOpen)
{
    s.refuse(RightViewPurchaseOrders);
    s.refuse(RightViewInwardGatePasses);
    for (int i = 0; i < 2; ++i) {
        FindDocumentForm* f = i == 0 ? findOrders() : findPasses();
        ASSERT_NE(f, nullptr);
        search(f, QStringLiteral("Vendor Name"), QStringLiteral("alpha"));
        EXPECT_EQ(listed(f), numbers({"1"}));
        ui::doubleClickCell(f->TranGrid, 0, 0);
        ui::settle();
        s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(f->config().viewRight),
                                     QStringLiteral("Not Allowed"));
        EXPECT_EQ(s.host->find(f->config().name), f);
        EXPECT_EQ(qobject_cast<DocumentEntryForm*>(s.host->find(f->config().documentWindow))->RecordMode, -1);
        f->close();
        s.closeAllWindows();
    }
}
