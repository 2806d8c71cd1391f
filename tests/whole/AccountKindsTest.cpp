// Every account box of every document kind takes only the kinds of account
// whose posting keeps a party's ledger with its open items: a box that
// writes an open item takes the parties whose open items that side's
// reports read (customers, vendors), a box posted without one (income or
// expense account) takes no customer or vendor, the account a sale's money
// goes into (the till's debit account) takes cash and bank accounts only,
// and the money box of a cash voucher cash accounts, of a bank voucher bank
// accounts (in its petty mode too). Each kind declares its boxes once; the
// windows' boxes refuse another kind as a code of no account is, with a
// note beside the box that names it and the kinds it takes, whether typed
// or pasted; and a writer that bypasses the windows is refused at the save
// in the same words.

#include "cashbank/CashBankKind.h"
#include "cashbank/CashBankPosting.h"
#include "cashbank/CashBankVoucherForm.h"
#include "common/controls/BoundList.h"
#include "common/controls/InputRefusal.h"
#include "common/documents/OpenDocumentWindow.h"
#include "common/printing/ReportHandOver.h"
#include "core/documents/DocumentStore.h"
#include "data/AccountKinds.h"
#include "frame/DashboardFigures.h"
#include "pageengine/ReportViewer.h"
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
#include "statements/AccountBalancesQuery.h"
#include "support/KeyedPostings.h"
#include "support/OpenItemsLedger.h"
#include "whole/TwoProgramsFixture.h"

#include <QApplication>
#include <QComboBox>

