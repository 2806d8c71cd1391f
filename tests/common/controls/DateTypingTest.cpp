#include "common/controls/Controls.h"
#include "common/controls/DateTyping.h"
#include "common/controls/InputRefusal.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QVBoxLayout>

namespace {

const QDate First(2000, 1, 1);
const QDate Last(2030, 12, 31);
const QString Format = QStringLiteral("dd/MM/yyyy");

TypedDate read(const char* typed, QDate shown = QDate(2026, 2, 28))
{
    return TypedDate::read(QString::fromLatin1(typed), shown, First, Last, Format);
}

} // namespace

// A date typed whole is the date typed, whatever the box showed; the rest
// of a day or a day and month typed alone comes from the date shown.
TEST(TypedDate, ReadsTheDateTypedWhateverTheBoxShowed)
{
    struct Case {
        const char* typed;
        QDate date;
    };
    const QList<Case> whole = {
        {"31122026", QDate(2026, 12, 31)}, {"31/12/2026", QDate(2026, 12, 31)}, {"31-12-2026", QDate(2026, 12, 31)},
        {"31.12.2026", QDate(2026, 12, 31)}, {"311226", QDate(2026, 12, 31)},   {"31/12/26", QDate(2026, 12, 31)},
        {"05/10/2027", QDate(2027, 10, 5)},  {"5/10/2027", QDate(2027, 10, 5)},  {"1.7.26", QDate(2026, 7, 1)},
        {"29022028", QDate(2028, 2, 29)},    {" 30/04/2026 ", QDate(2026, 4, 30)},
    };
    for (const QDate shown : {QDate(2026, 2, 28), QDate(2026, 9, 30), QDate(2026, 12, 31)}) {
        for (const Case& c : whole) {
            SCOPED_TRACE(std::string(c.typed) + " over " + shown.toString(Qt::ISODate).toStdString());
            const TypedDate t = read(c.typed, shown);
            EXPECT_EQ(t.date, c.date);
            EXPECT_EQ(t.refusal, QString());
        }
    }
    // A day alone, or a day and a month, over 30/09/2026.
    const QDate shown(2026, 9, 30);
    for (const Case& c : {Case{"15", QDate(2026, 9, 15)}, Case{"5", QDate(2026, 9, 5)}, Case{"15/3", QDate(2026, 3, 15)},
                          Case{"1503", QDate(2026, 3, 15)}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(read(c.typed, shown).date, c.date);
    }
    EXPECT_EQ(read("31", shown).refusal, TypedDate::noDay(31, 9, 2026));
}

TEST(TypedDate, RefusesWhatIsNoDateSayingWhy)
{
    struct Case {
        const char* typed;
        QString refusal;
    };
    const QList<Case> cases = {
        {"29022027", TypedDate::noDay(29, 2, 2027)},
        {"31/04/2026", TypedDate::noDay(31, 4, 2026)},
        {"31022026", TypedDate::noDay(31, 2, 2026)},
        {"00/01/2026", TypedDate::noDay(0, 1, 2026)},
        {"00/00/2026", TypedDate::noMonth(0)},
        {"01/13/2026", TypedDate::noMonth(13)},
        {"01/01/2031", TypedDate::outside(QStringLiteral("01/01/2000"), QStringLiteral("31/12/2030"))},
        {"31/12/99", TypedDate::outside(QStringLiteral("01/01/2000"), QStringLiteral("31/12/2030"))},
        {"01/01/0000", TypedDate::outside(QStringLiteral("01/01/2000"), QStringLiteral("31/12/2030"))},
        {"3112202", TypedDate::notADate(QStringLiteral("3112202"))},
        {"31/12/202", TypedDate::notADate(QStringLiteral("31/12/202"))},
        {"31//2026", TypedDate::notADate(QStringLiteral("31//2026"))},
        {"1/2/3/4", TypedDate::notADate(QStringLiteral("1/2/3/4"))},
        {"", TypedDate::notADate(QString())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const TypedDate t = read(c.typed);
        EXPECT_FALSE(t.date.isValid());
        EXPECT_EQ(t.refusal, c.refusal);
    }
    EXPECT_EQ(TypedDate::noDay(29, 2, 2027), QStringLiteral("There is no 29 February 2027: February 2027 has 28 days."));
    // A two-digit year of the last century where only that one is allowed.
    EXPECT_EQ(TypedDate::read(QStringLiteral("311299"), QDate(1999, 1, 1), QDate(1990, 1, 1), QDate(2010, 12, 31), Format).date,
              QDate(1999, 12, 31));
}

namespace {

class DateBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        before = new QLineEdit(&window);
        before->setObjectName(QStringLiteral("Before"));
        box = makeDatePicker(QStringLiteral("TrDate"), &window, {.wide = true, .limited = true});
        after = new QPushButton(QStringLiteral("Save"), &window);
        after->setObjectName(QStringLiteral("Save"));
        QObject::connect(after, &QPushButton::clicked, &window, [this] { ++clicks; });
        auto* l = new QVBoxLayout(&window);
        l->addWidget(before);
        l->addWidget(box);
        l->addWidget(after);
        ASSERT_TRUE(ui::showActive(&window));
    }

    // The box shows the date and gets the focus by Tab, as a user comes to it.
    void enter(const QDate& shown)
    {
        box->setDate(shown);
        before->setFocus();
        ui::settle();
        box->setFocus(Qt::TabFocusReason);
        ui::settle();
    }

    QLineEdit* edit() const { return box->findChild<QLineEdit*>(); }

    QWidget window;
    QLineEdit* before = nullptr;
    QDateEdit* box = nullptr;
    QPushButton* after = nullptr;
    int clicks = 0;
};

} // namespace

