#include "app/Registrations.h"
#include "common/controls/AmountEntryBox.h"
#include "common/controls/DigitsOnlyBox.h"
#include "common/controls/InputRefusal.h"
#include "common/documents/DocumentEntryForm.h"
#include "common/documents/ItemLineGrid.h"
#include "common/documents/PettyLineGrid.h"
#include "common/session/WindowNames.h"
#include "data/Sql.h"
#include "purchases/PurchaseChecks.h"
#include "sales/SaleInvoiceChecks.h"
#include "sales/SaleReturnChecks.h"
#include "statements/TrialBalanceQuery.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/UserSettingsSandbox.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString CannotSave = QStringLiteral("Cannot Save");

// Every document window of the program, registered as the main window
// registers them, with an item that has a cost and a price.
class AmountRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAllWindows(*s.host);
        build::item(db(), QStringLiteral("PEN01"), QStringLiteral("Blue Pen"), QStringLiteral("GEN"), QStringLiteral("GEN01"),
                    true, Amount::fromUnits(10));
        build::sellingPrice(db(), QStringLiteral("PEN01"), Amount::fromUnits(12));
        s.ctx.reloadInvList();
        s.ctx.reloadAccList();
    }

    void TearDown() override { s.closeAllWindows(); }

    QSqlDatabase db() const { return s.db(); }
    qint64 count(const QString& sql) const { return Sql(db(), sql).scalar().toLongLong(); }
    qint64 documents() const { return count(QStringLiteral("SELECT COUNT(*) FROM Transactions")); }

    DocumentEntryForm* open(const QString& name)
    {
        auto* w = qobject_cast<DocumentEntryForm*>(s.host->open(name, OpenMode::Child));
        EXPECT_NE(w, nullptr) << name.toStdString();
        if (!w) return nullptr;
        EXPECT_TRUE(ui::showActive(w));
        w->TrDate->setDate(s.ctx.FYStart);
        return w;
    }

    // Save's shortcut pressed where the focus is.
    static void ctrlS()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QApplication::processEvents();
    }

    UserSettingsSandbox settings;
    TestSession s;
};

// Quantity 99,999,999 at 99,999,999 is beyond what an amount holds. Every
// item grid shows the line as too large instead of a wrapped figure, and
// the save is refused by the line, titled like the other refusals, with
// nothing written.
TEST_F(AmountRules, EveryItemGridRefusesALineBeyondTheProgram)
{
    const struct {
        QString window;
        const char* grid;
        bool tender = false; // Save shows the till's tender box; Enter there saves
    } kinds[] = {
        {WindowNames::SaleInvoicesSimple, "Grid"}, {WindowNames::SaleInvoicesPOS, "Grid", true},
        {WindowNames::SaleReturns, "Grid"},        {WindowNames::Quotations, "Grid"},
        {WindowNames::SaleOrders, "Grid"},         {WindowNames::PurchaseBillsSimple, "Grid"},
        {WindowNames::PurchaseReturns, "Grid"},    {WindowNames::PurchaseOrders, "Grid"},
        {WindowNames::AddInventory, "Grid"},       {WindowNames::ReduceInventory, "Grid"},
        {WindowNames::InventoryTransfers, "Grid"}, {WindowNames::Production, "GridIn"},
        {WindowNames::BillofMaterial, "Grid"},
    };
    const QString refusal = QStringLiteral("The amount of line 1 (item PEN01) is too large for the program. The largest "
                                           "amount of a line is 99,999,999,999.99.");
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.window.toStdString());
        DocumentEntryForm* w = open(k.window);
        ASSERT_NE(w, nullptr);
        auto* grid = ui::child<ItemLineGrid>(w, QString::fromLatin1(k.grid));
        ASSERT_NE(grid, nullptr);
        ui::typeCell(grid, 0, ItemLineModel::ColItemCode, QStringLiteral("PEN01"));
        ui::typeCell(grid, 0, ItemLineModel::ColQuantity, QStringLiteral("99999999"));
        ui::typeCell(grid, 0, ItemLineModel::ColRate, QStringLiteral("99999999"));
        s.messages.clear(); // stock warnings of the kinds that give them
        EXPECT_EQ(ui::cell(grid, 0, ItemLineModel::ColGross), QStringLiteral("Too large"));

        const qint64 before = documents();
        ui::click(w, QStringLiteral("SaveBttn"));
        if (k.tender) ui::key(ui::child<QLineEdit>(w, QStringLiteral("Received")), Qt::Key_Return);
        s.messages.expectOnly(ScriptedMessages::Kind::Information, CannotSave, refusal);
        EXPECT_EQ(documents(), before);
        if (!k.tender) {
            EXPECT_TRUE(w->SaveBttn->isEnabled());
        }
        s.closeAllWindows();
    }
}

