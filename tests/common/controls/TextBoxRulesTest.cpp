#include "common/controls/DigitsOnlyBox.h"
#include "common/controls/SelectAllOnFocus.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A shown, active window with one digits-only box.
struct DigitsWindow {
    QWidget window;
    QLineEdit* box;

    DigitsWindow(int maxLength, int bound)
        : box(new QLineEdit(&window))
    {
        new QVBoxLayout(&window);
        window.layout()->addWidget(box);
        DigitsOnlyBox(box, maxLength, bound);
        ui::showActive(&window);
        box->setFocus();
    }
};

} // namespace

TEST(DigitsOnlyBox, TakesDigitsAndBackspaceUpToItsLength)
{
    struct Case {
        int length;
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {8, "12a3", "123"},
        {8, "123456789", "12345678"},   // a ninth digit is refused
        {8, "-1.5 +2", "152"},          // signs, point and space are dropped
        {4, "1500", "1500"},
        {4, "15001", "1500"},           // a fifth margin digit is refused
    };
    for (const Case& c : cases) {
        DigitsWindow w(c.length, c.length);
        ui::keys(w.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(w.box->text(), QString::fromLatin1(c.expected)) << c.typed;
    }
}

TEST(DigitsOnlyBox, BackspaceAlwaysWorksAndTypingOverTheWholeNumberReplacesIt)
{
    DigitsWindow w(8, 8);
    ui::keys(w.box, QStringLiteral("12345678"));
    ui::key(w.box, Qt::Key_Backspace);
    EXPECT_EQ(w.box->text(), QStringLiteral("1234567"));

    ui::keys(w.box, QStringLiteral("8"));
    w.box->selectAll();
    ui::keys(w.box, QStringLiteral("7"));
    EXPECT_EQ(w.box->text(), QStringLiteral("7"));
}

TEST(DigitsOnlyBox, DeleteAndTheMovingKeysEditWhateverTextTheyCarry)
{
    DigitsWindow w(8, 8);
    ui::keys(w.box, QStringLiteral("123"));
    // As X sends them: Delete carries character 127.
    const auto press = [&](Qt::Key key, const QString& text) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w.box, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(w.box, &up);
    };
    press(Qt::Key_Home, QString());
    press(Qt::Key_Delete, QString(QChar(0x7f)));
    EXPECT_EQ(w.box->text(), QStringLiteral("23"));
    press(Qt::Key_End, QString());
    press(Qt::Key_Left, QString());
    press(Qt::Key_Delete, QString(QChar(0x7f)));
    EXPECT_EQ(w.box->text(), QStringLiteral("2"));
    // Characters are still filtered.
    ui::keys(w.box, QStringLiteral("x4"));
    EXPECT_EQ(w.box->text(), QStringLiteral("24"));
}

TEST(DigitsOnlyBox, PasteKeysGoInByTheRuleButProgramTextIsNotFiltered)
{
    DigitsWindow w(8, 8);
    QApplication::clipboard()->setText(QStringLiteral("4a"));
    ui::key(w.box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.box->text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("42"));
    ui::key(w.box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.box->text(), QStringLiteral("42"));

    w.box->setText(QStringLiteral("A1"));
    EXPECT_EQ(w.box->text(), QStringLiteral("A1"));
}

TEST(DigitsOnlyBox, TextLongerThanTheBoundTakesOnlyBackspace)
{
    DigitsWindow w(12, 4);
    w.box->setText(QStringLiteral("12345"));
    ui::keys(w.box, QStringLiteral("6"));
    EXPECT_EQ(w.box->text(), QStringLiteral("12345"));
    ui::key(w.box, Qt::Key_Backspace);
    ui::keys(w.box, QStringLiteral("9"));
    EXPECT_EQ(w.box->text(), QStringLiteral("12349"));
}

TEST(SelectAllOnFocus, FocusByTabByCodeOrByClickSelectsTheWholeText)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(QStringLiteral("first"), &window);
    auto* box = new QLineEdit(QStringLiteral("old value"), &window);
    auto* plain = new QLineEdit(QStringLiteral("plain"), &window);
    layout->addWidget(first);
    layout->addWidget(box);
    layout->addWidget(plain);
    SelectAllOnFocus({box});
    ASSERT_TRUE(ui::showActive(&window));

    first->setFocus();
    ui::key(first, Qt::Key_Tab);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), QStringLiteral("old value"));
    ui::keys(box, QStringLiteral("n"));
    EXPECT_EQ(box->text(), QStringLiteral("n"));

    // From code, where a box without the rule keeps its cursor.
    box->setText(QStringLiteral("again"));
    plain->setFocus();
    EXPECT_EQ(plain->selectedText(), QString());
    box->setFocus();
    EXPECT_EQ(box->selectedText(), QStringLiteral("again"));

    first->setFocus();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
    ui::settle();
    EXPECT_EQ(box->selectedText(), QStringLiteral("again"));
}

// Keys typed at once after a click, before anything else has run, replace
// the old value and stay: nothing selects them afterwards for the next key
// to overwrite. In a single-line box and in a multi-line one alike.
TEST(SelectAllOnFocus, KeysTypedAtOnceAfterAClickStay)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(QStringLiteral("first"), &window);
    auto* box = new QLineEdit(QStringLiteral("old value"), &window);
    auto* notes = new QPlainTextEdit(QStringLiteral("old notes"), &window);
    layout->addWidget(first);
    layout->addWidget(box);
    layout->addWidget(notes);
    SelectAllOnFocus({box, notes});
    ASSERT_TRUE(ui::showActive(&window));

    first->setFocus();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
    QTest::keyClicks(box, QStringLiteral("12"));
    ui::settle();
    QTest::keyClicks(box, QStringLiteral("3"));
    EXPECT_EQ(box->text(), QStringLiteral("123"));

    first->setFocus();
    QTest::mouseClick(notes->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::keyClicks(notes, QStringLiteral("ab"));
    ui::settle();
    QTest::keyClicks(notes, QStringLiteral("c"));
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("abc"));
}
