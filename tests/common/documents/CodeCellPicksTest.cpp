// The code cell of every line grid picks from its floating list as every
// code box does: Enter on part of a name takes the highlighted line, a click
// on a line takes it, and the list never outlives its cell (the focus gone
// to another control, Esc, the grid scrolled, the window moved).

#include "app/Registrations.h"
#include "common/controls/FloatingCodeList.h"
#include "common/session/WindowNames.h"
#include "support/Builders.h"
#include "support/LineGridWindows.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

namespace {

const QString Pen = QStringLiteral("PEN01");
constexpr qint64 Expense = 50001100;

class CodeCellPicks : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAllWindows(*s.host);
        build::item(s.db(), Pen, QStringLiteral("Blue Pen"));
        build::sellingPrice(s.db(), Pen, Amount::fromUnits(10));
        build::purchasePrice(s.db(), Pen, Amount::fromUnits(8));
        build::account(s.db(), Expense, QStringLiteral("Zephyr Expense"));
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();
    }
    void TearDown() override { s.closeAllWindows(); }

    // Every line grid, and the production's second grid (its product).
    static QList<LineGridWindow> grids()
    {
        QList<LineGridWindow> all = lineGridWindows();
        all.append({WindowNames::Production, QStringLiteral("GridOut"), true, {}});
        return all;
    }

    QTableView* openGrid(const LineGridWindow& c)
    {
        window = s.host->open(c.window, OpenMode::Child);
        EXPECT_NE(window, nullptr);
        if (!window) return nullptr;
        EXPECT_TRUE(ui::showActive(window->window()));
        if (!c.tick.isEmpty()) ui::tick(window, c.tick);
        return ui::child<QTableView>(window, c.grid);
    }

    // The first line without a code, from the top.
    static int blankRow(QTableView* grid)
    {
        for (int r = 0; r < ui::rowCount(grid); ++r)
            if (ui::cell(grid, r, 0).isEmpty()) return r;
        return -1;
    }

    // A box of the window outside the grid that takes the focus.
    QLineEdit* otherBox(QTableView* grid) const
    {
        for (QLineEdit* b : window->findChildren<QLineEdit*>()) {
            if (!grid->isAncestorOf(b) && b->isVisible() && b->isEnabled() && b->focusPolicy() != Qt::NoFocus) return b;
        }
        return nullptr;
    }

    static void clickLine(FloatingCodeList* list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
        ui::settle();
    }

    TestSession s;
    QWidget* window = nullptr;
};

} // namespace

TEST_F(CodeCellPicks, EnterOnPartOfANameOrAClickOnALineTakesTheHighlightedCode)
{
    for (const LineGridWindow& c : grids()) {
        SCOPED_TRACE((c.window + u'/' + c.grid).toStdString());
        QTableView* grid = openGrid(c);
        ASSERT_NE(grid, nullptr);
        FloatingCodeList* list = codeListOf(grid);
        ASSERT_NE(list, nullptr);
        const QString typed = c.items ? QStringLiteral("blue") : QStringLiteral("zephyr");
        const QString code = c.items ? Pen : QString::number(Expense);

        // Enter in the cell takes the line the list highlights, as the code
        // typed would be taken.
        const int row = blankRow(grid);
        ASSERT_GE(row, 0);
        ui::typeInGrid(grid, row, 0, typed, false);
        ASSERT_TRUE(list->isVisible());
        EXPECT_EQ(list->currentCode(), code);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ui::settle();
        EXPECT_EQ(ui::cell(grid, row, 0), code) << "Enter";
        EXPECT_FALSE(list->isVisible()) << "Enter";
        s.messages.expectNone();

        // A single click on a line takes it; the list is gone and the grid
        // keeps the focus.
        const int next = blankRow(grid);
        if (next < 0) { // the product grid has its one line
            s.closeAllWindows();
            continue;
        }
        ui::typeInGrid(grid, next, 0, typed, false);
        ASSERT_TRUE(list->isVisible());
        clickLine(list, 0);
        EXPECT_EQ(ui::cell(grid, next, 0), code) << "click";
        EXPECT_FALSE(list->isVisible()) << "click";
        EXPECT_TRUE(grid->hasFocus() || grid->isAncestorOf(QApplication::focusWidget())) << ui::focusedName().toStdString();
        s.messages.expectNone();
        s.closeAllWindows();
    }
}

