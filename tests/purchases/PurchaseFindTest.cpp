#include "PurchaseFixture.h"

#include "common/documents/FindDocumentForm.h"
#include "purchases/FindPReturns.h"
#include "purchases/FindPurchasesSimple.h"
#include "support/FindWindows.h"

namespace {

using finds::listed;
using finds::search;

class PurchaseFind : public PurchaseKindFixture {
protected:
    explicit PurchaseFind(int user = 1)
        : PurchaseKindFixture(user)
    {
    }

    void SetUp() override
    {
        PurchaseKindFixture::SetUp();
        const QDate start = build::yearStart(db());
        first = purchase(type(), 1);
        set(first, QStringLiteral("TranDate = :d, Nature = '30 days', D1 = 'INV-7', D1Date = '01/02/2025', D2 = '17', "
                                  "D2Date = '03/02/2025', TrAmount = 15000000"),
            start.addDays(10));
        second = purchase(type(), 2);
        set(second, QStringLiteral("TranDate = :d, Nature = 'Cash', Text1 = 'O''Neil Supplies', TrAmount = 15005000"),
            start.addDays(5));
        third = purchase(type(), 3);
        set(third, QStringLiteral("TranDate = :d, Nature = '30 days net', Cancel = 1"), start.addDays(20));
        // Never listed: another year, the twin kind.
        purchase(type(), 4, 1, 2);
        purchase(type() == TranPurchaseBill ? TranPurchaseReturn : TranPurchaseBill, 5);
    }

    void set(qint64 tran, const QString& sets, const QDate& date)
    {
        Sql q(db(), QStringLiteral("UPDATE Transactions SET %1 WHERE TranNo = :t").arg(sets));
        q.bind(QStringLiteral(":d"), date).bind(QStringLiteral(":t"), tran).exec();
    }

    QString findName() const { return kind().isBill() ? FindPurchasesSimple::Name : FindPReturns::Name; }

    // The find window as the document window's Find button opens it.
    FindDocumentForm* openFind()
    {
        PurchaseDocumentForm* w = open(kind());
        return finds::byFindButton<FindDocumentForm>(*s.host, w, findName());
    }

