#include "OrderFixture.h"

#include "common/documents/FindDocumentForm.h"
#include "data/Codes.h"
#include "sales/DeliveryChallans.h"
#include "sales/GatePassesOut.h"
#include "sales/Quotations.h"
#include "sales/SaleOrders.h"
#include "sales/SalesFindWindows.h"
#include "support/FindWindows.h"

#include <QHeaderView>

namespace {

using finds::listed;
using finds::search;

// Two documents of each kind in the year (the second cancelled, its
// location deleted), one in another year, and one whose adding user is gone.
class SalesFind : public OrderFixture {
protected:
    explicit SalesFind(int user = 1)
        : OrderFixture(user)
    {
    }

    void SetUp() override
    {
        OrderFixture::SetUp();
        start = s.ctx.FYStart;
        for (const int type : {TranQuotation, TranSaleOrder, TranDeliveryChallan, TranOutwardGatePass}) {
            add(type, 1, start.addDays(9), QStringLiteral("Harbour Stores"), 150,
                QStringLiteral("D1 = 'PO-100', D1Date = '05/01', Text7 = 'Van 12', Text8 = 'Ali Khan'"));
            add(type, 2, start.addDays(4), QStringLiteral("O'Brien 50% Ltd"), 99,
                QStringLiteral("D1 = 'REF_9', Text7 = 'Truck 3', Text8 = 'O''Hara', Cancel = 1, LocationFrom = 99"));
            add(type, 3, start, QStringLiteral("Elsewhere"), 1, QStringLiteral("FYID = 2"));
            add(type, 4, start, QStringLiteral("Ghost"), 1, QStringLiteral("UserAdded = 9"));
        }
    }

    void add(int type, qint64 number, const QDate& date, const QString& name, qint64 total, const QString& sets)
    {
        build::Document d;
        d.type = type;
        d.docNo = number;
        d.date = date;
        d.text1 = name;
        d.total = Amount::fromUnits(total);
        const qint64 tran = build::document(db(), d);
        Sql(db(), QStringLiteral("UPDATE Transactions SET %1 WHERE TranNo = %2").arg(sets).arg(tran)).exec();
    }

    // The find window as its document window's Find button opens it.
    FindDocumentForm* openFind(const QString& window, int right, const QString& find)
    {
        auto* w = open<DocumentEntryForm>(window, right);
        if (!w) return nullptr;
        return finds::byFindButton(*s.host, w, find);
    }

    struct Window {
        QString name;
        int right;
        QString find;
        QString caption;
    };
    static QList<Window> windows()
    {
        return {{Quotations::Name, RightQuotations, SalesFindWindows::FindQuotations, QStringLiteral("Find Quotations")},
                {SaleOrders::Name, RightSaleOrders, SalesFindWindows::FindSO, QStringLiteral("Find Sale Orders")},
                {DeliveryChallans::Name, RightDeliveryChallans, SalesFindWindows::FindDC, QStringLiteral("Find Delivery Challans")},
                {GatePassesOut::Name, RightOutwardGatePasses, SalesFindWindows::FindOGP,
                 QStringLiteral("Find Outwards Gate Passes")}};
    }

    QDate start;
};

class SalesFindOperator : public SalesFind {
protected:
    SalesFindOperator()
        : SalesFind(3)
    {
    }
};

const QStringList Both{QStringLiteral("1"), QStringLiteral("2")};
const QStringList First{QStringLiteral("1")};
const QStringList Second{QStringLiteral("2")};
const QStringList None;

} // namespace

