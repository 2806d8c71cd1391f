/*
 * Keeps figure boxes wide enough for their text by raising their minimum width. Each box gets at
 * most one filter, a child that goes with it, which measures again when the text, font or style
 * changes. Later calls find that filter and update it or leave it alone.
 */
#include "common/controls/FigureWidth.h"

#include "common/controls/AmountEntryBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace {

class FigureWidthFilter : public QObject {
public:
    FigureWidthFilter(QLineEdit* box, const QString& widest)
        : QObject(box)
        , m_box(box)
        , m_widest(widest)
    {
        // The class has no Q_OBJECT, so findChild cannot tell it by type; this name is what finds
        // it.
        setObjectName(QStringLiteral("FigureWidthFilter"));
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] { hold(); });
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
        // The wider of the room held and the figure shown, its margins, and
        // the frame and inner margins of the box.
        const QFontMetrics fm(m_box->font());
        const QMargins m = m_box->textMargins();
        const int text = std::max(fm.horizontalAdvance(m_widest), fm.horizontalAdvance(m_box->text()));
        // With 80 pixels of text, margins of 2 and 2 and a frame, need is 94: a minimum of 90
        // rises to it, one of 100 stays.
        const int need = text + m.left() + m.right() + (m_box->hasFrame() ? 10 : 6);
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

void holdShownFigure(QLineEdit* box)
{
    if (!box) return;
    // An existing filter keeps the widest text holdWidestFigure gave it, so the two may be called
    // in either order.
    if (box->findChild<FigureWidthFilter*>(QStringLiteral("FigureWidthFilter"), Qt::FindDirectChildrenOnly)) return;
    new FigureWidthFilter(box, QString());
}

void holdWidestFigures(QWidget* window, const QString& widest)
{
    if (!window) return;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        if (isFigureBox(box)) holdWidestFigure(box, widest);
}
