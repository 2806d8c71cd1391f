// No silent refusals: every amount and digits box of the program, and every
// number column of its grids, refuses what it cannot take with the reason
// beside it, and a save that meets a refused value says why and stores
// nothing. The windows are the program's own, registered as the main window
// registers them.

#include "app/Registrations.h"
#include "common/controls/InputRefusal.h"
#include "common/documents/DocumentEntryForm.h"
#include "common/documents/ItemLineGrid.h"
#include "common/documents/PettyLineGrid.h"
#include "cashbank/AllocationModel.h"
#include "cashbank/CashBankVoucherForm.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/UserSettingsSandbox.h"
#include "support/Widgets.h"
#include "years/OpenItemModel.h"
#include "years/OpenItemSide.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <map>

namespace {

const QString CannotSave = QStringLiteral("Cannot Save");
constexpr qint64 Abc = 12001010;

class Refusals : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAllWindows(*s.host);
        build::item(db(), QStringLiteral("PEN01"), QStringLiteral("Blue Pen"), QStringLiteral("GEN"), QStringLiteral("GEN01"),
                    true, Amount::fromUnits(10));
        build::sellingPrice(db(), QStringLiteral("PEN01"), Amount::fromUnits(12));
        build::customer(db(), {Abc, QStringLiteral("ABC Traders"), Amount(), {}, {}, {}, {}, 0});
        // An open invoice of the customer, for the allocation grid.
        build::Document d;
        d.type = TranSaleInvoice;
        d.docNo = 101;
        d.date = s.ctx.FYStart;
        d.partyCode = AccSales;
        d.partyCode2 = Abc;
        d.total = Amount::fromUnits(1500);
        d.postings = {{Abc, d.total, std::nullopt}, {AccSales, std::nullopt, d.total}};
        const qint64 tran = build::document(db(), d);
        build::openItemRow(db(), {tran, 101, {}, d.date, Abc, TranSaleInvoice, d.total, {}, {}, {}, {}, {}, 1});
        s.ctx.reloadInvList();
        s.ctx.reloadAccList();
    }

    void TearDown() override { s.closeAllWindows(); }

    QSqlDatabase db() const { return s.db(); }
    qint64 count(const QString& sql) const { return Sql(db(), sql).scalar().toLongLong(); }

    QWidget* open(const QString& name, OpenMode mode = OpenMode::Child)
    {
        QWidget* w = s.host->open(name, mode);
        EXPECT_NE(w, nullptr) << name.toStdString();
        if (!w) return nullptr;
        EXPECT_TRUE(ui::showActive(w));
        if (auto* d = qobject_cast<DocumentEntryForm*>(w)) d->TrDate->setDate(s.ctx.FYStart);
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

// Whether the box has a key rule: amount, digits-only, decimal and
// credit-limit boxes hold their pasted text to it.
bool hasKeyRule(const QLineEdit* box)
{
    return box->findChild<QObject*>(QStringLiteral("InsertedTextFilter"), Qt::FindDirectChildrenOnly) != nullptr;
}

} // namespace

