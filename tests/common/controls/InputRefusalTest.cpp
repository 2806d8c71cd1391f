// A cell's refusal note stands under the cell and stays with it wherever the
// grid shows it (the window maximised, restored, resized or moved, the grid
// scrolled), is out of sight while the cell is, and ends once the value it
// is about leaves the cell's editor (taken, or put back with Esc). Driven in
// the program's own windows, in the main window's area.

#include "common/controls/InputRefusal.h"
#include "core/documents/ItemLineModel.h"
#include "core/documents/PettyLineModel.h"
#include "common/session/WindowNames.h"
#include "frame/MainWindow.h"
#include "support/Builders.h"
#include "support/MainSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

// The note a window shows (null when none shows).
QLabel* shownNote(QWidget* window)
{
    for (QLabel* l : window->window()->findChildren<QLabel*>(QStringLiteral("InputRefusal")))
        if (l->isVisible()) return l;
    return nullptr;
}

// Where the cell stands on the screen.
QRect onScreen(const QTableView* grid, const QModelIndex& index)
{
    const QRect cell = grid->visualRect(index);
    return QRect(grid->viewport()->mapToGlobal(cell.topLeft()), cell.size());
}

// Whether the note stands just under the cell (or just above it, where the
// window has no room under it), reaching over the cell's left edge, and
// clear of the cell itself.
::testing::AssertionResult standsByCell(const QLabel* note, const QTableView* grid, const QModelIndex& index)
{
    const QRect cell = onScreen(grid, index);
    const QRect at(note->mapToGlobal(QPoint(0, 0)), note->size());
    const bool under = at.top() > cell.bottom() && at.top() <= cell.bottom() + 4;
    const bool over = at.bottom() < cell.top() && at.bottom() >= cell.top() - 4;
    if ((under || over) && at.left() <= cell.left() && at.right() > cell.left()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the note stands at (" << at.x() << ", " << at.y() << ") " << at.width()
                                         << "x" << at.height() << ", the cell at (" << cell.x() << ", " << cell.y()
                                         << ") " << cell.width() << "x" << cell.height();
}

} // namespace

