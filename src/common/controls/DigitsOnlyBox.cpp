#include "common/controls/DigitsOnlyBox.h"

#include "common/controls/InputRefusal.h"
#include "common/controls/InsertedText.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class DigitsOnlyFilter : public QObject {
public:
    DigitsOnlyFilter(QLineEdit* box, int bound)
        : QObject(box)
        , m_box(box)
        , m_bound(bound)
    {
        setObjectName(QStringLiteral("DigitsOnlyFilter"));
    }

    void setBound(int bound) { m_bound = bound; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_box || event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (pasteKey(m_box, key, [this](const QString& before, QChar c) { return refusal(before, c); })) return true;
        const std::optional<QString> why = refusal(*key);
        if (!why) return false;
        showInputRefusal(m_box, *why);
        return true;
    }

    // Why one typed character is refused: a digit is taken while the box
    // holds at most bound characters (the whole text counts, whatever is
    // selected). Empty when taken.
    QString refusal(const QString& before, QChar c) const
    {
        if (c < u'0' || c > u'9') return InputRefusal::onlyDigits();
        if (before.size() > m_bound) return InputRefusal::tooLong(m_box->maxLength());
        return {};
    }

private:
    // Why the key is dropped (empty: without a word); none when it is taken.
    std::optional<QString> refusal(const QKeyEvent& key) const
    {
        if (key.key() == Qt::Key_Backspace || isStandardEditingKey(&key)) return std::nullopt;
        switch (key.key()) {
        // Editing and moving keys type no character, whatever text the
        // platform gives them (Delete arrives with character 127 on X).
        case Qt::Key_Delete:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Insert:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return std::nullopt;
        default:
            break;
        }
        const QString typed = key.text();
        if (typed.isEmpty()) return std::nullopt; // a key that types nothing
        for (const QChar c : typed) {
            const QString why = typedRefusal(m_box, c, [this](const QString& before, QChar k) { return refusal(before, k); });
            if (!why.isEmpty()) return why;
        }
        return std::nullopt;
    }

    QLineEdit* m_box;
    int m_bound;
};

} // namespace

void DigitsOnlyBox(QLineEdit* box, int maxLength, int bound)
{
    if (!box) return;
    box->setMaxLength(maxLength);
    if (auto* existing = box->findChild<DigitsOnlyFilter*>(QStringLiteral("DigitsOnlyFilter"), Qt::FindDirectChildrenOnly)) {
        existing->setBound(bound);
        return;
    }
    auto* filter = new DigitsOnlyFilter(box, bound);
    box->installEventFilter(filter);
    filterInsertedText(box, [filter](const QString& before, QChar c) { return filter->refusal(before, c); });
}
