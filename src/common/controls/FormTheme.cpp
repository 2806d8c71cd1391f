/*
 * Walks a window's widget tree and gives each control the fonts, frame and grid behaviour that go
 * with its class. ApplyFormTheme sets the icon and starts styleChildren, which hands each direct
 * child to styleControl and goes down into it only when isComposite says no. A one-line box also
 * gets a ReadOnlyLook filter, which keeps its background in step with its lock after the walk is
 * over.
 */
#include "common/controls/FormTheme.h"

#include "common/controls/ColumnFit.h"
#include "common/controls/DateTyping.h"
#include "common/controls/Twips.h"
#include "common/controls/WholeCellText.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>

// Q_INIT_RESOURCE declares a function of the global namespace, so this stands outside the unnamed
// namespace below.
static void initCommonResources() { Q_INIT_RESOURCE(common); }

QIcon applicationIcon()
{
    initCommonResources();
    return QIcon(QStringLiteral(":/brisco/brisco.png"));
}

namespace {

constexpr qreal LargeLabelPoints = 14.0;
constexpr int GridRowTwips = 320;

void setItalic(QWidget* w, bool on)
{
    QFont f = w->font();
    f.setItalic(on);
    w->setFont(f);
}

// Bold is only ever added: with bold false the weight the control was designed with stays.
void setFamily(QWidget* w, bool bold)
{
    QFont f = w->font();
    f.setFamily(QString::fromLatin1(ThemeTextFont));
    if (bold) f.setBold(true);
    w->setFont(f);
}

qreal pointSize(const QWidget* w)
{
    const QFont f = w->font();
    if (f.pointSizeF() > 0) return f.pointSizeF();
    // A font set in pixels reports no point size, so it is worked out at 72 points to the inch: 28
    // pixels at 144 dots per inch are 14 points, just enough to count as a large label.
    return f.pixelSize() * 72.0 / w->logicalDpiY();
}

// Gives a one-line box the look of what it is: read only, it stands on the
// window's background as the totals do; else on the white of a box to type
// into. Follows the box as it is locked and unlocked later.
class ReadOnlyLook : public QObject {
public:
    explicit ReadOnlyLook(QLineEdit* box)
        : QObject(box)
    {
        // styleControl looks for this name, so that theming a window twice does not put a second
        // filter on the box.
        setObjectName(QStringLiteral("ReadOnlyLook"));
        box->installEventFilter(this);
        // The event comes only with a later change, so the present state is shown here.
        showReadOnlyLook(box);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ReadOnlyChange) showReadOnlyLook(static_cast<QLineEdit*>(watched));
        return false;
    }
};

// A shape is a bare frame drawn as a box or a line that holds no control.
bool isShape(const QWidget* w)
{
    // The class must be QFrame itself: labels and item views derive from it too and are no shapes.
    if (w->metaObject() != &QFrame::staticMetaObject) return false;
    const auto* frame = static_cast<const QFrame*>(w);
    if (frame->frameShape() == QFrame::NoFrame) return false;
    return w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
}

void styleControl(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w)) {
        setItalic(label, false);
        if (pointSize(label) >= LargeLabelPoints) label->setAutoFillBackground(false);
    } else if (isShape(w)) {
        auto* frame = static_cast<QFrame*>(w);
        frame->setLineWidth(1);
        frame->setAutoFillBackground(false);
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        setItalic(check, false);
    } else if (auto* grid = qobject_cast<QTableView*>(w); grid && !qobject_cast<QTableWidget*>(w)) {
        QHeaderView* heading = grid->horizontalHeader();
        QFont hf = heading->font();
        hf.setItalic(false);
        heading->setFont(hf);
        QFont f = grid->font();
        f.setBold(true);
        grid->setFont(f);
        const int rowHeight = Twips::toPixels(GridRowTwips, grid);
        QHeaderView* rows = grid->verticalHeader();
        // The header's minimum would keep rows from being this low, so it comes down first; a
        // smaller minimum is left alone.
        if (rows->minimumSectionSize() > rowHeight) rows->setMinimumSectionSize(rowHeight);
        rows->setDefaultSectionSize(rowHeight);
        ColumnFit::attach(grid);
        WholeCellText::attach(grid);
    } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
        ColumnFit::attach(table);
        WholeCellText::attach(table);
    } else if (auto* list = qobject_cast<QListView*>(w)) {
        setFamily(w, true);
        WholeCellText::attach(list);
    } else if (auto* box = qobject_cast<QLineEdit*>(w)) {
        setFamily(w, false);
        if (!box->findChild<QObject*>(QStringLiteral("ReadOnlyLook"), Qt::FindDirectChildrenOnly)) new ReadOnlyLook(box);
    } else if (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
        setFamily(w, false);
    } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
        setItalic(option, false);
    }
}

// Controls whose inner widgets are part of them, not controls of the window.
bool isComposite(const QWidget* w)
{
    // Group boxes and plain frames are not listed, so the walk goes on into them; the line edit
    // inside an editable combo box is never reached and keeps its design.
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QLineEdit*>(w)
        || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
        || qobject_cast<const QStatusBar*>(w) || qobject_cast<const QCalendarWidget*>(w)
        || qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMdiArea*>(w);
}

void styleChildren(QWidget* parent)
{
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow()) continue; // another window owned by this one
        styleControl(w);
        if (!isComposite(w)) styleChildren(w);
    }
}

} // namespace

void showReadOnlyLook(QLineEdit* box)
{
    QPalette p = box->palette();
    // The white comes from the application's palette, because the box's own Base holds the
    // window's brush once it has been shown as read only.
    const QBrush base = box->isReadOnly() ? p.window() : QApplication::palette(box).base();
    if (p.base() == base) return;
    p.setBrush(QPalette::Base, base);
    box->setPalette(p);
}

void ApplyFormTheme(QWidget* window)
{
    if (!window) return;
    window->setWindowIcon(applicationIcon());
    styleChildren(window);
    // Every date box of the window takes typed digits at once.
    DateTypingIn(window);
}
