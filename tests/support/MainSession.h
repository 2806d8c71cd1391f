#pragma once

#include "common/session/WindowRegistry.h"
#include "support/ScriptedMessages.h"
#include "support/TempCompany.h"

#include <QStringList>

#include <memory>

class MainWindow;

// The program as a user has it after the login: the main window over a
// fresh company, loaded and covering the screen, with every window
// registered, for tests that go through the windows as the menus open
// them. Modal windows are shown without blocking and stay open for the
// test to drive (their names in modalOpened).
//
//   MainSession m;            // fill m.company first where rows are needed
//   MainWindow& w = m.start();
class MainSession {
public:
    MainSession();
    ~MainSession();

    TempCompany company;
    ScriptedMessages messages;
    std::unique_ptr<MainWindow> main;
    QStringList modalOpened;

    // Logs the user in, loads the main window and shows it active.
    MainWindow& start(int user = 1);

    // How the menus open the window: a child window, modal or modeless;
    // modal for a window no menu opens (find windows, pickers).
    static OpenMode menuMode(const QString& name);
    // The right the window's menu entry tests (0 when none does).
    static int menuRight(const QString& name);
};
