#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Hands the keyboard back, when a modal box, list or window closes, to the
// control that had it when the modal one opened: its window is made active
// again and the control takes the focus, so that typed keys, arrows and the
// window's shortcuts (Ctrl+S) work at once, with or without a window manager
// and inside the main window's child windows alike. A control the modal one
// chose in the meantime (a refusal naming a box) keeps the focus instead.
class KeyboardReturn {
public:
    // Remembers the control that has the keyboard now.
    KeyboardReturn();
    // Gives the keyboard back (once; later calls do nothing).
    void restore();
    // Gives it to target instead when restoring.
    void redirect(QWidget* target);

    // The keyboard goes back when modal is hidden (closed, accepted,
    // rejected or deleted).
    static void whenHidden(QWidget* modal);
    // When modal is hidden, the keyboard goes to target, in its own window,
    // instead of back: a modal window that shows its choice in another
    // window (an item search showing the item in the goods window) hands
    // the keyboard to it. Nothing when modal was not opened with whenHidden.
    static void handTo(QWidget* modal, QWidget* target);

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
    QPointer<QWidget> m_windowFocus; // the window's own focus child at the start
    bool m_done = false;
};

// Restores the keyboard when the scope ends (a box shown by exec()).
class KeyboardReturnScope {
public:
    KeyboardReturnScope() = default;
    ~KeyboardReturnScope() { m_return.restore(); }
    KeyboardReturnScope(const KeyboardReturnScope&) = delete;
    KeyboardReturnScope& operator=(const KeyboardReturnScope&) = delete;

private:
    KeyboardReturn m_return;
};
