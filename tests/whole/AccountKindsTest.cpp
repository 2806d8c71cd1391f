// Every account box of every document window takes only the kinds of
// account whose posting keeps a party's ledger with its open items: a box
// that writes an open item takes the parties whose open items that side's
// reports read (customers, vendors), a box posted without one (income,
// expense, cash or bank, debit or card account) takes no customer or
// vendor. Another kind is refused as a code of no account is, with a note
// beside the box that names the kinds it takes, whether typed or pasted;
// and a writer that bypasses the windows is refused at the save.

#include "cashbank/CashBankKind.h"
#include "cashbank/CashBankPosting.h"
#include "common/controls/BoundList.h"
#include "common/controls/InputRefusal.h"
#include "core/documents/DocumentStore.h"
#include "data/AccountKinds.h"
#include "production/Production.h"
#include "production/ProductionPosting.h"
#include "purchases/PurchaseKind.h"
#include "purchases/PurchasePosting.h"
#include "sales/POSInvoicePosting.h"
#include "sales/SaleInvoicePosting.h"
#include "sales/SaleInvoicesPOS.h"
#include "sales/SaleInvoicesSimple.h"
#include "sales/SaleReturnPosting.h"
#include "sales/SaleReturns.h"
#include "support/KeyedPostings.h"
#include "support/OpenItemsLedger.h"
#include "whole/TwoProgramsFixture.h"

#include <QComboBox>

#include <functional>

using AccountKinds::Takes;

namespace {

constexpr qint64 Harbour = 12001005;
constexpr qint64 Delta = 21001005;
constexpr qint64 CityBank = 11001001;

// One account of each kind the chart holds.
struct Account {
    qint64 code;
    const char* name;
    qint64 type;
};
const Account Accounts[] = {
    {AccCashInHand, "Cash in Hand", AccTypeCash},
    {CityBank, "City Bank", AccTypeBanks},
    {Harbour, "Harbour Stores", AccTypeCustomers},
    {Delta, "Delta Supplies", AccTypeSuppliers},
    {AccSales, "Sales", AccTypeIncome},
    {AccPurchases, "Purchases", AccTypeCostOfSales},
    {AccDiscountGiven, "Discount Given to Parties", AccTypeExpenses},
};

class AccountKindsTest : public TwoProgramsOnOneCompany {
protected:
    void SetUp() override
    {
        build::customer(db(), {Harbour, QStringLiteral("Harbour Stores"), Amount(), {}, {}, {}, {}, 0});
        build::supplier(db(), {Delta, QStringLiteral("Delta Supplies"), Amount(), {}, {}, {}, {}, 0});
        build::account(db(), CityBank, QStringLiteral("City Bank"));
        stockedItems({{"W3", "Widget Three"}});
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();
    }

    QDate day() const { return s.ctx.FYStart.addDays(20); }

    PostingContext context() const
    {
        PostingContext c;
        c.fyid = s.ctx.FYID;
        c.user = 1;
        c.now = QDateTime(day(), QTime(12, 0));
        return c;
    }

    // One line of W3 at 20.00, with the totals of a document of it: what
    // was paid at once, the rest left open.
    static void oneWidget(TradeDocument& d, const QString& quantity = QStringLiteral("1"), Amount paid = Amount())
    {
        ItemLine l;
        l.itemCode = QStringLiteral("W3");
        l.itemName = QStringLiteral("Widget Three");
        l.unit = QStringLiteral("Pcs");
        l.quantity = Amount::parse(quantity);
        l.rate = Amount::fromUnits(20);
        l.gross = *l.quantity * *l.rate;
        l.discount = Amount();
        l.net = l.gross;
        d.lines = {l};
        d.location = 1;
        d.grossTotal = *l.net;
        d.netTotal = *l.net;
        d.received = paid;
        d.balance = *l.net - paid;
    }

    // Saves through the store as a conversion or an import does, its lines
    // with their items' keys: the refusal's text, empty when saved.
    QString write(const DocumentKind& kind, const DocumentPosting& posting)
    {
        try {
            DocumentStore(db(), kind, s.ctx.FYID).save(0, build::withItemKeys(db(), posting));
        } catch (const DbError& e) {
            return e.message();
        }
        return {};
    }

