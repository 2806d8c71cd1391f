#include "common/controls/CodeLookupBox.h"
#include "data/Codes.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window with one customer box and another box to move the focus to.
class CodeLookupBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        build::account(s.db(), 12001005, QStringLiteral("Harbour Stores"));
        build::account(s.db(), 12001006, QStringLiteral("Hill Traders"));
        build::account(s.db(), 21001005, QStringLiteral("Harbour Supplies"));
        s.ctx.reloadAccList();
        CodeLookupBox::Config c;
        c.accountTypes = {AccTypeCustomers};
        c.codeName = QStringLiteral("Code");
        c.nameName = QStringLiteral("Name");
        c.listName = QStringLiteral("List");
        c.timerName = QStringLiteral("Timer");
        box = new CodeLookupBox(s.ctx, c, &window);
        other = new QLineEdit(&window);
        auto* l = new QVBoxLayout(&window);
        l->addWidget(box->codeBox());
        l->addWidget(box->nameBox());
        l->addWidget(other);
        window.resize(600, 400);
        ASSERT_TRUE(ui::showActive(&window));
    }

    void typeCode(const QString& text)
    {
        box->codeBox()->setFocus();
        box->codeBox()->selectAll();
        ui::keys(box->codeBox(), text);
    }

    TestSession s;
    QWidget window;
    CodeLookupBox* box = nullptr;
    QLineEdit* other = nullptr;
};

} // namespace

TEST_F(CodeLookupBoxTest, EveryKeyNarrowsTheListAndEnterInTheListTakesTheCode)
{
    FloatingCodeList* list = box->list();
    EXPECT_FALSE(list->isVisible());
    typeCode(QStringLiteral("h"));
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->count(), 2); // Harbour Stores, Hill Traders; never the supplier
    typeCode(QStringLiteral("harb"));
    ASSERT_EQ(list->count(), 1);

    ui::key(box->codeBox(), Qt::Key_Down);
    EXPECT_TRUE(list->hasFocus());
    EXPECT_TRUE(list->currentIndex().isValid());
    ui::key(list, Qt::Key_Return);
    EXPECT_EQ(box->code(), QStringLiteral("12001005"));
    EXPECT_EQ(box->name(), QStringLiteral("Harbour Stores"));
    EXPECT_TRUE(box->nameBox()->hasFocus());
    EXPECT_FALSE(list->isVisible());
}

TEST_F(CodeLookupBoxTest, EscapeClosesAnOpenListKeepingTheCodeAndEmptiesABoxWithoutOne)
{
    // The list open: Esc in the box closes it, the code and name stay.
    typeCode(QStringLiteral("12001006"));
    ASSERT_TRUE(box->list()->isVisible());
    ui::key(box->codeBox(), Qt::Key_Escape);
    EXPECT_FALSE(box->list()->isVisible());
    EXPECT_EQ(box->code(), QStringLiteral("12001006"));
    EXPECT_EQ(box->name(), QStringLiteral("Hill Traders"));
    // Esc in the list: the list closes and the focus goes back to the box,
    // which keeps what it held.
    typeCode(QStringLiteral("12001006"));
    ui::key(box->codeBox(), Qt::Key_Down);
    ASSERT_TRUE(box->list()->hasFocus());
    ui::key(box->list(), Qt::Key_Escape);
    EXPECT_FALSE(box->list()->isVisible());
    EXPECT_EQ(box->code(), QStringLiteral("12001006"));
    EXPECT_EQ(box->name(), QStringLiteral("Hill Traders"));
    EXPECT_TRUE(box->codeBox()->hasFocus());

    // No list open: Esc empties the box and its name.
    typeCode(QStringLiteral("12001006"));
    ui::key(box->codeBox(), Qt::Key_Escape);
    ASSERT_FALSE(box->list()->isVisible());
    ui::key(box->codeBox(), Qt::Key_Escape);
    EXPECT_EQ(box->code(), QString());
    EXPECT_EQ(box->name(), QString());
    EXPECT_FALSE(box->list()->isVisible());
}

