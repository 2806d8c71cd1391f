#include "InvoiceFixture.h"

#include "common/session/CompanySettings.h"
#include "data/Codes.h"

#include <QGroupBox>
#include <QHeaderView>

namespace {

class SaleInvoiceGrid : public InvoiceFixture {};

} // namespace

TEST_F(SaleInvoiceGrid, CellsOfALineWithoutAnItemRefuseWithTheirMessage)
{
    SaleInvoicesSimple* w = open();
    cell(w, 0, ItemLineModel::ColQuantity, QStringLiteral("5"));
    s.messages.expectInformation(QStringLiteral("Select inventory item before entering quantity. If you want to enter a "
                                                "service, then give 'Service' in Item Code Column."),
                                 QStringLiteral("Select Inventory Item"));
    EXPECT_FALSE(w->Grid->lines()->line(0).quantity.has_value());
    cell(w, 0, ItemLineModel::ColGross, QStringLiteral("5")); // computed cells refuse silently
    s.messages.expectNone();
}

TEST_F(SaleInvoiceGrid, AQuantityAboveTheStockWarnsAndIsKept)
{
    SaleInvoicesSimple* w = open();
    addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("150"));
    s.messages.expectInformation(QStringLiteral("You do not have required balance of this item in hand."),
                                 QStringLiteral("Short Item Balance"));
    EXPECT_EQ(w->Grid->lines()->line(0).quantity, Amount::fromUnits(150));
    EXPECT_EQ(w->Grid->rowAvailable(), Amount::fromUnits(100));

    // A stored line is not warned about the quantity it already took.
    const qint64 tran = invoice(1); // takes 1 of the 100
    const QString question = DocumentEntryForm::unsavedChangesQuestion(w->windowTitle(), w->DocNo->text());
    s.messages.answerYes(); // the typed invoice gives way
    SaleInvoicesSimple::open(s.ctx, tran);
    s.messages.expectQuestion(question);
    cell(w, 0, ItemLineModel::ColQuantity, QStringLiteral("100"));
    EXPECT_EQ(w->Grid->rowAvailable(), Amount::fromUnits(100));
    s.messages.expectNone();
}

// A service keeps no stock: any quantity of it draws no warning, whatever
// its code.
TEST_F(SaleInvoiceGrid, AServiceLineIsNeverShortOfStock)
{
    build::item(db(), QStringLiteral("FIT01"), QStringLiteral("Fitting"), ServiceCategory, QStringLiteral("SRV01"));
    s.ctx.reloadInvList();
    SaleInvoicesSimple* w = open();
    addLine(w, 0, QStringLiteral("FIT01"), QStringLiteral("150"));
    s.messages.expectNone();
    EXPECT_EQ(w->Grid->lines()->line(0).quantity, Amount::fromUnits(150));
}

TEST_F(SaleInvoiceGrid, TheKeyboardGoesOnAfterTheShortStockWarning)
{
    SaleInvoicesSimple* w = open();
    // The warning's box takes the focus while it is shown.
    s.messages.takeFocusWhileShown(true);
    addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("150"));
    s.messages.expectInformation(QStringLiteral("You do not have required balance of this item in hand."),
                                 QStringLiteral("Short Item Balance"));
    ui::settle();
    // The grid has the focus again, on the cell Enter moved to (past the
    // unit, which takes no typing).
    EXPECT_EQ(QApplication::focusWidget(), w->Grid);
    EXPECT_EQ(w->Grid->currentIndex(), w->Grid->lines()->index(0, ItemLineModel::ColRate));

    // A digit lands in that cell, Enter moves on; Ctrl+S saves.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w->Grid->lines()->line(0).rate, Amount::fromUnits(2));
    EXPECT_EQ(w->Grid->currentIndex().column(), ItemLineModel::ColDiscRate);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(invoiceCount(), 1);
}

