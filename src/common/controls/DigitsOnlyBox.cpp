#include "common/controls/DigitsOnlyBox.h"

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
        return !accepts(*static_cast<QKeyEvent*>(event));
    }

private:
    bool accepts(const QKeyEvent& key) const
    {
        if (key.key() == Qt::Key_Backspace) return true;
        if (key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Cut))
            return false;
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
            return true;
        default:
            break;
        }
        const QString typed = key.text();
        if (typed.isEmpty()) return true; // a key that types nothing
        for (const QChar c : typed)
            if (!takes(c)) return false;
        return true;
    }

public:
    // One typed character: a digit while the box holds at most bound
    // characters (the whole text counts, whatever is selected).
    bool takes(QChar c) const { return m_box->text().size() <= m_bound && c >= u'0' && c <= u'9'; }

private:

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
    filterInsertedText(box, [filter](QChar c) { return filter->takes(c); });
}
