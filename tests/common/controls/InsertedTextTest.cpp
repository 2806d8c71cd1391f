#include "common/controls/AmountEntryBox.h"
#include "common/controls/DigitsOnlyBox.h"
#include "common/controls/InputRefusal.h"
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

namespace {

struct Box {
    const char* kind;
    std::function<QLineEdit*(QWidget*, ScriptedMessages&)> make;
};

const Box Boxes[] = {
    {"amount box", [](QWidget* p, ScriptedMessages& m) { return new AmountEntryBox(m, {}, p); }},
    {"amount box taking a minus",
     [](QWidget* p, ScriptedMessages& m) {
         AmountEntryBox::Config vat;
         vat.allowMinus = true;
         return new AmountEntryBox(m, vat, p);
     }},
    {"digits-only box",
     [](QWidget* p, ScriptedMessages&) {
         auto* b = new QLineEdit(p);
         DigitsOnlyBox(b, 8);
         return b;
     }},
    {"decimal box",
     [](QWidget* p, ScriptedMessages&) {
         auto* b = new QLineEdit(p);
         DecimalBox(b, 14);
         return b;
     }},
};

// A shown, active window holding one box of a kind, focused.
struct BoxWindow {
    ScriptedMessages messages;
    QWidget window;
    QLineEdit* box;

    explicit BoxWindow(const Box& kind)
        : box(kind.make(&window, messages))
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        window.resize(400, 200);
        ui::showActive(&window);
        box->setFocus();
    }
    QString note() const { return shownInputRefusal(&window); }
};

} // namespace

// Text that enters a box by any route but its keys goes in whole or not at
// all: a text the box's rule takes as a whole replaces the selection; any
// other leaves the box as it was and says why beside it. A pasted "-5" or
// "1e20" never becomes 5 or 120, whichever box and whichever route.
TEST(InsertedText, PastedDroppedAndInputMethodTextGoInWholeOrNotAtAll)
{
    struct Route {
        const char* name;
        std::function<void(QLineEdit*, const QString&)> put;
    };
    const Route routes[] = {
        {"menu paste", [](QLineEdit* b, const QString& t) { ui::pasteByMenu(b, t); }},
        {"drop",
         [](QLineEdit* b, const QString& t) {
             // A drop replaces nothing: it lands where it is dropped, here
             // before the box's text, which the test has emptied.
             b->clear();
             QMimeData data;
             data.setText(t);
             const QPoint at(4, b->height() / 2);
             QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(b, &enter);
             QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(b, &drop);
         }},
        {"input method",
         [](QLineEdit* b, const QString& t) {
             QInputMethodEvent commit;
             commit.setCommitString(t);
             QApplication::sendEvent(b, &commit);
         }},
    };
    // What each box (in the order of Boxes) holds after the text; null: the
    // text is refused and the box keeps what it held.
    struct Offer {
        const char* text;
        const char* taken[4];
    };
    const Offer offers[] = {
        {"-5", {nullptr, "-5", nullptr, nullptr}},
        {"1e20", {nullptr, nullptr, nullptr, nullptr}},
        {"abc", {nullptr, nullptr, nullptr, nullptr}},
        {"-1a2.5.6 ", {nullptr, nullptr, nullptr, nullptr}},
        {"12.5", {"12.5", "12.5", nullptr, "12.5"}},
        {"4096", {"4096", "4096", "4096", "4096"}},
        // Blanks around a copied figure and its thousands separators are no part of it.
        {" 1,234.50\n", {"1234.5", "1234.5", nullptr, "1234.5"}},
        {"(5.00)", {nullptr, "-5", nullptr, nullptr}},
        // Nine digits do not fit the eight of a digits-only box.
        {"123456789", {nullptr, nullptr, nullptr, "123456789"}},
    };
    for (size_t k = 0; k < std::size(Boxes); ++k) {
        for (const Route& r : routes) {
            for (const Offer& o : offers) {
                BoxWindow w(Boxes[k]);
                const QString held = QString::fromLatin1(r.name) == u"drop" ? QString() : QStringLiteral("7");
                w.box->setText(held);
                w.box->selectAll();
                const QString offered = QString::fromLatin1(o.text);
                r.put(w.box, offered);
                SCOPED_TRACE(std::string(Boxes[k].kind) + ", " + r.name + ", " + o.text);
                if (o.taken[k]) {
                    EXPECT_EQ(w.box->text(), QString::fromLatin1(o.taken[k]));
                    EXPECT_EQ(w.note(), QString());
                } else {
                    EXPECT_EQ(w.box->text(), held);
                    EXPECT_TRUE(w.note().startsWith(u'"' + offered.simplified() + QStringLiteral("\" was not pasted. ")))
                        << w.note().toStdString();
                }
            }
        }
    }
}

