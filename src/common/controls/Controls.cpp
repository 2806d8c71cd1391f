/*
 * Builds the widgets and layouts that windows share, as free functions that keep no state of their
 * own. The narrower builders start from the plain ones: the locked, amount and hidden boxes from
 * makeBox, the level buttons from makeButton, the title from makeHeading. The layout functions
 * come second, taking controls already made, and layOutFrame wraps what listBesideFields returns.
 * What must go on working after the build, such as the length limit and the label height, is tied
 * to its widget and ends with it.
 */
#include "common/controls/Controls.h"

#include "common/controls/DateTyping.h"
#include "common/controls/FigureWidth.h"
#include "common/controls/FormTheme.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItem>
#include <QTableView>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

QPushButton* makeButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // In a QDialog a push button is auto-default unless told otherwise, so Enter in a text box
    // could press it.
    b->setAutoDefault(false);
    return b;
}

// The four results have the same type, so a caller that unpacks them in another order still
// compiles but wires the wrong buttons.
std::tuple<QPushButton*, QPushButton*, QPushButton*, QPushButton*> makeLevelButtons(const QString& suffix, QWidget* parent)
{
    // A braced list is evaluated in order: the buttons are made (and so
    // tabbed through) as they stand.
    return {makeButton(QStringLiteral("AddBttn") + suffix, QStringLiteral("Add"), parent),
            makeButton(QStringLiteral("SaveBttn") + suffix, QStringLiteral("Save"), parent),
            makeButton(QStringLiteral("CancelBttn") + suffix, QStringLiteral("Cancel"), parent),
            makeButton(QStringLiteral("DelBttn") + suffix, QStringLiteral("Delete"), parent)};
}

QLineEdit* makeBox(const QString& name, QWidget* parent, int maxLength)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    // With 0 the limit QLineEdit starts with stays in force.
    if (maxLength > 0) e->setMaxLength(maxLength);
    return e;
}

QLineEdit* makeLockedBox(const QString& name, QWidget* parent)
{
    auto* e = makeBox(name, parent);
    e->setReadOnly(true);
    // Read only alone would still let Tab and a click put the cursor here.
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignCenter);
    return e;
}

QLineEdit* makeAmountBox(const QString& name, QWidget* parent)
{
    auto* e = makeBox(name, parent);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setFocusPolicy(Qt::NoFocus);
    showReadOnlyLook(e);
    // However large the figure the window works out, it shows whole.
    holdShownFigure(e);
    return e;
}

QLineEdit* makeHiddenBox(const QString& name, QWidget* parent)
{
    auto* e = makeBox(name, parent);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    // A child hidden explicitly stays hidden when its window is shown.
    e->hide();
    return e;
}

void limitLength(QPlainTextEdit* box, int maxLength)
{
    // Runs after each change, so text too long is there briefly before it is cut. setPlainText
    // emits textChanged again; that nested call finds the text within the limit and returns, which
    // ends the recursion.
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, maxLength] {
        const QString text = box->toPlainText();
        if (text.size() <= maxLength) return;
        // Read before setPlainText, which sends the cursor to the start. With a limit of 5, typing
        // X after "ab" in "abcde" gives "abXcde" and position 3; "abXcd" is kept and the cursor
        // goes back to 3.
        const int position = std::min(box->textCursor().position(), maxLength);
        box->setPlainText(text.left(maxLength));
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(position);
        box->setTextCursor(cursor);
    });
}

QComboBox* makeChoiceList(const QString& name, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QPlainTextEdit* makeNotesBox(const QString& name, QWidget* parent, int maxLength)
{
    auto* e = new QPlainTextEdit(parent);
    e->setObjectName(name);
    e->setTabChangesFocus(true);
    if (maxLength > 0) limitLength(e, maxLength);
    return e;
}

QListView* makeList(const QString& name, QWidget* parent, int minimumWidth)
{
    auto* l = new QListView(parent);
    l->setObjectName(name);
    if (minimumWidth > 0) l->setMinimumWidth(minimumWidth);
    return l;
}

QGroupBox* makeFrame(const QString& name, const QString& title, QWidget* parent)
{
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    return g;
}

QTableView* makeGrid(const QString& name, QAbstractItemModel* model, QWidget* parent)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    // The view does not own the model, so whoever made it must keep it alive. Setting a model also
    // gives the view a new selection model; connect to that only after this.
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    // Tab and Shift+Tab leave a read-only grid for the next control (the
    // arrows move through its rows).
    grid->setTabKeyNavigation(false);
    return grid;
}

// The item has no owner until it is put into a model; until then the caller must delete it.
QStandardItem* makeCell(const QString& text, Qt::Alignment align)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(align);
    item->setEditable(false);
    return item;
}

QLabel* makeHeading(const QString& name, const QString& text, QWidget* parent, int points)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont big = l->font();
    // A window font of 9 points gives a heading of 13 when points is 0.
    big.setPointSize(points > 0 ? points : big.pointSize() + 4);
    big.setBold(true);
    l->setFont(big);
    return l;
}

