// Tab in the frames of the master-data windows (a level's list, its boxes
// beside it, its buttons below), and through the windows of one level
// without a frame, runs in the order the controls stand on the screen, and
// reaches every box and option, whatever order the window made its controls
// in: what is typed after a Tab lands in the box that stands next.

#include "accounts/AccountsWindows.h"
#include "common/session/WindowNames.h"
#include "inventory/InventoryWindows.h"
#include "support/Builders.h"
#include "support/MasterWindows.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace {

QRect onScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// b stands after a when read as text is: on a later line, or further right
// on the same line.
bool standsAfter(const QWidget* a, const QWidget* b)
{
    const QRect ra = onScreen(a);
    const QRect rb = onScreen(b);
    const int slack = 4;
    if (rb.top() >= ra.bottom() - slack) return true;
    return std::abs(rb.top() - ra.top()) <= slack + std::max(0, ra.height() - rb.height()) && rb.left() > ra.left();
}

QString nameOf(const QWidget* w)
{
    // A combo box's typing line stands for its box.
    if (w && w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget())) w = w->parentWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// The boxes and options a user types into or ticks in a frame: each must be
// reached by Tab (of a group of options, the one chosen or, with none chosen,
// each).
QStringList boxesOf(QWidget* frame)
{
    QStringList out;
    for (QWidget* w : frame->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (qobject_cast<QComboBox*>(w->parentWidget())) continue;
        if (auto* r = qobject_cast<QRadioButton*>(w)) {
            bool chosenElsewhere = false;
            for (QRadioButton* other : r->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                if (other != r && other->isChecked()) chosenElsewhere = true;
            if (chosenElsewhere) continue;
        } else if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QCheckBox*>(w)
                   && !qobject_cast<QPlainTextEdit*>(w)) {
            continue;
        }
        out << w->objectName();
    }
    return out;
}

struct Case {
    const char* window;
    const char* frame; // null: the window itself
};

} // namespace

TEST(FrameTabOrder, TabRunsThroughAFrameInTheOrderItsControlsStand)
{
    const Case cases[] = {
        {"ModifyInventory", "L1Frame"}, {"ModifyInventory", "L2Frame"}, {"ModifyInventory", "L3Frame"},
        {"ModifyServices", "L2Frame"},  {"ModifyServices", "L3Frame"},  {"ModifyAccounts", "L1Frame"},
        {"ModifyAccounts", "L2Frame"},  {"ModifyAccounts", "L3Frame"},  {"Regions", "L1Frame"},
        {"InvLocations", nullptr},      {"InvBrands", nullptr},         {"Sectors", nullptr},
    };
    TestSession s;
    registerInventoryWindows(*s.host);
    registerAccountsWindows(*s.host);
    build::item(s.db(), QStringLiteral("B-10"), QStringLiteral("Bolt"));
    build::subCategory(s.db(), QStringLiteral("SRV01"), QStringLiteral("Repairs"), QStringLiteral("Service"));

    for (const Case& c : cases) {
        const QString window = QString::fromLatin1(c.window);
        SCOPED_TRACE(window.toStdString() + " " + (c.frame ? c.frame : ""));
        QWidget* w = master::open<QWidget>(s, window);
        ASSERT_NE(w, nullptr);
        QWidget* frame = c.frame ? ui::child<QGroupBox>(w, QString::fromLatin1(c.frame)) : w;
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->isEnabled());
        QListView* list = frame->findChild<QListView*>();
        ASSERT_NE(list, nullptr);
        list->setFocus(Qt::TabFocusReason);
        ui::settle();

        QList<QWidget*> stops{QApplication::focusWidget()};
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (!now || !frame->isAncestorOf(now) || stops.contains(now)) break;
            stops << now;
        }
        QStringList names;
        for (QWidget* stop : std::as_const(stops)) names << nameOf(stop);
        for (int i = 1; i < stops.size(); ++i)
            EXPECT_TRUE(standsAfter(stops.at(i - 1), stops.at(i))) << nameOf(stops.at(i)).toStdString() << " is reached after "
                                                                   << nameOf(stops.at(i - 1)).toStdString() << ": "
                                                                   << names.join(QLatin1Char(' ')).toStdString();
        for (const QString& box : boxesOf(frame))
            EXPECT_TRUE(names.contains(box)) << box.toStdString() << " is never reached: " << names.join(QLatin1Char(' ')).toStdString();
        s.closeAllWindows();
        ui::settle();
    }
}
