// A cell's refusal note stands under the cell and stays with it wherever the
// grid shows it (the window maximised, restored, resized or moved, the grid
// scrolled), is out of sight while the cell is, and ends once the value it
// is about leaves the cell's editor (taken, typed over, or put back with
// Esc); until then its time never runs out. A note on a cell whose value
// went goes by itself. Driven in the program's own windows, in the main
// window's area.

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
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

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

// The note's time runs out, if it runs at all.
void noteTimeUp(QWidget* window)
{
    for (QLabel* l : window->window()->findChildren<QLabel*>(QStringLiteral("InputRefusal")))
        if (auto* timer = l->findChild<QTimer*>(QStringLiteral("InputRefusalTimer"))) ui::fireNow(*timer);
    ui::settle();
}

} // namespace

// A refused value is typed into a cell of each grid's window (a number cell
// of a Sale Invoice, a General Journal, the Inventory Opening Balances and
// the Items Price Settings, the account code cell of the Accounts Opening
// Balances), then each event of the table in turn, in a window that shows a
// few lines: the note then stands by its cell for as long as the value
// waits in the editor, stands by it until its time is up, or shows nowhere.
// The value waits in its editor while the focus is in another box of the
// window (a save would say why), and its note with it.
TEST(InputRefusal, ACellsNoteFollowsItsCellOrGoes)
{
    MainSession m;
    // Items enough for the price settings' grid to scroll.
    for (int i = 1; i <= 40; ++i)
        build::item(m.company.db(), QStringLiteral("PEN%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Pen %1").arg(i),
                    QStringLiteral("GEN"), QStringLiteral("GEN01"), true, Amount::fromUnits(10));
    MainWindow& main = m.start();
    // The account codes the journal's lines take, loaded as the login's
    // timer would a moment later.
    ui::fireNow(main.context().AccTimer);

    struct Grid {
        QString window;
        int codeColumn;
        QStringList codes; // the codes typed into the lines down to the one typed into
        int column;        // the cell typed into
        QString refused;   // typed and refused
        QString taken;     // the value it is corrected to, taken
        QString box;       // another box of the window
    };
    const QString account = QStringLiteral("10001001");
    const QString pen = QStringLiteral("PEN01");
    const QList<Grid> grids = {
        {WindowNames::SaleInvoicesSimple, ItemLineModel::ColItemCode, {pen, pen, pen}, ItemLineModel::ColQuantity,
         QStringLiteral("abc"), QStringLiteral("3"), QStringLiteral("DocNo")},
        {WindowNames::GeneralJournal, PettyLineModel::ColAccCode, {account, account, account}, PettyLineModel::ColAmount,
         QStringLiteral("abc"), QStringLiteral("3"), QStringLiteral("Desc")},
        {WindowNames::OpeningBalancesAcc, PettyLineModel::ColAccCode, {account, QStringLiteral("14001001")}, PettyLineModel::ColAccCode,
         QStringLiteral("zzy"), QStringLiteral("60001002"), QStringLiteral("SearchBox")},
        {WindowNames::OpeningBalancesInv, ItemLineModel::ColItemCode, {pen, QStringLiteral("PEN02"), QStringLiteral("PEN03")},
         ItemLineModel::ColQuantity, QStringLiteral("abc"), QStringLiteral("3"), QStringLiteral("SearchBox")},
        // Every item has its line already; the purchase price is typed into.
        {WindowNames::InvPrices, 0, {}, 3, QStringLiteral("abc"), QStringLiteral("3"), QStringLiteral("ProfitTxt")},
    };
    // The line typed into: lines above it and below it in sight.
    constexpr int Row = 2;

    // What an event acts on: the window's frame (the child window in the
    // main window's area, or the window itself), its grid, the cell's
    // editor.
    struct Scene {
        QWidget* frame;
        QTableView* grid;
        QLineEdit* editor;
        const Grid& g;
    };
    enum Expect {
        Stays,     // by its cell, also once its time would be up
        ForAWhile, // by its cell until its time is up
        Gone,      // nowhere
    };
    struct Event {
        const char* name;
        std::function<void(const Scene&)> act;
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
    // A click into another box of the window: the value waits in its editor.
    const auto intoBox = [](const Scene& sc) {
        auto* box = ui::child<QLineEdit>(sc.frame, sc.g.box);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        ui::settle();
        ASSERT_EQ(QApplication::focusWidget(), box);
        ASSERT_EQ(sc.grid->indexWidget(sc.grid->currentIndex()), sc.editor);
    };
    // Esc until the editor closes: a code cell's first Esc closes its list
    // of codes open over what was typed, the text staying.
    const auto putBack = [](QLineEdit* editor) {
        const QPointer<QLineEdit> open = editor;
        for (int i = 0; i < 2 && open && open->isVisible(); ++i) QTest::keyClick(open, Qt::Key_Escape);
        ASSERT_TRUE(!open || !open->isVisible());
    };
    const auto maximise = [](QWidget* frame) {
        frame->showMaximized();
        ui::settle();
    };
    const auto restore = [](QWidget* frame) {
        frame->showNormal();
        ui::settle();
    };
    const QList<Event> events = {
        {"nothing more", [](const Scene&) {}, Stays},
        {"the window maximised", [](const Scene& sc) { sc.frame->showMaximized(); }, Stays},
        {"the window maximised, then restored",
         [&](const Scene& sc) {
             maximise(sc.frame);
             sc.frame->showNormal();
         },
         Stays},
        {"the window made narrower and shorter",
         [](const Scene& sc) { sc.frame->resize(sc.frame->width() - 90, sc.frame->height() - 40); }, Stays},
        {"the window moved", [](const Scene& sc) { sc.frame->move(sc.frame->pos() + QPoint(30, 20)); }, Stays},
        {"the grid scrolled by a line", [&](const Scene& sc) { scrollBy(sc.grid, 1); }, Stays},
        {"the grid scrolled past the line", [&](const Scene& sc) { scrollBy(sc.grid, Row + 1); }, Gone},
        {"the grid scrolled past the line and back",
         [&](const Scene& sc) {
             scrollBy(sc.grid, Row + 1);
             ui::settle();
             scrollBy(sc.grid, -Row - 1);
         },
         Stays},
        {"the value typed over", [](const Scene& sc) { QTest::keyClick(sc.editor, Qt::Key_Backspace); }, Gone},
        {"the value corrected and taken",
         [](const Scene& sc) {
             sc.editor->selectAll();
             QTest::keyClicks(sc.editor, sc.g.taken);
             QTest::keyClick(sc.editor, Qt::Key_Return);
         },
         Gone},
        {"the cell's value put back with Esc", [&](const Scene& sc) { putBack(sc.editor); }, Gone},
        {"another cell clicked", [&](const Scene& sc) { clickAway(sc.grid); }, ForAWhile},
        {"another cell clicked, then the grid scrolled by a line",
         [&](const Scene& sc) {
             clickAway(sc.grid);
             scrollBy(sc.grid, 1);
         },
         ForAWhile},
        {"another cell clicked, then the window maximised",
         [&](const Scene& sc) {
             clickAway(sc.grid);
             sc.frame->showMaximized();
         },
         ForAWhile},
        {"another cell clicked, then the grid scrolled past the line",
         [&](const Scene& sc) {
             clickAway(sc.grid);
             scrollBy(sc.grid, Row + 1);
         },
         Gone},
        {"the focus in another box", [&](const Scene& sc) { intoBox(sc); }, Stays},
        {"the focus in another box, then the window maximised",
         [&](const Scene& sc) {
             intoBox(sc);
             sc.frame->showMaximized();
         },
         Stays},
        {"the focus in another box, then the window maximised and restored",
         [&](const Scene& sc) {
             intoBox(sc);
             maximise(sc.frame);
             sc.frame->showNormal();
         },
         Stays},
        {"the focus in another box, then the window maximised, restored and resized",
         [&](const Scene& sc) {
             intoBox(sc);
             maximise(sc.frame);
             restore(sc.frame);
             sc.frame->resize(sc.frame->width() - 90, sc.frame->height() - 40);
         },
         Stays},
        {"the focus in another box, then the main window restored smaller",
         [&](const Scene& sc) {
             intoBox(sc);
             main.showNormal();
             main.resize(main.width() - 120, main.height() - 80);
         },
         Stays},
        {"the focus in another box, then the value put back with Esc",
         [&](const Scene& sc) {
             intoBox(sc);
             sc.editor->setFocus();
             putBack(sc.editor);
         },
         Gone},
    };

    for (const Grid& g : grids) {
        for (const Event& e : events) {
            SCOPED_TRACE((g.window + QStringLiteral(": ") + QString::fromLatin1(e.name)).toStdString());
            main.showMaximized();
            ui::settle();
            QWidget* w = main.host().open(g.window, MainSession::menuMode(g.window));
            ASSERT_NE(w, nullptr);
            QWidget* frame = w->isWindow() ? w : qobject_cast<QMdiSubWindow*>(w->parentWidget());
            ASSERT_NE(frame, nullptr);
            // A window as tall as the main window's area, short of its
            // width: the grid shows a few lines.
            frame->showNormal();
            const QPoint corner = frame->isWindow() ? main.mdiArea()->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
            frame->setGeometry(QRect(corner, QSize(main.mdiArea()->width() - 60, main.mdiArea()->height())));
            ui::settle();
            auto* grid = ui::child<QTableView>(w, QStringLiteral("Grid"));
            ASSERT_NE(grid, nullptr);
            for (int row = 0; row < g.codes.size(); ++row) ui::typeCell(grid, row, g.codeColumn, g.codes[row]);
            m.messages.clear();
            ui::typeCell(grid, Row, g.column, g.refused);
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr);
            const QPersistentModelIndex index = grid->model()->index(Row, g.column);
            ASSERT_EQ(grid->indexWidget(index), editor);
            ASSERT_GT(grid->verticalScrollBar()->maximum(), Row);
            QLabel* note = shownNote(w);
            ASSERT_NE(note, nullptr);
            ASSERT_TRUE(standsByCell(note, grid, index));

            e.act(Scene{frame, grid, editor, g});
            ui::settle();
            for (const bool timeUp : {false, true}) {
                SCOPED_TRACE(timeUp ? "once the note's time is up" : "at once");
                if (timeUp) noteTimeUp(w);
                note = shownNote(w);
                if (e.expect == Stays || (e.expect == ForAWhile && !timeUp)) {
                    ASSERT_NE(note, nullptr);
                    EXPECT_TRUE(standsByCell(note, grid, index));
                } else {
                    EXPECT_EQ(note, nullptr) << note->text().toStdString();
                }
            }
            m.messages.clear();
            frame->showNormal();
            frame->close();
            ui::settle();
            m.messages.clear();
        }
    }
}
