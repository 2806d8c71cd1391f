#include "InventoryBalancesFixture.h"

#include "common/controls/CodeLookupBox.h"
#include "common/printing/ExcelExport.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/WindowNames.h"
#include "data/Dates.h"
#include "pageengine/ReportViewer.h"
#include "stock/InventoryBalances.h"
#include "stock/InventoryLedgers.h"
#include "support/XlsxCells.h"

#include <QFile>
#include <QRadioButton>
#include <QTableView>

namespace {

class InventoryBalancesWindow : public InventoryBalancesFixture {
protected:
    InventoryBalancesWindow()
        : InventoryBalancesFixture(3)
    {
    }

    void SetUp() override
    {
        InventoryBalancesFixture::SetUp();
        ExcelExport::setOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }

    void TearDown() override
    {
        for (const QString& p : std::as_const(opened)) QFile::remove(p);
        ExcelExport::setOpener([](const QString&) { return true; });
        InventoryBalancesFixture::TearDown();
    }

    InventoryBalances* openBalances()
    {
        InventoryBalances* w = open<InventoryBalances>(WindowNames::InventoryBalances, RightInventoryBalances);
        if (w) {
            w->BalDt[0]->setDate(jan(11));
            w->BalDt[1]->setDate(jan(31));
        }
        return w;
    }

    static QStringList column(QTableView* grid, int col)
    {
        QStringList out;
        for (int r = 0; r < ui::rowCount(grid); ++r) out << ui::cell(grid, r, col);
        return out;
    }

    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }

    QStringList opened;
};

const QString SelectItemCode = QStringLiteral("Select Item Code");

} // namespace

TEST_F(InventoryBalancesWindow, TheWindowOpensEmptyAndDisplayListsTheStockItems)
{
    auto* w = open<InventoryBalances>(WindowNames::InventoryBalances, RightInventoryBalances);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Inventory Balances"));
    EXPECT_TRUE(w->AllOpt->isChecked());
    EXPECT_EQ(w->BalDt[0]->date(), s.ctx.FYStart);
    EXPECT_FALSE(w->CodeFrom->isEnabled());
    EXPECT_FALSE(w->SubTypeOpt->isEnabled());
    EXPECT_FALSE(w->Cat->isEnabled());
    EXPECT_EQ(ui::rowCount(w->DetailGrid), 0);
    EXPECT_EQ(w->InvValLbl->text(), QString());
    EXPECT_EQ(w->TtlLbl->text(), QStringLiteral("Total Value of Inventory in Hand  ") + s.ctx.CurrencySymbol);
    EXPECT_TRUE(s.ctx.CostTimer.isActive());

    w->BalDt[0]->setDate(jan(11));
    w->BalDt[1]->setDate(jan(31));
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectNone();
    EXPECT_EQ(column(w->DetailGrid, InventoryBalanceModel::ColCode), (QStringList{"A1", "A10", "A2", "A3", "INK02", "PEN01"}));
    EXPECT_EQ(ui::cell(w->DetailGrid, 5, InventoryBalanceModel::ColClosing), QStringLiteral("(5.00)"));
    EXPECT_EQ(ui::cell(w->DetailGrid, 5, InventoryBalanceModel::ColValue), QStringLiteral("(50.00)"));
    EXPECT_EQ(ui::cell(w->DetailGrid, 4, InventoryBalanceModel::ColOpening), QStringLiteral("0.00"));
    EXPECT_EQ(w->InvValLbl->text(), QStringLiteral(" (24.00)"));
    EXPECT_EQ(w->BalCode->text(), QStringLiteral("A1"));

    // A category, then one of its sub-categories; a new category empties it.
    ui::tick(w, QStringLiteral("SelectOpt"));
    EXPECT_TRUE(w->Cat->isEnabled());
    EXPECT_FALSE(w->SubList->isEnabled());
    ui::pick(w, QStringLiteral("Cat"), QStringLiteral("GEN"));
    ui::tick(w, QStringLiteral("SubTypeOpt"));
    EXPECT_TRUE(w->SubList->isEnabled());
    EXPECT_EQ(ui::entries(w->SubList), (QStringList{"GEN01", "GEN02"}));
    ui::pick(w, QStringLiteral("SubList"), QStringLiteral("GEN02"));
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectNone();
    EXPECT_EQ(ui::rowCount(w->DetailGrid), 0); // ZERO1 ends at 0
    EXPECT_EQ(w->InvValLbl->text(), QStringLiteral("0.00"));
    ui::pick(w, QStringLiteral("Cat"), QStringLiteral("RNG"));
    EXPECT_EQ(w->SubList->currentText(), QString());
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectInformation(QStringLiteral("Select sub inventory category to view balances."),
                                 QStringLiteral("Select Sub Inventory Category"));

    // The range of codes, A1 to A2, lists A10 and the service with stock.
    ui::tick(w, QStringLiteral("RangeOpt"));
    EXPECT_FALSE(w->SubTypeOpt->isChecked());
    ui::type(w, QStringLiteral("CodeFrom"), QStringLiteral("A1"));
    ui::leave(w->CodeFrom);
    ui::type(w, QStringLiteral("CodeTo"), QStringLiteral("A2"));
    ui::leave(w->CodeTo);
    ui::click(w, QStringLiteral("ViewBttn"));
    s.messages.expectNone();
    EXPECT_EQ(column(w->DetailGrid, InventoryBalanceModel::ColCode), (QStringList{"A1", "A10", "A15", "A2"}));
}