// The faults users met: a day the shown month lacks moved the date, and
// the slashes kept the old month.
TEST_F(DateBox, TakesTheDateTypedOverAnyDateShown)
{
    struct Case {
        QDate shown;
        const char* typed;
        QDate date;
    };
    for (const Case& c : {Case{QDate(2026, 2, 28), "31122026", QDate(2026, 12, 31)},
                          Case{QDate(2026, 11, 10), "31122026", QDate(2026, 12, 31)},
                          Case{QDate(2026, 9, 30), "31102026", QDate(2026, 10, 31)},
                          Case{QDate(2027, 1, 28), "05/10/2027", QDate(2027, 10, 5)},
                          Case{QDate(2026, 2, 28), "31-12-26", QDate(2026, 12, 31)},
                          Case{QDate(2026, 12, 31), "1.7.26", QDate(2026, 7, 1)}}) {
        SCOPED_TRACE(c.typed);
        enter(c.shown);
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(box->date(), c.date);
        EXPECT_EQ(edit()->text(), c.date.toString(Format));
        EXPECT_EQ(ui::focusedName(), QStringLiteral("Save"));
        EXPECT_EQ(shownInputRefusal(&window), QString());
    }
    // A month or a year typed over the one shown replaces that part, and is
    // read once typed full; a separator moves on to the next part.
    enter(QDate(2026, 1, 31));
    box->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClicks(box, QStringLiteral("4/2027"));
    EXPECT_EQ(edit()->text(), QStringLiteral("31/4/2027"));
    EXPECT_EQ(shownInputRefusal(&window), TypedDate::noDay(31, 4, 2027));
    EXPECT_EQ(box->date(), QDate(2026, 1, 31));
    QTest::keyClick(box, Qt::Key_Escape);
    box->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(box, QStringLiteral("2019"));
    box->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClicks(box, QStringLiteral("07"));
    box->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(box, QStringLiteral("1"));
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->date(), QDate(2019, 7, 1));
}

// A refused date keeps its text and the focus, whatever tries to take them:
// Tab, Enter, a click on a button (which does nothing), a shortcut key.
TEST_F(DateBox, ARefusedDateKeepsItsTextAndTheFocusUntilCorrected)
{
    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+S")), &window);
    int saves = 0;
    QObject::connect(shortcut, &QShortcut::activated, &window, [&] { ++saves; });

    enter(QDate(2026, 2, 28));
    QTest::keyClicks(box, QStringLiteral("31/04/2026"));
    // Read as soon as its four-digit year is typed.
    EXPECT_EQ(shownInputRefusal(&window), TypedDate::noDay(31, 4, 2026));
    QTest::keyClick(box, Qt::Key_Tab);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::mouseClick(after, Qt::LeftButton);
    ui::settle();
    QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
    ui::settle();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(edit()->text(), QStringLiteral("31/04/2026"));
    EXPECT_EQ(box->date(), QDate(2026, 2, 28));
    EXPECT_TRUE(dateTypingPending(box));

    // Corrected: the day goes, 30 comes in, and the date is taken.
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QStringLiteral("30"));
    QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
    ui::settle();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(box->date(), QDate(2026, 4, 30));
    EXPECT_FALSE(dateTypingPending(box));
    QTest::mouseClick(after, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);

    // Esc drops what was typed: the box shows its date again.
    enter(QDate(2026, 2, 28));
    QTest::keyClicks(box, QStringLiteral("3104"));
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(edit()->text(), QStringLiteral("28/02/2026"));
    EXPECT_FALSE(dateTypingPending(box));
}

// Letters are refused as typed; a pasted date goes in as typed, a pasted
// word does not.
TEST_F(DateBox, TakesOnlyDateCharactersTypedOrPasted)
{
    enter(QDate(2026, 2, 28));
    QTest::keyClicks(box, QStringLiteral("1x"));
    EXPECT_EQ(shownInputRefusal(&window), TypedDate::onlyDateCharacters());
    EXPECT_EQ(edit()->text(), QStringLiteral("1"));
    QTest::keyClick(box, Qt::Key_Escape);

    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(shownInputRefusal(&window), InputRefusal::notPasted(QStringLiteral("abc"), TypedDate::onlyDateCharacters()));
    EXPECT_EQ(edit()->text(), QStringLiteral("28/02/2026"));

    box->setSelectedSection(QDateTimeEdit::DaySection);
    QGuiApplication::clipboard()->setText(QStringLiteral(" 15.08.2027 "));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->date(), QDate(2027, 8, 15));

    // Select all and copy work on the typed text.
    enter(QDate(2026, 2, 28));
    QTest::keyClicks(box, QStringLiteral("0103"));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0103"));
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->date(), QDate(2026, 3, 1));
}

