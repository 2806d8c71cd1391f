#include "app/Registrations.h"
#include "common/controls/CodeLookupBox.h"
#include "common/session/WindowNames.h"
#include "frame/MainWindow.h"
#include "support/Builders.h"
#include "support/MainSession.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QDateEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Every window with a Display button: Enter pressed in one of its
// selection boxes that has no use of its own for the key (a date box, a
// tick, an option) displays the report.
TEST(EnterDisplays, EnterInASelectionBoxOfEveryReportWindowPressesDisplay)
{
    TestSession s;
    registerAllWindows(*s.host);
    int checked = 0;
    for (const QString& name : s.host->names()) {
        QWidget* w = s.host->open(name, OpenMode::Child);
        if (!w) continue;
        auto* view = w->findChild<QPushButton*>(QStringLiteral("ViewBttn"));
        // A date box where one is on, else a tick or an option: selection
        // boxes that have no use of their own for Enter.
        QWidget* date = nullptr;
        for (QWidget* d : w->findChildren<QDateEdit*>()) {
            if (!date && d->isVisibleTo(w) && d->isEnabled()) date = d;
        }
        for (QWidget* d : w->findChildren<QAbstractButton*>()) {
            if (!date && (qobject_cast<QCheckBox*>(d) || qobject_cast<QRadioButton*>(d)) && d->isVisibleTo(w) && d->isEnabled())
                date = d;
        }
        if (view && date && view->isVisibleTo(w)) {
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(ui::showActive(w));
            view->setEnabled(true);
            QSignalSpy clicks(view, &QPushButton::clicked);
            date->setFocus();
            QApplication::processEvents();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(clicks.count(), 1);
            ++checked;
        }
        while (!s.messages.empty()) s.messages.take();
        s.closeAllWindows();
        ui::settle();
    }
    EXPECT_GT(checked, 25); // the report windows were reached at all
}

namespace {

// The report windows: those with a Display button.
QPushButton* displayOf(QWidget* w)
{
    auto* view = w->findChild<QPushButton*>(QStringLiteral("ViewBttn"));
    return view && view->isVisibleTo(w) ? view : nullptr;
}

// A box a user chooses what to see in: a text, date or number box, a list,
// a tick or an option, a code box or the name box beside it.
bool isSelectionBox(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly() || qobject_cast<const QAbstractSpinBox*>(w->parentWidget())
               || qobject_cast<const QComboBox*>(w->parentWidget());
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) || qobject_cast<const QCheckBox*>(w)
           || qobject_cast<const QRadioButton*>(w);
}

// The boxes of a window that take the keyboard, in its tab order.
QList<QWidget*> tabStops(QWidget* w)
{
    QList<QWidget*> stops;
    for (QWidget* c = w->nextInFocusChain(); c && c != w; c = c->nextInFocusChain())
        if (w->isAncestorOf(c) && (c->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && c->isEnabled() && c->isVisibleTo(w))
            stops << c;
    return stops;
}

} // namespace

// Every selection box of every report window, once each tick has put its
// boxes on: Enter displays the report, in a code box as in the name box
// beside it (an empty code box has no list entry to take first).
TEST(EnterDisplays, EnterInEverySelectionBoxOfEveryReportWindowDisplays)
{
    TestSession s;
    registerAllWindows(*s.host);
    for (const QString& name : s.host->names()) {
        QWidget* w = s.host->open(name, OpenMode::Child);
        if (!w) continue;
        QPushButton* view = displayOf(w);
        if (!view) {
            s.closeAllWindows();
            continue;
        }
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(ui::showActive(w));
        for (QCheckBox* tick : w->findChildren<QCheckBox*>())
            if (tick->isEnabled()) tick->setChecked(true);
        QList<QWidget*> boxes;
        for (QWidget* b : tabStops(w))
            if (isSelectionBox(b)) boxes << b;
        for (CodeLookupBox* l : w->findChildren<CodeLookupBox*>())
            if (l->nameBox()->isEnabled() && l->nameBox()->isVisibleTo(w)) boxes << l->nameBox();
        for (QWidget* box : boxes) {
            SCOPED_TRACE(box->objectName().toStdString());
            if (auto* code = qobject_cast<QLineEdit*>(box); code && !code->isReadOnly()) code->clear();
            view->setEnabled(true);
            QSignalSpy clicks(view, &QPushButton::clicked);
            box->setFocus();
            QApplication::processEvents();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(clicks.count(), 1);
            s.messages.clear();
        }
        s.closeAllWindows();
        ui::settle();
    }
}

