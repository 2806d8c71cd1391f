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
// The login's one-shot timers (AccTimer, InvTimer, CostTimer, TodayTimer)
// are armed by the windows as in the program, but they are held: none fires
// by itself, as its interval would let it on a machine that runs the test
// slowly, between two steps of a test that do not expect it (a cost update
// over a price the test wrote, the welcome window opening over the window
// the test types into). A test runs their work where it means to
// (runArmedTimers), or gives them back the program's intervals
// (releaseTimers) and waits for what they do.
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
    // The login year (FYID 1) becomes the calendar year given, in the
    // company and in the login, as when the user works in a year that
    // begins after today (or ended before it).
    void moveLoginYearTo(int year);
    // The login year (FYID 1) runs from first to last instead.
    void moveLoginYear(const QDate& first, const QDate& last);
    // Windows shown modally so far (their registry names).
    QStringList modalOpened;

    // Runs now the work of every armed timer of the login, as their firing
    // would; the timers are left stopped.
    void runArmedTimers();
    // The login's timers fire by themselves again, at the program's own
    // intervals (one armed now fires that interval after the release).
    void releaseTimers();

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

    // Its timers are held as a TestSession's.
    void runArmedTimers();

    ScriptedMessages messages;
    LoginContext ctx;
    std::unique_ptr<WindowHost> host;

    QSqlDatabase db() const { return ctx.ZELKconn; }
};
