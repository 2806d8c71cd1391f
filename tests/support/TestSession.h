#pragma once

#include "common/session/LoginContext.h"
#include "common/session/WindowHost.h"
#include "support/ScriptedMessages.h"
#include "support/TempCompany.h"

#include <QStringList>

#include <memory>

// A logged-in program without a main window: a fresh company, a login
// context filled the way the login fills it (year 1, the settings row), the
// scripted messages and a window registry whose modal windows do not block
// (they are shown and left open for the test to drive).
//
//   TestSession s;                      // the administrator
//   TestSession op(3);                  // operator user 3 (created if missing)
class TestSession {
public:
    explicit TestSession(int user = 1);
    ~TestSession();

    TempCompany company;
    ScriptedMessages messages;
    LoginContext ctx;
    std::unique_ptr<WindowHost> host;

    QSqlDatabase db() const { return company.db(); }
    // Ticks an operator's cell: the right is refused to that user.
    void refuse(int rightId, int user = -1);
    void allow(int rightId, int user = -1);
    // Windows shown modally so far (their registry names).
    QStringList modalOpened;

    // Closes every window still open.
    void closeAllWindows();
};

// A second program logged in to the company of a session: its own
// connection to the same file, its own login context (the user given, made
// when missing, as TestSession does), scripted messages and window registry.
// Two logins on one set of books are a TestSession and a SecondLogin.
class SecondLogin {
public:
    explicit SecondLogin(TestSession& first, int user = 2);
    ~SecondLogin();

    ScriptedMessages messages;
    LoginContext ctx;
    std::unique_ptr<WindowHost> host;

    QSqlDatabase db() const { return ctx.ZELKconn; }
};
