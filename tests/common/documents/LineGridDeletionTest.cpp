#include "app/Registrations.h"
#include "common/documents/EditableLineGrid.h"
#include "common/documents/ItemLineGrid.h"
#include "common/documents/OpenDocumentWindow.h"
#include "common/documents/PettyLineGrid.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "support/Builders.h"
#include "support/LineGridWindows.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QRadioButton>
#include <QTest>

namespace {

using GridCase = LineGridWindow;

const QString Pen = QStringLiteral("PEN01");
constexpr qint64 Expense = 50001100;

const QList<GridCase>& gridCases() { return lineGridWindows(); }

class LineGridDeletion : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAllWindows(*s.host);
        build::item(s.db(), Pen, QStringLiteral("Blue Pen"));
        build::sellingPrice(s.db(), Pen, Amount::fromUnits(10));
        build::purchasePrice(s.db(), Pen, Amount::fromUnits(8));
        build::account(s.db(), Expense, QStringLiteral("Sundry Expense"));
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();
    }
    void TearDown() override { s.closeAllWindows(); }

    QTableView* openGrid(const GridCase& c)
    {
        QWidget* w = s.host->open(c.window, OpenMode::Child);
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        EXPECT_TRUE(ui::showActive(w->window()));
        if (!c.tick.isEmpty()) ui::tick(w, c.tick);
        return ui::child<QTableView>(w, c.grid);
    }

    static int filled(QTableView* grid)
    {
        if (auto* items = qobject_cast<ItemLineGrid*>(grid)) return items->lines()->filledLines();
        return static_cast<EditableLineGrid*>(grid)->lineModel()->filledLines();
    }
    static QString code(QTableView* grid, int row) { return ui::cell(grid, row, 0); }

    // Fills a line by typing its code into its first cell.
    void fill(QTableView* grid, const GridCase& c, int row)
    {
        ui::typeCell(grid, row, 0, c.items ? Pen : QString::number(Expense));
        ui::settle();
    }

    TestSession s;
};

} // namespace

TEST_F(LineGridDeletion, DeleteOnACellTakesItsLineAndNoDeletionTakesTheRowsToTypeInto)
{
    for (const GridCase& c : gridCases()) {
        SCOPED_TRACE(c.window.toStdString());
        QTableView* grid = openGrid(c);
        ASSERT_NE(grid, nullptr);
        // The rows have a selector wide enough to click.
        EXPECT_TRUE(grid->verticalHeader()->isVisible());
        EXPECT_GE(grid->verticalHeader()->width(), 12);

        const int rows = ui::rowCount(grid);
        const int before = filled(grid); // the opening stock lists the items it holds
        fill(grid, c, before);
        fill(grid, c, before + 1);
        ASSERT_EQ(filled(grid), before + 2);

        // Delete on a cell (no row selected) takes its line; the line below
        // moves up into its place under the cursor.
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(before, 0));
        ui::key(grid, Qt::Key_Delete);
        EXPECT_EQ(filled(grid), before + 1);
        EXPECT_EQ(ui::rowCount(grid), rows);
        EXPECT_EQ(grid->currentIndex().row(), before);

        // Ctrl+Delete in a cell being edited ends the edit and takes the line.
        grid->setCurrentIndex(grid->model()->index(before, 0));
        ui::key(grid, Qt::Key_F2);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("GridEditor"));
        ui::key(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(filled(grid), before);
        EXPECT_EQ(code(grid, before), QString());

        // Delete on a blank row, and Ctrl+A then Delete, never take the
        // rows to type into.
        ui::key(grid, Qt::Key_Delete);
        fill(grid, c, before);
        grid->setFocus();
        ui::key(grid, Qt::Key_A, Qt::ControlModifier);
        ui::key(grid, Qt::Key_Delete);
        EXPECT_EQ(filled(grid), 0);
        EXPECT_EQ(ui::rowCount(grid), rows);
        fill(grid, c, 0);
        EXPECT_EQ(filled(grid), 1);
        EXPECT_FALSE(code(grid, 0).isEmpty());
        s.messages.expectNone();
        s.closeAllWindows();
    }
}