TEST_F(InventoryBalancesWindow, TheChecksComeInOrderAndQueryNothing)
{
    InventoryBalances* w = openBalances();
    // A service typed as the first code is no stock item: emptied on leaving.
    ui::tick(w, QStringLiteral("RangeOpt"));
    ui::type(w, QStringLiteral("CodeFrom"), QStringLiteral("A15"));
    EXPECT_EQ(w->AccFrom->text(), QString());
    ui::leave(w->CodeFrom);
    EXPECT_EQ(w->CodeFrom->text(), QString());

    const struct {
        const char* option;
        bool subType;
        const char* from;
        const char* to;
        bool brand;
        bool location;
        const char* button;
        QString text;
        QString title;
        const char* focus;
    } cases[] = {
        {"SelectOpt", true, "", "", true, true, "ViewBttn", QStringLiteral("Select sub inventory category to view balances."),
         QStringLiteral("Select Sub Inventory Category"), "SubList"},
        {"SelectOpt", false, "", "", true, true, "ExcelBttn", QStringLiteral("Select an inventory category to view balances."),
         QStringLiteral("Select Category"), "Cat"},
        {"RangeOpt", false, "", "", true, true, "ViewBttn", QStringLiteral("Select item code to start from."), SelectItemCode, "CodeFrom"},
        {"RangeOpt", false, "A1", "", true, true, "ViewBttn", QStringLiteral("Select item code to end at."), SelectItemCode, "CodeTo"},
        {"AllOpt", false, "", "", true, true, "ViewBttn", QStringLiteral("Select brand name to view balances."),
         QStringLiteral("Select Brand Name"), "SubCat"},
        {"AllOpt", false, "", "", false, true, "ViewBttn", QStringLiteral("Select a correct location of inventory."),
         QStringLiteral("Select Location"), nullptr},
        {"SelectOpt", true, "", "", true, true, "PrintBttn0", QStringLiteral("Select sub inventory category to print balances."),
         QStringLiteral("Select Sub Inventory Category"), "SubList"},
        {"SelectOpt", false, "", "", true, true, "PrintBttn1", QStringLiteral("Select an inventory category to print balances."),
         QStringLiteral("Select Category"), "Cat"},
        {"RangeOpt", false, "", "", true, true, "PrintBttn0", QStringLiteral("Select item code to start from."), SelectItemCode, "CodeFrom"},
        {"RangeOpt", false, "A1", "", true, true, "PrintBttn1", QStringLiteral("Select item code to end at."), SelectItemCode, "CodeTo"},
        {"AllOpt", false, "", "", true, true, "PrintBttn0", QStringLiteral("Select brand name to print balances."),
         QStringLiteral("Select Brand Name"), "SubCat"},
        {"AllOpt", false, "", "", false, true, "PrintBttn1", QStringLiteral("Select a correct location of inventory."),
         QStringLiteral("Select Location"), nullptr},
    };
    for (const auto& c : cases) {
        ui::tick(w, QString::fromLatin1(c.option));
        if (w->SubTypeOpt->isChecked() != c.subType) ui::tick(w, QStringLiteral("SubTypeOpt"));
        if (w->RangeOpt->isChecked()) {
            for (const auto& [name, text] : {std::pair{"CodeFrom", c.from}, std::pair{"CodeTo", c.to}}) {
                auto* box = ui::child<QLineEdit>(w, QString::fromLatin1(name));
                if (*text) ui::type(w, QString::fromLatin1(name), QString::fromLatin1(text));
                else box->clear();
            }
        }
        if (w->SelectSub->isChecked() != c.brand) ui::tick(w, QStringLiteral("SelectSub"));
        if (w->LocationOpt->isChecked() != c.location) ui::tick(w, QStringLiteral("LocationOpt"));
        ui::click(w, QString::fromLatin1(c.button));
        s.messages.expectInformation(c.text, c.title);
        // The location's refusal leaves the focus where it was.
        if (c.focus) {
            EXPECT_EQ(ui::focusedName(), QString::fromLatin1(c.focus)) << c.button << ' ' << c.text.toStdString();
        } else {
            EXPECT_NE(ui::focusedName(), QStringLiteral("LocationList"));
        }
    }
    EXPECT_EQ(ui::rowCount(w->DetailGrid), 0);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(s.modalOpened.isEmpty());
}