QDateEdit* makeDatePicker(const QString& name, QWidget* parent, DatePickerOptions options)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setCalendarPopup(true);
    // DateTyping checks this format at each key and reads whole dates only for day, month, year
    // with separators. Another order would leave the box with Qt's typing part by part.
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    if (options.limited) d->setDateRange(QDate(2000, 1, 1), QDate(2030, 12, 31));
    // The sample has eleven characters, one digit more than a shown date.
    if (options.wide) d->setMinimumWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 40);
    DateTyping(d);
    return d;
}

namespace {

// Keeps a label as high as a number of lines of its font.
class LinesHigh : public QObject {
public:
    // The label is the parent, so this object is deleted with it and m_label stays valid. The
    // first hold sets the height without waiting for a font event.
    LinesHigh(QLabel* label, int lines)
        : QObject(label)
        , m_label(label)
        , m_lines(lines)
    {
        label->installEventFilter(this);
        hold();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) hold();
        return false;
    }

private:
    void hold()
    {
        const QFontMetrics fm(m_label->font());
        const QMargins m = m_label->contentsMargins();
        // The first line counts its height and each further one a line spacing: with a height of
        // 16 and a spacing of 18, three lines take 16 + 2 * 18 = 52, plus the margins.
        m_label->setMinimumHeight(fm.height() + (m_lines - 1) * fm.lineSpacing() + 2 * m_label->margin() + m.top() + m.bottom());
    }

    QLabel* m_label;
    int m_lines;
};

} // namespace

QLabel* makeWordsLabel(const QString& name, QWidget* parent, int lines)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    new LinesHigh(l, lines);
    return l;
}

// The text comes first here but the name first in makeHeading; both are QString, so a swap would
// compile.
QLabel* makeTitle(const QString& text, QWidget* parent, const QString& name)
{
    QLabel* l = makeHeading(name, text, parent, 16);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

namespace {

// The controls Tab stops at inside w, in the order they were made: w itself
// when it takes the focus, else those of its children (a row of a combo box
// and its button, a frame of options).
void tabStops(QWidget* w, QList<QWidget*>& out)
{
    // Stopping here keeps the inner parts of a control, such as the line edit of a date box, out
    // of the list.
    if (w->focusPolicy() & Qt::TabFocus || w->focusProxy()) {
        out << w;
        return;
    }
    for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) tabStops(child, out);
}

} // namespace

QHBoxLayout* listBesideFields(QWidget* owner, QAbstractItemView* list, const QList<FieldRow>& fields, const QList<QWidget*>& buttons,
                              const QList<QWidget*>& extra)
{
    // Tab in the order the controls stand, whatever order they were made in.
    QList<QWidget*> order;
    if (list) order << list;
    // The control of each row is used unchecked, so it must not be null.
    for (const FieldRow& f : fields) tabStops(f.control, order);
    for (QWidget* b : buttons) tabStops(b, order);
    for (QWidget* w : extra) tabStops(w, order);
    // Links neighbours: A, B, C gives A to B, then B to C. Qt needs both in the same window, so
    // the controls must have their parents by now.
    for (int i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);

    auto* grid = new QGridLayout;
    int row = 0;
    for (const FieldRow& f : fields) {
        // A label given wins over a caption. With neither, column 0 stays empty and the control
        // still lines up in column 1.
        QLabel* label = f.label ? f.label : f.caption.isEmpty() ? nullptr : new QLabel(f.caption, owner);
        if (label) grid->addWidget(label, row, 0);
        grid->addWidget(f.control, row, 1);
        ++row;
    }
    auto* buttonRow = new QHBoxLayout;
    for (QWidget* b : buttons) buttonRow->addWidget(b);
    buttonRow->addStretch();
    auto* right = new QVBoxLayout;
    right->addLayout(grid);
    right->addLayout(buttonRow);
    for (QWidget* w : extra) right->addWidget(w);
    right->addStretch();
    // Has no parent yet: the caller must install it on a widget or add it to another layout.
    auto* outer = new QHBoxLayout;
    if (list) outer->addWidget(list, 2);
    outer->addLayout(right, 3);
    return outer;
}

void layOutFrame(QGroupBox* frame, QAbstractItemView* list, const QList<FieldRow>& fields, const QList<QWidget*>& buttons,
                 const QList<QWidget*>& extra, QLabel* hint)
{
    QHBoxLayout* body = listBesideFields(frame, list, fields, buttons, extra);
    if (!hint) {
        frame->setLayout(body);
        return;
    }
    // One line, not wrapped: a wrapped label counts one line when its
    // layout reckons the frame's least height, and the boxes beside it would
    // be squashed to make room for the second.
    hint->setWordWrap(false);
    // sizePolicy returns a copy, so the change counts only once it is set back.
    QSizePolicy policy = hint->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    hint->setSizePolicy(policy);
    // Installs itself on the frame, which must not have a layout already.
    auto* rows = new QVBoxLayout(frame);
    rows->addLayout(body, 1);
    rows->addWidget(hint);
}

QVBoxLayout* layOutSearchWindow(QWidget* window, QWidget* heading, QWidget* searchLabel, QWidget* searchBox, QWidget* searchButton,
                                QWidget* grid)
{
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(searchBox, 1);
    searchRow->addWidget(searchButton);
    auto* outer = new QVBoxLayout(window);
    outer->addWidget(heading);
    outer->addLayout(searchRow);
    // The stretch gives spare height to the grid, so rows the caller adds below keep their own
    // height unless given a stretch too.
    outer->addWidget(grid, 1);
    return outer;
}
