#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QWidget;

// Lets a window see every key pressed in any of its controls before the
// control does (the shortcuts of the master-data windows act wherever the
// focus is). The handler returns true when it used the key up; the control
// then never sees it. Lives as long as the window.
//
//   new KeyPreview(this, [this](QKeyEvent* e) { ... return handled; });
class KeyPreview : public QObject {
public:
    using Handler = std::function<bool(QKeyEvent*)>;

    KeyPreview(QWidget* window, Handler handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    Handler m_handler;
};