TEST_F(InventoryBalancesWindow, ADoubleClickOpensTheItemsLedgerForTheYear)
{
    InventoryBalances* w = openBalances();
    ui::doubleClickCell(w->DetailGrid, 0, 0); // nothing displayed yet
    EXPECT_EQ(s.host->find(WindowNames::InventoryLedgers), nullptr);

    // An open ledger on another item is closed and opened on this one.
    auto* ledger = open<InventoryLedgers>(WindowNames::InventoryLedgers, RightInventoryLedgers);
    ui::type(ledger, QStringLiteral("ICode"), QStringLiteral("INK02"));
    ui::tick(ledger, QStringLiteral("DateOpt"));
    ui::showActive(w);
    ui::click(w, QStringLiteral("ViewBttn"));
    ui::doubleClickCell(w->DetailGrid, 5, InventoryBalanceModel::ColName);
    ledger = qobject_cast<InventoryLedgers*>(s.host->find(WindowNames::InventoryLedgers));
    ASSERT_NE(ledger, nullptr);
    EXPECT_EQ(ledger->ICode->text(), QStringLiteral("PEN01"));
    EXPECT_FALSE(ledger->DateOpt->isChecked());
    EXPECT_EQ(ledger->Balance->text(), QStringLiteral("(5.00)"));

    s.refuse(RightInventoryLedgers);
    s.closeAllWindows();
    w = openBalances();
    ui::click(w, QStringLiteral("ViewBttn"));
    ui::doubleClickCell(w->DetailGrid, 0, InventoryBalanceModel::ColName);
    s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(RightInventoryLedgers),
                                 QStringLiteral("Not Allowed"));
    EXPECT_EQ(s.host->find(WindowNames::InventoryLedgers), nullptr);
}