TEST_F(SaleInvoiceGrid, AValueItsCellRefusesStopsTheSaveInItsEditor)
{
    SaleInvoicesSimple* w = open();
    cell(w, 0, ItemLineModel::ColItemCode, QStringLiteral("PEN01"));
    cell(w, 0, ItemLineModel::ColQuantity, QStringLiteral("abc"), false);
    const auto editorHoldsIt = [] {
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->objectName(), QStringLiteral("GridEditor"));
        EXPECT_EQ(editor->text(), QStringLiteral("abc"));
        EXPECT_EQ(editor->selectedText(), QStringLiteral("abc"));
    };
    // The save says why it stops.
    const QString why = QStringLiteral("The value typed into line 1 is refused. Quantity: \"abc\" is not a number. "
                                       "Correct it, or press Esc to put back what the cell held. Nothing was saved.");
    // The button takes the focus from the editor; Ctrl+S leaves it there.
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Cannot Save"), why);
    editorHoldsIt();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Cannot Save"), why);
    editorHoldsIt();
    EXPECT_EQ(invoiceCount(), 0);
    EXPECT_EQ(w->Grid->lines()->line(0).quantity, Amount()); // as choosing the item left it

    // The selected text is typed over; the save then takes the value.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(invoiceCount(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(StockOut) FROM StockFlow")).toLongLong(), 30000);
}

// Enter walks the shown cells that take typing and on to the next row, past
// the unit and the computed amounts; from the code of a line that holds an
// item it goes on to the quantity (the code filled the description), which
// Shift+Tab reaches.
TEST_F(SaleInvoiceGrid, EnterWalksTheCellsThatTakeTypingAndOnToTheNextRow)
{
    SaleInvoicesSimple* w = open();
    cell(w, 0, ItemLineModel::ColItemCode, QStringLiteral("PEN01"));
    const auto walk = [w](int row, int enters) {
        w->Grid->setFocus();
        w->Grid->setCurrentIndex(w->Grid->lines()->index(row, 0));
        QList<int> columns;
        for (int i = 0; i < enters; ++i) {
            ui::key(w->Grid, Qt::Key_Return);
            columns << w->Grid->currentIndex().column();
        }
        return columns;
    };
    EXPECT_EQ(walk(0, 5), (QList<int>{ItemLineModel::ColQuantity, ItemLineModel::ColRate, ItemLineModel::ColDiscRate,
                                      ItemLineModel::ColDiscount, ItemLineModel::ColItemCode}));
    EXPECT_EQ(w->Grid->currentIndex().row(), 1);
    EXPECT_EQ(walk(1, 6), (QList<int>{ItemLineModel::ColItemName, ItemLineModel::ColQuantity, ItemLineModel::ColRate,
                                      ItemLineModel::ColDiscRate, ItemLineModel::ColDiscount, ItemLineModel::ColItemCode}));
    EXPECT_EQ(w->Grid->currentIndex().row(), 2);
    w->Grid->setCurrentIndex(w->Grid->lines()->index(0, ItemLineModel::ColQuantity));
    ui::key(w->Grid, Qt::Key_Backtab);
    EXPECT_EQ(w->Grid->currentIndex().column(), int(ItemLineModel::ColItemName));
    s.messages.expectNone();
}