TEST_F(LineGridDeletion, AGridRowIsSelectedByAClickOnItsSelector)
{
    const GridCase c = gridCases().first();
    QTableView* grid = openGrid(c);
    ASSERT_NE(grid, nullptr);
    fill(grid, c, 0);
    fill(grid, c, 1);
    QHeaderView* selectors = grid->verticalHeader();
    QTest::mouseClick(selectors->viewport(), Qt::LeftButton, {},
                      QPoint(selectors->width() / 2, selectors->sectionViewportPosition(1) + selectors->sectionSize(1) / 2));
    EXPECT_TRUE(grid->selectionModel()->isRowSelected(1, {}));
    ui::key(grid, Qt::Key_Delete);
    EXPECT_EQ(filled(grid), 1);
    EXPECT_EQ(code(grid, 0), Pen);
    EXPECT_EQ(code(grid, 1), QString());
}

TEST_F(LineGridDeletion, TakingEveryLineOfAStoredDocumentAsksFirst)
{
    build::Document invoice;
    invoice.type = TranSaleInvoice;
    invoice.partyCode = 40001001;
    invoice.partyCode2 = 12001001;
    invoice.stock = {{Pen, std::nullopt, Amount::fromUnits(1), Amount::fromUnits(10)},
                     {Pen, std::nullopt, Amount::fromUnits(2), Amount::fromUnits(20)}};
    build::Document voucher;
    voucher.type = TranGeneralJournal;
    voucher.postings = {{Expense, Amount::fromUnits(5), std::nullopt}, {AccCashInHand, std::nullopt, Amount::fromUnits(5)}};
    const struct {
        QString window;
        int right;
        qint64 tran;
    } cases[] = {
        {WindowNames::SaleInvoicesSimple, RightViewSaleInvoices, build::document(s.db(), invoice)},
        {WindowNames::GeneralJournal, RightViewGeneralJournal, build::document(s.db(), voucher)},
    };
    const QString question = QStringLiteral("Are you sure, you want to delete all lines of this transaction? "
                                            "Saving it then will keep the transaction without any line.");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        QWidget* w = OpenDocumentWindow(s.ctx, c.window, c.right, c.tran);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(ui::showActive(w->window()));
        auto* grid = ui::child<QTableView>(w, QStringLiteral("Grid"));
        const int rows = ui::rowCount(grid);
        ASSERT_EQ(filled(grid), 2);

        // One line of two goes without a word.
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(1, 0));
        ui::key(grid, Qt::Key_Delete);
        s.messages.expectNone();
        ASSERT_EQ(filled(grid), 1);

        // The last one asks: No keeps it, Yes takes it.
        s.messages.answerNo();
        ui::key(grid, Qt::Key_A, Qt::ControlModifier);
        ui::key(grid, Qt::Key_Delete);
        s.messages.expectQuestion(question);
        EXPECT_EQ(filled(grid), 1);
        s.messages.answerYes();
        grid->setCurrentIndex(grid->model()->index(0, 1));
        ui::key(grid, Qt::Key_Delete);
        s.messages.expectQuestion(question);
        EXPECT_EQ(filled(grid), 0);
        EXPECT_EQ(ui::rowCount(grid), rows);
        s.closeAllWindows();
    }
}

TEST_F(LineGridDeletion, EscInACodeCellBeingEditedClosesItsList)
{
    for (const GridCase& c : gridCases()) {
        SCOPED_TRACE(c.window.toStdString());
        QTableView* grid = openGrid(c);
        ASSERT_NE(grid, nullptr);
        QWidget* list = codeListOf(grid);
        const int row = filled(grid);
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, 0));
        ui::key(grid, Qt::Key_F2);
        ASSERT_TRUE(list->isVisible());
        // Opened and left as it was, Esc ends the edit and its list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), grid);
        // Typed into, the first Esc closes the list and keeps the editor with
        // what was typed; the next ends the edit.
        ui::key(grid, Qt::Key_F2);
        ASSERT_TRUE(list->isVisible());
        ui::keys(QApplication::focusWidget(), QStringLiteral("zz"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(ui::focusedName(), QStringLiteral("GridEditor"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), grid);
        s.messages.expectNone();
        s.closeAllWindows();
    }
}
