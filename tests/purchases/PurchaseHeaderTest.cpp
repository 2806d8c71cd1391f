#include "PurchaseFixture.h"

#include "purchases/PurchaseLookups.h"

#include <QTest>

namespace {

class PurchaseHeader : public PurchaseKindFixture {};

class PurchaseBillHeader : public PurchaseFixture {};

class PurchaseReturnHeader : public PurchaseFixture {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, PurchaseHeader, ::testing::Values(PurchaseKind::Which::Bill, PurchaseKind::Which::Return),
                         purchaseKindName);

TEST_P(PurchaseHeader, AVendorsCodeFillsItsDetailsAndBalance)
{
    // The vendor is owed 262.50 in the year.
    build::Document owed;
    owed.type = TranPurchaseBill;
    owed.date = inYear();
    owed.postings = {{AccPurchases, Amount::fromCents(26250), std::nullopt}, {Alpha, std::nullopt, Amount::fromCents(26250)}};
    build::document(db(), owed);

    PurchaseDocumentForm* w = open(kind());
    chooseVendor(w, QString::number(Alpha));
    EXPECT_EQ(w->PartyNameTxt->text(), QStringLiteral("Alpha Traders"));
    EXPECT_TRUE(w->PartyNameTxt->isReadOnly());
    EXPECT_EQ(w->PartyAddress->toPlainText(), QStringLiteral("7 Mill Lane"));
    EXPECT_EQ(w->PartyTel->text(), kind().isBill() ? QStringLiteral("VAT-204") : QStringLiteral("555-0200"));
    EXPECT_EQ(w->Terms->text(), QStringLiteral("30 days"));
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("262.50 Cr"));

    // An account that is not a vendor is refused as an unknown code is:
    // the vendor's open item would stand where no payables report reads it.
    chooseVendor(w, QStringLiteral("10001001"));
    EXPECT_EQ(w->PartyCodeTxt->text(), QString());
    EXPECT_EQ(w->PartyNameTxt->text(), QString());
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("0.00"));

    // The retail purchase vendor's name is not typed either.
    chooseVendor(w, QStringLiteral("21001001"));
    EXPECT_EQ(w->PartyNameTxt->text(), QStringLiteral("Retail Purchase Vendor"));
    EXPECT_TRUE(w->PartyNameTxt->isReadOnly());

    // Letters (a name searched for and not picked) and unknown codes are
    // cleared on leaving, with the vendor's details.
    chooseVendor(w, QString::number(Alpha));
    for (const char* typed : {"Alpha", "21009999"}) {
        chooseVendor(w, QString::fromLatin1(typed));
        EXPECT_EQ(w->PartyCodeTxt->text(), QString()) << typed;
        for (QLineEdit* box : {w->PartyNameTxt, w->PartyTel, w->Terms}) EXPECT_EQ(box->text(), QString()) << typed;
        EXPECT_EQ(w->PartyAddress->toPlainText(), QString()) << typed;
        EXPECT_EQ(w->PartyBal->text(), QStringLiteral("0.00")) << typed;
    }
    s.messages.expectNone();
}

TEST_P(PurchaseHeader, EscapeInTheVendorBoxClearsTheVendor)
{
    PurchaseDocumentForm* w = open(kind());
    chooseVendor(w, QString::number(Alpha));
    // Back in the box once the list the typing opened has closed: with no
    // list open, Esc empties the box.
    ASSERT_TRUE(ui::waitFor([&] { return !w->PartyBox->list()->isVisible(); }));
    w->PartyCodeTxt->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(w->PartyCodeTxt, Qt::Key_Escape);
    EXPECT_EQ(w->PartyCodeTxt->text(), QString());
    EXPECT_EQ(w->PartyNameTxt->text(), QString());
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("0.00"));
}

