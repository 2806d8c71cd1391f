// A document names the party, account or product the user chose, not
// whatever its code names at the save: a new account takes the next code of
// its sub-type, so when another program deletes an unused customer,
// supplier or account and adds a new one there, the new one takes the old
// one's code. In every window whose header or voucher lines name an
// account, and in the bill of materials' product box, a new document filled
// for the old one is then refused at its save naming the box or the line
// and the master, nothing is written, and the window keeps its input; the
// window's lists are read again, so that the choice made anew stands.

#include "accounts/AccountChartStore.h"
#include "app/Registrations.h"
#include "common/documents/DocumentEntryForm.h"
#include "common/documents/ItemLineGrid.h"
#include "common/documents/PettyLineGrid.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "inventory/InventoryStore.h"
#include "support/Builders.h"
#include "support/MainSession.h"
#include "support/TestSession.h"
#include "support/Widgets.h"
#include "whole/TwoProgramsFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

constexpr qint64 Harbour = 12001005;
constexpr qint64 Delta = 21001005;
constexpr qint64 CityBank = 11001001;

// An account as the chart windows add it: the next code of its sub-type.
qint64 addAccount(const QSqlDatabase& db, const QString& name, qint64 level2)
{
    return AccountChartStore::addAccount(db, {name, level2 / 100, level2, {}}).value();
}

// Two programs on one company with every window: this one types the
// documents, the other changes the chart meanwhile.
class PartyUnderItsCode : public TwoProgramsOnOneCompany {
protected:
    void SetUp() override
    {
        build::customer(db(), {Harbour, QStringLiteral("Harbour Stores"), Amount(), {}, {}, {}, {}, 0});
        build::supplier(db(), {Delta, QStringLiteral("Delta Supplies"), Amount(), {}, {}, {}, {}, 0});
        build::account(db(), CityBank, QStringLiteral("City Bank"));
        stockedItems({{"W3", "Widget Three"}, {"FG9", "Finished Nine"}});
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();
    }

    // The rows of any kind that name the account.
    qint64 namingRows(qint64 code) const
    {
        return count(QStringLiteral("SELECT (SELECT COUNT(*) FROM SubTransactions WHERE AccCode = %1) + (SELECT COUNT(*) FROM "
                                    "AgingDr WHERE PartyCode = %1) + (SELECT COUNT(*) FROM AgingCr WHERE PartyCode = %1) + "
                                    "(SELECT COUNT(*) FROM Transactions WHERE PartyCode = %1 OR PartyCode2 = %1 OR "
                                    "(TranType = %2 AND Text3 = '%1'))")
                         .arg(code)
                         .arg(int(TranProduction)));
    }

    static void code(QWidget* w, const QString& box, qint64 account)
    {
        auto* b = ui::child<QLineEdit>(w, box);
        b->setFocus(Qt::TabFocusReason);
        b->selectAll();
        QTest::keyClicks(b, QString::number(account));
        ui::leave(b);
    }
    static void pettyLine(QWidget* w, int row, qint64 account, const QString& amount, bool credit = false)
    {
        auto* g = ui::child<PettyLineGrid>(w, QStringLiteral("Grid"));
        ui::typeCell(g, row, PettyLineModel::ColAccCode, QString::number(account));
        ui::typeCell(g, row, credit ? PettyLineModel::ColOtherAmount : PettyLineModel::ColAmount, amount);
    }
};

// A window whose document names an account: how the account is named in the
// document (fill: its header, line or list, with what else the document
// needs), the sub-type the account is filed under, and what the refusal
// calls it ("customer", "account of line 1").
struct Case {
    QString window;
    qint64 level2 = 0;
    QString what;
    std::function<void(QWidget*, qint64 account, const QString& name, int n)> fill;
    bool line = false;
};

} // namespace

