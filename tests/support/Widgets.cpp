/*
 * Drives widgets with synthesized mouse, key, menu and help events, and reads back what they show.
 * Functions taking a root and a name find the control through child(), which records a failure on
 * a miss; they then return without acting, so the test runs on. After acting they process pending
 * events, so the effects are in place before the caller's next check. Picks in combo boxes and
 * item views set the state directly and emit the signal a user's action would raise.
 */
#include "support/Widgets.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QStyle>
#include <QTest>
#include <QToolTip>

namespace ui {

void type(QWidget* root, const QString& name, const QString& text)
{
    QWidget* w = child(root, name);
    if (!w) return;
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // The first key then replaces the old text. An editable combo box is reached through its inner
    // line edit; any other widget gets the keys with nothing selected first.
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable()) combo->lineEdit()->selectAll();
    QTest::keyClicks(w, text);
    QApplication::processEvents();
}

void keys(QWidget* w, const QString& text)
{
    QTest::keyClicks(w, text);
    QApplication::processEvents();
}

void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers mods)
{
    QTest::keyClick(w, k, mods);
    QApplication::processEvents();
}

void pasteByMenu(QLineEdit* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    const QPoint at(4, box->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &event);
    QApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Leaves only this function; the calling test goes on with the failure recorded.
    ASSERT_NE(menu, nullptr) << "no menu on " << box->objectName().toStdString();
    QAction* paste = nullptr;
    for (QAction* a : menu->actions()) {
        // Drops the shortcut after the tab and the mnemonic mark: "&Paste\tCtrl+V" becomes
        // "Paste".
        if (a->text().section(u'\t', 0, 0).remove(u'&') == u"Paste") paste = a;
    }
    EXPECT_NE(paste, nullptr) << "no Paste in the menu of " << box->objectName().toStdString();
    if (paste) {
        EXPECT_TRUE(paste->isEnabled());
        paste->trigger();
    }
    // trigger() runs the action without closing the menu, and a popup left open would take the
    // input of the next steps.
    menu->close();
    QApplication::processEvents();
}

void leave(QWidget* w)
{
    if (!w) return;
    // Losing the focus is what makes a QLineEdit emit editingFinished; a widget without the focus
    // is left as it was.
    w->clearFocus();
    QApplication::processEvents();
}

void click(QWidget* root, const QString& name)
{
    auto* b = child<QAbstractButton>(root, name);
    if (!b) return;
    EXPECT_TRUE(b->isEnabled()) << name.toStdString() << " is disabled";
    // Visibility is judged relative to root, so a root not yet shown does not count as hidden. A
    // failed check is recorded, and the click is still sent.
    EXPECT_TRUE(b->isVisibleTo(root)) << name.toStdString() << " is hidden";
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}

void clickOn(QWidget* root, const QString& name)
{
    QWidget* w = child(root, name);
    if (!w) return;
    EXPECT_TRUE(w->isVisibleTo(root)) << name.toStdString() << " is hidden";
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
}

void tick(QWidget* root, const QString& name)
{
    auto* b = child<QAbstractButton>(root, name);
    if (!b) return;
    EXPECT_TRUE(b->isEnabled()) << name.toStdString() << " is disabled";
    EXPECT_TRUE(b->isVisibleTo(root)) << name.toStdString() << " is hidden";
    // The point lies half the height in from the leading edge, mirrored for right-to-left layouts:
    // in a button 200 by 20 it is (10, 10), or (189, 10) when mirrored.
    const QPoint onBox = QStyle::visualPos(b->layoutDirection(), b->rect(), QPoint(b->height() / 2, b->height() / 2));
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, onBox);
    QApplication::processEvents();
}

void pick(QWidget* root, const QString& name, const QString& text)
{
    auto* c = child<QComboBox>(root, name);
    if (!c) return;
    const int i = c->findText(text);
    EXPECT_GE(i, 0) << "no entry " << text.toStdString() << " in " << name.toStdString();
    if (i >= 0) {
        c->setFocus(Qt::TabFocusReason);
        c->setCurrentIndex(i);
        // setCurrentIndex() never emits activated(), which Qt keeps for a user's choice, so slots
        // on it would not run without this.
        emit c->activated(i);
    }
    QApplication::processEvents();
}