TEST_P(PurchaseHeader, TheVendorListOffersSuppliersOnlyAndTheExpenseListCostOfSalesAccounts)
{
    build::customer(db(), {12001009, QStringLiteral("Alpha Retail Customer")});
    PurchaseDocumentForm* w = open(kind());
    ui::type(w, QStringLiteral("PartyCodeTxt"), QStringLiteral("alpha"));
    EXPECT_TRUE(w->PartyBox->list()->isVisible());
    EXPECT_EQ(ui::texts(w, QStringLiteral("PartyList")), QStringList{QStringLiteral("21001005  Alpha Traders")});
    // The vendor box sits at the window's right edge: its list stays inside.
    EXPECT_LE(w->PartyBox->list()->geometry().right(), w->width());

    ui::type(w, QStringLiteral("IncomeCode"), QStringLiteral("purch"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("IncomeList")),
              (QStringList{QStringLiteral("50001002  Purchases"), QStringLiteral("50001003  Purchase Returns")}));
    // Picking from the list with the arrow keys and Enter.
    QTest::keyClick(w->IncomeCode, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w->IncomeCode->text(), QStringLiteral("50001003"));
    EXPECT_EQ(w->IncomeAcc->text(), QStringLiteral("Purchase Returns"));
}

TEST_P(PurchaseHeader, NewVendorAndNewItemOpenTheirWindowsAfterTheirRights)
{
    for (const QString& name : {WindowNames::ModifySuppliers, WindowNames::ModifyInventory})
        s.host->registerWindow(name, [name](LoginContext&, QWidget* parent) {
            auto* w = new QWidget(parent);
            w->setObjectName(name);
            return w;
        });
    PurchaseDocumentForm* w = open(kind());
    ui::click(w, QStringLiteral("CA"));
    ui::click(w, QStringLiteral("CI"));
    EXPECT_EQ(s.modalOpened, (QStringList{WindowNames::ModifySuppliers, WindowNames::ModifyInventory}));
}

TEST_F(PurchaseBillHeader, LeavingTheOrderNumberFetchesTheYearsOrderDate)
{
    const auto order = [&](qint64 docNo, const QDate& date, bool cancelled = false, int fyid = 1) {
        build::Document d;
        d.type = TranPurchaseOrder;
        d.docNo = docNo;
        d.date = date;
        d.cancelled = cancelled;
        d.fyid = fyid;
        build::document(db(), d);
    };
    order(15, inYear(20));
    order(16, inYear(21), true);
    order(17, inYear(22), false, 2);
    // A bill's own number 18 is no order.
    purchase(TranPurchaseBill, 18);

    PurchaseDocumentForm* w = open(PurchaseKind::bill());
    const QString ordered = inYear(20).toString(QStringLiteral("dd/MM/yyyy"));
    ui::type(w, QStringLiteral("D2"), QStringLiteral("15"));
    ui::leave(w->D2);
    EXPECT_EQ(w->D2Dt->text(), ordered);

    // Nothing found changes nothing; every exit looks again.
    for (const char* number : {"16", "17", "18", "15b", ""}) {
        w->D2Dt->setText(QStringLiteral("typed"));
        ui::type(w, QStringLiteral("D2"), QString::fromLatin1(number));
        ui::leave(w->D2);
        EXPECT_EQ(w->D2Dt->text(), QStringLiteral("typed")) << number;
    }
    ui::type(w, QStringLiteral("D2"), QStringLiteral(" 15 "));
    ui::leave(w->D2);
    EXPECT_EQ(w->D2Dt->text(), ordered);
    s.messages.expectNone();
}

TEST_F(PurchaseReturnHeader, LeavingThePurchaseNumberCopiesTheReturnedBill)
{
    const qint64 bill = purchase(TranPurchaseBill, 17);
    update(bill, QStringLiteral("D1 = 'INV-204', D1Date = '2nd of May', TranDate = '%1'").arg(inYear(5).toString(Qt::ISODate)));

    PurchaseDocumentForm* w = open(PurchaseKind::purchaseReturn());
    ui::type(w, QStringLiteral("D2"), QStringLiteral("17"));
    ui::leave(w->D2);
    EXPECT_EQ(w->D1->text(), QStringLiteral("INV-204"));
    EXPECT_EQ(w->D1Dt->text(), QStringLiteral("2nd of May"));
    EXPECT_EQ(w->D2DtDate->date(), inYear(5));

    // An edited vendor invoice number is put back by the next exit.
    ui::type(w, QStringLiteral("D1"), QStringLiteral("changed"));
    w->D2->setFocus();
    ui::leave(w->D2);
    EXPECT_EQ(w->D1->text(), QStringLiteral("INV-204"));

    // No such bill: the three boxes keep what they hold.
    ui::type(w, QStringLiteral("D2"), QStringLiteral("99"));
    ui::leave(w->D2);
    EXPECT_EQ(w->D1->text(), QStringLiteral("INV-204"));
    EXPECT_EQ(w->D2DtDate->date(), inYear(5));
    s.messages.expectNone();
}

