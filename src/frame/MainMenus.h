#pragma once

#include "common/session/WindowRegistry.h"

#include <QList>
#include <QString>
#include <QStringList>

// The main window's menus as data: every menu, its entries with their
// indexes and captions, the test each entry runs and the window it opens.
// The main window builds its menu bar from this table and runs an entry's
// row when the entry is clicked.
namespace MainMenus {

// What a click on an entry does.
enum class Action {
    Open,      // run the test, then open the window
    Separator, // caption "-": nothing
    Submenu,   // the head of a submenu: nothing
    Welcome,   // show the welcome window when the login allows it
    BackUp,    // start the back-up program and close the main window
    Exit,      // close the main window (it asks the exit question)
};

// The test an Open entry runs first.
enum class Test {
    None,              // every user passes
    Right,             // RightsCheck with rightId
    AdministratorOnly, // operators get the entry's own refusal text
};

struct Entry {
    int index = 0;
    QString caption;
    Action action = Action::Open;
    Test test = Test::None;
    int rightId = 0;
    QString refusal; // Test::AdministratorOnly
    QString window;
    OpenMode mode = OpenMode::Child;
    QString submenu; // Action::Submenu: the group of the submenu
};

// One indexed group of entries: a top-level menu or a submenu.
struct Group {
    QString menuName; // object name of the menu
    QString caption;  // top-level menus only
    QString group;    // the entries' group name; an entry's object name is group + index
    QList<Entry> entries;
};

// The seven top-level menus in menu-bar order, then the two submenus of
// the Reports menu.
const QList<Group>& groups();

// The group with the name, or nullptr.
const Group* group(const QString& name);

// The entry of a group with the index, or nullptr (no entry, no action).
const Entry* entry(const QString& groupName, int index);

// The captions of one menu (or of the menu bar) as shown, each with an Alt
// letter of its own: a caption keeps its letter while no caption before it
// has taken it; one without a letter, or whose letter is taken, gets the
// first free initial of its words, else its first free letter. Separators
// ("-") stay as they are.
QStringList withAltLetters(const QStringList& captions);
// The Alt letter of a caption (lower case), or a null character.
QChar altLetter(const QString& caption);

inline const QString NotAllowedTitle = QStringLiteral("Not Allowed");
inline const QString WelcomeRefusal = QStringLiteral("You do not have access to welcome screen.");
inline const QString BackUpProgram = QStringLiteral("Back-Up Utility.exe");

} // namespace MainMenus
