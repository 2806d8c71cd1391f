#pragma once

#include "pageengine/ReportViewer.h"
#include "support/ScriptedMessages.h"
#include "support/TestSession.h"
#include "support/UserSettingsSandbox.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QList>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QVariant>

#include <functional>

// Helpers of the tests of the master-data windows (chart of accounts,
// parties, regions, sectors, employees, the catalogue windows).
namespace master {

// Every row of the tables named, each given as "Table ORDER BY column": a
// row's values joined by '|', the rows by line breaks. Taken before and
// after an action, it shows that the action wrote nothing.
QString tableRows(const QSqlDatabase& db, const QStringList& tables);

// The first value of the first row a statement returns.
QVariant scalar(const QSqlDatabase& db, const QString& text);

// Opens a window modally through the session's registry (after the right,
// when one is named) and makes it the active window, so that focus and keys
// reach its controls. The session is a TestSession or a SecondLogin.
template <class W, class Session>
W* open(Session& s, const QString& name, int rightId = 0)
{
    auto* w = qobject_cast<W*>(s.host->open(name, OpenMode::Modal, rightId));
    EXPECT_NE(w, nullptr);
    if (w) {
        EXPECT_TRUE(ui::showActive(w));
    }
    return w;
}

// Finds a master through the find window the master window's "Find" button
// opens: types the search into its SearchBox, checks that it lists one row
// and double-clicks it; the find window closes.
template <class Session>
void pickFound(Session& s, QWidget* w, const QString& findName, const QString& search)
{
    ui::click(w, QStringLiteral("FindBttn"));
    QPointer<QWidget> find = s.host->find(findName);
    ASSERT_FALSE(find.isNull());
    ui::type(find, QStringLiteral("SearchBox"), search);
    auto* grid = ui::child<QTableView>(find, QStringLiteral("InvGrid"));
    ASSERT_EQ(ui::rowCount(grid), 1);
    ui::doubleClickCell(grid, 0, 1);
    ui::settle();
    EXPECT_TRUE(find.isNull());
}

// The texts of the item named on the pages of the preview a print opened,
// in page order (a group heading printed again on a page its group
// continues on counted once); the preview is closed. Empty when no preview
// is open.
template <class Session>
QStringList printed(Session& s, const char* item)
{
    auto* viewer = qobject_cast<ReportViewer*>(s.host->find(QStringLiteral("ReportViewer")));
    QStringList out;
    if (!viewer) return out;
    const ReportDocument& doc = viewer->document();
    for (const ReportPage& p : doc.pages) {
        for (const PageText* t : p.named(QString::fromLatin1(item)))
            if (!doc.isRepeat(*t)) out.append(t->text);
    }
    viewer->close();
    return out;
}

// One refused save or delete of a master window, as a row of a table: what
// the company holds for it beyond the rows every case shares, what the user
// does, and the one message box that follows (a question: the "Delete
// Confirmation" the user answers No).
template <class W>
struct Refusal {
    const char* what;
    std::function<void(const QSqlDatabase&)> setUp;
    std::function<void(W*)> act;
    QString title;
    QString text;
    QString focus = {}; // the box with the focus afterwards; empty: not checked
    bool question = false;
    std::function<void(W*)> after = {}; // what else the window shows afterwards; none: nothing
};

// Runs each refusal in a fresh session and its own settings: prepare
// registers the windows and adds the rows every case shares, the case adds
// its own; then the window opens, the user acts, and the test checks that
// the one box shown is the case's, where the focus is, that the rows
// rows() reads are as they were, that the window stays open, and what the
// case checks after.
template <class W>
void expectRefusals(const QString& window, const std::function<void(TestSession&)>& prepare,
                    const std::function<QString(const QSqlDatabase&)>& rows, const QList<Refusal<W>>& cases)
{
    for (const Refusal<W>& c : cases) {
        SCOPED_TRACE(c.what);
        UserSettingsSandbox settings;
        TestSession s;
        prepare(s);
        c.setUp(s.db());
        const QString before = rows(s.db());
        W* w = open<W>(s, window);
        ASSERT_NE(w, nullptr);
        if (c.question) s.messages.answerNo();
        c.act(w);
        s.messages.expectOnly(c.question ? ScriptedMessages::Kind::Question : ScriptedMessages::Kind::Information, c.title, c.text);
        if (!c.focus.isEmpty()) {
            EXPECT_EQ(ui::focusedName(), c.focus);
        }
        EXPECT_EQ(rows(s.db()), before);
        EXPECT_TRUE(w->isVisible());
        if (c.after) c.after(w);
    }
}

} // namespace master
