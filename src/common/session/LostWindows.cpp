#include "common/session/LostWindows.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <cstdint>

namespace {

// A DestroyNotify event as the X protocol lays it out (and the xcb platform
// hands it to native event filters): the event code in the first byte (its
// top bit marks an event sent by another client), the window at byte 8.
struct X11DestroyNotify {
    std::uint8_t responseType;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t event;
    std::uint32_t window;
};
constexpr std::uint8_t X11DestroyNotifyCode = 17;

class DestroyWatch : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override
    {
        Q_UNUSED(result);
        if (eventType != "xcb_generic_event_t" || !message) return false;
        const auto* e = static_cast<const X11DestroyNotify*>(message);
        if ((e->responseType & 0x7f) == X11DestroyNotifyCode) LostWindows::windowDestroyed(WId(e->window));
        return false;
    }
};

// Closes the window as the window manager's close box does. One that stays
// open has lost its native window: it gets a new one, so that it shows.
void closeLost(QWidget* w)
{
    if (!w->isVisible()) return;
    w->close();
    if (!w->isVisible()) return;
    const bool modalDialog = qobject_cast<QDialog*>(w) && w->isModal();
    if (modalDialog) {
        // Hiding it would end its exec() as a rejection would: leave it.
        return;
    }
    w->hide();
    if (QWindow* handle = w->windowHandle()) handle->destroy();
    w->show();
}

} // namespace

namespace LostWindows {

void install()
{
    static DestroyWatch* watch = nullptr;
    if (watch || !qApp) return;
    watch = new DestroyWatch;
    qApp->installNativeEventFilter(watch);
}

bool windowDestroyed(WId window)
{
    if (window == 0) return false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        // The native window it has now: the window system may replace a
        // window's native window (a tip's, as it shows) without the widget's
        // own id following, and the native window let go is no loss.
        const QWindow* handle = w->windowHandle();
        if ((handle ? handle->winId() : w->internalWinId()) != window) continue;
        QPointer<QWidget> guard(w);
        QTimer::singleShot(0, w, [guard] {
            if (guard) closeLost(guard);
        });
        return true;
    }
    return false;
}

} // namespace LostWindows