// Every box with a key rule in every window: "-5", "1e20" and "abc", typed
// and pasted. A typed character the box drops says why; a pasted text goes
// in whole or not at all, and when not, the box keeps what it held and says
// why. Only the boxes that take a minus sign take "-5". The table of boxes
// that must be among those met is the list of the program's amount and
// digits boxes.
TEST_F(Refusals, EveryAmountAndDigitsBoxRefusesWhatItCannotTakeAndSaysWhy)
{
    const QSet<QString> takeMinus = {QStringLiteral("Carriage"), QStringLiteral("Labour"), QStringLiteral("FOH"),
                                     QStringLiteral("QtyBox")};
    QStringList expected;
    for (const char* w : {"SaleInvoicesSimple", "SaleInvoicesPOS", "SaleReturns", "PurchaseBillsSimple", "PurchaseReturns",
                          "Quotations", "SaleOrders", "DeliveryChallans", "GatePassesOut", "PurchaseOrders", "GatePassesIn",
                          "BankReceipts", "CashReceipts", "BankPayments", "CashPayments", "GeneralJournal", "AddInventory",
                          "ReduceInventory", "InventoryTransfers", "Production", "BillofMaterial"})
        expected << QString::fromLatin1(w) + QStringLiteral("/DocNo");
    for (const char* w : {"SaleInvoicesSimple", "SaleInvoicesPOS", "SaleReturns", "PurchaseBillsSimple", "PurchaseReturns"})
        for (const char* b : {"Discount", "Carriage", "Received"}) expected << QString::fromLatin1(w) + u'/' + QString::fromLatin1(b);
    for (const char* w : {"BankReceipts", "CashReceipts", "BankPayments", "CashPayments"}) expected << QString::fromLatin1(w) + QStringLiteral("/AdvTxt");
    for (const char* b : {"TotL", "TotFOH", "TotOS"}) expected << QStringLiteral("Production/") + QString::fromLatin1(b);
    for (const char* b : {"Labour", "FOH"}) expected << QStringLiteral("BillofMaterial/") + QString::fromLatin1(b);
    for (const char* w : {"InvoiceSettings", "QuoteSettings", "POSettings", "DCSettings"}) expected << QString::fromLatin1(w) + QStringLiteral("/TM");
    expected << QStringLiteral("PrintVouchers/SerialFrom") << QStringLiteral("PrintVouchers/SerialTo");
    expected << QStringLiteral("ModifyCustomers/AccBox12");

    // What a window needs before its boxes take typing; a window may show
    // further boxes after a second step (the till's tender panel).
    const auto letterhead = [](QWidget* w) { ui::tick(w, QStringLiteral("HeadCheck")); };
    const std::map<QString, std::function<void(QWidget*)>> prepare = {
        {WindowNames::PrintVouchers, [](QWidget* w) { ui::tick(w, QStringLiteral("Selection2")); }},
        {WindowNames::ModifyCustomers, [](QWidget* w) { ui::click(w, QStringLiteral("AddBttn3")); }},
        {QStringLiteral("InvoiceSettings"), letterhead}, {QStringLiteral("QuoteSettings"), letterhead},
        {QStringLiteral("POSettings"), letterhead},      {QStringLiteral("DCSettings"), letterhead},
    };
    const std::map<QString, std::function<void(QWidget*)>> then = {
        {WindowNames::SaleInvoicesPOS, [](QWidget* w) { ui::click(w, QStringLiteral("SaveBttn")); }},
    };
    const QStringList offered = {QStringLiteral("-5"), QStringLiteral("1e20"), QStringLiteral("abc")};

    QStringList met;
    for (const QString& name : s.host->names()) {
        if (name == u"ReportViewer" || name == u"frmReport") continue; // print previews hold no boxes
        QWidget* w = s.host->open(name, OpenMode::Child);
        if (!w) continue;
        ui::showActive(w);
        if (const auto p = prepare.find(name); p != prepare.end()) p->second(w);
        s.messages.clear(); // what a window says as it opens on a small company
        QList<QLineEdit*> boxes = w->findChildren<QLineEdit*>();
        if (const auto t = then.find(name); t != then.end()) boxes << nullptr; // the second step, then the boxes again
        for (int i = 0; i < boxes.size(); ++i) {
            QLineEdit* box = boxes[i];
            if (!box) {
                then.at(name)(w);
                boxes << w->findChildren<QLineEdit*>();
                continue;
            }
            const QString where = name + u'/' + box->objectName();
            if (met.contains(where) || !hasKeyRule(box) || !box->isEnabled() || !box->isVisible() || box->isReadOnly()) continue;
            SCOPED_TRACE(where.toStdString());
            met << where;
            for (const QString& text : offered) {
                const bool taken = text == u"-5" && takeMinus.contains(box->objectName());
                // Typed into the emptied box, key by key.
                box->setFocus(Qt::TabFocusReason);
                box->selectAll();
                ui::key(box, Qt::Key_Backspace);
                hideInputRefusal(w);
                ui::keys(box, text);
                if (!taken) {
                    EXPECT_NE(shownInputRefusal(w), QString()) << "typed " << text.toStdString();
                }

                // Pasted over the box's whole text.
                box->setFocus(Qt::TabFocusReason);
                box->selectAll();
                const QString held = box->text();
                hideInputRefusal(w);
                ui::pasteByMenu(box, text);
                if (taken) {
                    EXPECT_EQ(shownInputRefusal(w), QString());
                } else {
                    EXPECT_EQ(box->text(), held) << "pasted " << text.toStdString();
                    EXPECT_TRUE(shownInputRefusal(w).startsWith(u'"' + text + QStringLiteral("\" was not pasted. ")))
                        << shownInputRefusal(w).toStdString();
                }
            }
        }
        s.messages.clear();
        s.closeAllWindows();
    }
    for (const QString& e : expected) EXPECT_TRUE(met.contains(e)) << "not met: " << e.toStdString();
}

