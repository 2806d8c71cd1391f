#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class LoginContext;

// How a window is brought up; the caller decides, because one window opens
// differently from different places.
enum class OpenMode {
    Child,    // a child window of the main window; brought to the front when open
    Modal,    // blocks its caller until it closes
    Modeless, // a separate window, one instance; brought to the front when open
};

// Maps each window name of the system to a factory. Menus, shortcuts,
// drill-downs, find windows and "New ..." buttons open windows only through
// it, so a window written later only has to register itself.
class WindowRegistry {
public:
    using Factory = std::function<QWidget*(LoginContext&, QWidget* parent)>;
    using Prepare = std::function<void(QWidget*)>;

    virtual ~WindowRegistry() = default;

    virtual void registerWindow(const QString& name, Factory factory) = 0;
    virtual bool isRegistered(const QString& name) const = 0;

    // Runs the rights test of rightId (0: none) and then brings the window
    // up. An open Child or Modeless window is brought to the front unchanged;
    // a closed one is created in its initial state. prepare runs on the
    // window before it is shown (on every open, new or not). Returns the
    // window, or nullptr when refused, unknown, or (Modal) once it has closed.
    virtual QWidget* open(const QString& name, OpenMode mode, int rightId = 0, const Prepare& prepare = {}) = 0;

    // Brings a child window up without taking the front or the keyboard
    // from the window the user is in: a closed one is created and shown
    // behind the child windows open, an open one stays where it is. With no
    // other child window open it comes up as open() brings it. No rights
    // test. Returns the window, or nullptr when unknown.
    virtual QWidget* openBehind(const QString& name) = 0;

    // The open instance of the window, or nullptr.
    virtual QWidget* find(const QString& name) const = 0;
    // Closes the open instance, if any.
    virtual void close(const QString& name) = 0;
};