TEST_F(InventoryBalancesWindow, TheGroupedPrintKeepsEmptyCategoriesAndLeavesServicesOut)
{
    InventoryBalances* w = openBalances();
    ui::click(w, QStringLiteral("PrintBttn1"));
    s.messages.expectNone();
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(s.modalOpened, QStringList{QStringLiteral("StockBalRpt2")});
    const ReportDocument& doc = viewer()->document();
    QStringList categories;
    QStringList items;
    QString value;
    QStringList categoryClosing;
    for (const ReportPage& page : doc.pages) {
        for (const PageText* t : page.named(QStringLiteral("Catclbal"))) categoryClosing << t->text;
        for (const PageText* t : page.named(QStringLiteral("CatID"))) categories << t->text;
        for (const PageText* t : page.named(QStringLiteral("Text1"))) items << t->text;
        for (const PageText* t : page.named(QStringLiteral("GrandValue"))) value = t->text;
    }
    EXPECT_EQ(categories, (QStringList{"GEN", "RNG", "TOOLS"}));
    EXPECT_EQ(items, (QStringList{"INK02", "PEN01", "A1", "A10", "A2", "A3"}));
    EXPECT_EQ(value, QStringLiteral("(24.00)"));
    // Each category's totals sum its own items; an empty one sums to 0.
    EXPECT_EQ(categoryClosing, (QStringList{"(1.00)", "4.00", "0.00"}));
    const ReportPage& first = doc.pages.first();
    EXPECT_EQ(first.named(QStringLiteral("ReportDate"))[0]->text,
              QStringLiteral("From  ") + Dates::headingFormat(jan(11)) + QStringLiteral("  To  ") + Dates::headingFormat(jan(31)));
    EXPECT_EQ(first.named(QStringLiteral("BrandLbl"))[0]->text, QStringLiteral("All Brands"));
    EXPECT_EQ(first.named(QStringLiteral("TLbl"))[0]->text, QStringLiteral("Total Value of Inventory in Hand ") + s.ctx.CurrencySymbol);
    EXPECT_EQ(ui::rowCount(w->DetailGrid), 6);

    // Options changed since the last Display: once the preview is closed the
    // grid follows them.
    s.modalOpened.clear();
    ui::tick(w, QStringLiteral("SelectOpt"));
    ui::pick(w, QStringLiteral("Cat"), QStringLiteral("RNG"));
    ui::click(w, QStringLiteral("PrintBttn0"));
    s.messages.expectNone();
    EXPECT_EQ(s.modalOpened, QStringList{QStringLiteral("StockBalRpt")});
    EXPECT_EQ(column(w->DetailGrid, InventoryBalanceModel::ColCode), (QStringList{"A1", "A10", "A2", "A3"}));

    // A range prints flat, with its totals; the grid follows the range.
    s.closeAllWindows();
    w = openBalances();
    ui::tick(w, QStringLiteral("RangeOpt"));
    ui::type(w, QStringLiteral("CodeFrom"), QStringLiteral("A1"));
    ui::type(w, QStringLiteral("CodeTo"), QStringLiteral("A2"));
    ui::click(w, QStringLiteral("PrintBttn0"));
    s.messages.expectNone();
    ASSERT_NE(viewer(), nullptr);
    const ReportDocument& range = viewer()->document();
    QStringList rangeItems;
    for (const PageText* t : range.pages.first().named(QStringLiteral("Text1"))) rangeItems << t->text;
    EXPECT_EQ(rangeItems, (QStringList{"A1", "A10", "A15", "A2"}));
    EXPECT_EQ(range.pages.last().named(QStringLiteral("clbal"))[0]->text, QStringLiteral("5.00"));
    EXPECT_EQ(column(w->DetailGrid, InventoryBalanceModel::ColCode), (QStringList{"A1", "A10", "A15", "A2"}));
}

