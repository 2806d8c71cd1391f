// A modal box or window whose native window something outside destroyed (a
// tool or window manager that destroys a client's window rather than
// asking it to close) is closed as the window manager's close box closes
// it, so that it does not run on unseen and block the program: the preview
// and the Save as PDF dialog over it end, and the window below answers.

#include "common/printing/ReportHandOver.h"
#include "common/session/LostWindows.h"
#include "common/session/WindowHost.h"
#include "pageengine/OutputFileDialog.h"
#include "pageengine/ReportPaginator.h"
#include "pageengine/ReportViewer.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <array>
#include <cstdint>
#include <cstring>

namespace {

ReportDocument onePage()
{
    ReportLayout l(QStringLiteral("Listing"), QStringLiteral("Listing"));
    l.detail.set(QStringLiteral("D"), 300).field(QStringLiteral("N"), QStringLiteral("n"), 0, 0, 3000, 255);
    ReportData rows;
    rows.append(ReportRow().set(QStringLiteral("n"), QStringLiteral("Row 1")));
    return ReportPaginator::paginate(l, rows);
}

// The X server's word that a window was destroyed, as the window system
// hands it to the program (DestroyNotify: code 17, the window at byte 8).
void destroyedOutside(const QWidget* w)
{
    std::array<std::uint8_t, 32> event{};
    event[0] = 17;
    const auto window = std::uint32_t(w->winId());
    std::memcpy(event.data() + 8, &window, sizeof window);
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", event.data(), &result);
}

// A window that refuses every close.
class Stubborn : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

} // namespace

TEST(LostWindows, APreviewAndItsSaveDialogLosingTheirWindowsEndAndTheWindowBelowAnswers)
{
    TestSession s;
    // Modal windows block their caller, as in the program.
    s.host->setModalRunner(&WindowHost::runModalBlocking);
    QWidget main;
    auto* box = new QLineEdit(&main);
    ASSERT_TRUE(ui::showActive(&main));

    QPointer<ReportViewer> viewer;
    QPointer<OutputFileDialog> dialog;
    bool previewEnded = false;
    // However the test goes, no modal window outlives it.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        while (QWidget* m = QApplication::activeModalWidget()) m->close();
    });
    guard.start(20000);

    QTimer::singleShot(0, [&] {
        viewer = qobject_cast<ReportViewer*>(QApplication::activeModalWidget());
        ASSERT_NE(viewer, nullptr);
        QTimer::singleShot(0, [&] {
            dialog = qobject_cast<OutputFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(ui::showActive(dialog));
            destroyedOutside(dialog);
        });
        // Save as PDF: its dialog ends without a file, and the preview is
        // left as it was.
        EXPECT_FALSE(viewer->saveAsPdf());
        EXPECT_EQ(QApplication::activeModalWidget(), viewer.data());
        s.messages.expectNone();
        destroyedOutside(viewer);
    });
    ReportHandOver::preview(s.ctx, onePage());
    previewEnded = true;
    guard.stop();

    EXPECT_TRUE(previewEnded);
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_TRUE(viewer.isNull());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The window below takes the keyboard again.
    ASSERT_TRUE(ui::showActive(&main));
    box->setFocus();
    EXPECT_TRUE(box->hasFocus());

    // A native window the program let go itself names no window of it.
    EXPECT_FALSE(LostWindows::windowDestroyed(WId(0)));
}

TEST(LostWindows, AWindowThatRefusesToCloseShowsAgainInANewNativeWindow)
{
    TestSession s;
    Stubborn w;
    ASSERT_TRUE(ui::showActive(&w));
    const WId before = w.winId();
    EXPECT_TRUE(LostWindows::windowDestroyed(before));
    ui::settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_NE(w.winId(), before);
    EXPECT_FALSE(LostWindows::windowDestroyed(before));
}