namespace {

// A number column of a grid and what is above its limit.
struct NumberColumn {
    int column;
    const char* above;
    const char* limit; // as the refusal names it
};

} // namespace

// Every grid's number columns: "abc" and a value above the column's limit
// are refused with the reason beside the cell (the cell keeps its value);
// left waiting in the cell, the value stops Save and Ctrl+S with a box that
// names the line and the reason, and nothing is stored. Esc gives the cell
// back its value.
TEST_F(Refusals, EveryGridNumberColumnRefusesWithItsReasonAndASaveSaysWhy)
{
    const QList<NumberColumn> itemColumns = {{ItemLineModel::ColQuantity, "100000000", "99,999,999"},
                                             {ItemLineModel::ColRate, "100000000", "99,999,999"},
                                             {ItemLineModel::ColDiscRate, "100.01", "100"}};
    const QList<NumberColumn> pettyColumns = {{PettyLineModel::ColAmount, "999999999999999", ""},
                                              {PettyLineModel::ColOtherAmount, "999999999999999", ""}};
    const QList<NumberColumn> allocationColumns = {{AllocationModel::ColRate, "100.01", "100"},
                                                   {AllocationModel::ColWHTax, "100000000", "99,999,999"},
                                                   {AllocationModel::ColAdvAdj, "100000000", "99,999,999"},
                                                   {AllocationModel::ColDiscount, "100000000", "99,999,999"},
                                                   {AllocationModel::ColTotal, "100000000", "99,999,999"}};
    const auto item = [](QWidget*, QTableView* g) { ui::typeCell(g, 0, ItemLineModel::ColItemCode, QStringLiteral("PEN01")); };
    const auto account = [](QWidget*, QTableView* g) { ui::typeCell(g, 0, PettyLineModel::ColAccCode, QStringLiteral("10001001")); };
    struct GridCase {
        QString window;
        const char* grid;
        std::function<void(QWidget*, QTableView*)> fill; // makes line 1 take numbers
        QList<NumberColumn> columns;
        const char* stored; // the rows a save would write
        std::function<QWidget*(QWidget*)> gridWindow = {}; // the window the grid is in, when not the opened one
        bool shortcut = true; // the window saves on Ctrl+S (else its Save button is clicked)
    };
    QList<GridCase> cases;
    for (const QString& w : {WindowNames::SaleInvoicesSimple, WindowNames::SaleInvoicesPOS, WindowNames::SaleReturns,
                             WindowNames::Quotations, WindowNames::SaleOrders, WindowNames::PurchaseBillsSimple,
                             WindowNames::PurchaseReturns, WindowNames::PurchaseOrders, WindowNames::AddInventory,
                             WindowNames::ReduceInventory, WindowNames::InventoryTransfers, WindowNames::BillofMaterial})
        cases.append({w, "Grid", item, itemColumns, "SELECT COUNT(*) FROM Transactions"});
    cases.append({WindowNames::Production, "GridIn", item, itemColumns, "SELECT COUNT(*) FROM Transactions"});
    for (const QString& w : {WindowNames::CashPayments, WindowNames::CashReceipts, WindowNames::BankPayments,
                             WindowNames::BankReceipts})
        cases.append({w, "Grid",
                      [&](QWidget* win, QTableView* g) {
                          ui::tick(win, QStringLiteral("RecOpt1")); // the petty mode
                          account(win, g);
                      },
                      pettyColumns, "SELECT COUNT(*) FROM Transactions"});
    cases.append({WindowNames::GeneralJournal, "Grid", account, pettyColumns, "SELECT COUNT(*) FROM Transactions"});
    cases.append({WindowNames::BankReceipts, "AgingGrid",
                  [](QWidget* win, QTableView* g) {
                      QLineEdit* party = qobject_cast<CashBankVoucherForm*>(win)->PartyCode;
                      party->setFocus(Qt::TabFocusReason);
                      party->selectAll();
                      QTest::keyClicks(party, QString::number(Abc));
                      ui::leave(party);
                      ui::typeCell(g, 0, AllocationModel::ColInvoice, QStringLiteral("101"));
                  },
                  allocationColumns, "SELECT COUNT(*) FROM Transactions"});
    cases.append({WindowNames::OpeningBalancesAcc, "Grid", account, pettyColumns,
                  "SELECT COUNT(*) FROM SubTransactions WHERE Debit <> 0 OR Credit <> 0"});
    cases.append({WindowNames::OpeningBalancesInv, "Grid", item, {{ItemLineModel::ColQuantity, "100000000", "99,999,999"}, {ItemLineModel::ColRate, "100000000", "99,999,999"}},
                  "SELECT COUNT(*) FROM StockFlow"});
    cases.append({WindowNames::OpeningBalancesAcc, "InvoicesGrid",
                  [](QWidget*, QTableView* g) {
                      ui::typeCell(g, 0, OpenItemModel::ColNumber, QStringLiteral("7"));
                      ui::typeCell(g, 0, OpenItemModel::ColDate, QStringLiteral("01-01-2020"));
                  },
                  {{OpenItemModel::ColAmount, "100000000", "99,999,999"}}, "SELECT COUNT(*) FROM AgingDr",
                  [this](QWidget* win) -> QWidget* {
                      auto* g = ui::child<QTableView>(win, QStringLiteral("Grid"));
                      ui::typeCell(g, 0, PettyLineModel::ColAccCode, QString::number(Abc));
                      g->setCurrentIndex(g->model()->index(0, PettyLineModel::ColAccCode));
                      ui::click(win, QStringLiteral("PInvoices"));
                      QWidget* items = s.host->find(OpenItemSide::invoices().windowName);
                      if (items) ui::showActive(items);
                      return items;
                  },
                  false});
    cases.append({WindowNames::InvPrices, "Grid", {}, {{3, "100000000", "99,999,999"}, {4, "100000000", "99,999,999"}},
                  "SELECT COUNT(*) FROM StockLevel3 WHERE purchaseprice <> 100000", {}, false});
    cases.append({WindowNames::InvReorderSettings, "Grid", {}, {{3, "100000000", "99,999,999"}},
                  "SELECT COUNT(*) FROM StockLevel3 WHERE ReorderLevel IS NOT NULL AND ReorderLevel <> 0", {}, false});

    for (const GridCase& c : cases) {
        SCOPED_TRACE((c.window + u'/' + QString::fromLatin1(c.grid)).toStdString());
        QWidget* w = open(c.window);
        ASSERT_NE(w, nullptr);
        if (c.gridWindow) w = c.gridWindow(w);
        ASSERT_NE(w, nullptr);
        auto* grid = ui::child<QTableView>(w, QString::fromLatin1(c.grid));
        ASSERT_NE(grid, nullptr);
        if (c.fill) c.fill(w, grid);
        s.messages.clear(); // stock warnings of the kinds that give them
        const qint64 before = count(QString::fromLatin1(c.stored));
        for (const NumberColumn& col : c.columns) {
            if (col.column >= grid->model()->columnCount() || grid->isColumnHidden(col.column)) continue;
            const QString caption = grid->model()->headerData(col.column, Qt::Horizontal).toString().trimmed();
            SCOPED_TRACE(caption.toStdString());
            const QString kept = ui::cell(grid, 0, col.column);
            for (const QString& typed : {QStringLiteral("abc"), QString::fromLatin1(col.above)}) {
                hideInputRefusal(w);
                ui::typeCell(grid, 0, col.column, typed);
                // The cell stays open on the value with the reason beside it.
                auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                ASSERT_NE(editor, nullptr);
                EXPECT_EQ(editor->text(), typed);
                const QString note = shownInputRefusal(w);
                EXPECT_TRUE(note.startsWith(caption + QStringLiteral(": "))) << note.toStdString();
                if (typed == u"abc") {
                    EXPECT_TRUE(note.contains(QStringLiteral("\"abc\" is not a number"))) << note.toStdString();
                } else if (*col.limit) {
                    EXPECT_TRUE(note.contains(QString::fromLatin1(col.limit))) << note.toStdString();
                }
                ui::key(editor, Qt::Key_Escape);
                EXPECT_EQ(ui::cell(grid, 0, col.column), kept);
            }
        }
        // Left in its cell, a refused value stops the save, which says why.
        const NumberColumn& first = c.columns.first();
        ui::typeCell(grid, 0, first.column, QStringLiteral("abc"), Qt::Key_Return);
        if (c.shortcut) ctrlS();
        else ui::click(w, QStringLiteral("SaveBttn"));
        const ScriptedMessages::Box box = s.messages.take();
        EXPECT_EQ(box.title, CannotSave);
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("The value typed into line 1 is refused. "))) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QStringLiteral("\"abc\" is not a number."))) << box.text.toStdString();
        s.messages.expectNone();
        EXPECT_EQ(count(QString::fromLatin1(c.stored)), before);
        // The value waits in its cell, with the focus on it.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), QStringLiteral("abc"));
        s.messages.clear();
        s.closeAllWindows();
    }
}

