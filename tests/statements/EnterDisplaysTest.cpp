#include "app/Registrations.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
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
