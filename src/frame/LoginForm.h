#pragma once

#include "common/controls/SystemDialog.h"
#include <QSqlDatabase>

#include <functional>
#include <memory>

class Messages;
class MainWindow;
class QComboBox;
class QLineEdit;
class QPushButton;
class WebLink;

// The first window of the program. Its load opens the company database under
// the working folder (creating it when missing), lists the users and the
// financial years on the saved defaults and runs the start-up upkeep.
// "Continue" checks the password, fills the main window's login context,
// loads and shows the main window and closes the login window; "Exit" or
// closing the window ends the program.
//
// Made with new: it deletes itself when it closes.
class LoginForm : public SystemDialog {
    Q_OBJECT
public:
    // Throws DbError when the database cannot be opened or the upkeep fails.
    LoginForm(Messages& messages, const QString& workingFolder, QWidget* parent = nullptr);
    ~LoginForm() override;

    // Runs on the main window just made, before its context is filled and
    // it loads: the program registers its windows here, tests set seams.
    std::function<void(MainWindow&)> prepareMainWindow;
    // Takes the main window once it is shown. Without it the main window
    // deletes itself when it closes.
    std::function<void(std::unique_ptr<MainWindow>)> keepMainWindow;

    static const QString Caption;
    static const QString WrongPasswordText;
    static const QString WrongPasswordTitle;

    // Controls, named as the window names them.
    QComboBox* UserCombo = nullptr;
    QLineEdit* PWD = nullptr;
    QComboBox* FYear = nullptr;
    QPushButton* OkBttn = nullptr;
    QPushButton* SetDefault = nullptr;
    QPushButton* ExitBttn = nullptr;
    WebLink* weblink = nullptr;

protected:

private:
    void buildControls();
    void openDatabase();
    void fillLists();
    void closeDatabase();

    void onContinue();
    void onSetDefault();

    Messages& m_messages;
    QString m_folder;
    QString m_connectionName;
    QSqlDatabase m_db;
};