// The general journal takes 14-character amounts: ten debit lines of
// 99,999,999,999,999 sum beyond what an amount holds. The totals say so,
// the voucher is refused by its first line beyond the line limit, nothing
// is written and the trial balance still reads the year.
TEST_F(AmountRules, AJournalOfLinesBeyondTheLimitIsRefusedByItsFirstLine)
{
    DocumentEntryForm* w = open(WindowNames::GeneralJournal);
    ASSERT_NE(w, nullptr);
    auto* grid = ui::child<PettyLineGrid>(w, QStringLiteral("Grid"));
    const QString nines = QStringLiteral("99999999999999");
    for (int row = 0; row < 20; ++row) {
        ui::typeCell(grid, row, PettyLineModel::ColAccCode, row < 10 ? QStringLiteral("10001001") : QStringLiteral("32001001"));
        ui::typeCell(grid, row, row < 10 ? PettyLineModel::ColAmount : PettyLineModel::ColOtherAmount, nines);
    }
    EXPECT_EQ(ui::child<QLineEdit>(w, QStringLiteral("DTot"))->text(), QStringLiteral("Too large"));
    EXPECT_EQ(ui::child<QLineEdit>(w, QStringLiteral("CTot"))->text(), QStringLiteral("Too large"));

    const qint64 before = documents();
    ctrlS();
    s.messages.expectOnly(ScriptedMessages::Kind::Information, CannotSave,
                          QStringLiteral("The amount of line 1 (account 10001001) is too large for the program. The "
                                         "largest amount of a line is 99,999,999,999.99."));
    EXPECT_EQ(documents(), before);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AccountYearTotals WHERE Debit <> 0 OR Credit <> 0")), 0);
    EXPECT_NO_THROW(TrialBalanceQuery::read(db(), 1, s.ctx.FYStart, s.ctx.FYEnd, {}));
}

// Lines each within the line limit may still make a total beyond the
// document limit: the save is refused naming the total, nothing written.
TEST_F(AmountRules, ADocumentTotalBeyondTheLimitIsRefused)
{
    DocumentEntryForm* w = open(WindowNames::AddInventory);
    ASSERT_NE(w, nullptr);
    auto* grid = ui::child<ItemLineGrid>(w, QStringLiteral("Grid"));
    // Eleven lines of 99,999,999 at 1,000: 99,999,999,000.00 each.
    for (int row = 0; row < 11; ++row) {
        ui::typeCell(grid, row, ItemLineModel::ColItemCode, QStringLiteral("PEN01"));
        ui::typeCell(grid, row, ItemLineModel::ColQuantity, QStringLiteral("99999999"));
        ui::typeCell(grid, row, ItemLineModel::ColRate, QStringLiteral("1000"));
    }
    s.messages.clear();
    const qint64 before = documents();
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, CannotSave,
                          QStringLiteral("The total of this document, 1,099,999,989,000.00, is too large for the program. "
                                         "The largest total of a document is 999,999,999,999.99. Nothing was saved."));
    EXPECT_EQ(documents(), before);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM StockFlow")), 0);
}

// Save's shortcut leaves the focus in the amount box being typed in: the
// box first takes its value as leaving it would (to the cent), so the
// checks and the posting read what it then shows. Every window with
// amount boxes.
TEST_F(AmountRules, SavesShortcutFirstEndsTheTypingInTheFocusedAmountBox)
{
    const struct {
        QString window;
        const char* box;
    } boxes[] = {
        {WindowNames::SaleInvoicesSimple, "Discount"}, {WindowNames::SaleInvoicesPOS, "Discount"},
        {WindowNames::SaleReturns, "Received"},        {WindowNames::PurchaseBillsSimple, "Received"},
        {WindowNames::PurchaseReturns, "Discount"},    {WindowNames::CashReceipts, "AdvTxt"},
        {WindowNames::BankPayments, "AdvTxt"},         {WindowNames::Production, "TotL"},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.window.toStdString());
        DocumentEntryForm* w = open(b.window);
        ASSERT_NE(w, nullptr);
        auto* box = ui::child<AmountEntryBox>(w, QString::fromLatin1(b.box));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isEnabled());
        ui::type(w, QString::fromLatin1(b.box), QStringLiteral("10.005"));
        ASSERT_TRUE(box->hasFocus());
        ctrlS();
        EXPECT_EQ(box->text(), QStringLiteral("10.01"));
        s.messages.clear(); // the window's own refusal of the empty document
        s.closeAllWindows();
    }
}