TEST_F(SaleInvoiceGrid, TheItemListNarrowsShowsTheStockPanelAndFillsTheLine)
{
    invoice(1); // one pen sold to the customer
    SaleInvoicesSimple* w = open();
    cell(w, 0, ItemLineModel::ColItemCode, QStringLiteral("pen"), false);
    FloatingCodeList* list = w->Grid->itemList();
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(w->Grid->stockPanel()->isVisible());
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(get<QLabel>(w, "StockBalance")->text(), QStringLiteral("99 Pcs"));
    EXPECT_EQ(get<QLabel>(w, "PriceCaption")->text(), QStringLiteral("Selling Price USD:"));
    EXPECT_EQ(get<QLabel>(w, "SellingPrice")->text(), QStringLiteral("105.00"));
    EXPECT_EQ(get<QLabel>(w, "ItemCategory")->text(), QStringLiteral("GEN (GEN01)"));
    EXPECT_EQ(get<QLabel>(w, "HisParty")->text(), QStringLiteral("Walk-in Customer"));
    EXPECT_EQ(ui::rowCount(get<QTableView>(w, "DetailGrid")), 0); // the walk-in customer bought none

    // Part of a name typed: Enter takes the item the list highlights, as
    // Down and Enter in the list do.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(w->Grid->lines()->line(0).itemCode, QStringLiteral("PEN01"));
    cell(w, 1, ItemLineModel::ColItemCode, QStringLiteral("pen"), false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(list->hasFocus());
    ui::key(list, Qt::Key_Return);
    EXPECT_TRUE(w->Grid->hasFocus());
    EXPECT_FALSE(list->isVisible());
    for (int row : {0, 1}) {
        const ItemLine& l = w->Grid->lines()->line(row);
        EXPECT_EQ(l.itemCode, QStringLiteral("PEN01")) << row;
        EXPECT_EQ(l.rate, Amount::fromUnits(105)) << row;
    }

    // With no customer the history is everyone's.
    w->PartyCodeTxt->clear();
    cell(w, 2, ItemLineModel::ColItemCode, QStringLiteral("p"), false);
    EXPECT_EQ(get<QLabel>(w, "HisParty")->text(), QStringLiteral("All Parties"));
    const auto* history = get<QTableView>(w, "DetailGrid");
    ASSERT_EQ(ui::rowCount(const_cast<QTableView*>(history)), 1);
    EXPECT_EQ(ui::cell(const_cast<QTableView*>(history), 0, 2), QStringLiteral("Harbour Stores"));
    EXPECT_EQ(ui::cell(const_cast<QTableView*>(history), 0, 3), QStringLiteral("1.00"));

    // Every caption, date and figure of the history whole (each column
    // sized to what it shows), numbers on the right, and the panel inside
    // the window; so too with figures of nine digits. The party's name takes
    // the room left, and shows whole on hover where that cuts it short.
    const auto whole = [&](const char* when) {
        SCOPED_TRACE(when);
        QFont bold = history->horizontalHeader()->font();
        bold.setBold(true);
        for (int c = 0; c < history->model()->columnCount(); ++c) {
            const QString caption = history->model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_GE(history->columnWidth(c), QFontMetrics(bold).horizontalAdvance(caption)) << caption.toStdString();
            for (int r = 0; r < history->model()->rowCount(); ++r) {
                const QModelIndex i = history->model()->index(r, c);
                const QString text = i.data().toString();
                if (c == 2 && history->columnWidth(c) < history->fontMetrics().horizontalAdvance(text) + 4)
                    EXPECT_EQ(ui::tipAt(const_cast<QTableView*>(history), r, c), text);
                else
                    EXPECT_GE(history->columnWidth(c), history->fontMetrics().horizontalAdvance(text) + 4) << text.toStdString();
                if (c >= 3) EXPECT_TRUE(i.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight) << text.toStdString();
            }
        }
        EXPECT_LE(history->horizontalHeader()->length(), history->viewport()->width());
        EXPECT_LE(w->Grid->stockPanel()->geometry().right(), w->width());
    };
    whole("one pen");
    ui::key(QApplication::focusWidget(), Qt::Key_Escape);
    build::Document big;
    big.type = 32;
    big.docNo = 2;
    big.partyCode2 = Harbour;
    big.text1 = QStringLiteral("Delta Supplies and Harbour Stores");
    big.stock = {{QStringLiteral("PEN01"), std::nullopt, Amount::fromUnits(9999999), *Amount::parse(QStringLiteral("98765432.10"))}};
    big.stock[0].rate = *Amount::parse(QStringLiteral("98.77"));
    build::document(db(), big);
    cell(w, 2, ItemLineModel::ColItemCode, QStringLiteral("p"), false);
    ASSERT_EQ(ui::rowCount(const_cast<QTableView*>(history)), 2);
    whole("nine digits");
}

TEST_F(SaleInvoiceGrid, TheDescriptionButtonOpensTheLinesSerialBox)
{
    SaleInvoicesSimple* w = open();
    addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("2"));
    w->Grid->setCurrentIndex(w->Grid->lines()->index(0, ItemLineModel::ColItemName));
    QTest::mouseClick(w->Grid->viewport(), Qt::LeftButton, {}, w->Grid->serialButtonRect(0).center());
    QApplication::processEvents();
    EXPECT_TRUE(w->Grid->serialPanel()->isVisible());
    EXPECT_EQ(w->Grid->serialPanel()->title(), QStringLiteral("Product Serials"));
    EXPECT_TRUE(w->Grid->serialBox()->hasFocus());
    ui::keys(w->Grid->serialBox(), QStringLiteral("SN-1 SN-2"));
    ui::leave(w->Grid->serialBox());
    EXPECT_FALSE(w->Grid->serialPanel()->isVisible());
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ProductSerials FROM StockFlow WHERE ItemCode = 'PEN01' AND StockOut IS NOT NULL"))
                  .toString(),
              QStringLiteral("SN-1 SN-2"));

    // A blank line has no serials to show.
    w->Grid->setCurrentIndex(w->Grid->lines()->index(0, ItemLineModel::ColItemName));
    w->Grid->toggleSerials();
    EXPECT_FALSE(w->Grid->serialPanel()->isVisible());
}

