#include "app/ProgramStartWindows.h"
#include "app/Registrations.h"
#include "common/session/Messages.h"
#include "data/DbError.h"
#include "frame/LoginForm.h"
#include "frame/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QPointer>

#include <exception>
#include <memory>

// Starts on the login window, with the current folder as the working folder
// that holds the company database. A database that cannot be opened is
// reported and ends the program.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ProgramStart::startWindows();

    QtMessages messages;
    std::unique_ptr<MainWindow> mainWindow;

    QPointer<LoginForm> login;
    try {
        login = new LoginForm(messages, QDir::currentPath());
    } catch (const DbError& e) {
        messages.error(e);
        return 1;
    } catch (const std::exception& e) {
        messages.error(QString::fromLocal8Bit(e.what()));
        return 1;
    }
    login->prepareMainWindow = [](MainWindow& p) { registerAllWindows(p.host()); };
    login->keepMainWindow = [&mainWindow](std::unique_ptr<MainWindow> p) { mainWindow = std::move(p); };
    login->show();

    const int result = QApplication::exec();
    mainWindow.reset();
    delete login.data(); // still there when the program ended from the login window
    return result;
}
