// Texts longer than their place (a company's or party's name): a label
// gives way to its window and shows the whole text on hover, and a grid's
// or list's cell cut short by its column shows its whole text on hover.

#include "common/controls/FormTheme.h"
#include "common/controls/ShortenedLabel.h"
#include "common/controls/WholeCellText.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString LongName = QStringLiteral("Northern Hemisphere Consolidated Electrical & Industrial Distribution Trading Company LLC");

} // namespace

TEST(ShortenedLabel, GivesWayToItsWindowAndShowsTheWholeTextOnHover)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* name = new ShortenedLabel(LongName, &window);
    layout->addWidget(new QLabel(QStringLiteral("Company:"), &window));
    layout->addWidget(name, 1);
    const int whole = name->fontMetrics().horizontalAdvance(LongName);
    // The text asks for no width: the window may be narrower than it.
    EXPECT_LT(window.minimumSizeHint().width(), whole / 2);
    window.resize(whole / 2, 40);
    window.show();
    ui::settle();

    EXPECT_EQ(name->text(), LongName);
    EXPECT_TRUE(name->isCut());
    EXPECT_TRUE(name->shownText().endsWith(QChar(0x2026))) << name->shownText().toStdString();
    EXPECT_TRUE(LongName.startsWith(name->shownText().chopped(1)));
    EXPECT_EQ(ui::tipAt(name, name->rect().center()), LongName);

    // Room for all of it: shown whole, no tip.
    window.resize(whole + 200, 40);
    ui::settle();
    EXPECT_FALSE(name->isCut());
    EXPECT_EQ(name->shownText(), LongName);
    EXPECT_EQ(ui::tipAt(name, name->rect().center()), QString());

    // A name that reads like markup is shown as written.
    name->setText(QStringLiteral("<b>Bold & Co</b>"));
    ui::settle();
    EXPECT_EQ(name->shownText(), QStringLiteral("<b>Bold & Co</b>"));
}

namespace {

// A window with a grid and a list over the same rows, themed as every
// window is.
struct Rows {
    QWidget window;
    QStandardItemModel model{0, 2};
    QTableView* grid = new QTableView(&window);
    QListView* list = new QListView(&window);

    Rows()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(list);
        grid->setModel(&model);
        list->setModel(&model);
        window.resize(600, 400);
        ApplyFormTheme(&window);
    }
    void add(const QString& first, const QString& second = {})
    {
        model.appendRow({new QStandardItem(first), new QStandardItem(second)});
    }
};

} // namespace

TEST(WholeCellText, ACellCutShortShowsItsWholeTextOnHover)
{
    Rows r;
    r.add(LongName, QStringLiteral("12.00"));
    r.add(QStringLiteral("Bay"), LongName);
    r.model.setData(r.model.index(1, 1), QStringLiteral("Its own tip"), Qt::ToolTipRole);
    r.window.show();
    ui::settle();
    r.grid->setColumnWidth(0, 120);
    r.grid->setColumnWidth(1, 120);
    r.list->setFixedWidth(150);
    ui::settle();

    EXPECT_TRUE(WholeCellText::isCut(r.grid, r.model.index(0, 0)));
    EXPECT_EQ(ui::tipAt(r.grid, 0, 0), LongName);
    // Shown whole: no tip.
    EXPECT_FALSE(WholeCellText::isCut(r.grid, r.model.index(0, 1)));
    EXPECT_EQ(ui::tipAt(r.grid, 0, 1), QString());
    EXPECT_EQ(ui::tipAt(r.grid, 1, 0), QString());
    // A tip of the model's own stays.
    EXPECT_EQ(ui::tipAt(r.grid, 1, 1), QStringLiteral("Its own tip"));
    // A list too.
    const QModelIndex first = r.model.index(0, 0);
    EXPECT_TRUE(WholeCellText::isCut(r.list, first));
    EXPECT_EQ(ui::tipAt(r.list->viewport(), r.list->visualRect(first).center()), LongName);
    EXPECT_EQ(ui::tipAt(r.list->viewport(), r.list->visualRect(r.model.index(1, 0)).center()), QString());
}

TEST(WholeCellText, AWrappedCellIsCutOnlyWhenItsLinesRunBelowTheRow)
{
    Rows r;
    r.add(QStringLiteral("Harbour Stores Wholesale"));
    r.window.show();
    ui::settle();
    const QFontMetrics fm(r.grid->font());
    r.grid->setWordWrap(true);
    r.grid->setColumnWidth(0, fm.horizontalAdvance(QStringLiteral("Harbour Stores")) + 20);
    const QModelIndex cell = r.model.index(0, 0);
    // One line high: the second line is cut off.
    r.grid->setRowHeight(0, fm.height() + 2);
    ui::settle();
    EXPECT_TRUE(WholeCellText::isCut(r.grid, cell));
    // Two lines high: both show.
    r.grid->setRowHeight(0, fm.height() + fm.lineSpacing() + 4);
    ui::settle();
    EXPECT_FALSE(WholeCellText::isCut(r.grid, cell));
    EXPECT_EQ(ui::tipAt(r.grid, 0, 0), QString());
    // Without wrapping the one line is cut.
    r.grid->setWordWrap(false);
    EXPECT_TRUE(WholeCellText::isCut(r.grid, cell));
}