// The Save button takes the focus from the cell as it is clicked: a refused
// value waits in its cell all the same, and the save says why.
TEST_F(Refusals, ClickingSaveOverARefusedCellSaysWhyAndStoresNothing)
{
    for (const QString& name : {WindowNames::PurchaseBillsSimple, WindowNames::GeneralJournal}) {
        SCOPED_TRACE(name.toStdString());
        QWidget* w = open(name);
        ASSERT_NE(w, nullptr);
        auto* grid = ui::child<QTableView>(w, QStringLiteral("Grid"));
        const bool items = qobject_cast<ItemLineGrid*>(grid) != nullptr;
        ui::typeCell(grid, 0, 0, items ? QStringLiteral("PEN01") : QStringLiteral("10001001"));
        s.messages.clear();
        const int column = items ? int(ItemLineModel::ColQuantity) : int(PettyLineModel::ColAmount);
        ui::typeCell(grid, 0, column, QStringLiteral("100000000000000000"), Qt::Key_Tab);
        EXPECT_NE(shownInputRefusal(w), QString());
        const qint64 before = count(QStringLiteral("SELECT COUNT(*) FROM Transactions"));
        ui::click(w, QStringLiteral("SaveBttn"));
        const ScriptedMessages::Box box = s.messages.take();
        EXPECT_EQ(box.title, CannotSave);
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("The value typed into line 1 is refused. "))) << box.text.toStdString();
        s.messages.expectNone();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions")), before);
        s.closeAllWindows();
    }
}

