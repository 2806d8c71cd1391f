#include "common/controls/CodeLookupBox.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "data/Codes.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// Part of a customer's name typed and Enter: the customer the list
// highlights is taken, as Down then Enter would take it; a whole code typed
// stays the code typed.
TEST(KeyboardEntry, EnterInACodeBoxTakesTheHighlightedEntryOfItsList)
{
    TestSession s;
    build::account(s.db(), 12001005, QStringLiteral("Harbour Stores"));
    build::account(s.db(), 12001006, QStringLiteral("Hill Traders"));
    s.ctx.reloadAccList();
    QWidget window;
    CodeLookupBox::Config c;
    c.accountTypes = {AccTypeCustomers};
    c.codeName = QStringLiteral("Code");
    c.nameName = QStringLiteral("Name");
    c.listName = QStringLiteral("List");
    c.timerName = QStringLiteral("Timer");
    auto* box = new CodeLookupBox(s.ctx, c, &window);
    auto* l = new QVBoxLayout(&window);
    l->addWidget(box->codeBox());
    l->addWidget(box->nameBox());
    window.resize(600, 400);
    ASSERT_TRUE(ui::showActive(&window));

    struct Case {
        const char* typed;
        const char* code;
        const char* name;
    };
    for (const Case& k : {Case{"hill", "12001006", "Hill Traders"}, Case{"Harb", "12001005", "Harbour Stores"},
                          Case{"12001006", "12001006", "Hill Traders"}, Case{"nobody", "", ""}}) {
        SCOPED_TRACE(k.typed);
        box->codeBox()->setFocus();
        box->codeBox()->selectAll();
        ui::keys(box->codeBox(), QString::fromLatin1(k.typed));
        ui::key(box->codeBox(), Qt::Key_Return);
        ui::settle();
        EXPECT_EQ(box->code(), QString::fromLatin1(k.code));
        EXPECT_EQ(box->name(), QString::fromLatin1(k.name));
        EXPECT_FALSE(box->list()->isVisible());
    }
}

// A date box entered by Tab or by a click takes "01122026" typed at once as
// the 1st of December 2026, whatever part of it the click landed on.
TEST(KeyboardEntry, ADateBoxTakesDigitsTypedAtOnceAfterTabOrAClick)
{
    QWidget window;
    auto* before = new QLineEdit(&window);
    QDateEdit* made = makeDatePicker(QStringLiteral("Made"), &window, {.wide = true});
    auto* themed = new QDateEdit(&window);
    themed->setObjectName(QStringLiteral("Themed"));
    themed->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto* l = new QVBoxLayout(&window);
    for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(made), static_cast<QWidget*>(themed)}) l->addWidget(w);
    ApplyFormTheme(&window);
    ASSERT_TRUE(ui::showActive(&window));

    for (QDateEdit* box : {made, themed}) {
        for (const bool click : {false, true}) {
            SCOPED_TRACE(box->objectName().toStdString() + (click ? " click" : " tab"));
            box->setDate(QDate(2025, 7, 14));
            before->setFocus();
            ui::settle();
            if (click) {
                // On the year, towards the right.
                QLineEdit* edit = box->findChild<QLineEdit*>();
                ASSERT_NE(edit, nullptr);
                QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() * 3 / 4, edit->height() / 2));
            } else {
                box->setFocus(Qt::TabFocusReason);
            }
            ui::settle();
            ASSERT_TRUE(box->hasFocus());
            QTest::keyClicks(box, QStringLiteral("01122026"));
            EXPECT_EQ(box->date(), QDate(2026, 12, 1));
            // Tab leaves the box, from whatever part.
            QTest::keyClick(box, Qt::Key_Left);
            QTest::keyClick(box, Qt::Key_Tab);
            EXPECT_FALSE(box->hasFocus());
        }
    }
}
