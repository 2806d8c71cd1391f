/*
 * Builds small windows of Qt controls, gives each control a design of its own, runs ApplyFormTheme
 * on the window and checks which properties changed and which held. The design has to be in place
 * before the call, since the checks compare against it. The windows are never shown: only
 * properties are read. The last test needs no widgets and checks the twip conversions, one of
 * which also gives the row height expected of a themed grid.
 */
#include "common/controls/FormTheme.h"
#include "common/controls/Twips.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QFont designFont(const char* family, qreal points, bool italic = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setItalic(italic);
    return f;
}

// The parent owns the widget, so a test's window on the stack deletes it. The font is set on the
// widget itself, so it does not depend on what the parent hands down.
template <class T>
T* add(QWidget* parent, const char* name, const QFont& font)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setFont(font);
    return w;
}

// Starts italic and filled because a new QLabel is neither: without that, the checks for lost
// italics and a transparent background would pass with no theme applied.
QLabel* label(QWidget* parent, const char* name, qreal points)
{
    auto* l = add<QLabel>(parent, name, designFont("Arial", points, true));
    l->setAutoFillBackground(true);
    return l;
}

} // namespace

TEST(ApplyFormTheme, LabelsTurnTransparentFromFourteenPointsAndLoseItalics)
{
    QWidget window;
    auto* big = label(&window, "Big", 14);
    // Half a point under the limit, so a size rounded to 14 before the comparison would fail here.
    auto* almost = label(&window, "Almost", 13.5);
    auto* small = label(&window, "Small", 12);
    ApplyFormTheme(&window);

    EXPECT_FALSE(big->autoFillBackground());
    EXPECT_TRUE(almost->autoFillBackground());
    EXPECT_TRUE(small->autoFillBackground());
    for (QLabel* l : {big, almost, small}) {
        EXPECT_FALSE(l->font().italic()) << l->objectName().toStdString();
        EXPECT_EQ(l->font().family(), QStringLiteral("Arial"));
    }
    EXPECT_EQ(small->font().pointSizeF(), 12.0);
    EXPECT_FALSE(window.windowIcon().isNull());
}

TEST(ApplyFormTheme, TextBoxesAndListsTakeTheThemeFontWhileCombosAndDatesKeepTheirs)
{
    QWidget window;
    // Controls inside a container are the window's controls too.
    auto* frame = new QGroupBox(&window);
    auto* text = add<QLineEdit>(frame, "Desc", designFont("Arial", 10));
    auto* list = add<QListView>(&window, "List", designFont("Arial", 9));
    auto* combo = add<QComboBox>(&window, "Combo", designFont("Arial", 9));
    // An editable combo holds a QLineEdit of its own, which a search for the window's text boxes
    // finds too; it must keep the combo's font.
    combo->setEditable(true);
    auto* date = add<QDateEdit>(&window, "Date", designFont("Arial", 9));
    auto* check = add<QCheckBox>(frame, "Check", designFont("Arial", 9, true));
    auto* option = add<QRadioButton>(frame, "Option", designFont("Arial", 9, true));
    ApplyFormTheme(&window);

    // family() returns the family asked for, not the one the system matched, so this holds where
    // the font is not installed.
    EXPECT_EQ(text->font().family(), QStringLiteral("Arabic Transparent"));
    EXPECT_EQ(text->font().pointSizeF(), 10.0);
    EXPECT_FALSE(text->font().bold());
    EXPECT_EQ(list->font().family(), QStringLiteral("Arabic Transparent"));
    EXPECT_TRUE(list->font().bold());
    EXPECT_EQ(combo->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(combo->lineEdit()->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(date->font().family(), QStringLiteral("Arial"));
    EXPECT_FALSE(check->font().italic());
    EXPECT_FALSE(option->font().italic());
}

TEST(ApplyFormTheme, DataGridsGetBoldRowsOf320TwipsAndAPlainHeading)
{
    QWidget window;
    auto* grid = add<QTableView>(&window, "Grid", designFont("Arial", 9));
    QFont heading = grid->horizontalHeader()->font();
    heading.setItalic(true);
    grid->horizontalHeader()->setFont(heading);
    // A QTableWidget is also a QTableView, so a cast to QTableView alone would not tell this grid
    // from the one above.
    auto* lines = add<QTableWidget>(&window, "Lines", designFont("Arial", 9));
    // Read before the theme runs, as the default height depends on the style and font in use.
    const int linesRow = lines->verticalHeader()->defaultSectionSize();
    ApplyFormTheme(&window);

    EXPECT_TRUE(grid->font().bold());
    EXPECT_FALSE(grid->horizontalHeader()->font().italic());
    EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), Twips::toPixels(320, grid));
    // The editable line grid keeps its design.
    EXPECT_FALSE(lines->font().bold());
    EXPECT_EQ(lines->verticalHeader()->defaultSectionSize(), linesRow);
}

TEST(ApplyFormTheme, ShapesGetAThinTransparentBorderAndContainersAreLeftAlone)
{
    QWidget window;
    auto* shape = new QFrame(&window);
    shape->setFrameShape(QFrame::Box);
    shape->setLineWidth(3);
    shape->setAutoFillBackground(true);
    auto* holder = new QFrame(&window);
    holder->setFrameShape(QFrame::Box);
    holder->setLineWidth(3);
    // The child label is what makes this frame a container; its border is otherwise the same as
    // the shape's.
    new QLabel(QStringLiteral("inside"), holder);
    ApplyFormTheme(&window);

    EXPECT_EQ(shape->lineWidth(), 1);
    EXPECT_FALSE(shape->autoFillBackground());
    EXPECT_EQ(holder->lineWidth(), 3);
}

TEST(ApplyFormTheme, LeavesTheWindowsInsideAMainWindowAlone)
{
    QWidget main;
    auto* area = new QMdiArea(&main);
    // Made without a parent: addSubWindow puts it in a subwindow, which then owns it.
    auto* child = new QWidget;
    auto* childText = add<QLineEdit>(child, "ChildText", designFont("Arial", 10));
    area->addSubWindow(child);
    // With Qt::Window it is a window of its own yet still a child object of main, so a recursive
    // search reaches its text box.
    auto* owned = new QWidget(&main, Qt::Window);
    auto* ownedText = add<QLineEdit>(owned, "OwnedText", designFont("Arial", 10));
    ApplyFormTheme(&main);

    EXPECT_EQ(childText->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(ownedText->font().family(), QStringLiteral("Arial"));
}

TEST(Twips, FifteenToThePixelAtNinetySixDpi)
{
    // A twip is 1/1440 inch, so 320 / 15 = 21.33, which gives 21.
    EXPECT_EQ(Twips::toPixels(320, 96.0), 21);
    EXPECT_EQ(Twips::fromPixels(1024, 96.0), 15360);
    EXPECT_EQ(Twips::fromPixels(800, 96.0), 12000);
    // At 120 dpi a pixel is 1440 / 120 = 12 twips, and 1024 * 12 = 12288.
    EXPECT_EQ(Twips::fromPixels(1024, 120.0), 12288);
}