TEST_F(SaleInvoiceGrid, DeletingARowTakesItOutOfTheTotals)
{
    SaleInvoicesSimple* w = open();
    addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("2"));
    addLine(w, 1, QStringLiteral("INK02"), QStringLiteral("1"));
    EXPECT_EQ(w->TExc->text(), QStringLiteral("220.00"));
    w->Grid->setFocus();
    w->Grid->selectRow(0);
    ui::key(w->Grid, Qt::Key_Delete);
    EXPECT_EQ(w->Grid->lines()->line(0).itemCode, QStringLiteral("INK02"));
    EXPECT_EQ(w->TExc->text(), QStringLiteral("20.00"));
}

// A discount rate gives gross × rate ÷ 100 rounded once to the cent: 1.00 at
// 0.4951 % is 0.004951, so the Discount cell shows 0.00 and the totals and
// the stored invoice carry none, whether or not prices include the VAT.
TEST_F(SaleInvoiceGrid, ADiscountRateIsRoundedOnceInTheCellTheTotalsAndTheStore)
{
    const struct {
        bool pricesIncludeVat;
        const char* net;   // the line's, and the gross total
        const char* vat;
        const char* total;
    } cases[] = {{false, "1.00", "0.05", "1.05"}, {true, "0.95", "0.05", "1.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pricesIncludeVat ? "prices with VAT" : "prices without VAT");
        UserSettings::setPriceIncludesVat(c.pricesIncludeVat);
        SaleInvoicesSimple* w = open();
        chooseCustomer(w, Harbour);
        addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("1"));
        cell(w, 0, ItemLineModel::ColRate, QStringLiteral("1.00"));
        cell(w, 0, ItemLineModel::ColDiscRate, QStringLiteral("0.4951"));
        EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColGross), QStringLiteral("1.00"));
        EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColDiscount), QStringLiteral("0.00"));
        EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColNet), QString::fromLatin1(c.net));
        EXPECT_EQ(w->Grid->lines()->line(0).discount, Amount());
        EXPECT_EQ(w->GrTot->text(), QStringLiteral("1.00"));
        EXPECT_EQ(w->Disc->text(), QStringLiteral("0.00"));
        EXPECT_EQ(w->TExc->text(), QString::fromLatin1(c.net));
        EXPECT_EQ(w->GTotal->text(), QString::fromLatin1(c.net));
        EXPECT_EQ(w->Carriage->text(), QString::fromLatin1(c.vat));
        EXPECT_EQ(w->NetTotal->text(), QString::fromLatin1(c.total));

        const qint64 before = invoiceCount();
        QTest::keyClick(w->Grid, Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(invoiceCount(), before + 1);
        const qint64 tran = scalar(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = 32")).toLongLong();
        const auto stored = [&](const char* table, const char* column) {
            return Amount::fromVariant(scalar(QStringLiteral("SELECT %1 FROM %2 WHERE TranNo = %3")
                                                  .arg(QString::fromLatin1(column), QString::fromLatin1(table))
                                                  .arg(tran)));
        };
        EXPECT_EQ(stored("StockFlow", "DiscAmt"), Amount());
        EXPECT_EQ(stored("StockFlow", "ItemValue"), *Amount::parse(QString::fromLatin1(c.net)));
        EXPECT_EQ(stored("Transactions", "TrAmount"), *Amount::parse(QString::fromLatin1(c.total)));
        s.closeAllWindows();
    }
    s.messages.expectNone();
}