TEST_F(SalesFind, EachWindowListsItsYearAndItsCriteriaFindWhatTheyShould)
{
    struct Case {
        const char* entry;
        QString value;
        QStringList found;
    };
    const QList<Case> quotation = {
        {"Serial No.", QStringLiteral("2"), Second},
        {"Customer Name", QStringLiteral("harb"), First},
        {"Customer Name", QStringLiteral("o'brien"), Second}, // a quote is only a character
        {"Customer Name", QStringLiteral("50%"), Second},     // a typed % stands for any text
        {"Customer Name", QStringLiteral("O_Brien"), Second}, // a typed _ for any one character
        {"Amount", QStringLiteral("150"), First},
        {"Amount", QStringLiteral("99.00"), Second},
        {"Amount", QStringLiteral("15"), None},
    };
    QList<Case> order = quotation;
    order += {{"Customer Order Ref. No.", QStringLiteral("po-1"), First}, {"Customer Order Ref. No.", QStringLiteral("F_9"), Second}};
    const QList<Case> dispatch = {
        {"Serial No.", QStringLiteral("1"), First},
        {"Purchase Order No.", QStringLiteral("100"), First},
        {"Customer Name", QStringLiteral("brien"), Second},
        {"Vehicle", QStringLiteral("van"), First},
        {"Vehicle", QStringLiteral(" "), Both}, // a blank is a value
        {"Driver", QStringLiteral("o'hara"), Second},
        {"Driver", QStringLiteral("' OR 1=1 --"), None},
    };
    // Sale orders whose location is gone are not listed; the others are.
    const QList<QStringList> year = {Both, First, Both, Both};
    const QList<QList<Case>> cases = {quotation, order, dispatch, dispatch};
    const QList<QStringList> entries = {
        {QStringLiteral("Serial No."), QStringLiteral("Date"), QStringLiteral("Customer Name"), QStringLiteral("Amount")},
        {QStringLiteral("Serial No."), QStringLiteral("Date"), QStringLiteral("Customer Order Ref. No."), QStringLiteral("Customer Name"),
         QStringLiteral("Amount")},
        {QStringLiteral("Serial No."), QStringLiteral("Date"), QStringLiteral("Purchase Order No."), QStringLiteral("Customer Name"),
         QStringLiteral("Vehicle"), QStringLiteral("Driver")},
        {QStringLiteral("Serial No."), QStringLiteral("Date"), QStringLiteral("Purchase Order No."), QStringLiteral("Customer Name"),
         QStringLiteral("Vehicle"), QStringLiteral("Driver")},
    };
    for (int i = 0; i < 4; ++i) {
        const Window win = windows()[i];
        SCOPED_TRACE(win.find.toStdString());
        FindDocumentForm* f = openFind(win.name, win.right, win.find);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), win.caption);
        QStringList offered;
        for (int e = 0; e < f->ColList->count(); ++e) offered << f->ColList->itemText(e);
        EXPECT_EQ(offered, entries[i]);
        EXPECT_EQ(listed(f), year[i]);
        // A cancelled document is listed as such (the status is the last column).
        const int status = f->TranGrid->model()->columnCount() - 1;
        EXPECT_EQ(f->TranGrid->model()->headerData(status, Qt::Horizontal).toString(), QStringLiteral("    Status"));
        EXPECT_EQ(ui::cell(f->TranGrid, 0, status), QString());
        if (i != 1) EXPECT_EQ(ui::cell(f->TranGrid, 1, status), QStringLiteral("Cancelled"));
        if (i >= 2) {
            // The vehicle and driver columns show what the document holds.
            const QAbstractItemModel* m = f->TranGrid->model();
            for (int c = 0; c < m->columnCount(); ++c) {
                const QString heading = m->headerData(c, Qt::Horizontal).toString();
                if (heading == QStringLiteral("Vehicle")) EXPECT_EQ(ui::cell(f->TranGrid, 0, c), QStringLiteral("Van 12"));
                if (heading == QStringLiteral("Driver")) EXPECT_EQ(ui::cell(f->TranGrid, 0, c), QStringLiteral("Ali Khan"));
            }
        }

        for (const Case& c : cases[i]) {
            const QStringList expected = i == 1 && c.found == Second ? None : c.found; // the order's second is not listed
            search(f, QString::fromLatin1(c.entry), c.value);
            EXPECT_EQ(listed(f), expected) << c.entry << " " << c.value.toStdString();
        }
        ui::pick(f, QStringLiteral("ColList"), QStringLiteral("Date"));
        f->TrDate->setDate(start.addDays(9));
        ui::click(f, QStringLiteral("FindBttn"));
        EXPECT_EQ(listed(f), First);
        s.messages.expectNone();
        f->close();
        s.closeAllWindows();
    }
}