// "-50" pasted through the right-click menu into any amount or number box
// of a document window that refuses a typed minus does not come in at all:
// the box keeps what it held and says why.
TEST_F(AmountRules, APastedMinusNeverEntersABoxThatRefusesItTyped)
{
    const QString windows[] = {
        WindowNames::SaleInvoicesSimple, WindowNames::SaleInvoicesPOS, WindowNames::SaleReturns,
        WindowNames::PurchaseBillsSimple, WindowNames::PurchaseReturns,  WindowNames::CashReceipts,
        WindowNames::BankReceipts,        WindowNames::CashPayments,     WindowNames::BankPayments,
        WindowNames::Production,          WindowNames::BillofMaterial,   WindowNames::GeneralJournal,
    };
    int checked = 0;
    for (const QString& name : windows) {
        SCOPED_TRACE(name.toStdString());
        DocumentEntryForm* w = open(name);
        ASSERT_NE(w, nullptr);
        QList<QLineEdit*> boxes;
        for (AmountEntryBox* b : w->findChildren<AmountEntryBox*>()) boxes << b;
        boxes << w->DocNo;
        for (QLineEdit* box : boxes) {
            if (!box->isEnabled() || !box->isVisibleTo(w) || box->isReadOnly()) continue;
            // What the user's keys and pastes put into the box, before the
            // window's totals rewrite any of it.
            QStringList edits;
            const auto spy = QObject::connect(box, &QLineEdit::textEdited, box, [&edits](const QString& t) { edits << t; });
            box->setFocus();
            box->setText(QStringLiteral("7"));
            box->end(false);
            ui::keys(box, QStringLiteral("-"));
            const bool takesMinus = !edits.isEmpty() && edits.last().contains(u'-');
            edits.clear();
            if (!takesMinus) {
                // The typed minus was dropped with its reason beside the box.
                EXPECT_NE(shownInputRefusal(w), QString()) << box->objectName().toStdString();
                box->selectAll();
                const QString held = box->text();
                ui::pasteByMenu(box, QStringLiteral("-50"));
                // The pasted text is refused whole, never taken as 50: the
                // box keeps what it held and says why.
                EXPECT_TRUE(edits.isEmpty()) << box->objectName().toStdString();
                EXPECT_EQ(box->text(), held) << box->objectName().toStdString();
                EXPECT_TRUE(shownInputRefusal(w).startsWith(QStringLiteral("\"-50\" was not pasted.")))
                    << box->objectName().toStdString();
                ++checked;
            }
            QObject::disconnect(spy);
        }
        s.messages.clear();
        s.closeAllWindows();
    }
    EXPECT_GE(checked, int(std::size(windows))); // every window has such boxes
}

