#pragma once

#include "common/documents/FindDocumentForm.h"
#include "common/session/WindowHost.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

class QTableView;

// Helpers of the tests of the document find windows (FindDocumentForm and
// the windows built on it): opening one as its document window's "Find"
// opens it, searching as a user does, and reading what it lists.
namespace finds {

// The find window the document window's "Find" button (EditBttn) opens,
// made the active window; null, failing the test, when it does not open.
template <class F = FindDocumentForm>
F* byFindButton(WindowHost& host, QWidget* documentWindow, const QString& findName)
{
    EXPECT_NE(documentWindow, nullptr);
    if (!documentWindow) return nullptr;
    ui::click(documentWindow, QStringLiteral("EditBttn"));
    auto* f = qobject_cast<F*>(host.find(findName));
    EXPECT_NE(f, nullptr) << findName.toStdString();
    if (f) {
        EXPECT_TRUE(ui::showActive(f));
    }
    return f;
}

// Picks the entry of "Find", types the value into "Value" when the entry
// takes one (an empty value leaves it empty) and clicks "Find".
void search(FindDocumentForm* f, const QString& entry, const QString& value);

// The rows the window lists, as its grid shows them.
QStringList listed(FindDocumentForm* f);
// The captions of the grid's columns.
QStringList headers(FindDocumentForm* f);
// Clicks the heading of a grid's column with the mouse.
void clickHeader(QTableView* grid, int column);

} // namespace finds