    qint64 next(const DocumentKind& kind) const { return DocumentStore(db(), kind, s.ctx.FYID).nextDocNo(); }

    SaleInvoice invoice(qint64 customer, Amount paid = Amount::fromUnits(5), const QString& quantity = QStringLiteral("1"))
    {
        SaleInvoice inv;
        inv.docNo = QString::number(next(SaleInvoicesSimple::documentKind()));
        inv.date = day();
        inv.incomeCode = QString::number(AccSales);
        inv.incomeName = QStringLiteral("Sales");
        inv.partyCode = QString::number(customer);
        inv.partyName = QStringLiteral("Party");
        inv.debitAccount = QString::number(AccCashInHand);
        oneWidget(inv, quantity, paid);
        return inv;
    }

    PurchaseDocument purchase(bool bill, qint64 vendor, const QString& quantity = QStringLiteral("1"))
    {
        const PurchaseKind kind = bill ? PurchaseKind::bill() : PurchaseKind::purchaseReturn();
        PurchaseDocument d;
        d.bill = bill;
        d.docNo = QString::number(next(kind.documentKind()));
        d.date = day();
        d.d1 = QStringLiteral("V-1");
        d.d1Date = day().toString(QStringLiteral("dd-MM-yyyy"));
        if (!bill) {
            d.d2 = QString::number(m_bill);
            d.returnedBillDate = day();
        }
        d.expenseCode = QString::number(bill ? AccPurchases : AccPurchaseReturns);
        d.expenseName = QStringLiteral("Purchases");
        d.partyCode = QString::number(vendor);
        d.partyName = QStringLiteral("Party");
        oneWidget(d, quantity);
        return d;
    }

    SaleReturn creditNote(qint64 customer)
    {
        SaleReturn n;
        n.docNo = QString::number(next(SaleReturns::documentKind()));
        n.date = day();
        n.d1 = QString::number(m_invoice);
        n.invoiceDate = day();
        n.incomeCode = QString::number(AccSaleReturns);
        n.incomeName = QStringLiteral("Sale Returns");
        n.partyCode = QString::number(customer);
        n.partyName = QStringLiteral("Party");
        oneWidget(n);
        return n;
    }

    // A voucher of the party mode: an advance of 100.00.
    CashBankVoucher voucher(const CashBankKind& kind, qint64 party, qint64 money)
    {
        CashBankVoucher v;
        v.docNo = QString::number(next(kind.document));
        v.date = day();
        v.partyCode = QString::number(party);
        v.partyName = QStringLiteral("Party");
        v.cashBankCode = QString::number(money);
        v.cashBankName = QStringLiteral("Money");
        v.totals.advance = Amount::fromUnits(100);
        v.totals.payment = Amount::fromUnits(100);
        v.totals.toParty = Amount::fromUnits(100);
        return v;
    }

    ProductionRun run()
    {
        ProductionRun r;
        r.docNo = QString::number(next(Production::documentKind()));
        r.date = day();
        r.location = 1;
        r.inputAccount = AccPurchases;
        r.inputName = QStringLiteral("Purchases");
        r.outputAccount = AccProductionOutput;
        r.outputName = QStringLiteral("Production Output");
        r.party = Delta;
        r.partyName = QStringLiteral("Delta Supplies");
        r.material = Amount::fromUnits(100);
        r.outsourcing = Amount::fromUnits(5);
        r.goods = Amount::fromUnits(105);
        return r;
    }

    qint64 m_invoice = 0; // Harbour's invoice of 50 widgets
    qint64 m_bill = 0;    // Delta's bill of 50 widgets
};

// A box of a document as a writer fills it: the document's kind, and its
// posting with the account in the box.
struct WriterBox {
    QString name;
    Takes takes;
    std::function<DocumentKind()> kind;
    std::function<DocumentPosting(qint64 account)> post;
};

} // namespace