TEST_F(InventoryBalancesWindow, TheSpreadsheetHoldsTheBalancesAndTheTotalValue)
{
    InventoryBalances* w = openBalances();
    ui::click(w, QStringLiteral("ExcelBttn"));
    s.messages.expectNone();
    ASSERT_EQ(opened.size(), 1);
    const auto cells = xlsx::cells(opened[0]);
    const auto text = [&cells](const char* at) { return cells.value(QString::fromLatin1(at)).value.toString(); };
    const auto number = [&cells](const char* at) { return cells.value(QString::fromLatin1(at)).value.toDouble(); };
    EXPECT_EQ(text("A1"), QStringLiteral("Inventory Balances"));
    EXPECT_EQ(text("A2"), QStringLiteral("From ") + Dates::headingFormat(jan(11)) + QStringLiteral(" To ") + Dates::headingFormat(jan(31)));
    QStringList headings;
    for (const char* c : {"A4", "B4", "C4", "D4", "E4", "F4", "G4", "H4", "I4"}) headings << text(c);
    EXPECT_EQ(headings, (QStringList{"Item Code", "Item Name", "Opening Balance", "Quantity In", "Quantity Out", "Closing Balance",
                                     "Unit", "Cost", "Value"}));
    EXPECT_EQ(text("A10"), QStringLiteral("PEN01"));
    EXPECT_EQ(number("F10"), -5.0);
    EXPECT_EQ(number("I10"), -50.0);
    EXPECT_EQ(text("C12"), QStringLiteral("Total Value of Inventory in Hand  ") + s.ctx.CurrencySymbol);
    EXPECT_EQ(number("I12"), -24.0);
    EXPECT_TRUE(cells.value(QStringLiteral("I12")).bold);

    // An empty result: title, period and headings only.
    ui::tick(w, QStringLiteral("LocationOpt"));
    ui::pick(w, QStringLiteral("LocationList"), QStringLiteral("Yard"));
    w->BalDt[1]->setDate(jan(1));
    w->BalDt[0]->setDate(jan(1));
    ui::click(w, QStringLiteral("ExcelBttn"));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(xlsx::rows(xlsx::cells(opened[1])), (QList<int>{1, 2, 4}));
}

// Oil: 100 bought at 70.40 before the period, 1.60 sold in it, 98.40 left
// worth 6,927.36; 2.50 of Exact bought at 3,360.244, worth 8,400.61. Each
// figure goes into the sheet in the digits the window shows (the library
// alone would write 98.40000000000001, 70.40000000000001 and
// 8400.610000000001), as a number in its column's format.
TEST_F(InventoryBalancesWindow, TheSpreadsheetHoldsEachFigureInTheDigitsShown)
{
    const auto priced = [this](const char* item, const char* quantity, const char* rate, bool out = false) {
        build::StockLine l = out ? ItemLedgerFixture::out(quantity) : in(quantity);
        l.item = QString::fromLatin1(item);
        l.rate = *Amount::parse(QString::fromLatin1(rate));
        l.value = *(l.in ? l.in : l.out) * l.rate;
        return l;
    };
    build::item(db(), QStringLiteral("OIL"), QStringLiteral("Oil"), QStringLiteral("GEN"), QStringLiteral("GEN01"), true,
                Amount::fromCents(7040));
    build::item(db(), QStringLiteral("EXA"), QStringLiteral("Exact"), QStringLiteral("GEN"), QStringLiteral("GEN01"), true,
                Amount::fromRaw(33602440));
    s.ctx.reloadInvList();
    stockDocument(TranPurchaseBill, jan(5), {priced("OIL", "100", "70.4"), priced("EXA", "2.5", "3360.244")});
    stockDocument(TranSaleInvoice, jan(15), {priced("OIL", "1.6", "70.4", true)});

    InventoryBalances* w = openBalances();
    ui::click(w, QStringLiteral("ExcelBttn"));
    s.messages.expectNone();
    ASSERT_EQ(opened.size(), 1);
    const auto cells = xlsx::cells(opened[0]);
    const auto rowOf = [&cells](const QString& item) {
        for (int row = 5; cells.contains(QStringLiteral("B%1").arg(row)); ++row)
            if (cells.value(QStringLiteral("A%1").arg(row)).value.toString() == item) return row;
        return 0;
    };
    // The cells' digits as the file holds them, C to I: opening, in, out,
    // closing, unit, cost, value.
    const auto held = [&cells](int row) {
        QStringList out;
        for (const QChar col : QStringLiteral("CDEFGHI")) {
            const xlsx::Cell c = cells.value(col + QString::number(row));
            out << (c.number ? c.text : QStringLiteral("text ") + c.value.toString());
        }
        return out;
    };
    EXPECT_EQ(held(rowOf(QStringLiteral("OIL"))), (QStringList{"100", "0", "1.6", "98.4", "text Pcs", "70.4", "6927.36"}));
    EXPECT_EQ(held(rowOf(QStringLiteral("EXA"))), (QStringList{"2.5", "0", "0", "2.5", "text Pcs", "3360.244", "8400.61"}));
    const int oil = rowOf(QStringLiteral("OIL"));
    EXPECT_EQ(cells.value(QStringLiteral("F%1").arg(oil)).format, QStringLiteral("0.00##"));
    EXPECT_EQ(cells.value(QStringLiteral("I%1").arg(oil)).format, QStringLiteral("0.00"));
    // The total value of the window's box, -24.00 of the other items with
    // these two.
    EXPECT_EQ(w->InvValLbl->text(), QStringLiteral("15303.97"));
    int last = 5;
    while (cells.contains(QStringLiteral("A%1").arg(last + 1))) ++last;
    const xlsx::Cell total = cells.value(QStringLiteral("I%1").arg(last + 2));
    EXPECT_TRUE(total.number && total.bold);
    EXPECT_EQ(total.text, QStringLiteral("15303.97"));
}