TEST_F(PartyUnderItsCode, EveryWindowRefusesAnAccountWhoseCodeTheOtherProgramGaveToAnother)
{
    namespace W = WindowNames;
    const auto customerAndLine = [](QWidget* w, qint64 account, const QString&, int) {
        code(w, QStringLiteral("PartyCodeTxt"), account);
        line(w, QStringLiteral("Grid"), QStringLiteral("W3"), QStringLiteral("5"));
    };
    const auto partyAndAdvance = [](QWidget* w, qint64 account, const QString&, int) {
        code(w, QStringLiteral("PartyCode"), account);
        ui::type(w, QStringLiteral("AdvTxt"), QStringLiteral("100"));
        ui::leave(ui::child<QLineEdit>(w, QStringLiteral("AdvTxt")));
    };
    // The cash or bank account of a voucher with the party's advance.
    const auto voucher = [partyAndAdvance](qint64 party) {
        return [partyAndAdvance, party](QWidget* w, qint64 account, const QString& name, int n) {
            code(w, QStringLiteral("BankCode"), account);
            partyAndAdvance(w, party, name, n);
        };
    };
    const auto withBank = [partyAndAdvance](qint64 bank) {
        return [partyAndAdvance, bank](QWidget* w, qint64 account, const QString& name, int n) {
            code(w, QStringLiteral("BankCode"), bank);
            partyAndAdvance(w, account, name, n);
        };
    };
    // A petty line on the account, from the cash or bank account.
    const auto petty = [](qint64 bank) {
        return [bank](QWidget* w, qint64 account, const QString&, int) {
            code(w, QStringLiteral("BankCode"), bank);
            ui::tick(w, QStringLiteral("RecOpt1"));
            pettyLine(w, 0, account, QStringLiteral("100"));
        };
    };
    const QList<Case> cases = {
        {W::SaleInvoicesSimple, 12001, QStringLiteral("customer"), customerAndLine},
        {W::SaleInvoicesSimple, 40001, QStringLiteral("account"),
         [](QWidget* w, qint64 account, const QString&, int) {
             code(w, QStringLiteral("PartyCodeTxt"), Harbour);
             code(w, QStringLiteral("IncomeCode"), account);
             line(w, QStringLiteral("Grid"), QStringLiteral("W3"), QStringLiteral("5"));
         }},
        {W::SaleInvoicesPOS, 12001, QStringLiteral("customer"), customerAndLine},
        {W::Quotations, 12001, QStringLiteral("customer"), customerAndLine},
        {W::SaleOrders, 12001, QStringLiteral("customer"),
         [customerAndLine](QWidget* w, qint64 account, const QString& name, int n) {
             customerAndLine(w, account, name, n);
             ui::type(w, QStringLiteral("D1"), QStringLiteral("PO-%1").arg(n));
         }},
        {W::DeliveryChallans, 12001, QStringLiteral("customer"), customerAndLine},
        {W::GatePassesOut, 12001, QStringLiteral("customer"), customerAndLine},
        {W::PurchaseBillsSimple, 21001, QStringLiteral("vendor"),
         [customerAndLine](QWidget* w, qint64 account, const QString& name, int n) {
             customerAndLine(w, account, name, n);
             ui::type(w, QStringLiteral("D1"), QStringLiteral("V-%1").arg(n));
         }},
        {W::PurchaseBillsSimple, 50001, QStringLiteral("account"),
         [](QWidget* w, qint64 account, const QString&, int n) {
             code(w, QStringLiteral("PartyCodeTxt"), Delta);
             code(w, QStringLiteral("IncomeCode"), account);
             ui::type(w, QStringLiteral("D1"), QStringLiteral("V-%1").arg(n));
             line(w, QStringLiteral("Grid"), QStringLiteral("W3"), QStringLiteral("5"));
         }},
        {W::PurchaseOrders, 21001, QStringLiteral("vendor"), customerAndLine},
        {W::GatePassesIn, 21001, QStringLiteral("vendor"), customerAndLine},
        {W::BankReceipts, 12001, QStringLiteral("customer"), withBank(CityBank)},
        {W::BankReceipts, 11001, QStringLiteral("bank account"), voucher(Harbour)},
        {W::BankReceipts, 40001, QStringLiteral("account"), petty(CityBank), true},
        {W::CashReceipts, 12001, QStringLiteral("customer"), withBank(AccCashInHand)},
        {W::CashReceipts, 10001, QStringLiteral("cash account"), voucher(Harbour)},
        {W::CashReceipts, 40001, QStringLiteral("account"), petty(AccCashInHand), true},
        {W::BankPayments, 21001, QStringLiteral("vendor"), withBank(CityBank)},
        {W::BankPayments, 11001, QStringLiteral("bank account"), voucher(Delta)},
        {W::BankPayments, 60001, QStringLiteral("account"), petty(CityBank), true},
        {W::CashPayments, 21001, QStringLiteral("vendor"), withBank(AccCashInHand)},
        {W::CashPayments, 10001, QStringLiteral("cash account"), voucher(Delta)},
        {W::CashPayments, 60001, QStringLiteral("account"), petty(AccCashInHand), true},
        {W::GeneralJournal, 60001, QStringLiteral("account"),
         [](QWidget* w, qint64 account, const QString&, int) {
             pettyLine(w, 0, account, QStringLiteral("100"));
             pettyLine(w, 1, AccCashInHand, QStringLiteral("100"), true);
         },
         true},
        // The party a production run is outsourced to, picked from its list.
        {W::Production, 21001, QStringLiteral("vendor"),
         [](QWidget* w, qint64, const QString& name, int) {
             line(w, QStringLiteral("GridIn"), QStringLiteral("W3"), QStringLiteral("1"));
             line(w, QStringLiteral("GridOut"), QStringLiteral("FG9"), QStringLiteral("1"));
             ui::type(w, QStringLiteral("TotOS"), QStringLiteral("5"));
             const Amount cost = ui::child<ItemLineGrid>(w, QStringLiteral("GridIn"))->lines()->line(0).gross.value_or(Amount());
             ui::typeInGrid(ui::child<ItemLineGrid>(w, QStringLiteral("GridOut")), 0, ItemLineModel::ColRate,
                            (cost + Amount::fromUnits(5)).toPlain());
             ui::pick(w, QStringLiteral("PartyList"), name);
         }},
    };
    enum class Route { DeletedAndReused, Deleted };
    int n = 0;
    for (const Case& c : cases) {
        for (const Route route : {Route::DeletedAndReused, Route::Deleted}) {
            SCOPED_TRACE(QStringLiteral("%1, the %2, route %3").arg(c.window, c.what).arg(int(route)).toStdString());
            ++n;
            // A new account, the last of its sub-type, known to this program.
            const QString name = QStringLiteral("Fresh %1").arg(n);
            const qint64 account = addAccount(db(), name, c.level2);
            s.ctx.reloadAccList();
            QWidget* w = open(c.window);
            ASSERT_NE(w, nullptr);
            c.fill(w, account, name, n);
            s.messages.expectNone();

            // The other program, meanwhile: the account, never used, goes,
            // and a new one takes its code.
            {
                WriteTransaction tx(other.db());
                ASSERT_EQ(AccountChartStore::deleteAccount(other.db(), account), AccountCodes::DeleteBlock::None);
                if (route == Route::DeletedAndReused) ASSERT_EQ(addAccount(other.db(), QStringLiteral("New Party"), c.level2), account);
                tx.commit();
            }
            const QString rows = allRows();

            save(w, c.window);
            const ScriptedMessages::Box box = s.messages.take();
            EXPECT_EQ(box.title, QStringLiteral("Cannot Save"));
            const QString after = c.line ? QStringLiteral("after the line was filled") : QStringLiteral("after it was chosen");
            const QString named = c.line ? QStringLiteral("the account of line 1, %1 (%2),").arg(account).arg(name)
                                         : QStringLiteral("the %1 %2 (%3)").arg(c.what).arg(account).arg(name);
            const QString again = c.line ? QStringLiteral("the account of that line") : QStringLiteral("the ") + c.what;
            const QString reused = route == Route::DeletedAndReused
                                       ? QStringLiteral(", and %1 now names another account, New Party").arg(account)
                                       : QString();
            EXPECT_TRUE(box.text.endsWith(QStringLiteral(": %1 was deleted by another user %2%3. Nothing was saved; choose %4 again.")
                                              .arg(named, after, reused, again)))
                << box.text.toStdString();
            s.messages.expectNone();
            EXPECT_EQ(allRows(), rows);
            EXPECT_EQ(namingRows(account), 0);
            // The window keeps the document as typed.
            EXPECT_TRUE(qobject_cast<DocumentEntryForm*>(w)->hasUnsavedChanges());

            s.closeAllWindows();
            s.messages.clear();
        }
    }
}

