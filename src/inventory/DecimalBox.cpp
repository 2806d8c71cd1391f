#include "inventory/DecimalBox.h"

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
        if (key->key() == Qt::Key_Backspace) return false;
        // Pasting would bring in text unchecked.
        if (key->matches(QKeySequence::Paste)) return true;
        const QString typed = key->text();
        if (typed.isEmpty() || !typed.at(0).isPrint()) return false;
        if (typed.size() != 1) return true;
        return !takes(typed.at(0));
    }

public:
    // One typed character, judged on the text before it.
    bool takes(QChar c) const
    {
        const QString text = m_box->text();
        if (text.size() > m_bound) return false;
        // What stays of the text when the typed character replaces the
        // selection.
        QString kept = text;
        if (m_box->hasSelectedText()) kept.remove(m_box->selectionStart(), m_box->selectedText().size());
        if (c == u'.') {
            if (kept.contains(u'.')) return false;
        } else if (c < u'0' || c > u'9') {
            return false;
        }
        return kept.size() + 1 <= m_bound;
    }

protected:

private:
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
    filterInsertedText(box, [filter](QChar c) { return filter->takes(c); });
}