TEST_F(CodeCellPicks, TheListNeverOutlivesItsCell)
{
    for (const LineGridWindow& c : grids()) {
        SCOPED_TRACE((c.window + u'/' + c.grid).toStdString());
        QTableView* grid = openGrid(c);
        ASSERT_NE(grid, nullptr);
        FloatingCodeList* list = codeListOf(grid);
        const QString typed = c.items ? QStringLiteral("blue") : QStringLiteral("zephyr");
        const int row = blankRow(grid);
        ASSERT_GE(row, 0);
        const auto typeAgain = [&] {
            ui::typeInGrid(grid, row, 0, typed, false);
            ASSERT_TRUE(list->isVisible());
            ASSERT_EQ(ui::focusedName(), QStringLiteral("GridEditor"));
        };

        // Esc closes the list and keeps what was typed; the next Esc ends
        // the edit, the cell as it was.
        typeAgain();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(list->isVisible()) << "Esc";
        if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget()); editor && grid->isAncestorOf(editor)) {
            EXPECT_EQ(editor->text(), typed);
            QTest::keyClick(editor, Qt::Key_Escape);
        } else {
            ADD_FAILURE() << "Esc ended the edit with the list";
        }
        EXPECT_EQ(QApplication::focusWidget(), grid);
        EXPECT_EQ(ui::cell(grid, row, 0), QString());

        // Another control takes the focus.
        typeAgain();
        QLineEdit* other = otherBox(grid);
        ASSERT_NE(other, nullptr);
        other->setFocus(Qt::MouseFocusReason);
        ui::settle();
        EXPECT_FALSE(list->isVisible()) << "focus on " << other->objectName().toStdString();
        grid->setFocus(Qt::MouseFocusReason); // back to what waits in the cell
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ui::settle();

        // The grid scrolls.
        if (grid->verticalScrollBar()->maximum() > 0) {
            typeAgain();
            grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->value() + 1);
            ui::settle();
            EXPECT_FALSE(list->isVisible()) << "scroll";
            grid->verticalScrollBar()->setValue(0);
            grid->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            ui::settle();
        }

        // The window moves.
        typeAgain();
        window->window()->move(window->window()->pos() + QPoint(8, 8));
        ui::settle();
        EXPECT_FALSE(list->isVisible()) << "move";
        s.messages.clear();
        s.closeAllWindows();
    }
}

namespace {

// A press, or a release, of the left button at a point of a widget, at a
// time of the events' own clock (milliseconds).
void sendMouse(QWidget* w, QEvent::Type type, const QPoint& at, quint64 time)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    event.setTimestamp(time);
    QApplication::sendEvent(w, &event);
}

} // namespace

// A line picked by a double-click (the way it once was picked) is picked by
// its first click; the second click, over what lay under the list, goes
// nowhere. A click there after the double-click time is a click again.
TEST_F(CodeCellPicks, TheSecondClickOfADoubleClickOnALineGoesNowhere)
{
    const LineGridWindow c{WindowNames::OpeningBalancesAcc, QStringLiteral("Grid"), false, {}};
    QTableView* grid = openGrid(c);
    ASSERT_NE(grid, nullptr);
    FloatingCodeList* list = codeListOf(grid);
    const int row = blankRow(grid);
    ui::typeInGrid(grid, row, 0, QStringLiteral("zephyr"), false);
    ASSERT_TRUE(list->isVisible());
    const QPoint onLine = list->visualRect(list->model()->index(0, 0)).center();
    const QPoint global = list->viewport()->mapToGlobal(onLine);

    const quint64 start = 1000000;
    sendMouse(list->viewport(), QEvent::MouseButtonPress, onLine, start);
    sendMouse(list->viewport(), QEvent::MouseButtonRelease, onLine, start + 60);
    EXPECT_EQ(ui::cell(grid, row, 0), QString::number(Expense));
    EXPECT_FALSE(list->isVisible());
    const QModelIndex picked = grid->currentIndex();

    // The second click lands on the grid's row under where the list was.
    QWidget* under = grid->viewport();
    const QPoint there = under->mapFromGlobal(global);
    ASSERT_TRUE(under->rect().contains(there));
    ASSERT_NE(grid->indexAt(there).row(), picked.row());
    sendMouse(under, QEvent::MouseButtonPress, there, start + 150);
    sendMouse(under, QEvent::MouseButtonDblClick, there, start + 150);
    sendMouse(under, QEvent::MouseButtonRelease, there, start + 200);
    ui::settle();
    EXPECT_EQ(grid->currentIndex(), picked);
    EXPECT_NE(ui::focusedName(), QStringLiteral("GridEditor")); // no cell opened

    // Later, a click there is the user's own.
    const quint64 later = start + 60 + quint64(QApplication::doubleClickInterval()) + 100;
    sendMouse(under, QEvent::MouseButtonPress, there, later);
    sendMouse(under, QEvent::MouseButtonRelease, there, later + 60);
    EXPECT_EQ(grid->currentIndex().row(), grid->indexAt(there).row());
    s.messages.expectNone();
}