// Only a key typed in the box opens its list: the release of the Tab that
// brought the focus there, or of the Enter that closed a message box, opens
// nothing.
TEST_F(CodeLookupBoxTest, AKeyPressedElsewhereAndReleasedInTheBoxOpensNoList)
{
    box->setCode(QStringLiteral("12001005"));
    box->codeBox()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(box->codeBox()->hasFocus());
    QTest::keyRelease(box->codeBox(), Qt::Key_Tab);
    QTest::keyRelease(box->codeBox(), Qt::Key_Return);
    EXPECT_FALSE(box->list()->isVisible());
    // A key typed there does.
    QTest::keyClick(box->codeBox(), Qt::Key_End);
    EXPECT_TRUE(box->list()->isVisible());
}

TEST_F(CodeLookupBoxTest, TheListHidesOnceTheFocusIsOutsideTheBoxAndTheList)
{
    typeCode(QStringLiteral("h"));
    ui::key(box->codeBox(), Qt::Key_Down);
    ui::fireNow(*box->hideTimer());
    EXPECT_TRUE(box->list()->isVisible()); // moving into the list keeps it open
    box->codeBox()->setFocus();
    ui::keys(box->codeBox(), QStringLiteral("a"));
    // Another control taking the focus closes the list at once: a click
    // there at once lands on that control, not on the list over it.
    box->list()->setGeometry(other->geometry());
    other->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(box->list()->isVisible());
    EXPECT_EQ(window.childAt(other->geometry().center()), other);
    EXPECT_FALSE(box->hideTimer()->isActive());

    // An empty box hides the list at the next key release.
    typeCode(QStringLiteral("h"));
    EXPECT_TRUE(box->list()->isVisible());
    ui::key(box->codeBox(), Qt::Key_Backspace);
    EXPECT_FALSE(box->list()->isVisible());
}

TEST_F(CodeLookupBoxTest, ADoubleClickTakesTheCodeAndQuotesFindNothingWrongly)
{
    typeCode(QStringLiteral("O'Neil % _"));
    EXPECT_EQ(box->list()->count(), 0);
    typeCode(QStringLiteral("hill"));
    ASSERT_EQ(box->list()->count(), 1);
    emit box->list()->doubleClicked(box->list()->model()->index(0, 0));
    EXPECT_EQ(box->code(), QStringLiteral("12001006"));
    EXPECT_TRUE(box->codeBox()->hasFocus());
}

TEST_F(CodeLookupBoxTest, TwoBoxesOfARangeShareOneListThatServesTheFocusedBox)
{
    CodeLookupBox::Config c = box->config();
    c.codeName = QStringLiteral("CodeTo");
    c.nameName = QStringLiteral("NameTo");
    c.timerName = QStringLiteral("TimerTo");
    c.sharedList = box->list();
    auto* to = new CodeLookupBox(s.ctx, c, &window);
    window.layout()->addWidget(to->codeBox());
    window.layout()->addWidget(to->nameBox());
    ui::settle();
    FloatingCodeList* list = box->list();
    EXPECT_EQ(to->list(), list);
    EXPECT_EQ(window.findChildren<FloatingCodeList*>().size(), 1);

    // Typing in the second box moves the list under it; the list fills it.
    to->codeBox()->setFocus();
    ui::keys(to->codeBox(), QStringLiteral("hill"));
    EXPECT_TRUE(to->servesList());
    EXPECT_FALSE(box->servesList());
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->geometry().top(), to->codeBox()->mapTo(&window, QPoint(0, to->codeBox()->height())).y());
    ui::key(to->codeBox(), Qt::Key_Down);
    ui::key(list, Qt::Key_Return);
    EXPECT_EQ(to->code(), QStringLiteral("12001006"));
    EXPECT_EQ(box->code(), QString());

    // The first box takes it back, and a double-click fills only that box.
    typeCode(QStringLiteral("harb"));
    EXPECT_TRUE(box->servesList());
    EXPECT_EQ(list->geometry().top(), box->codeBox()->mapTo(&window, QPoint(0, box->codeBox()->height())).y());
    emit list->doubleClicked(list->model()->index(0, 0));
    EXPECT_EQ(box->code(), QStringLiteral("12001005"));
    EXPECT_EQ(to->code(), QStringLiteral("12001006"));

    // Leaving both boxes hides the list once the timers run.
    other->setFocus();
    EXPECT_TRUE(ui::waitFor([&] { return !list->isVisible(); }));
}