// The case of the sale invoice to the end: after the refusal the program
// reads its lists again, and the customer chosen anew is the new one, whose
// invoice is saved.
TEST_F(PartyUnderItsCode, TheCustomerChosenAgainAfterTheRefusalIsTheNewOne)
{
    const qint64 fresh = addAccount(db(), QStringLiteral("Fresh Cust"), 12001);
    s.ctx.reloadAccList();
    QWidget* w = open(WindowNames::SaleInvoicesSimple);
    ASSERT_NE(w, nullptr);
    code(w, QStringLiteral("PartyCodeTxt"), fresh);
    line(w, QStringLiteral("Grid"), QStringLiteral("W3"), QStringLiteral("5"));
    {
        WriteTransaction tx(other.db());
        AccountChartStore::deleteAccount(other.db(), fresh);
        ASSERT_EQ(addAccount(other.db(), QStringLiteral("New Cust"), 12001), fresh);
        tx.commit();
    }
    const int loads = s.ctx.AccListRst.loadCount();
    save(w, WindowNames::SaleInvoicesSimple);
    EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("now names another account, New Cust")));
    ASSERT_TRUE(s.ctx.AccTimer.isActive());
    s.runArmedTimers();
    ASSERT_GT(s.ctx.AccListRst.loadCount(), loads);

    code(w, QStringLiteral("PartyCodeTxt"), fresh);
    EXPECT_EQ(ui::child<QLineEdit>(w, QStringLiteral("PartyNameTxt"))->text(), QStringLiteral("New Cust"));
    save(w, WindowNames::SaleInvoicesSimple);
    s.messages.expectNone();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = %1 AND PartyCode2 = %2")
                        .arg(int(TranSaleInvoice))
                        .arg(fresh)),
              1);
}