// Typed keys keep the boxes' own rules, a character at a time; every
// character a box drops says why beside it.
TEST(InsertedText, EveryKeyABoxDropsSaysWhy)
{
    struct Case {
        size_t box; // in Boxes
        const char* typed;
        const char* left;
        QString note;
    };
    const Case cases[] = {
        {0, "-5", "5", InputRefusal::noNegative()},
        {0, "1e20", "120", InputRefusal::onlyDigitsAndPoint(false)},
        {0, "abc", "", InputRefusal::onlyDigitsAndPoint(false)},
        {0, "1.2.", "1.2", InputRefusal::secondPoint()},
        {0, "123456789", "12345678", InputRefusal::aboveLimit(QStringLiteral("9,999,999"))},
        {1, "-5", "-5", QString()},
        {1, "1e20", "120", InputRefusal::onlyDigitsAndPoint(true)},
        {2, "-5", "5", InputRefusal::onlyDigits()},
        {2, "123456789", "12345678", InputRefusal::tooLong(8)},
        {3, "-5", "5", InputRefusal::noNegative()},
        {3, "123456789012345", "12345678901234", InputRefusal::tooLong(14)},
        {3, "4096", "4096", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Boxes[c.box].kind) + ", " + c.typed);
        BoxWindow w(Boxes[c.box]);
        ui::keys(w.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(w.box->text(), QString::fromLatin1(c.left));
        EXPECT_EQ(w.note(), c.note);
    }
}

// The standard editing keys work in every box with a key rule: select all,
// copy, cut and undo as in any box; the paste keys put the clipboard's text
// in whole by the box's rule, or nothing, saying why.
TEST(InsertedText, TheEditingKeysWorkAndPastingChecksTheWholeText)
{
    const QString reasons[] = {InputRefusal::onlyDigitsAndPoint(false), InputRefusal::onlyDigitsAndPoint(true),
                               InputRefusal::onlyDigits(), InputRefusal::onlyDigitsAndPoint(false)};
    // What "1,234.50" pasted over the whole text leaves, box by box (in
    // the order of Boxes); null: refused.
    const char* pasted[] = {"1234.5", "1234.5", nullptr, "1234.5"};
    for (size_t k = 0; k < std::size(Boxes); ++k) {
        SCOPED_TRACE(Boxes[k].kind);
        BoxWindow w(Boxes[k]);
        ui::keys(w.box, QStringLiteral("12"));
        ui::key(w.box, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(w.box->selectedText(), QStringLiteral("12"));
        ui::key(w.box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12"));
        ui::key(w.box, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(w.box->text(), QString());
        ui::key(w.box, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(w.box->text(), QStringLiteral("12"));
        EXPECT_EQ(w.note(), QString());

        for (const auto& [key, mods] : {std::pair{Qt::Key_V, Qt::ControlModifier}, std::pair{Qt::Key_Insert, Qt::ShiftModifier}}) {
            hideInputRefusal(&w.window);
            w.box->selectAll();
            QApplication::clipboard()->setText(QStringLiteral("1,234.50"));
            ui::key(w.box, key, mods);
            if (pasted[k]) {
                EXPECT_EQ(w.box->text(), QString::fromLatin1(pasted[k]));
                EXPECT_EQ(w.note(), QString());
            } else {
                EXPECT_EQ(w.box->text(), QStringLiteral("12"));
                EXPECT_EQ(w.note(), InputRefusal::notPasted(QStringLiteral("1,234.50"), reasons[k]));
            }
            const QString before = w.box->text();
            w.box->selectAll();
            QApplication::clipboard()->setText(QStringLiteral("abc"));
            ui::key(w.box, key, mods);
            EXPECT_EQ(w.box->text(), before);
            EXPECT_EQ(w.note(), InputRefusal::notPasted(QStringLiteral("abc"), reasons[k]));
            w.box->setText(QStringLiteral("12"));
        }
    }
}