void pickRow(QWidget* root, const QString& name, int row)
{
    auto* v = child<QAbstractItemView>(root, name);
    if (!v || !v->model()) return;
    const QModelIndex idx = v->model()->index(row, 0);
    v->setCurrentIndex(idx);
    // Replaces whatever was selected with the whole row, whatever selection setCurrentIndex() made
    // under the view's own mode.
    v->selectionModel()->select(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    emit v->clicked(idx);
    QApplication::processEvents();
}

void pickText(QWidget* root, const QString& name, const QString& text)
{
    auto* v = child<QAbstractItemView>(root, name);
    if (!v || !v->model()) return;
    EXPECT_TRUE(v->isEnabled()) << name.toStdString() << " is disabled";
    // The comparison is exact, and of rows with equal text the first is taken.
    for (int row = 0; row < v->model()->rowCount(); ++row) {
        if (v->model()->index(row, 0).data().toString() == text) {
            pickRow(root, name, row);
            return;
        }
    }
    ADD_FAILURE() << "no row " << text.toStdString() << " in " << name.toStdString();
}

QStringList texts(QWidget* root, const QString& name)
{
    QStringList out;
    auto* v = child<QAbstractItemView>(root, name);
    if (!v || !v->model()) return out;
    for (int row = 0; row < v->model()->rowCount(); ++row) out.append(v->model()->index(row, 0).data().toString());
    return out;
}

void clickWidget(QWidget* w)
{
    if (!w) return;
    // With no root to compare against, the window itself must be shown too.
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString() << " is hidden";
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
}

void doubleClickCell(QTableView* view, int row, int column)
{
    const QModelIndex idx = view->model()->index(row, column);
    view->setCurrentIndex(idx);
    // Only the signal is raised; no mouse event reaches the view, so its own double-click editing
    // does not start.
    emit view->doubleClicked(idx);
    QApplication::processEvents();
}

void typeCell(QTableView* view, int row, int column, const QString& text, Qt::Key finish)
{
    view->setFocus(Qt::TabFocusReason);
    view->setCurrentIndex(view->model()->index(row, column));
    QTest::keyClick(view, Qt::Key_F2);
    QApplication::processEvents();
    QWidget* editor = QApplication::focusWidget();
    // Focus still on the view, or nowhere, means F2 opened no editor.
    if (!editor || editor == view) {
        QTest::keyClicks(view, text);
        QTest::keyClick(view, finish);
        QApplication::processEvents();
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->selectAll();
    // Removes the selected text even when the new text is empty, as keyClicks() would then send
    // nothing and the old value would stay.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, finish);
    QApplication::processEvents();
}

void typeInGrid(QTableView* view, int row, int column, const QString& typed, bool enter)
{
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row, column));
    QApplication::processEvents();
    // The first key opens the cell's editor; its release, like every later
    // key, reaches the editor that has the focus.
    for (const QChar c : typed) {
        QTest::keyPress(QApplication::focusWidget(), c.toLatin1());
        QTest::keyRelease(QApplication::focusWidget(), c.toLatin1());
    }
    if (enter) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
}

QString cell(QTableView* view, int row, int column)
{
    return view->model()->index(row, column).data(Qt::DisplayRole).toString();
}

int rowCount(QTableView* view) { return view->model() ? view->model()->rowCount() : 0; }

QString tipAt(QWidget* w, const QPoint& at)
{
    // The tip left by the last hover goes first.
    QToolTip::hideText();
    // hideText() hides the tip after a short delay; without the wait the old tip could be read as
    // the answer.
    waitFor([] { return !QToolTip::isVisible(); });
    QHelpEvent hover(QEvent::ToolTip, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &hover);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QString tipAt(QTableView* view, int row, int column)
{
    // The cell must be scrolled into view first, as the hover point is taken from its rectangle in
    // the viewport.
    view->scrollTo(view->model()->index(row, column));
    return tipAt(view->viewport(), view->visualRect(view->model()->index(row, column)).center());
}

bool showActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window, PatientWaitMs);
}

void settle()
{
    QApplication::processEvents();
    // processEvents() alone may leave deleteLater() objects alive, so their deletion is forced
    // here; the second pass handles what the destructors posted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

bool waitFor(const std::function<bool()>& cond, int ms)
{
    return QTest::qWaitFor(cond, ms);
}

bool fireNow(QTimer& timer)
{
    if (!timer.isActive()) return false;
    // Stopped before delivery, so a slot that starts the timer again leaves it armed.
    timer.stop();
    // timeout() is a private signal: delivered through the meta-object, it
    // reaches every slot connected to it, as a firing does.
    return QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
}

QString currentText(const QAbstractItemView* view) { return view->currentIndex().data().toString(); }

QStringList entries(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i) out.append(combo->itemText(i));
    return out;
}

QString focusedName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

} // namespace ui
