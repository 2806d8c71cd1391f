#include "inventory/DecimalBox.h"

#include "common/controls/InputRefusal.h"
#include "common/controls/InsertedText.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

namespace {

class DecimalFilter : public QObject {
public:
    DecimalFilter(QLineEdit* box, int bound)
        : QObject(box)
        , m_box(box)
        , m_bound(bound)
    {
        setObjectName(QStringLiteral("DecimalBoxFilter"));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_box || event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Backspace || isStandardEditingKey(key)) return false;
        // Pasted text goes in whole by the rule, or not at all.
        if (pasteKey(m_box, key, [this](const QString& before, QChar c) { return refusal(before, c); }, amountPastedForm))
            return true;
        const QString typed = key->text();
        if (typed.isEmpty() || !typed.at(0).isPrint()) return false;
        QString why = typed.size() != 1 ? InputRefusal::onlyDigitsAndPoint(false) : typedRefusal(typed.at(0));
        if (why.isEmpty()) return false;
        showInputRefusal(m_box, why);
        return true;
    }

public:
    // Why one character is refused, judged on what stays of the text when
    // it goes in (before): a digit or the one decimal point, up to bound
    // characters. Empty when taken.
    QString refusal(const QString& before, QChar c) const
    {
        if (c == u'.') {
            if (before.contains(u'.')) return InputRefusal::secondPoint();
        } else if (c == u'-') {
            return InputRefusal::noNegative();
        } else if (c < u'0' || c > u'9') {
            return InputRefusal::onlyDigitsAndPoint(false);
        }
        if (before.size() + 1 > m_bound) return InputRefusal::tooLong(m_bound);
        return {};
    }

private:
    // A typed character, judged on the text before it: while the box holds
    // more than bound characters (a longer value put there by the program)
    // only Backspace; otherwise the rule on what stays of the text when the
    // character replaces the selection.
    QString typedRefusal(QChar c) const
    {
        const QString text = m_box->text();
        if (text.size() > m_bound) return InputRefusal::tooLong(m_bound);
        QString kept = text;
        if (m_box->hasSelectedText()) kept.remove(m_box->selectionStart(), m_box->selectedText().size());
        return refusal(kept, c);
    }

    QLineEdit* m_box;
    int m_bound;
};

} // namespace

void DecimalBox(QLineEdit* box, int bound)
{
    if (!box) return;
    box->setMaxLength(32767);
    auto* filter = new DecimalFilter(box, bound);
    box->installEventFilter(filter);
    filterInsertedText(
        box, [filter](const QString& before, QChar c) { return filter->refusal(before, c); }, amountPastedForm);
}
