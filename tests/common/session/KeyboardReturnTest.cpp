#include "common/session/Messages.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

// Whatever modal thing a window opens (a window from the registry, a
// message box), once it closes the keyboard is back on the control it came
// from, in a window that is active again.
TEST(KeyboardReturn, ModalWindowsAndBoxesHandTheKeyboardBackToTheControlTheyCameFrom)
{
    TestSession s;
    s.host->registerWindow(QStringLiteral("Picker"), [](LoginContext&, QWidget*) {
        auto* d = new QDialog;
        auto* layout = new QVBoxLayout(d);
        layout->addWidget(new QLineEdit(d));
        return d;
    });

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    ASSERT_TRUE(ui::showActive(&window));
    second->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), second);

    const auto answerInTheBox = [] {
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
    };
    struct Case {
        const char* what;
        std::function<void()> open;
    };
    const QList<Case> cases{
        {"registry window", [&] {
             auto* d = qobject_cast<QDialog*>(s.host->open(QStringLiteral("Picker"), OpenMode::Modal));
             ASSERT_NE(d, nullptr);
             ASSERT_TRUE(ui::showActive(d));
             d->findChild<QLineEdit*>()->setFocus();
             ASSERT_NE(QApplication::focusWidget(), second);
             d->reject();
         }},
        {"information box", [&] { answerInTheBox(); QtMessages().information(QStringLiteral("Saved."), QStringLiteral("Done")); }},
        {"question", [&] { answerInTheBox(); QtMessages().question(QStringLiteral("Delete?"), QStringLiteral("Delete")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        second->setFocus();
        c.open();
        ui::settle();
        EXPECT_EQ(QApplication::activeWindow(), &window);
        EXPECT_EQ(QApplication::focusWidget(), second);
    }
}