// Money paid or received at once below zero is refused in every trade
// document that takes it, whatever way it reached the box.
TEST(PaidOrReceived, BelowZeroIsRefusedByEveryTradeDocument)
{
    const Amount minus = -Amount::fromUnits(50); // shown " (50.00)"
    const auto listed = [](const char* text) { return DocumentChecks::Choice{QString::fromLatin1(text), {QString::fromLatin1(text)}}; };
    const auto purchase = [&](bool bill) {
        PurchaseChecks::Input in;
        in.bill = bill;
        in.d1 = QStringLiteral("V-1");
        in.d2 = QStringLiteral("4");
        in.expenseName = QStringLiteral("Purchases");
        in.partyCode = QStringLiteral("21001005");
        in.partyName = QStringLiteral("Delta Supplies");
        in.netTotal = *Amount::parse(u"102.50");
        in.received = minus;
        in.balance = *Amount::parse(u"152.50");
        in.location = listed("Main");
        return PurchaseChecks::validate(in);
    };
    const auto saleReturn = [&] {
        SaleReturnChecks::Input in;
        in.d1 = QStringLiteral("12");
        in.incomeName = QStringLiteral("Sales");
        in.partyCode = QStringLiteral("12001005");
        in.partyName = QStringLiteral("Harbour Stores");
        in.netTotal = *Amount::parse(u"105.00");
        in.received = minus;
        in.balance = *Amount::parse(u"155.00");
        in.location = listed("Main");
        return SaleReturnChecks::validate(in);
    };
    const auto saleInvoice = [&] {
        SaleInvoiceChecks::Input in;
        in.incomeName = QStringLiteral("Sales");
        in.partyCode = QStringLiteral("12001005");
        in.partyName = QStringLiteral("Harbour Stores");
        in.kind = 1;
        in.netTotal = *Amount::parse(u"105.00");
        in.received = minus;
        in.balance = *Amount::parse(u"155.00");
        in.location = QStringLiteral("Main");
        in.locations = {QStringLiteral("Main")};
        return SaleInvoiceChecks::validate(in);
    };
    const struct {
        const char* kind;
        std::optional<Refusal> refusal;
        const char* text;
    } cases[] = {
        {"purchase bill", purchase(true), "Amount paid cannot be less than zero."},
        {"purchase return", purchase(false), "Amount received cannot be less than zero."},
        {"sale return", saleReturn(), "Amount paid cannot be less than zero."},
        {"sale invoice", saleInvoice(), "Amount received cannot be less than zero."},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.refusal.has_value()) << c.kind;
        EXPECT_EQ(c.refusal->title, CannotSave) << c.kind;
        EXPECT_EQ(c.refusal->text, QString::fromLatin1(c.text)) << c.kind;
    }
}

// A net total below zero leaves nothing payable: any amount paid or
// received above 0 is more than the total, and with nothing paid the total
// itself is refused. Read as amounts, these refusals stay as they were
// when the totals were read from their texts.
TEST(PaidOrReceived, ANetTotalBelowZeroLeavesNothingPayable)
{
    const auto listed = [](const char* text) { return DocumentChecks::Choice{QString::fromLatin1(text), {QString::fromLatin1(text)}}; };
    const Amount net = -Amount::fromCents(525); // shown " (5.25)"
    const auto purchase = [&](bool bill, Amount paid) {
        PurchaseChecks::Input in;
        in.bill = bill;
        in.d1 = QStringLiteral("V-1");
        in.d2 = QStringLiteral("4");
        in.expenseName = QStringLiteral("Purchases");
        in.partyCode = QStringLiteral("21001005");
        in.partyName = QStringLiteral("Delta Supplies");
        in.netTotal = net;
        in.received = paid;
        in.balance = net - paid;
        in.location = listed("Main");
        return PurchaseChecks::validate(in);
    };
    const auto saleReturn = [&](Amount paid) {
        SaleReturnChecks::Input in;
        in.d1 = QStringLiteral("12");
        in.incomeName = QStringLiteral("Sales");
        in.partyCode = QStringLiteral("12001005");
        in.partyName = QStringLiteral("Harbour Stores");
        in.netTotal = net;
        in.received = paid;
        in.balance = net - paid;
        in.location = listed("Main");
        return SaleReturnChecks::validate(in);
    };
    const Amount cent = Amount::fromCents(1);
    const struct {
        const char* kind;
        std::optional<Refusal> refusal;
        const char* text;
    } cases[] = {
        {"purchase bill, a cent paid", purchase(true, cent), "Amount paid cannot be greater then the total payable."},
        {"purchase return, a cent received", purchase(false, cent), "Amount received cannot be greater then the total receivable."},
        {"sale return, a cent paid", saleReturn(cent), "Amount paid cannot be greater then the total payable."},
        {"purchase bill, nothing paid", purchase(true, Amount()), "Net total cannot be less than zero."},
        {"purchase return, nothing received", purchase(false, Amount()), "Net total cannot be less than zero."},
        {"sale return, nothing paid", saleReturn(Amount()), "Net total cannot be less than zero."},
        // The walk-in customer's refund copies the total.
        {"sale return, the total paid back", saleReturn(net), "Amount paid cannot be less than zero."},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.refusal.has_value()) << c.kind;
        EXPECT_EQ(c.refusal->title, CannotSave) << c.kind;
        EXPECT_EQ(c.refusal->text, QString::fromLatin1(c.text)) << c.kind;
    }
}

} // namespace