TEST(PurchaseLookups, TheReturnedBillIsTheYearsStandingBillOfThatNumberStoredFirst)
{
    TestSession s;
    const QDate start = build::yearStart(s.db());
    const auto bill = [&](int type, qint64 docNo, int day, bool cancelled = false, int fyid = 1) {
        build::Document d;
        d.type = type;
        d.docNo = docNo;
        d.date = start.addDays(day);
        d.cancelled = cancelled;
        d.fyid = fyid;
        const qint64 tran = build::document(s.db(), d);
        Sql q(s.db(), QStringLiteral("UPDATE Transactions SET D1 = :d1, D1Date = NULL WHERE TranNo = :t"));
        q.bind(QStringLiteral(":d1"), QStringLiteral("V-%1").arg(day)).bind(QStringLiteral(":t"), tran).exec();
    };
    bill(TranSalesTaxPurchase, 5, 1); // two bills numbered 5: the number alone takes neither
    bill(TranPurchaseBill, 5, 2);
    bill(TranPurchaseBill, 6, 3, true);
    bill(TranPurchaseBill, 7, 4, false, 2);
    bill(TranPurchaseOrder, 8, 5);
    bill(TranPurchaseBill, 9, 6);

    struct Case {
        const char* typed;
        const char* vendorInvoice; // nullptr: nothing found
        int day;
    };
    for (const Case& c : {Case{"5", nullptr, 0}, Case{" 9 ", "V-6", 6}, Case{"6", nullptr, 0}, Case{"7", nullptr, 0},
                          Case{"8", nullptr, 0}, Case{"9.5", nullptr, 0}, Case{"nine", nullptr, 0}, Case{"", nullptr, 0}}) {
        const auto found = PurchaseLookups::returnedBill(s.db(), 1, QString::fromLatin1(c.typed)).bill;
        ASSERT_EQ(found.has_value(), c.vendorInvoice != nullptr) << c.typed;
        if (!found) continue;
        EXPECT_EQ(found->vendorInvoice, QString::fromLatin1(c.vendorInvoice)) << c.typed;
        EXPECT_EQ(found->vendorInvoiceDate, QString()) << c.typed; // a Null date reads as empty text
        EXPECT_EQ(found->date, start.addDays(c.day)) << c.typed;
    }
    // Of the two numbered 5, the date shown tells which; shown none, the
    // look-up lists both, of either kind.
    const auto five = [&](const ReturnedItems::Shown& shown) { return PurchaseLookups::returnedBill(s.db(), 1, QStringLiteral("5"), shown); };
    EXPECT_EQ(five({0, start.addDays(2), {}}).bill->vendorInvoice, QStringLiteral("V-2"));
    const PurchaseLookups::ReturnedBillAnswer undecided = five({});
    EXPECT_FALSE(undecided.bill.has_value());
    ASSERT_EQ(undecided.choices.size(), 2);
    EXPECT_EQ(ItemChoice::kindOf(true, undecided.choices[0].type), QStringLiteral("Sales tax purchase"));
    EXPECT_EQ(ItemChoice::kindOf(true, undecided.choices[1].type), QStringLiteral("Bill"));
    EXPECT_TRUE(undecided.undecided.startsWith(QStringLiteral("Sales Tax Purchase No. 5 dated "))) << undecided.undecided.toStdString();
}
