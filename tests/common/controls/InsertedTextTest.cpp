#include "common/controls/AmountEntryBox.h"
#include "common/controls/DigitsOnlyBox.h"
#include "inventory/DecimalBox.h"
#include "support/ScriptedMessages.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QVBoxLayout>

#include <functional>
#include <ostream>

namespace {

} // namespace

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Text that enters a box by any route but its keys goes in by the box's key
// rule, a character at a time: what typing refuses is left out, whichever
// box and whichever route.
TEST(InsertedText, PastedDroppedAndInputMethodTextFollowTheBoxesKeyRule)
{
    ScriptedMessages messages;
    const QString offered = QStringLiteral("-1a2.5.6 ");
    struct Box {
        const char* kind;
        std::function<QLineEdit*(QWidget*)> make;
        const char* expected; // what typing the offered text leaves
    };
    const Box boxes[] = {
        {"amount box", [&](QWidget* p) { return new AmountEntryBox(messages, {}, p); }, "12.56"},
        {"amount box taking a minus",
         [&](QWidget* p) {
             AmountEntryBox::Config vat;
             vat.allowMinus = true;
             return new AmountEntryBox(messages, vat, p);
         },
         "-12.56"},
        {"digits-only box", [](QWidget* p) {
             auto* b = new QLineEdit(p);
             DigitsOnlyBox(b, 8);
             return b;
         },
         "1256"},
        {"decimal box", [](QWidget* p) {
             auto* b = new QLineEdit(p);
             DecimalBox(b, 14);
             return b;
         },
         "12.56"},
    };
    struct Route {
        const char* name;
        std::function<void(QLineEdit*, const QString&)> put;
    };
    const Route routes[] = {
        {"typed", [](QLineEdit* b, const QString& t) { ui::keys(b, t); }},
        {"menu paste", [](QLineEdit* b, const QString& t) { ui::pasteByMenu(b, t); }},
        {"drop", [](QLineEdit* b, const QString& t) {
             QMimeData data;
             data.setText(t);
             const QPoint at(4, b->height() / 2);
             QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(b, &enter);
             QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(b, &drop);
         }},
        {"input method", [](QLineEdit* b, const QString& t) {
             QInputMethodEvent commit;
             commit.setCommitString(t);
             QApplication::sendEvent(b, &commit);
         }},
    };
    for (const Box& k : boxes) {
        for (const Route& r : routes) {
            QWidget window;
            auto* layout = new QVBoxLayout(&window);
            QLineEdit* box = k.make(&window);
            layout->addWidget(box);
            ASSERT_TRUE(ui::showActive(&window));
            box->setFocus();
            r.put(box, offered);
            EXPECT_EQ(box->text(), QString::fromLatin1(k.expected)) << k.kind << ", " << r.name;
        }
    }

    // The keyboard's clipboard keys stay refused (Shift+Insert among them).
    QWidget window;
    auto* box = new AmountEntryBox(messages, {}, &window);
    ASSERT_TRUE(ui::showActive(&window));
    box->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("42"));
    ui::key(box, Qt::Key_V, Qt::ControlModifier);
    ui::key(box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box->text(), QString());
}

} // namespace
