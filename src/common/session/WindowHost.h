#pragma once

#include "common/session/WindowRegistry.h"

#include <QHash>
#include <QPointer>

class QMdiArea;

// The window registry as the main window runs it: child windows in its
// multiple-document area, modal windows through runModal, modeless windows
// as separate single-instance windows. Without an area (tests) child windows
// are shown as windows of their own.
class WindowHost : public WindowRegistry {
public:
    // Shows a modal window and returns when it closes. Tests replace it so
    // that no test blocks: the replacement may show the window and return at
    // once, and the window stays open for the test to drive.
    using ModalRunner = std::function<void(QWidget*)>;

    WindowHost(LoginContext& ctx, QMdiArea* area, QWidget* owner);

    void registerWindow(const QString& name, Factory factory) override;
    bool isRegistered(const QString& name) const override;
    QWidget* open(const QString& name, OpenMode mode, int rightId = 0, const Prepare& prepare = {}) override;
    QWidget* openOn(const QString& name, OpenMode mode, const WindowRequest& request, int rightId = 0) override;
    QWidget* openBehind(const QString& name) override;
    QWidget* find(const QString& name) const override;
    void close(const QString& name) override;

    void setModalRunner(ModalRunner runner) { m_runModal = std::move(runner); }
    static void runModalBlocking(QWidget* w);

    // Every registered name, sorted.
    QStringList names() const;

    // Names of the windows opened so far, in order (tests read it).
    const QStringList& openedNames() const { return m_opened; }

private:
    // prepare runs on the window before it shows, an open one too unless
    // whenOpen is given: that runs on an open window once it is in front.
    QWidget* bringUp(const QString& name, OpenMode mode, const Prepare& prepare, const Prepare& whenOpen = {});
    // A new instance of the window from its factory, closed with its frame.
    QWidget* make(const QString& name);
    void bringToFront(class QMdiSubWindow* sub);

    LoginContext& m_ctx;
    QMdiArea* m_area;
    QWidget* m_owner;
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<QWidget>> m_openWindows;
    ModalRunner m_runModal;
    QStringList m_opened;
};