TEST_F(AccountKindsTest, AWriterIsRefusedEveryAccountItsBoxDoesNotTakeAndNothingLeavesALedgerApart)
{
    // The documents the returns name.
    {
        const SaleInvoice inv = invoice(Harbour, Amount(), QStringLiteral("50"));
        m_invoice = inv.docNo.toLongLong();
        ASSERT_EQ(write(SaleInvoicesSimple::documentKind(), SaleInvoicePosting::post(inv, context())), QString());
        const PurchaseDocument bill = purchase(true, Delta, QStringLiteral("50"));
        m_bill = bill.docNo.toLongLong();
        ASSERT_EQ(write(PurchaseKind::bill().documentKind(), PurchasePosting::post(bill, context())), QString());
    }
    const auto code = [](qint64 account) { return QString::number(account); };
    // A sale invoice of Harbour, 5.00 received into cash, the account in one box.
    const auto sale = [this](const std::function<void(SaleInvoice&, qint64)>& fill) {
        return [this, fill](qint64 account) {
            SaleInvoice inv = invoice(Harbour);
            fill(inv, account);
            return SaleInvoicePosting::post(inv, context());
        };
    };
    // A till sale of the walk-in customer paid by card into the bank.
    const auto till = [this](const std::function<void(SaleInvoice&, qint64)>& fill) {
        return [this, fill](qint64 account) {
            SaleInvoice inv = invoice(AccWalkInCustomer, Amount::fromUnits(20));
            inv.kind = SaleInvoice::PointOfSale;
            inv.payMode = SaleInvoice::PayModeCreditCard;
            inv.debitAccount = QString::number(CityBank);
            fill(inv, account);
            return POSInvoicePosting::post(inv, context());
        };
    };
    const auto cashBank = [this](const CashBankKind& kind, bool partyBox) {
        return [this, kind, partyBox](qint64 account) {
            const qint64 party = kind.side() == OpenItemTable::Payable ? Delta : Harbour;
            const qint64 money = kind.isBank() ? CityBank : AccCashInHand;
            return CashBankPosting::post(kind, voucher(kind, partyBox ? account : party, partyBox ? money : account), context());
        };
    };
    const auto purchaseDoc = [this](bool bill, bool vendorBox) {
        return [this, bill, vendorBox](qint64 account) {
            PurchaseDocument d = purchase(bill, vendorBox ? account : Delta);
            if (!vendorBox) d.expenseCode = QString::number(account);
            return PurchasePosting::post(d, context());
        };
    };
    const auto production = [this](const std::function<void(ProductionRun&, qint64)>& fill) {
        return [this, fill](qint64 account) {
            ProductionRun r = run();
            fill(r, account);
            return ProductionPosting::post(r, context());
        };
    };
    const auto bill = [] { return PurchaseKind::bill().documentKind(); };
    const auto debitNote = [] { return PurchaseKind::purchaseReturn().documentKind(); };
    std::vector<WriterBox> boxes = {
        {QStringLiteral("sale invoice customer"), Takes::Customers, &SaleInvoicesSimple::documentKind,
         sale([&](SaleInvoice& i, qint64 a) { i.partyCode = code(a); })},
        {QStringLiteral("sale invoice income account"), Takes::NoParty, &SaleInvoicesSimple::documentKind,
         sale([&](SaleInvoice& i, qint64 a) { i.incomeCode = code(a); })},
        {QStringLiteral("sale invoice debit account"), Takes::NoParty, &SaleInvoicesSimple::documentKind,
         sale([&](SaleInvoice& i, qint64 a) { i.debitAccount = code(a); })},
        {QStringLiteral("till customer"), Takes::Customers, &SaleInvoicesPOS::documentKind,
         till([&](SaleInvoice& i, qint64 a) { i.partyCode = code(a); })},
        {QStringLiteral("till card account"), Takes::NoParty, &SaleInvoicesPOS::documentKind,
         till([&](SaleInvoice& i, qint64 a) { i.debitAccount = code(a); })},
        {QStringLiteral("sale return customer"), Takes::Customers, &SaleReturns::documentKind,
         [&](qint64 a) { return SaleReturnPosting::post(creditNote(a), context()); }},
        {QStringLiteral("sale return income account"), Takes::NoParty, &SaleReturns::documentKind,
         [&](qint64 a) {
             SaleReturn n = creditNote(Harbour);
             n.incomeCode = code(a);
             return SaleReturnPosting::post(n, context());
         }},
        {QStringLiteral("purchase bill vendor"), Takes::Suppliers, bill, purchaseDoc(true, true)},
        {QStringLiteral("purchase bill expense account"), Takes::NoParty, bill, purchaseDoc(true, false)},
        {QStringLiteral("purchase return vendor"), Takes::Suppliers, debitNote, purchaseDoc(false, true)},
        {QStringLiteral("purchase return expense account"), Takes::NoParty, debitNote, purchaseDoc(false, false)},
        {QStringLiteral("production outsourcing party"), Takes::Suppliers, &Production::documentKind,
         production([](ProductionRun& r, qint64 a) { r.party = a; })},
        {QStringLiteral("production input account"), Takes::NoParty, &Production::documentKind,
         production([](ProductionRun& r, qint64 a) { r.inputAccount = a; })},
        {QStringLiteral("production output account"), Takes::NoParty, &Production::documentKind,
         production([](ProductionRun& r, qint64 a) { r.outputAccount = a; })},
    };
    for (const CashBankKind& kind : CashBankKind::all()) {
        const bool payable = kind.side() == OpenItemTable::Payable;
        boxes.push_back({kind.name + QStringLiteral(" party"), payable ? Takes::Suppliers : Takes::Customers,
                         [kind] { return kind.document; }, cashBank(kind, true)});
        boxes.push_back({kind.name + QStringLiteral(" cash or bank account"), Takes::NoParty, [kind] { return kind.document; },
                         cashBank(kind, false)});
    }

    int saved = 0;
    for (const WriterBox& box : boxes) {
        for (const Account& a : Accounts) {
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(box.name).arg(a.code).toStdString());
            const QString rows = allRows();
            const QString refusal = write(box.kind(), box.post(a.code));
            if (AccountKinds::takes(box.takes, a.type)) {
                EXPECT_EQ(refusal, QString());
                saved += refusal.isEmpty();
            } else {
                EXPECT_TRUE(refusal.contains(QStringLiteral(" names %1 (%2) as its ").arg(a.code).arg(QString::fromLatin1(a.name))))
                    << refusal.toStdString();
                EXPECT_TRUE(refusal.contains(QStringLiteral(" box takes ") + AccountKinds::takenText(box.takes)))
                    << refusal.toStdString();
                EXPECT_EQ(allRows(), rows);
            }
        }
    }
    EXPECT_GT(saved, 0);
    // What was saved keeps every party's ledger with its open items.
    EXPECT_EQ(check::openItemsAgainstLedger(db(), s.ctx.FYID), QStringList());
}

