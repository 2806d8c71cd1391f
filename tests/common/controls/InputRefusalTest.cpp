// A refusal's note stands under the box or cell that refused and stays with
// it: as its child window is dragged about the main window's area, as the
// grid scrolls under the open cell and once the cell's editor has closed;
// it hides with its window.

#include "common/controls/InputRefusal.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

TEST(InputRefusal, ANoteStaysUnderItsCellAsTheWindowMovesAndTheGridScrolls)
{
    QMdiArea area;
    area.resize(900, 700);
    QStandardItemModel model(40, 2);
    auto* form = new QWidget;
    auto* grid = new QTableView(form);
    grid->setModel(&model);
    (new QVBoxLayout(form))->addWidget(grid);
    QMdiSubWindow* sub = area.addSubWindow(form);
    sub->setGeometry(20, 20, 420, 320);
    area.show();
    ui::settle();

    const QModelIndex index = model.index(3, 0);
    grid->openPersistentEditor(index);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(index));
    ASSERT_NE(editor, nullptr);
    const QString why = QStringLiteral("Quantity: \"abc\" is not a number.");
    showInputRefusal(editor, why);
    EXPECT_EQ(shownInputRefusal(form), why);
    QLabel* note = nullptr;
    for (QLabel* l : area.findChildren<QLabel*>(QStringLiteral("InputRefusal")))
        if (l->isVisible()) note = l;
    ASSERT_NE(note, nullptr);
    const auto fromCell = [&] {
        return note->mapToGlobal(QPoint(0, 0)) - grid->viewport()->mapToGlobal(grid->visualRect(index).bottomLeft());
    };
    const QPoint placed = fromCell();
    EXPECT_LE(placed.manhattanLength(), 8);

    sub->move(sub->pos() + QPoint(40, 25));
    ui::settle();
    EXPECT_EQ(fromCell(), placed);

    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->value() + 1);
    ui::settle();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(fromCell(), placed);

    // The editor closes (the cell keeps what it held): the note stays with
    // the cell's place.
    grid->closePersistentEditor(index);
    ui::settle();
    EXPECT_EQ(shownInputRefusal(form), why);
    EXPECT_EQ(fromCell(), placed);
    sub->move(sub->pos() - QPoint(30, 10));
    ui::settle();
    EXPECT_EQ(fromCell(), placed);

    // The window hidden: its note with it.
    form->hide();
    ui::settle();
    EXPECT_EQ(shownInputRefusal(form), QString());
}