#include <functional>
#include <stdexcept>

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
    {AccLabourWages, "Labour Wages", AccTypeCostOfSales},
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
    // with their items' keys and what it settles chosen: the refusal's text,
    // empty when saved.
    QString write(const DocumentKind& kind, const DocumentPosting& posting)
    {
        try {
            DocumentStore(db(), kind, s.ctx.FYID).save(0, build::withChosenItems(db(), build::withItemKeys(db(), posting)));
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

// How one declared box is filled: by a writer that saves its kind's
// document through the store, and in the windows that show it, by its code
// box (with the name box beside it, and what a refused code leaves in the
// two: the till's customer box puts the walk-in customer back).
struct Writer {
    QString name;
    std::function<DocumentKind()> kind;
    std::function<DocumentPosting(qint64 account)> post;
};
struct WindowBox {
    QString window;
    QString box;
    QString nameBox;
    QString left = {};
    QString leftName = {};
};
// One account box of a document type: where it is declared (type and
// column), what it must take and what its refusals call it, and how it is
// filled.
struct Box {
    int type;
    Columns::Name column;
    Takes takes;
    const char* word;
    QList<Writer> writers;
    QList<WindowBox> windows;
};

} // namespace

TEST_F(AccountKindsTest, EveryAccountBoxOfEveryKindRefusesAKindItDoesNotTakeInItsWindowAndAtTheSave)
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
        return Writer{QStringLiteral("sale invoice"), &SaleInvoicesSimple::documentKind, [this, fill](qint64 account) {
                          SaleInvoice inv = invoice(Harbour);
                          fill(inv, account);
                          return SaleInvoicePosting::post(inv, context());
                      }};
    };
    // A till sale of the walk-in customer paid by card into the bank.
    const auto till = [this](const std::function<void(SaleInvoice&, qint64)>& fill) {
        return Writer{QStringLiteral("till sale"), &SaleInvoicesPOS::documentKind, [this, fill](qint64 account) {
                          SaleInvoice inv = invoice(AccWalkInCustomer, Amount::fromUnits(20));
                          inv.kind = SaleInvoice::PointOfSale;
                          inv.payMode = SaleInvoice::PayModeCreditCard;
                          inv.debitAccount = QString::number(CityBank);
                          fill(inv, account);
                          return POSInvoicePosting::post(inv, context());
                      }};
    };
    const auto creditNote = [this](bool customerBox) {
        return Writer{QStringLiteral("sale return"), &SaleReturns::documentKind, [this, customerBox](qint64 account) {
                          SaleReturn n = this->creditNote(customerBox ? account : Harbour);
                          if (!customerBox) n.incomeCode = QString::number(account);
                          return SaleReturnPosting::post(n, context());
                      }};
    };
    const auto purchaseDoc = [this](bool bill, bool vendorBox) {
        const PurchaseKind kind = bill ? PurchaseKind::bill() : PurchaseKind::purchaseReturn();
        return Writer{kind.caption, [kind] { return kind.documentKind(); }, [this, bill, vendorBox](qint64 account) {
                          PurchaseDocument d = purchase(bill, vendorBox ? account : Delta);
                          if (!vendorBox) d.expenseCode = QString::number(account);
                          return PurchasePosting::post(d, context());
                      }};
    };
    const auto cashBank = [this](const CashBankKind& kind, bool partyBox) {
        return Writer{kind.name, [kind] { return kind.document; }, [this, kind, partyBox](qint64 account) {
                          const qint64 party = kind.side() == OpenItemTable::Payable ? Delta : Harbour;
                          const qint64 money = kind.isBank() ? CityBank : AccCashInHand;
                          return CashBankPosting::post(kind, voucher(kind, partyBox ? account : party, partyBox ? money : account),
                                                       context());
                      }};
    };
    // A petty voucher of the kind: the money in its box, one line of any
    // account.
    const auto pettyVoucher = [this](const CashBankKind& kind) {
        return Writer{kind.name + QStringLiteral(" (petty)"), [kind] { return kind.document; }, [this, kind](qint64 account) {
                          CashBankVoucher v = voucher(kind, 0, account);
                          v.petty = true;
                          v.partyCode.clear();
                          v.partyName.clear();
                          v.totals = {};
                          v.pettyLines = {{QString::number(AccLabourWages), QStringLiteral("Labour Wages"), QString(),
                                           Amount::fromUnits(30)}};
                          v.pettyTotal = Amount::fromUnits(30);
                          return CashBankPosting::post(kind, v, context());
                      }};
    };
    const auto production = [this](const std::function<void(ProductionRun&, qint64)>& fill) {
        return Writer{QStringLiteral("production"), &Production::documentKind, [this, fill](qint64 account) {
                          ProductionRun r = run();
                          fill(r, account);
                          return ProductionPosting::post(r, context());
                      }};
    };

    namespace W = WindowNames;
    namespace C = Columns;
    const QString walkIn = QString::number(AccWalkInCustomer);
    const QString walkInName = QStringLiteral("Walk-in Customer");
    const WindowBox party{{}, QStringLiteral("PartyCodeTxt"), QStringLiteral("PartyNameTxt")};
    const WindowBox income{{}, QStringLiteral("IncomeCode"), QStringLiteral("IncomeAcc")};
    const auto in = [](const QString& window, WindowBox b) {
        b.window = window;
        return b;
    };
    QList<Box> boxes = {
        {TranSaleInvoice, C::Trade::Party, Takes::Customers, "customer",
         {sale([&](SaleInvoice& i, qint64 a) { i.partyCode = code(a); }), till([&](SaleInvoice& i, qint64 a) { i.partyCode = code(a); })},
         {in(W::SaleInvoicesSimple, party), {W::SaleInvoicesPOS, party.box, party.nameBox, walkIn, walkInName}}},
        {TranSaleInvoice, C::Trade::Account, Takes::NoParty, "income account",
         {sale([&](SaleInvoice& i, qint64 a) { i.incomeCode = code(a); })},
         {in(W::SaleInvoicesSimple, income)}},
        {TranSaleInvoice, C::SaleInvoice::DebitAccount, Takes::CashOrBank, "debit account",
         {sale([&](SaleInvoice& i, qint64 a) { i.debitAccount = code(a); }),
          till([&](SaleInvoice& i, qint64 a) { i.debitAccount = code(a); })},
         {{W::SaleInvoicesPOS, QStringLiteral("ACodeTxt"), QStringLiteral("Acc")}}},
        {TranSaleReturn, C::Trade::Party, Takes::Customers, "customer", {creditNote(true)}, {in(W::SaleReturns, party)}},
        {TranSaleReturn, C::Trade::Account, Takes::NoParty, "income account", {creditNote(false)}, {in(W::SaleReturns, income)}},
        {TranPurchaseBill, C::Trade::Party, Takes::Suppliers, "vendor", {purchaseDoc(true, true)},
         {in(W::PurchaseBillsSimple, party)}},
        {TranPurchaseBill, C::Trade::Account, Takes::NoParty, "expense account", {purchaseDoc(true, false)},
         {in(W::PurchaseBillsSimple, income)}},
        {TranPurchaseReturn, C::Trade::Party, Takes::Suppliers, "vendor", {purchaseDoc(false, true)},
         {in(W::PurchaseReturns, party)}},
        {TranPurchaseReturn, C::Trade::Account, Takes::NoParty, "expense account", {purchaseDoc(false, false)},
         {in(W::PurchaseReturns, income)}},
        // The production run's accounts are picked from lists (below).
        {TranProduction, C::Production::InputAccount, Takes::NoParty, "input account",
         {production([](ProductionRun& r, qint64 a) { r.inputAccount = a; })}, {}},
        {TranProduction, C::Production::OutputAccount, Takes::NoParty, "output account",
         {production([](ProductionRun& r, qint64 a) { r.outputAccount = a; })}, {}},
        {TranProduction, C::Production::Party, Takes::Suppliers, "outsourcing party",
         {production([](ProductionRun& r, qint64 a) { r.party = a; })}, {}},
    };
    for (const CashBankKind& kind : CashBankKind::all()) {
        const bool payable = kind.side() == OpenItemTable::Payable;
        boxes.append({kind.document.tranType, C::CashBank::PartyAccount, payable ? Takes::Suppliers : Takes::Customers,
                      payable ? "vendor" : "customer", {cashBank(kind, true)},
                      {{kind.name, QStringLiteral("PartyCode"), QStringLiteral("PartyAcc")}}});
        // The money of a cash voucher goes through a cash account, of a bank
        // voucher through a bank account, in both its modes.
        boxes.append({kind.document.tranType, C::CashBank::Account, kind.isBank() ? Takes::Bank : Takes::Cash,
                      kind.isBank() ? "bank account" : "cash account", {cashBank(kind, false), pettyVoucher(kind)},
                      {{kind.name, QStringLiteral("BankCode"), QStringLiteral("BankAcc")}}});
    }

    // The boxes each kind declares are these, no more and no fewer, with
    // what they take and their word.
    QStringList declared;
    for (const int type : AllTranTypes) {
        for (const AccountKinds::HeaderBox& d : AccountKinds::boxesOf(type))
            declared << QStringLiteral("%1 %2: %3 %4").arg(type).arg(d.column).arg(int(d.takes)).arg(d.what);
    }
    QStringList tested;
    for (const Box& b : boxes) tested << QStringLiteral("%1 %2: %3 %4").arg(b.type).arg(b.column).arg(int(b.takes)).arg(QString::fromLatin1(b.word));
    declared.sort();
    tested.sort();
    ASSERT_EQ(declared, tested);
    // A box a kind does not declare is a fault of the program, never a box
    // that takes any account.
    EXPECT_THROW(AccountKinds::boxOf(TranPurchaseOrder, C::Trade::Party), std::logic_error);
    EXPECT_THROW(AccountKinds::boxOf(TranPurchaseBill, C::SaleInvoice::DebitAccount), std::logic_error);

    // A writer that bypasses the windows: what the box does not take is
    // refused, naming the account, the box and what it takes; nothing is
    // written.
    int saved = 0;
    for (const Box& box : boxes) {
        const QString word = QString::fromLatin1(box.word);
        for (const Writer& writer : box.writers) {
            for (const Account& a : Accounts) {
                SCOPED_TRACE(QStringLiteral("%1, %2 box: %3").arg(writer.name, word).arg(a.code).toStdString());
                const QString rows = allRows();
                const QString refusal = write(writer.kind(), writer.post(a.code));
                if (AccountKinds::takes(box.takes, a.type)) {
                    EXPECT_EQ(refusal, QString());
                    saved += refusal.isEmpty();
                } else {
                    EXPECT_TRUE(refusal.contains(QStringLiteral(" names %1 (%2) as its %3, but it ").arg(a.code).arg(QString::fromLatin1(a.name), word)))
                        << refusal.toStdString();
                    EXPECT_TRUE(refusal.contains(QStringLiteral(": the %1 box takes %2.").arg(word, AccountKinds::takenText(box.takes))))
                        << refusal.toStdString();
                    EXPECT_EQ(allRows(), rows);
                }
            }
        }
    }
    EXPECT_GT(saved, 0);
    // What was saved keeps every party's ledger with its open items.
    EXPECT_EQ(check::openItemsAgainstLedger(db(), s.ctx.FYID), QStringList());

    // The windows' boxes: a kind not taken, typed or pasted, is refused at
    // once with the note in the same words, and leaving the box drops it.
    enum class Route { Typed, Pasted };
    for (const Box& b : boxes) {
        for (const WindowBox& wb : b.windows) {
            QWidget* w = open(wb.window);
            ASSERT_NE(w, nullptr);
            auto* box = ui::child<QLineEdit>(w, wb.box);
            auto* name = ui::child<QLineEdit>(w, wb.nameBox);
            ASSERT_NE(box, nullptr);
            ASSERT_NE(name, nullptr);
            for (const Account& a : Accounts) {
                for (const Route route : {Route::Typed, Route::Pasted}) {
                    SCOPED_TRACE(QStringLiteral("%1 %2, %3 %4").arg(wb.window, wb.box).arg(a.code).arg(int(route)).toStdString());
                    hideInputRefusal(w);
                    const QString typed = QString::number(a.code);
                    if (route == Route::Typed) {
                        ui::type(w, wb.box, typed);
                    } else {
                        box->setFocus(Qt::TabFocusReason);
                        box->selectAll();
                        ui::pasteByMenu(box, typed);
                    }
                    const bool taken = AccountKinds::takes(b.takes, a.type);
                    if (!taken) {
                        EXPECT_EQ(name->text(), QString());
                        EXPECT_EQ(shownInputRefusal(w), AccountKinds::refusal(b.takes, typed, QString::fromLatin1(a.name), a.type,
                                                                              QString::fromLatin1(b.word)));
                    }
                    ui::leave(box);
                    if (taken) {
                        EXPECT_EQ(box->text(), typed);
                        EXPECT_EQ(name->text(), QString::fromLatin1(a.name));
                        EXPECT_EQ(shownInputRefusal(w), QString());
                    } else {
                        EXPECT_EQ(box->text(), wb.left);
                        EXPECT_EQ(name->text(), wb.leftName);
                    }
                }
            }
            s.messages.expectNone();
            s.closeAllWindows();
            s.messages.clear();
        }
    }

    // The production run's outsourcing party is picked from its list: no
    // kind its box does not take is offered, and a name typed or pasted
    // that is not a vendor's chooses no party.
    QWidget* w = open(W::Production);
    ASSERT_NE(w, nullptr);
    auto* partyList = ui::child<QComboBox>(w, QStringLiteral("PartyList"));
    for (const Account& a : Accounts) {
        SCOPED_TRACE(a.code);
        EXPECT_EQ(ui::entries(partyList).contains(QString::fromLatin1(a.name)), a.type == AccTypeSuppliers);
        for (const Route route : {Route::Typed, Route::Pasted}) {
            if (route == Route::Typed) {
                ui::type(w, QStringLiteral("PartyList"), QString::fromLatin1(a.name));
            } else {
                partyList->setFocus(Qt::TabFocusReason);
                partyList->lineEdit()->selectAll();
                ui::pasteByMenu(partyList->lineEdit(), QString::fromLatin1(a.name));
            }
            ui::leave(partyList);
            EXPECT_EQ(boundId(partyList), a.type == AccTypeSuppliers ? a.code : 0);
        }
    }
    s.messages.expectNone();
}

