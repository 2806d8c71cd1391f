#include "inventory/DecimalBox.h"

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
        const QString text = m_box->text();
        if (text.size() > m_bound) return true;
        if (typed.size() != 1) return true;
        // What stays of the text when the typed character replaces the
        // selection.
        QString kept = text;
        if (m_box->hasSelectedText()) kept.remove(m_box->selectionStart(), m_box->selectedText().size());
        const QChar c = typed.at(0);
        if (c == u'.') {
            if (kept.contains(u'.')) return true;
        } else if (c < u'0' || c > u'9') {
            return true;
        }
        return kept.size() + 1 > m_bound;
    }

private:
    QLineEdit* m_box;
    int m_bound;
};

} // namespace

void DecimalBox(QLineEdit* box, int bound)
{
    if (!box) return;
    box->setMaxLength(32767);
    box->installEventFilter(new DecimalFilter(box, bound));
}
