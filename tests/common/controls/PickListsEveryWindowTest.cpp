// The pick list of every code box, in every window of the program: it opens
// for a key typed in its box and for nothing else (the Tab that brought the
// focus, the Enter that closed a message box), and Esc closes it, from the
// box or from the list, keeping the code the box held and what the window
// shows of it. A refused save leaves no list open over the window.

#include "app/Registrations.h"
#include "common/controls/CodeLookupBox.h"
#include "common/controls/FloatingCodeList.h"
#include "common/documents/DocumentEntryForm.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

class PickLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAllWindows(*s.host);
        build::item(s.db(), QStringLiteral("PEN01"), QStringLiteral("Blue Pen"));
        build::item(s.db(), QStringLiteral("FIT01"), QStringLiteral("Fitting"), ServiceCategory, QStringLiteral("SRV01"));
        build::account(s.db(), 11001001, QStringLiteral("City Bank"));
        build::customer(s.db(), {12001010, QStringLiteral("ABC Traders"), Amount(), {}, {}, {}, {}, 0});
        build::supplier(s.db(), {21001010, QStringLiteral("XYZ Supplies"), Amount(), {}, {}, {}, {}, 0});
        s.ctx.reloadInvList();
        s.ctx.reloadAccList();
    }
    void TearDown() override { s.closeAllWindows(); }

    QWidget* open(const QString& name)
    {
        QWidget* w = s.host->open(name, OpenMode::Child);
        if (w) ui::showActive(w);
        ui::settle();
        s.messages.clear();
        return w;
    }

    // The code boxes of a window a user types into, with a list.
    static QList<CodeLookupBox*> typedBoxes(QWidget* w)
    {
        QList<CodeLookupBox*> out;
        for (CodeLookupBox* b : w->findChildren<CodeLookupBox*>()) {
            const QLineEdit* code = b->codeBox();
            if (b->config().hasList && code->isVisibleTo(w) && code->isEnabled() && !code->isReadOnly()) out << b;
        }
        return out;
    }

    static bool anyListShown(QWidget* w)
    {
        for (const FloatingCodeList* l : w->findChildren<FloatingCodeList*>()) {
            if (l->isVisible()) return true;
        }
        return false;
    }

    TestSession s;
};

} // namespace

TEST_F(PickLists, EveryCodeBoxOpensItsListOnlyForTypingAndEscKeepsTheCode)
{
    int boxes = 0;
    for (const QString& name : s.host->names()) {
        QWidget* w = open(name);
        if (!w) continue;
        for (CodeLookupBox* box : typedBoxes(w)) {
            const std::string where = (name + u'/' + box->codeBox()->objectName()).toStdString();
            SCOPED_TRACE(where);
            QLineEdit* code = box->codeBox();
            FloatingCodeList* list = box->list();
            code->setFocus(Qt::TabFocusReason);
            ui::settle();
            if (!code->hasFocus() || list->count() == 0) {
                ADD_FAILURE() << "the box takes no focus, or its list offers nothing";
                continue;
            }
            ++boxes;
            // A code the list offers, as the window shows it.
            box->setCode(list->codeAt(0));
            const QString held = code->text();
            const QString shown = box->name();

            // The focus came by Tab; a message box was closed by Enter.
            QTest::keyRelease(code, Qt::Key_Tab);
            QTest::keyRelease(code, Qt::Key_Return);
            EXPECT_FALSE(list->isVisible()) << "a key pressed elsewhere opened the list";

            QSignalSpy cleared(box, &CodeLookupBox::cleared);
            QTest::keyClick(code, Qt::Key_End);
            EXPECT_TRUE(list->isVisible()) << "a key typed in the box opened no list";
            QTest::keyClick(code, Qt::Key_Escape);
            EXPECT_FALSE(list->isVisible());
            EXPECT_EQ(code->text(), held) << "Esc in the box";
            EXPECT_EQ(box->name(), shown) << "Esc in the box";

            QTest::keyClick(code, Qt::Key_End);
            QTest::keyClick(code, Qt::Key_Down);
            if (list->hasFocus()) {
                QTest::keyClick(list, Qt::Key_Escape);
                EXPECT_FALSE(list->isVisible());
                EXPECT_EQ(code->text(), held) << "Esc in the list";
                EXPECT_EQ(box->name(), shown) << "Esc in the list";
                EXPECT_TRUE(code->hasFocus()) << "Esc in the list";
            } else {
                ADD_FAILURE() << "Down did not move into the list";
            }
            EXPECT_EQ(cleared.count(), 0) << "what the window shows of the code was cleared";
            list->hide();
        }
        s.messages.clear();
        s.closeAllWindows();
    }
    EXPECT_GT(boxes, 30);
}

