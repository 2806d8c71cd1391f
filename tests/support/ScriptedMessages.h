#pragma once

#include "common/session/Messages.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QVariant>

// The message seam for tests: records every box and answers questions from a
// queue. A question with no queued answer fails the test (and answers No).
// Every box shown must be taken by the test (take(), expect...): a box left
// over when the fixture ends fails the test, so no box goes unnoticed.
class ScriptedMessages : public Messages {
public:
    enum class Kind { Information, Plain, Question, TypedWord, Failure };
    struct Box {
        Kind kind;
        QString title;
        QString text;
        // The object name of the control that had the focus as the box
        // showed (whether a window moved the focus before or after it).
        QString focus;
        // A failure's technical text.
        QString detail;
    };

    ~ScriptedMessages() override;

    void information(const QString& text, const QString& title) override;
    void plain(const QString& text) override;
    bool question(const QString& text, const QString& title = QString()) override;
    QString typedWord(const QString& prompt, const QString& title) override;
    void failure(const QString& text, const QString& title, const QString& detail) override;

    // While on, every box takes the focus from the window for the time it
    // is shown, as a real modal box does: a window of its own is shown and
    // made active, then closed; the window under it becomes active again
    // only once events run after the box.
    void takeFocusWhileShown(bool on) { m_takeFocus = on; }

    // Answers for the next questions, in order.
    void answerYes() { m_answers.enqueue(true); }
    void answerNo() { m_answers.enqueue(false); }
    void answerText(const QString& text) { m_answers.enqueue(text); }

    // Boxes shown and not yet taken.
    const QList<Box>& pending() const { return m_pending; }
    bool empty() const { return m_pending.isEmpty(); }
    // Takes the oldest box (fails when there is none).
    Box take();
    // Takes the oldest box and checks its text (and title when given).
    void expectInformation(const QString& text, const QString& title = QString());
    void expectPlain(const QString& text);
    // Takes the oldest box and checks that it is a failure with the text and
    // title.
    void expectFailure(const QString& text, const QString& title = Messages::ErrorTitle);
    void expectQuestion(const QString& text);
    // Takes the one box shown and checks its kind, title and text; fails
    // when another box is left.
    void expectOnly(Kind kind, const QString& title, const QString& text);
    // Fails when any box is pending.
    void expectNone();
    // Drops every pending box without checking.
    void clear() { m_pending.clear(); }
    // Ends the check at teardown (called by the destructor).
    void verifyAllTaken();

    // Everything ever shown, for diagnostics.
    const QList<Box>& history() const { return m_history; }

private:
    void record(Kind kind, const QString& title, const QString& text, const QString& detail = QString());

    QList<Box> m_pending;
    QList<Box> m_history;
    QQueue<QVariant> m_answers;
    bool m_verified = false;
    bool m_takeFocus = false;
};

const char* kindName(ScriptedMessages::Kind k);