// A return names the party of the invoice or bill it returns: that party
// cannot be deleted while the invoice stands, so its code is never given to
// another party under an open return.
TEST_F(PartyUnderItsCode, ThePartyOfAReturnIsNamedByItsInvoiceAndCannotBeDeleted)
{
    for (const auto& [party, type] : {std::pair{Harbour, TranSaleInvoice}, {Delta, TranPurchaseBill}}) {
        build::Document d;
        d.type = type;
        d.partyCode = party;
        d.partyCode2 = party;
        d.stock = {{QStringLiteral("W3"), std::nullopt, Amount::fromUnits(1), Amount::fromUnits(20)}};
        build::document(db(), d);
        EXPECT_NE(AccountChartStore::deleteAccount(other.db(), party), AccountCodes::DeleteBlock::None);
    }
}

// The product of a bill of materials is a box of its header: when the other
// program gives the product a new code and its code to a new item, or
// deletes it and adds another under its code, the bill is refused naming
// the product.
TEST_F(PartyUnderItsCode, ABillOfMaterialsWhoseProductTheOtherProgramMovedOffItsCodeIsRefused)
{
    const auto entry = [](const QString& code, const QString& name) {
        InventoryStore::ItemEntry e;
        e.code = code;
        e.name = name;
        e.unit = QStringLiteral("Pcs");
        e.catId = QStringLiteral("GEN");
        e.subCatId = QStringLiteral("GEN01");
        return e;
    };
    enum class Route { RenamedAndReused, DeletedAndReused, Renamed };
    int n = 0;
    for (const Route route : {Route::RenamedAndReused, Route::DeletedAndReused, Route::Renamed}) {
        SCOPED_TRACE(int(route));
        ++n;
        const QString product = QStringLiteral("FG-%1").arg(n);
        const QString moved = product + QStringLiteral("X");
        InventoryStore::saveItem(db(), QString(), entry(product, QStringLiteral("Product %1").arg(n)));
        s.ctx.reloadInvList();
        QWidget* w = open(WindowNames::BillofMaterial);
        ASSERT_NE(w, nullptr);
        ui::type(w, QStringLiteral("ICode"), product);
        ui::leave(ui::child<QLineEdit>(w, QStringLiteral("ICode")));
        line(w, QStringLiteral("Grid"), QStringLiteral("W3"), QStringLiteral("2"));
        s.messages.expectNone();
        {
            WriteTransaction tx(other.db());
            if (route == Route::DeletedAndReused) InventoryStore::deleteItem(other.db(), product);
            else InventoryStore::saveItem(other.db(), product, entry(moved, QStringLiteral("Product %1").arg(n)));
            if (route != Route::Renamed) InventoryStore::saveItem(other.db(), QString(), entry(product, QStringLiteral("Gadget New")));
            tx.commit();
        }
        const QString rows = allRows();
        save(w, WindowNames::BillofMaterial);
        const QString what = route == Route::DeletedAndReused ? QStringLiteral("was deleted")
                                                               : QStringLiteral("was given the new code %1").arg(moved);
        const QString reused = route == Route::Renamed
                                   ? QString()
                                   : QStringLiteral(", and %1 now names another item, Gadget New").arg(product);
        const ScriptedMessages::Box box = s.messages.take();
        EXPECT_TRUE(box.text.endsWith(QStringLiteral(": the product %1 (Product %2) %3 by another user after it was chosen%4. "
                                                     "Nothing was saved; choose the product again.")
                                          .arg(product)
                                          .arg(n)
                                          .arg(what, reused)))
            << box.text.toStdString();
        s.messages.expectNone();
        EXPECT_EQ(allRows(), rows);
        EXPECT_EQ(ui::child<QLineEdit>(w, QStringLiteral("ICode"))->text(), product);
        s.closeAllWindows();
        s.messages.clear();
    }
}