    qint64 first = 0;
    qint64 second = 0;
    qint64 third = 0;
};

class PurchaseFindOperator : public PurchaseFind {
protected:
    PurchaseFindOperator()
        : PurchaseFind(3)
    {
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, PurchaseFind, ::testing::Values(PurchaseKind::Which::Bill, PurchaseKind::Which::Return),
                         purchaseKindName);
INSTANTIATE_TEST_SUITE_P(Kinds, PurchaseFindOperator,
                         ::testing::Values(PurchaseKind::Which::Bill, PurchaseKind::Which::Return), purchaseKindName);

TEST_P(PurchaseFind, TheYearsDocumentsOfTheKindWithTheirCaptionsAndStatus)
{
    FindDocumentForm* f = openFind();
    ASSERT_NE(f, nullptr);
    const bool bill = kind().isBill();
    EXPECT_EQ(f->windowTitle(), bill ? QStringLiteral("Find Purchases") : QStringLiteral("Find Purchase Returns"));
    EXPECT_EQ(ui::child<QLabel>(f, QStringLiteral("Heading"))->text(),
              bill ? QStringLiteral("Purchases") : QStringLiteral("Purchase Returns"));
    EXPECT_EQ(listed(f), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    QStringList headings;
    for (int c = 0; c < f->TranGrid->model()->columnCount(); ++c)
        if (!f->TranGrid->isColumnHidden(c)) headings << f->TranGrid->model()->headerData(c, Qt::Horizontal).toString();
    const QStringList expected =
        bill ? QStringList{QStringLiteral("Serial No."), QStringLiteral("      Date"), QStringLiteral("Vendor Invoice No."),
                           QStringLiteral("Invoice Date"), QStringLiteral("        P. O. No."), QStringLiteral("  P. O. Date"),
                           QStringLiteral("Vendor"), QStringLiteral("Terms of Payment"), QStringLiteral("        Amount"),
                           QStringLiteral("    Status")}
             : QStringList{QStringLiteral("Serial No."), QStringLiteral("      Date"), QStringLiteral("Vendor Invoice No."),
                           QStringLiteral("Purchase Date"), QStringLiteral("Vendor"), QStringLiteral("Terms of Payment"),
                           QStringLiteral("        Amount"), QStringLiteral("    Status")};
    EXPECT_EQ(headings, expected);
    const int last = expected.size() - 1;
    EXPECT_EQ(ui::cell(f->TranGrid, 2, last), QStringLiteral("Cancelled"));
    EXPECT_EQ(ui::cell(f->TranGrid, 0, last), QString());
    EXPECT_EQ(ui::cell(f->TranGrid, 0, last - 1), QStringLiteral("1500.00"));
}

TEST_P(PurchaseFind, EachCriterionFindsWhatItShouldAndRefusesAMissingValue)
{
    FindDocumentForm* f = openFind();
    ASSERT_NE(f, nullptr);
    struct Case {
        const char* entry;
        QString value;
        QStringList found;  // empty with a message: refused
        const char* refusal;
        bool billOnly;
        bool returnOnly;
    };
    const QStringList one{QStringLiteral("1")};
    const QStringList two{QStringLiteral("2")};
    const QList<Case> cases = {
        {"Serial No.", QStringLiteral("2"), two, nullptr, false, false},
        {"Serial No.", QStringLiteral("12a"), {}, "Give serial no. to find.", false, false},
        {"Serial No.", QString(), {}, "Give serial no. to find.", false, false},
        {"Terms of Payment", QStringLiteral("30 DAYS"), one, nullptr, false, false},
        {"Terms of Payment", QStringLiteral("30%"), {QStringLiteral("1"), QStringLiteral("3")}, nullptr, false, false},
        {"Terms of Payment", QString(), {}, "Give terms of payment to find.", false, false},
        {"Vendor Invoice No.", QStringLiteral("inv-7"), one, nullptr, true, false},
        {"Vendor Invoice No.", QString(), {}, "Give vendor invoice no. to find.", true, false},
        {"Vendor Invoice Date", QStringLiteral("01/02/2025"), one, nullptr, true, false},
        {"Vendor Invoice Date", QString(), {}, "Give vendor invoice date to find.", true, false},
        {"Purchase Order No.", QStringLiteral("17"), one, nullptr, true, false},
        {"Purchase Order No.", QString(), {}, "Give purchase order no. to find.", true, false},
        {"Purchase Order Date", QStringLiteral("03/02/2025"), one, nullptr, true, false},
        {"Purchase Order Date", QString(), {}, "Give purchase order date to find.", true, false},
        {"Purchase No.", QStringLiteral("17"), one, nullptr, false, true},
        {"Purchase No.", QStringLiteral("INV-7"), {}, nullptr, false, true}, // the returned bill's number, not the invoice
        {"Purchase No.", QString(), {}, "Give purchase no. to find.", false, true},
        {"Purchase Date", QStringLiteral("01/02/2025"), one, nullptr, false, true},
        {"Purchase Date", QString(), {}, "Give purchase date to find.", false, true},
        {"Vendor Name", QStringLiteral("o'neil"), two, nullptr, false, false},
        {"Vendor Name", QStringLiteral("alpha"), {QStringLiteral("1"), QStringLiteral("3")}, nullptr, false, false},
        {"Vendor Name", QString(), {}, "Give vendor name to find.", false, false},
        {"Amount", QStringLiteral("1,500"), one, nullptr, false, false},
        {"Amount", QStringLiteral("word"), {}, "Give amount to find.", false, false},
    };
    QStringList shown = listed(f);
    for (const Case& c : cases) {
        if ((c.billOnly && !kind().isBill()) || (c.returnOnly && kind().isBill())) continue;
        search(f, QString::fromLatin1(c.entry), c.value);
        if (c.refusal) {
            s.messages.expectInformation(QString::fromLatin1(c.refusal), QStringLiteral("Cannot Find"));
            EXPECT_EQ(listed(f), shown) << c.entry;
            EXPECT_EQ(QApplication::focusWidget(), f->ValueBox) << c.entry;
        } else {
            EXPECT_EQ(listed(f), c.found) << c.entry << " " << c.value.toStdString();
            shown = listed(f);
        }
    }
    ui::pick(f, QStringLiteral("ColList"), QStringLiteral("Date"));
    f->TrDate->setDate(build::yearStart(db()).addDays(5));
    ui::click(f, QStringLiteral("FindBttn"));
    EXPECT_EQ(listed(f), two);
    s.messages.expectNone();
}

TEST_P(PurchaseFind, EnterOnARowOpensItInTheDocumentWindowAndClosesTheFindWindow)
{
    FindDocumentForm* f = openFind();
    ASSERT_NE(f, nullptr);
    auto* w = qobject_cast<PurchaseDocumentForm*>(s.host->find(kind().windowName));
    ui::pickRow(f, QStringLiteral("TranGrid"), 2);
    ui::key(f->TranGrid, Qt::Key_Return);
    ui::settle();
    EXPECT_EQ(s.host->find(findName()), nullptr);
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("3"));
    EXPECT_TRUE(w->CancelOption->isChecked());
}

TEST_P(PurchaseFindOperator, WithoutTheViewRightTheFindWindowStaysOpen)
{
    const int right = kind().isBill() ? RightViewPurchases : RightViewPurchaseReturns;
    s.refuse(right);
    s.allow(kind().menuRight);
    FindDocumentForm* f = openFind();
    ASSERT_NE(f, nullptr);
    auto* w = qobject_cast<PurchaseDocumentForm*>(s.host->find(kind().windowName));
    ui::doubleClickCell(f->TranGrid, 0, 0);
    s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(right),
                                 QStringLiteral("Not Allowed"));
    EXPECT_EQ(s.host->find(findName()), f);
    EXPECT_EQ(w->RecordMode, -1);
}
