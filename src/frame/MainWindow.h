// The main window "Parent": the child-window area, the menus and the status bar.
#pragma once

#include "common/controls/ShortenedLabel.h"
#include "common/session/LoginContext.h"
#include "common/session/WindowHost.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class Messages;
class QLabel;
class QMdiArea;
class QMenu;
class QPushButton;
class QStatusBar;

// The main window: the multiple-document area every child window opens in,
// the menus, the status bar with the financial year, and the owner of the
// login context and of the window registry all other windows open through.
//
// It is made by the login, which fills its context and then runs load();
// the login also writes the year into the status bar and shows it.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Messages& messages, const QString& workingFolder, QWidget* parent = nullptr);
    ~MainWindow() override;

    LoginContext& context() { return m_ctx; }
    WindowHost& host() { return *m_host; }
    QMdiArea* mdiArea() const { return m_area; }

    // The load, once the login context is filled: the common look, the
    // shared connection ZELKconn, the rights lookup and welcome window,
    // ExitOpt cleared, the screen-resolution notice, and both list caches
    // armed to load a second later. Throws DbError (the connection).
    void load();
    bool isLoaded() const { return m_loaded; }

    // Panel 2 of the status bar: "Financial Year" until the login writes
    // the year into it.
    void setYearText(const QString& text);
    // The title: "Brisco - " and the company's name as the login context
    // holds it (at login, and again whenever the company settings save it).
    void showCompanyName();
    // Shows the window maximized: it covers the screen's free area even
    // where no window manager acts on the request to maximize.
    void showFullScreenArea();

    // Ends the program at once when the exit question is answered Yes,
    // without any window's close handling (tests replace it).
    std::function<void()> endProgram;
    // The screen's width in twips (tests replace it).
    std::function<int()> screenWidthTwips;
    // Starts a program of the working folder without waiting for it, with
    // that folder as its working directory; false with the reason when it
    // cannot be started (tests replace it). The back-up entry uses it.
    std::function<bool(const QString& program, const QString& folder, QString& error)> startProgram;
    static bool startInFolder(const QString& program, const QString& folder, QString& error);

    // Screens narrower than this get the resolution notice (1000 pixels at
    // 96 dpi; 1024 pixels pass).
    static constexpr int MinimumScreenTwips = 15000;
    static const QString ExitQuestion;
    static const QString ResolutionNotice;
    static const QString ResolutionTitle;

    // Controls, named as the window names them.
    QStatusBar* ZELKStatusBar = nullptr;
    ShortenedLabel* Panel1 = nullptr;
    ShortenedLabel* Panel2 = nullptr;
    QWidget* Picture2 = nullptr;
    QPushButton* Command1 = nullptr;
    QMenu* Help = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc that no child window took presses Command1.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The menu bar, built from the menu table (MainMenus). Each entry's
    // object name is its group and index ("Gen120"); a click hands the
    // index to the group's one handler, onMenu.
    void buildMenus();
    void fillMenu(QMenu* menu, const QString& group);
    void onMenu(const QString& group, int index);
    void showWelcome();
    void backUp();

    // Load steps of the rights lookup and the welcome window.
    void loadRightsAndWelcome();
    void showResolutionNotice();
    bool closeOwnedWindows();
    void destroyOwnedWindows();
    void unload();

    LoginContext m_ctx;
    std::unique_ptr<WindowHost> m_host;
    QMdiArea* m_area = nullptr;
    QString m_connectionName;
    bool m_loaded = false;
    bool m_unloaded = false;
};