TEST_F(PickLists, ARefusedSaveLeavesNoListOpen)
{
    int windows = 0;
    for (const QString& name : s.host->names()) {
        auto* w = qobject_cast<DocumentEntryForm*>(open(name));
        if (!w) {
            s.closeAllWindows();
            continue;
        }
        const QList<CodeLookupBox*> boxes = typedBoxes(w);
        // The till's save first opens its tender panel, which takes the
        // focus from the box (and its list) before any check runs.
        if (boxes.isEmpty() || !w->SaveBttn->isVisibleTo(w) || name == WindowNames::SaleInvoicesPOS) {
            s.closeAllWindows();
            continue;
        }
        SCOPED_TRACE(name.toStdString());
        // A key typed in a code box has opened its list.
        CodeLookupBox* box = boxes.first();
        box->codeBox()->setFocus(Qt::TabFocusReason);
        ui::settle();
        box->setCode(box->list()->codeAt(0));
        QTest::keyClick(box->codeBox(), Qt::Key_End);
        ASSERT_TRUE(box->list()->isVisible());

        // Saved without a serial number, the document is refused; the Enter
        // that closed the message is released where the focus then is.
        w->DocNo->clear();
        s.messages.takeFocusWhileShown(true);
        QTest::keyClick(box->codeBox(), Qt::Key_S, Qt::ControlModifier);
        ui::settle();
        if (s.messages.empty()) {
            ADD_FAILURE() << "the document without a serial number was not refused";
            s.closeAllWindows();
            continue;
        }
        ++windows;
        s.messages.clear();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyRelease(focus, Qt::Key_Return);
        ui::settle();
        EXPECT_EQ(QApplication::focusWidget(), focus);
        EXPECT_FALSE(anyListShown(w)) << "focus " << ui::focusedName().toStdString();
        s.messages.takeFocusWhileShown(false);
        s.closeAllWindows();
    }
    EXPECT_GT(windows, 8);
}

// Every code box picks from its list alike: Enter on part of a name takes
// the line the list highlights, a click on a line takes that line, and the
// list closes when the focus goes to another control or the window moves.
TEST_F(PickLists, EnterOrAClickTakesTheHighlightedCodeAndTheListNeverOutlivesItsBox)
{
    int boxes = 0;
    for (const QString& name : s.host->names()) {
        QWidget* w = open(name);
        if (!w) continue;
        for (CodeLookupBox* box : typedBoxes(w)) {
            SCOPED_TRACE((name + u'/' + box->codeBox()->objectName()).toStdString());
            QLineEdit* code = box->codeBox();
            FloatingCodeList* list = box->list();
            code->setFocus(Qt::TabFocusReason);
            ui::settle();
            if (!code->hasFocus() || list->count() == 0) {
                ADD_FAILURE() << "the box takes no focus, or its list offers nothing";
                continue;
            }
            ++boxes;
            // The start of the name of the first line the list offers
            // ("12001010  ABC Traders", "PEN01  (Blue Pen)").
            const QString first = list->codeAt(0);
            QString named = list->model()->index(0, 0).data().toString().mid(first.size());
            named.remove(u'(');
            const QString typed = named.trimmed().left(3);
            ASSERT_FALSE(typed.isEmpty());
            const auto type = [&] {
                code->setFocus(Qt::OtherFocusReason);
                code->selectAll();
                ui::keys(code, typed);
                ASSERT_TRUE(list->isVisible());
            };

            type();
            const QString highlighted = list->currentCode();
            EXPECT_FALSE(highlighted.isEmpty());
            ui::key(code, Qt::Key_Return);
            EXPECT_EQ(box->code(), highlighted) << "Enter";
            EXPECT_FALSE(list->isVisible()) << "Enter";

            type();
            const QString clicked = list->codeAt(0);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
            ui::settle();
            EXPECT_EQ(box->code(), clicked) << "click";
            EXPECT_FALSE(list->isVisible()) << "click";
            EXPECT_TRUE(code->hasFocus()) << "click";

            type();
            QLineEdit* other = nullptr;
            for (QLineEdit* b : w->findChildren<QLineEdit*>()) {
                if (b != code && b->isVisible() && b->isEnabled() && b->focusPolicy() != Qt::NoFocus) {
                    other = b;
                    break;
                }
            }
            ASSERT_NE(other, nullptr);
            other->setFocus(Qt::MouseFocusReason);
            ui::settle();
            EXPECT_FALSE(list->isVisible()) << "focus on " << other->objectName().toStdString();

            type();
            w->window()->move(w->window()->pos() + QPoint(8, 8));
            ui::settle();
            EXPECT_FALSE(list->isVisible()) << "the window moved";
            s.messages.clear();
        }
        s.messages.clear();
        s.closeAllWindows();
    }
    EXPECT_GT(boxes, 30);
}