// In a code box Enter first takes what the list highlights for the part of
// a code or name typed, and stays there: the user sees what was taken, and
// Enter in the name box it moved on to displays. A whole code displays at
// once.
TEST(EnterDisplays, EnterOnPartOfACodeTakesTheListsEntryAndOnAWholeCodeDisplays)
{
    TestSession s;
    build::customer(s.db(), 12001002, QStringLiteral("Harbour Stores"));
    build::supplier(s.db(), build::Customer{21001002, QStringLiteral("Northern Mills"), Amount(), {}, {}, {}, {}, 0});
    build::item(s.db(), QStringLiteral("ITEM01"), QStringLiteral("Steel Fasteners"));
    s.ctx.reloadAccList();
    s.ctx.reloadInvList();
    registerAllWindows(*s.host);
    for (const QString& name : {WindowNames::AccLedgers, WindowNames::InventoryLedgers, WindowNames::SaleReportParty}) {
        SCOPED_TRACE(name.toStdString());
        QWidget* w = s.host->open(name, OpenMode::Child);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(ui::showActive(w));
        QPushButton* view = displayOf(w);
        ASSERT_NE(view, nullptr);
        for (QCheckBox* tick : w->findChildren<QCheckBox*>())
            if (tick->isEnabled()) tick->setChecked(true);
        const QList<CodeLookupBox*> lookups = w->findChildren<CodeLookupBox*>();
        ASSERT_FALSE(lookups.isEmpty());
        for (CodeLookupBox* l : lookups) {
            QSignalSpy clicks(view, &QPushButton::clicked);
            ui::type(w, l->codeBox()->objectName(), QStringLiteral("1"));
            ASSERT_TRUE(l->list()->isVisible());
            ui::key(l->codeBox(), Qt::Key_Return);
            ui::settle();
            const QString taken = l->code();
            EXPECT_NE(taken, QStringLiteral("1"));
            EXPECT_FALSE(l->name().isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), l->nameBox());
            EXPECT_EQ(clicks.count(), 0);

            ui::key(l->nameBox(), Qt::Key_Return);
            ui::settle();
            EXPECT_EQ(clicks.count(), 1);
            s.messages.clear();

            ui::type(w, l->codeBox()->objectName(), taken);
            ui::key(l->codeBox(), Qt::Key_Return);
            ui::settle();
            EXPECT_EQ(l->code(), taken);
            EXPECT_EQ(clicks.count(), 2);
            s.messages.clear();
        }
        s.closeAllWindows();
        ui::settle();
    }
}

// Every report window opens with the focus on its first selection box, as
// the menus open it inside the main window.
TEST(EnterDisplays, EveryReportWindowOpensOnItsFirstSelectionBox)
{
    MainSession m;
    MainWindow& main = m.start();
    for (const QString& name : main.host().names()) {
        // Opened from the main window, as the user does through a menu.
        ui::showActive(&main);
        QWidget* w = main.host().open(name, MainSession::menuMode(name));
        ui::settle();
        if (w && displayOf(w)) {
            ui::showActive(w->window());
            SCOPED_TRACE(name.toStdString());
            QWidget* first = nullptr;
            for (QWidget* b : tabStops(w))
                if (!first && isSelectionBox(b)) first = b;
            ASSERT_NE(first, nullptr);
            QWidget* focus = QApplication::focusWidget();
            EXPECT_EQ(focus, first) << "the focus is in " << (focus ? focus->objectName().toStdString() : "nothing")
                                    << ", the first box is " << first->objectName().toStdString();
        }
        m.messages.clear();
        main.host().close(name);
        ui::settle();
        if (QWidget* left = main.host().find(name)) delete left;
        ui::settle();
    }
}
