#pragma once

#include <QLineEdit>

#include <functional>
#include <optional>

class Messages;

// An amount box the user types into: below 9,999,999 it takes digits, one
// decimal point, Backspace (and the minus sign where allowed); above it only
// Backspace. A typed character it drops shows why beside the box
// (showInputRefusal). Select all, copy, cut, undo and redo work as in any
// box; pasted (by the keys or the menu) or dropped text goes in whole by
// the same rule or not at all, with the reason shown (filterInsertedText,
// pasteKey). It selects its text on entry, shows its value in a
// fixed form on leaving, and reports every change of its text (typed or
// set) so the window recomputes its totals.
class AmountEntryBox : public QLineEdit {
    Q_OBJECT
public:
    struct Config {
        bool allowMinus = false;
        // The form a numeric text takes on leaving (empty: kept as typed).
        QString leaveFormat = QStringLiteral("0.00; (0.00)");
        // The form a numeric text takes on entry (empty: unchanged).
        QString enterFormat;
        // When set, leaving with a text that is not a number resets the box
        // to "0.00" and shows this message.
        QString invalidMessage;
        QString invalidTitle;
        int maxLength = 14;
    };
    // Values above this take no more keys but Backspace.
    static constexpr qint64 Limit = 9999999;

    AmountEntryBox(Messages& messages, Config config, QWidget* parent = nullptr);

    // Runs on every change of the text.
    std::function<void()> onChange;

    // Ends the typing as leaving the box does: a number takes the leave
    // format; a text that is not one is reset with the box's message, and
    // then false.
    bool finishEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Why the key is not taken (empty: refused without a word); none when
    // it is taken.
    std::optional<QString> keyRefusal(const QKeyEvent* event) const;
    // Why one typed character is refused, judged on the text before it;
    // empty when it is taken.
    QString refusal(const QString& before, QChar c) const;

    Messages& m_messages;
    Config m_config;
};
