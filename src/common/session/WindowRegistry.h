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

// What a window is asked to show as it comes up, named by its identity:
// a stored document by its TranNo, an account's or an item's ledger by its
// code, or the kind of document the window serves (a picker of the voucher
// window of that TranType).
struct WindowRequest {
    qint64 tranNo = 0;
    QString code;
    int tranType = 0;
};

// A window that shows what it is asked for. The registry hands it the
// request: made now for it (opening), before it shows; already open, once
// it is in front.
class RequestedWindow {
public:
    virtual void showRequest(const WindowRequest& request, bool opening) = 0;

protected:
    ~RequestedWindow() = default;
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

    // Brings the window up as open() does and asks it for what the request
    // names (a window that is no RequestedWindow only comes up). An open
    // window is asked once it is in front; a new one before it shows.
    virtual QWidget* openOn(const QString& name, OpenMode mode, const WindowRequest& request, int rightId = 0) = 0;

    // The open instance of the window, or nullptr.
    virtual QWidget* find(const QString& name) const = 0;
    // Closes the open instance, if any.
    virtual void close(const QString& name) = 0;
};
