#include "common/controls/FigureWidth.h"

#include "common/controls/AmountEntryBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>

namespace {

class FigureWidthFilter : public QObject {
public:
    FigureWidthFilter(QLineEdit* box, const QString& widest)
        : QObject(box)
        , m_box(box)
        , m_widest(widest)
    {
        setObjectName(QStringLiteral("FigureWidthFilter"));
        box->installEventFilter(this);
        hold();
    }

    void setWidest(const QString& widest)
    {
        m_widest = widest;
        hold();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) hold();
        return false;
    }

private:
    void hold()
    {
        // The text, its margins, and the frame and inner margins of the box.
        const QMargins m = m_box->textMargins();
        const int need = QFontMetrics(m_box->font()).horizontalAdvance(m_widest) + m.left() + m.right() + (m_box->hasFrame() ? 10 : 6);
        if (m_box->minimumWidth() < need) m_box->setMinimumWidth(need);
    }

    QLineEdit* m_box;
    QString m_widest;
};

} // namespace

bool isFigureBox(const QLineEdit* box)
{
    if (!box) return false;
    if (qobject_cast<const AmountEntryBox*>(box)) return true;
    return box->isReadOnly() && (box->alignment() & Qt::AlignRight) && box->focusPolicy() == Qt::NoFocus;
}

void holdWidestFigure(QLineEdit* box, const QString& widest)
{
    if (!box) return;
    if (auto* f = box->findChild<FigureWidthFilter*>(QStringLiteral("FigureWidthFilter"), Qt::FindDirectChildrenOnly)) {
        f->setWidest(widest);
        return;
    }
    new FigureWidthFilter(box, widest);
}

void holdWidestFigures(QWidget* window, const QString& widest)
{
    if (!window) return;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        if (isFigureBox(box)) holdWidestFigure(box, widest);
}
