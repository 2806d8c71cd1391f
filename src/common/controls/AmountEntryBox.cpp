#include "common/controls/AmountEntryBox.h"

#include "common/session/Messages.h"
#include "common/controls/InputRefusal.h"
#include "common/controls/InsertedText.h"
#include "common/controls/SelectAllOnFocus.h"
#include "data/Amount.h"

#include <QFocusEvent>
#include <QKeyEvent>

AmountEntryBox::AmountEntryBox(Messages& messages, Config config, QWidget* parent)
    : QLineEdit(parent)
    , m_messages(messages)
    , m_config(std::move(config))
{
    setMaxLength(m_config.maxLength);
    SelectAllOnFocus(this);
    filterInsertedText(
        this, [this](const QString& before, QChar c) { return refusal(before, c); }, amountPastedForm);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (onChange) onChange();
    });
}

std::optional<QString> AmountEntryBox::keyRefusal(const QKeyEvent* event) const
{
    if (event->key() == Qt::Key_Backspace || isStandardEditingKey(event)) return std::nullopt;
    const QString typed = event->text();
    if (typed.isEmpty()) return std::nullopt; // keys that type nothing keep their meaning
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return std::nullopt;
    default: break;
    }
    if (typed.size() != 1) return InputRefusal::onlyDigitsAndPoint(m_config.allowMinus);
    const QString why = typedRefusal(this, typed.at(0), [this](const QString& before, QChar c) { return refusal(before, c); });
    if (why.isEmpty()) return std::nullopt;
    return why;
}

QString AmountEntryBox::refusal(const QString& before, QChar c) const
{
    // The test looks at the text before the key: a value can still pass the
    // limit by its last digit, and can then only be shortened.
    if (Amount::parseLeading(before) > Amount::fromUnits(Limit))
        return InputRefusal::aboveLimit(Amount::fromUnits(Limit).format(u"#,##0"));
    if (c >= u'0' && c <= u'9') return {};
    if (c == u'.') return before.contains(u'.') ? InputRefusal::secondPoint() : QString();
    if (c == u'-') return m_config.allowMinus ? QString() : InputRefusal::noNegative();
    return InputRefusal::onlyDigitsAndPoint(m_config.allowMinus);
}

void AmountEntryBox::keyPressEvent(QKeyEvent* event)
{
    if (pasteKey(this, event, [this](const QString& before, QChar c) { return refusal(before, c); }, amountPastedForm)) {
        event->accept();
        return;
    }
    if (const std::optional<QString> why = keyRefusal(event)) {
        showInputRefusal(this, *why);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void AmountEntryBox::focusInEvent(QFocusEvent* event)
{
    if (!m_config.enterFormat.isEmpty()) {
        if (const auto v = Amount::parse(text()); v && !text().trimmed().isEmpty()) setText(v->format(m_config.enterFormat));
    }
    QLineEdit::focusInEvent(event);
    selectAll();
}

void AmountEntryBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const auto reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    finishEdit();
}

bool AmountEntryBox::finishEdit()
{
    const auto v = text().trimmed().isEmpty() ? std::nullopt : Amount::parse(text());
    if (v) {
        if (!m_config.leaveFormat.isEmpty()) setText(v->format(m_config.leaveFormat));
    } else if (!m_config.invalidMessage.isEmpty()) {
        setText(QStringLiteral("0.00"));
        m_messages.information(m_config.invalidMessage, m_config.invalidTitle);
        return false;
    }
    return true;
}