// A refused value is typed into a line of a Sale Invoice and of a General
// Journal, then each event of the table in turn, in a window that shows a
// few lines: the note then stands by its cell, or shows nowhere.
TEST(InputRefusal, ACellsNoteFollowsItsCellOrGoes)
{
    MainSession m;
    build::item(m.company.db(), QStringLiteral("PEN01"), QStringLiteral("Blue Pen"), QStringLiteral("GEN"),
                QStringLiteral("GEN01"), true, Amount::fromUnits(10));
    MainWindow& main = m.start();
    // The account codes the journal's lines take, loaded as the login's
    // timer would a moment later.
    ui::fireNow(main.context().AccTimer);

    struct Grid {
        QString window;
        int codeColumn;
        QString code;
        int column; // the number column typed into
    };
    const QList<Grid> grids = {
        {WindowNames::SaleInvoicesSimple, ItemLineModel::ColItemCode, QStringLiteral("PEN01"), ItemLineModel::ColQuantity},
        {WindowNames::GeneralJournal, PettyLineModel::ColAccCode, QStringLiteral("10001001"), PettyLineModel::ColAmount},
    };
    // The line typed into: lines above it and below it in sight.
    constexpr int Row = 2;

    enum Expect { ByItsCell, Gone };
    struct Event {
        const char* name;
        std::function<void(QMdiSubWindow*, QTableView*, QLineEdit*)> act;
        Expect expect;
    };
    const auto scrollBy = [](QTableView* grid, int lines) {
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->value() + lines);
    };
    // Another cell of the grid clicked: the refused value goes, the note
    // saying so stays on its cell.
    const auto clickAway = [](QTableView* grid) {
        const QModelIndex other = grid->model()->index(0, grid->currentIndex().column());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(other).center());
        ui::settle();
    };
    const QList<Event> events = {
        {"the window maximised", [](QMdiSubWindow* sub, QTableView*, QLineEdit*) { sub->showMaximized(); }, ByItsCell},
        {"the window maximised, then restored",
         [](QMdiSubWindow* sub, QTableView*, QLineEdit*) {
             sub->showMaximized();
             ui::settle();
             sub->showNormal();
         },
         ByItsCell},
        {"the window made narrower and shorter",
         [](QMdiSubWindow* sub, QTableView*, QLineEdit*) { sub->resize(sub->width() - 90, sub->height() - 40); }, ByItsCell},
        {"the window moved", [](QMdiSubWindow* sub, QTableView*, QLineEdit*) { sub->move(sub->pos() + QPoint(30, 20)); }, ByItsCell},
        {"the grid scrolled by a line", [&](QMdiSubWindow*, QTableView* grid, QLineEdit*) { scrollBy(grid, 1); }, ByItsCell},
        {"the grid scrolled past the line", [&](QMdiSubWindow*, QTableView* grid, QLineEdit*) { scrollBy(grid, Row + 1); }, Gone},
        {"the grid scrolled past the line and back",
         [&](QMdiSubWindow*, QTableView* grid, QLineEdit*) {
             scrollBy(grid, Row + 1);
             ui::settle();
             scrollBy(grid, -Row - 1);
         },
         ByItsCell},
        {"the value corrected and taken",
         [](QMdiSubWindow*, QTableView*, QLineEdit* editor) {
             editor->selectAll();
             QTest::keyClicks(editor, QStringLiteral("3"));
             QTest::keyClick(editor, Qt::Key_Return);
         },
         Gone},
        {"the cell's value put back with Esc",
         [](QMdiSubWindow*, QTableView*, QLineEdit* editor) { QTest::keyClick(editor, Qt::Key_Escape); }, Gone},
        {"another cell clicked", [&](QMdiSubWindow*, QTableView* grid, QLineEdit*) { clickAway(grid); }, ByItsCell},
        {"another cell clicked, then the grid scrolled by a line",
         [&](QMdiSubWindow*, QTableView* grid, QLineEdit*) {
             clickAway(grid);
             scrollBy(grid, 1);
         },
         ByItsCell},
        {"another cell clicked, then the window maximised",
         [&](QMdiSubWindow* sub, QTableView* grid, QLineEdit*) {
             clickAway(grid);
             sub->showMaximized();
         },
         ByItsCell},
        {"another cell clicked, then the grid scrolled past the line",
         [&](QMdiSubWindow*, QTableView* grid, QLineEdit*) {
             clickAway(grid);
             scrollBy(grid, Row + 1);
         },
         Gone},
    };

    for (const Grid& g : grids) {
        for (const Event& e : events) {
            SCOPED_TRACE((g.window + QStringLiteral(": ") + QString::fromLatin1(e.name)).toStdString());
            QWidget* w = main.host().open(g.window, OpenMode::Child);
            ASSERT_NE(w, nullptr);
            auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
            ASSERT_NE(sub, nullptr);
            // A window as tall as the main window's area, short of its
            // width: the grid shows a few lines.
            sub->showNormal();
            sub->setGeometry(0, 0, main.mdiArea()->width() - 60, main.mdiArea()->height());
            ui::settle();
            auto* grid = ui::child<QTableView>(w, QStringLiteral("Grid"));
            ASSERT_NE(grid, nullptr);
            for (int row = 0; row <= Row; ++row) ui::typeCell(grid, row, g.codeColumn, g.code);
            m.messages.clear();
            ui::typeCell(grid, Row, g.column, QStringLiteral("abc"));
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr);
            const QPersistentModelIndex index = grid->model()->index(Row, g.column);
            ASSERT_EQ(grid->indexWidget(index), editor);
            ASSERT_GT(grid->verticalScrollBar()->maximum(), Row);
            QLabel* note = shownNote(w);
            ASSERT_NE(note, nullptr);
            ASSERT_TRUE(standsByCell(note, grid, index));

            e.act(sub, grid, editor);
            ui::settle();
            note = shownNote(w);
            if (e.expect == ByItsCell) {
                ASSERT_NE(note, nullptr);
                EXPECT_TRUE(standsByCell(note, grid, index));
            } else {
                EXPECT_EQ(note, nullptr) << note->text().toStdString();
            }
            m.messages.clear();
            sub->showNormal();
            sub->close();
            ui::settle();
        }
    }
}
