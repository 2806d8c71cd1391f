#include "support/ScriptedMessages.h"

#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

const char* kindName(ScriptedMessages::Kind k)
{
    switch (k) {
    case ScriptedMessages::Kind::Information: return "information";
    case ScriptedMessages::Kind::Plain: return "plain";
    case ScriptedMessages::Kind::Question: return "question";
    case ScriptedMessages::Kind::TypedWord: return "typed word";
    case ScriptedMessages::Kind::Failure: return "failure";
    }
    return "?";
}

ScriptedMessages::~ScriptedMessages() { verifyAllTaken(); }

void ScriptedMessages::record(Kind kind, const QString& title, const QString& text, const QString& detail)
{
    const QWidget* focused = QApplication::focusWidget();
    const Box shown{kind, title, text, focused ? focused->objectName() : QString(), detail};
    m_pending.append(shown);
    m_history.append(shown);
    if (m_takeFocus) {
        QWidget* under = QApplication::activeWindow();
        QWidget box;
        auto* answer = new QLineEdit(&box);
        box.show();
        box.activateWindow();
        QApplication::setActiveWindow(&box);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box, ui::PatientWaitMs));
        answer->setFocus();
        box.hide();
        if (under) under->activateWindow();
    }
}

void ScriptedMessages::information(const QString& text, const QString& title) { record(Kind::Information, title, text); }

void ScriptedMessages::plain(const QString& text) { record(Kind::Plain, QString(), text); }

void ScriptedMessages::failure(const QString& text, const QString& title, const QString& detail)
{
    record(Kind::Failure, title, text, detail);
}

bool ScriptedMessages::question(const QString& text, const QString& title)
{
    record(Kind::Question, title, text);
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "Unexpected question: " << text.toStdString();
        return false;
    }
    const QVariant a = m_answers.dequeue();
    if (a.typeId() != QMetaType::Bool) {
        ADD_FAILURE() << "A question was answered with text: " << text.toStdString();
        return false;
    }
    return a.toBool();
}

QString ScriptedMessages::typedWord(const QString& prompt, const QString& title)
{
    record(Kind::TypedWord, title, prompt);
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "Unexpected prompt for a word: " << prompt.toStdString();
        return {};
    }
    return m_answers.dequeue().toString();
}

ScriptedMessages::Box ScriptedMessages::take()
{
    if (m_pending.isEmpty()) {
        ADD_FAILURE() << "Expected a message box, none was shown";
        return {Kind::Plain, {}, {}};
    }
    return m_pending.takeFirst();
}

void ScriptedMessages::expectInformation(const QString& text, const QString& title)
{
    const Box b = take();
    EXPECT_EQ(kindName(b.kind), std::string(kindName(Kind::Information)));
    EXPECT_EQ(b.text.toStdString(), text.toStdString());
    if (!title.isNull()) {
        EXPECT_EQ(b.title.toStdString(), title.toStdString());
    }
}

void ScriptedMessages::expectPlain(const QString& text)
{
    const Box b = take();
    EXPECT_EQ(kindName(b.kind), std::string(kindName(Kind::Plain)));
    EXPECT_EQ(b.text.toStdString(), text.toStdString());
}

void ScriptedMessages::expectFailure(const QString& text, const QString& title)
{
    const Box b = take();
    EXPECT_EQ(kindName(b.kind), std::string(kindName(Kind::Failure)));
    EXPECT_EQ(b.text.toStdString(), text.toStdString());
    EXPECT_EQ(b.title.toStdString(), title.toStdString());
}

void ScriptedMessages::expectQuestion(const QString& text)
{
    const Box b = take();
    EXPECT_EQ(kindName(b.kind), std::string(kindName(Kind::Question)));
    EXPECT_EQ(b.text.toStdString(), text.toStdString());
}

void ScriptedMessages::expectOnly(Kind kind, const QString& title, const QString& text)
{
    const Box box = take();
    EXPECT_EQ(box.kind, kind);
    EXPECT_EQ(box.title, title);
    EXPECT_EQ(box.text, text);
    expectNone();
}

void ScriptedMessages::expectNone()
{
    for (const Box& b : m_pending)
        ADD_FAILURE() << "Unexpected " << kindName(b.kind) << " box: [" << b.title.toStdString() << "] "
                      << b.text.toStdString();
    m_pending.clear();
}

void ScriptedMessages::verifyAllTaken()
{
    if (m_verified) return;
    m_verified = true;
    expectNone();
    if (!m_answers.isEmpty()) ADD_FAILURE() << m_answers.size() << " queued answer(s) were never used";
}