// A voucher an older program let through, its money put to an expense
// account (Labour Wages as the cash account of a cash receipt), still opens
// and prints as stored; saved again unchanged it is refused with the box's
// own note, naming the account and what the box takes, and nothing is
// written. With a cash account chosen it saves, and the day's receipts on
// the dashboard are what the cash and bank accounts received.
TEST_F(AccountKindsTest, AStoredVoucherWhoseMoneyBoxNamesAnotherKindOpensPrintsAndSavesOnlyWithACashAccount)
{
    const CashBankKind kind = CashBankKind::cashReceipts();
    const qint64 tran = DocumentStore(db(), kind.document, s.ctx.FYID)
                            .save(0, build::withChosenItems(db(), CashBankPosting::post(kind, voucher(kind, Harbour, AccCashInHand),
                                                                                         context())))
                            .tranNo;
    // As the older program stored it.
    Sql::run(db(), QStringLiteral("UPDATE Transactions SET PartyCode2 = '%1', Text2 = 'Labour Wages' WHERE TranNo = %2")
                       .arg(AccLabourWages)
                       .arg(tran));
    Sql::run(db(), QStringLiteral("UPDATE SubTransactions SET AccCode = %1, AccName = 'Labour Wages' WHERE TranNo = %2 AND AccCode = %3")
                       .arg(AccLabourWages)
                       .arg(tran)
                       .arg(AccCashInHand));
    const auto cashReceived = [this] {
        Amount debits;
        for (const AccountBalancesQuery::AccountBalance& b :
             AccountBalancesQuery::read(db(), s.ctx.FYID, day(), day(), AccountBalancesQuery::Selection::ofTypes({AccTypeCash, AccTypeBanks})))
            debits += b.debits();
        return debits;
    };
    // What the books hold is not touched: the dashboard and the cash book
    // alike leave the voucher out of the cash received.
    EXPECT_EQ(DashboardFigures::compute(db(), s.ctx.FYID, day()).cash.debits, Amount());
    EXPECT_EQ(cashReceived(), Amount());

    const auto reopen = [&] {
        auto* w = qobject_cast<CashBankVoucherForm*>(OpenDocumentWindow(s.ctx, kind.name, kind.document.viewRight, tran));
        EXPECT_NE(w, nullptr);
        if (!w) return w;
        EXPECT_TRUE(ui::showActive(w));
        EXPECT_EQ(w->RecordMode, 0);
        EXPECT_EQ(w->BankCode->text(), QString::number(AccLabourWages));
        EXPECT_EQ(w->BankAcc->text(), QString());
        EXPECT_EQ(w->PartyAcc->text(), QStringLiteral("Harbour Stores"));
        return w;
    };
    CashBankVoucherForm* w = reopen();
    ASSERT_NE(w, nullptr);

    // Printed as it stands, nothing saved.
    const QString rows = allRows();
    ui::click(w, QStringLiteral("PrintBill1"));
    ASSERT_TRUE(ui::waitFor([&] { return s.host->find(ReportHandOver::ViewerWindow) != nullptr; }));
    auto* viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
    ASSERT_NE(viewer, nullptr);
    const QStringList printed = viewer->document().pages.value(0).strings();
    EXPECT_TRUE(printed.contains(QStringLiteral("Labour Wages"))) << printed.join(u'|').toStdString();
    viewer->close();
    QApplication::processEvents();
    s.messages.expectNone();
    EXPECT_EQ(allRows(), rows);

    // Saved unchanged: refused, naming the account and the box.
    w = reopen();
    ASSERT_NE(w, nullptr);
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectInformation(QStringLiteral("50002001 (Labour Wages) is not a cash account: the cash account box takes cash "
                                                "accounts only."),
                                 QStringLiteral("Cannot Save"));
    EXPECT_EQ(allRows(), rows);
    EXPECT_TRUE(w->BankCode->hasFocus());

    ui::type(w, QStringLiteral("BankCode"), QString::number(AccCashInHand));
    ui::leave(w->BankCode);
    EXPECT_EQ(w->BankAcc->text(), QStringLiteral("Cash in Hand"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(Sql(db(), QStringLiteral("SELECT PartyCode2 FROM Transactions WHERE TranNo = %1").arg(tran)).scalar().toString(),
              QString::number(AccCashInHand));
    EXPECT_EQ(DashboardFigures::compute(db(), s.ctx.FYID, day()).cash.debits, Amount::fromUnits(100));
    EXPECT_EQ(cashReceived(), Amount::fromUnits(100));
}