TEST_F(SalesFind, AMissingOrNonNumericValueIsRefusedAndKeepsTheList)
{
    const QList<QList<std::pair<const char*, const char*>>> refusals = {
        {{"Serial No.", "Give serial no. to find."}, {"Customer Name", "Give customer name to find."}, {"Amount", "Give amount to find."}},
        {{"Serial No.", "Give serial no. to find."},
         {"Customer Order Ref. No.", "Give customer order ref. no. name to find."},
         {"Customer Name", "Give customer name to find."},
         {"Amount", "Give amount to find."}},
        {{"Serial No.", "Give serial no. to find."},
         {"Purchase Order No.", "Give purchase order no. to find."},
         {"Customer Name", "Give customer name to find."},
         {"Vehicle", "Give vehicle description to find."},
         {"Driver", "Give driver name to find."}},
    };
    for (int i = 0; i < 4; ++i) {
        const Window win = windows()[i];
        SCOPED_TRACE(win.find.toStdString());
        FindDocumentForm* f = openFind(win.name, win.right, win.find);
        ASSERT_NE(f, nullptr);
        search(f, QStringLiteral("Serial No."), QStringLiteral("1"));
        for (const auto& [entry, message] : refusals[qMin(i, 2)]) {
            for (const QString& value : {QString(), QStringLiteral("abc")}) {
                const bool numeric = QByteArray(entry) == "Serial No." || QByteArray(entry) == "Amount";
                if (!value.isEmpty() && !numeric) continue; // text criteria take any text
                ui::pick(f, QStringLiteral("ColList"), QString::fromLatin1(entry));
                f->ValueBox->setText(value);
                ui::click(f, QStringLiteral("FindBttn"));
                s.messages.expectInformation(QString::fromLatin1(message), QStringLiteral("Cannot Find"));
                EXPECT_EQ(listed(f), First) << entry;
                EXPECT_EQ(QApplication::focusWidget(), f->ValueBox) << entry;
            }
        }
        f->close();
        s.closeAllWindows();
    }
}

TEST_F(SalesFind, SerialAndDateHeadersSortAndADoubleClickOpensTheDocument)
{
    FindDocumentForm* f = openFind(DeliveryChallans::Name, RightDeliveryChallans, SalesFindWindows::FindDC);
    ASSERT_NE(f, nullptr);
    QHeaderView* h = f->TranGrid->horizontalHeader();
    const auto clickHeader = [&](int column) {
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(column) + 4, h->height() / 2));
        QApplication::processEvents();
    };
    clickHeader(1);
    EXPECT_EQ(listed(f), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    clickHeader(4);
    EXPECT_EQ(listed(f), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    clickHeader(0);
    EXPECT_EQ(listed(f), Both);

    auto* w = qobject_cast<DeliveryChallans*>(s.host->find(DeliveryChallans::Name));
    ui::doubleClickCell(f->TranGrid, 1, 2);
    ui::settle();
    EXPECT_EQ(s.host->find(SalesFindWindows::FindDC), nullptr);
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    EXPECT_TRUE(w->CancelOption->isChecked());
}

TEST_F(SalesFindOperator, WithoutTheViewRightAnOperatorSearchesButCannotOpen)
{
    for (const int right : {RightViewQuotations, RightViewSaleOrders, RightViewDeliveryChallans, RightViewOutwardGatePasses})
        s.refuse(right);
    for (const Window& win : windows()) {
        SCOPED_TRACE(win.find.toStdString());
        FindDocumentForm* f = openFind(win.name, win.right, win.find);
        ASSERT_NE(f, nullptr);
        search(f, QStringLiteral("Customer Name"), QStringLiteral("harb"));
        EXPECT_EQ(listed(f), First);
        ui::doubleClickCell(f->TranGrid, 0, 0);
        ui::settle();
        s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(f->config().viewRight),
                                     QStringLiteral("Not Allowed"));
        EXPECT_EQ(s.host->find(win.find), f);
        auto* w = qobject_cast<DocumentEntryForm*>(s.host->find(win.name));
        EXPECT_EQ(w->RecordMode, -1);
        f->close();
        s.closeAllWindows();
    }
}
