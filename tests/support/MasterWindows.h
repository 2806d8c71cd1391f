#pragma once

#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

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

} // namespace master