// Varnish costed by weighted average at 15.00: an opening stock of 10 @
// 15.00, an inward gate pass of 5 on the 5th and its bill of 5 @ 18.00 on
// the 8th. Whichever document the stock-movement setting makes move the
// stock, the window shows 15 in hand at (150.00 + 90.00) / 15 = 16.00.
TEST_F(InventoryBalancesWindow, TheBillPricesTheGoodsUnderEveryStockMovementSetting)
{
    build::item(db(), QStringLiteral("VAR"), QStringLiteral("Varnish"), QStringLiteral("GEN"), QStringLiteral("GEN01"), true,
                Amount::fromUnits(15));
    s.ctx.reloadInvList();
    for (const int setting : {StockByIGPAndOGP, StockByIGPAndDC, StockByIGPAndInvoice, StockByBillAndOGP, StockByBillAndDC,
                              StockByBillAndInvoice}) {
        SCOPED_TRACE(setting);
        const StockFlags flags = *StockFlags::fromCode(setting);
        const auto varnish = [](const char* quantity, const char* value) {
            return build::StockLine{QStringLiteral("VAR"), Amount::parse(QString::fromLatin1(quantity)), std::nullopt,
                                    *Amount::parse(QString::fromLatin1(value))};
        };
        const QList<qint64> documents = {
            build::document(db(), {.type = TranOpeningBalance, .date = jan(1), .stock = {varnish("10", "150")}}),
            build::document(db(), {.type = TranInwardGatePass, .date = jan(5), .invLedger = flags.InvIGP != 0,
                                   .stock = {varnish("5", "75")}}),
            build::document(db(), {.type = TranPurchaseBill, .date = jan(8), .invLedger = flags.InvPB != 0,
                                   .stock = {varnish("5", "90")}}),
        };

        InventoryBalances* w = openBalances();
        ui::click(w, QStringLiteral("ViewBttn"));
        s.messages.expectNone();
        const int row = int(column(w->DetailGrid, InventoryBalanceModel::ColCode).indexOf(QStringLiteral("VAR")));
        ASSERT_GE(row, 0);
        EXPECT_EQ(ui::cell(w->DetailGrid, row, InventoryBalanceModel::ColOpening), QStringLiteral("15.00"));
        EXPECT_EQ(ui::cell(w->DetailGrid, row, InventoryBalanceModel::ColClosing), QStringLiteral("15.00"));
        EXPECT_EQ(ui::cell(w->DetailGrid, row, InventoryBalanceModel::ColCost), QStringLiteral("16.00"));
        EXPECT_EQ(ui::cell(w->DetailGrid, row, InventoryBalanceModel::ColValue), QStringLiteral("240.00"));
        EXPECT_EQ(w->InvValLbl->text(), QStringLiteral("216.00")); // beside the others' (24.00)

        s.closeAllWindows();
        for (const qint64 tranNo : documents) {
            Sql remove(db(), QStringLiteral("DELETE FROM Transactions WHERE TranNo = :t"));
            remove.bind(QStringLiteral(":t"), tranNo).exec();
        }
    }
}