// After an oversized line each total is computed and refused on its own:
// the quantity total still counts, the money totals, the computed VAT and
// the words read "Too large" (never a figure left from before), and once the
// line is corrected every box reads as it does for the same lines typed
// right the first time. Every window with document totals.
TEST_F(Refusals, EachTotalIsComputedAndRefusedOnItsOwnAfterAnOversizedLine)
{
    const QStringList boxes = {QStringLiteral("Qtotal"), QStringLiteral("GrTot"),    QStringLiteral("Disc"),
                               QStringLiteral("TExc"),   QStringLiteral("GTotal"),   QStringLiteral("Carriage"),
                               QStringLiteral("NetTotal"), QStringLiteral("Balance"), QStringLiteral("TInc"),
                               QStringLiteral("Received")};
    const QString tooLarge = QStringLiteral("Too large");
    for (const QString& name : {WindowNames::SaleInvoicesSimple, WindowNames::SaleInvoicesPOS, WindowNames::SaleReturns,
                                WindowNames::PurchaseBillsSimple, WindowNames::PurchaseReturns, WindowNames::Quotations,
                                WindowNames::SaleOrders, WindowNames::PurchaseOrders, WindowNames::AddInventory,
                                WindowNames::ReduceInventory, WindowNames::InventoryTransfers}) {
        SCOPED_TRACE(name.toStdString());
        // The boxes as the lines leave them: a line of 99,999,999 at 25 and a
        // second one at rate.
        const auto typeLines = [&](const QString& secondRate, const std::function<void(QWidget*, ItemLineGrid*)>& between) {
            QWidget* w = open(name);
            auto* grid = ui::child<ItemLineGrid>(w, QStringLiteral("Grid"));
            for (int row = 0; row < 2; ++row) {
                ui::typeCell(grid, row, ItemLineModel::ColItemCode, QStringLiteral("PEN01"));
                ui::typeCell(grid, row, ItemLineModel::ColQuantity, QStringLiteral("99999999"));
                ui::typeCell(grid, row, ItemLineModel::ColRate, row == 0 ? QStringLiteral("25") : secondRate);
            }
            if (between) between(w, grid);
            s.messages.clear();
            std::map<QString, QString> shown;
            for (const QString& b : boxes)
                if (auto* box = w->findChild<QLineEdit*>(b)) shown[b] = box->text();
            if (auto* words = w->findChild<QLabel*>(QStringLiteral("AmtWords"))) shown[QStringLiteral("AmtWords")] = words->text();
            s.closeAllWindows();
            return shown;
        };

        std::map<QString, QString> oversized;
        const std::map<QString, QString> corrected = typeLines(QStringLiteral("99999999"), [&](QWidget* w, ItemLineGrid* grid) {
            for (const QString& b : boxes)
                if (auto* box = w->findChild<QLineEdit*>(b)) oversized[b] = box->text();
            if (auto* words = w->findChild<QLabel*>(QStringLiteral("AmtWords"))) oversized[QStringLiteral("AmtWords")] = words->text();
            ui::typeCell(grid, 1, ItemLineModel::ColRate, QStringLiteral("1"));
        });
        const std::map<QString, QString> right = typeLines(QStringLiteral("1"), {});

        ASSERT_FALSE(oversized.empty());
        for (const auto& [box, text] : oversized) {
            SCOPED_TRACE(box.toStdString());
            if (box == u"Qtotal") {
                EXPECT_EQ(text, QStringLiteral("199999998.00"));
            } else if (box == u"Received") {
                // Typed (0.00), or the walk-in's whole net total: too large.
                EXPECT_TRUE(text == tooLarge || text == u"0.00") << text.toStdString();
            } else {
                // The money totals, the computed VAT and the words.
                EXPECT_EQ(text, tooLarge);
            }
        }
        EXPECT_EQ(corrected, right);
        for (const auto& [box, text] : right) EXPECT_NE(text, tooLarge) << box.toStdString();
    }
}