namespace {

// A box of a document window: its window and code box, what it takes, and
// what a refused code leaves in it (the till's customer box puts the
// walk-in customer back).
struct WindowBox {
    QString window;
    QString box;
    Takes takes;
    QString left;
    QString leftName;
};

} // namespace

TEST_F(AccountKindsTest, EveryAccountBoxOfEveryWindowRefusesAKindItDoesNotTakeTypedOrPasted)
{
    namespace W = WindowNames;
    const QString walkIn = QString::number(AccWalkInCustomer);
    const QString walkInName = QStringLiteral("Walk-in Customer");
    const QList<WindowBox> boxes = {
        {W::SaleInvoicesSimple, QStringLiteral("PartyCodeTxt"), Takes::Customers, {}, {}},
        {W::SaleInvoicesSimple, QStringLiteral("IncomeCode"), Takes::NoParty, {}, {}},
        {W::SaleInvoicesPOS, QStringLiteral("PartyCodeTxt"), Takes::Customers, walkIn, walkInName},
        {W::SaleInvoicesPOS, QStringLiteral("ACodeTxt"), Takes::NoParty, {}, {}},
        {W::SaleReturns, QStringLiteral("PartyCodeTxt"), Takes::Customers, {}, {}},
        {W::SaleReturns, QStringLiteral("IncomeCode"), Takes::NoParty, {}, {}},
        {W::PurchaseBillsSimple, QStringLiteral("PartyCodeTxt"), Takes::Suppliers, {}, {}},
        {W::PurchaseBillsSimple, QStringLiteral("IncomeCode"), Takes::NoParty, {}, {}},
        {W::PurchaseReturns, QStringLiteral("PartyCodeTxt"), Takes::Suppliers, {}, {}},
        {W::PurchaseReturns, QStringLiteral("IncomeCode"), Takes::NoParty, {}, {}},
        {W::CashReceipts, QStringLiteral("PartyCode"), Takes::Customers, {}, {}},
        {W::CashReceipts, QStringLiteral("BankCode"), Takes::NoParty, {}, {}},
        {W::BankReceipts, QStringLiteral("PartyCode"), Takes::Customers, {}, {}},
        {W::BankReceipts, QStringLiteral("BankCode"), Takes::NoParty, {}, {}},
        {W::CashPayments, QStringLiteral("PartyCode"), Takes::Suppliers, {}, {}},
        {W::CashPayments, QStringLiteral("BankCode"), Takes::NoParty, {}, {}},
        {W::BankPayments, QStringLiteral("PartyCode"), Takes::Suppliers, {}, {}},
        {W::BankPayments, QStringLiteral("BankCode"), Takes::NoParty, {}, {}},
    };
    enum class Route { Typed, Pasted };
    for (const WindowBox& b : boxes) {
        QWidget* w = open(b.window);
        ASSERT_NE(w, nullptr);
        auto* box = ui::child<QLineEdit>(w, b.box);
        ASSERT_NE(box, nullptr);
        // The name box beside the code box.
        const QString nameBox = b.box == QStringLiteral("ACodeTxt")       ? QStringLiteral("Acc")
                              : b.box == QStringLiteral("IncomeCode")     ? QStringLiteral("IncomeAcc")
                              : b.box == QStringLiteral("PartyCodeTxt")   ? QStringLiteral("PartyNameTxt")
                              : b.box == QStringLiteral("PartyCode")      ? QStringLiteral("PartyAcc")
                                                                           : QStringLiteral("BankAcc");
        auto* name = ui::child<QLineEdit>(w, nameBox);
        for (const Account& a : Accounts) {
            for (const Route route : {Route::Typed, Route::Pasted}) {
                SCOPED_TRACE(QStringLiteral("%1 %2, %3 %4").arg(b.window, b.box).arg(a.code).arg(int(route)).toStdString());
                hideInputRefusal(w);
                const QString typed = QString::number(a.code);
                if (route == Route::Typed) {
                    ui::type(w, b.box, typed);
                } else {
                    box->setFocus(Qt::TabFocusReason);
                    box->selectAll();
                    ui::pasteByMenu(box, typed);
                }
                const bool taken = AccountKinds::takes(b.takes, a.type);
                // Refused at once: no name, and the note says why.
                if (!taken) {
                    EXPECT_EQ(name->text(), QString());
                    EXPECT_EQ(shownInputRefusal(w), AccountKinds::refusal(b.takes, typed, QString::fromLatin1(a.name), a.type));
                }
                ui::leave(box);
                if (taken) {
                    EXPECT_EQ(box->text(), typed);
                    EXPECT_EQ(name->text(), QString::fromLatin1(a.name));
                    EXPECT_EQ(shownInputRefusal(w), QString());
                } else {
                    EXPECT_EQ(box->text(), b.left);
                    EXPECT_EQ(name->text(), b.leftName);
                }
            }
        }
        s.messages.expectNone();
        s.closeAllWindows();
        s.messages.clear();
    }

    // The production run's outsourcing party is picked from its list of
    // vendors: no other kind is offered, and a name typed or pasted that is
    // not a vendor's chooses no party.
    QWidget* w = open(W::Production);
    ASSERT_NE(w, nullptr);
    auto* party = ui::child<QComboBox>(w, QStringLiteral("PartyList"));
    for (const Account& a : Accounts) {
        SCOPED_TRACE(a.code);
        EXPECT_EQ(ui::entries(party).contains(QString::fromLatin1(a.name)), a.type == AccTypeSuppliers);
        for (const Route route : {Route::Typed, Route::Pasted}) {
            if (route == Route::Typed) {
                ui::type(w, QStringLiteral("PartyList"), QString::fromLatin1(a.name));
            } else {
                party->setFocus(Qt::TabFocusReason);
                party->lineEdit()->selectAll();
                ui::pasteByMenu(party->lineEdit(), QString::fromLatin1(a.name));
            }
            ui::leave(party);
            EXPECT_EQ(boundId(party), a.type == AccTypeSuppliers ? a.code : 0);
        }
    }
    s.messages.expectNone();
}
