/*
 * Builds the grids, frames and rows a document window is put together from, making the caption
 * labels itself and taking the boxes from the caller. The header grid fills from the top, each
 * call taking the next row, so the order of calls is the order on screen. The free functions each
 * lay out one whole piece in a single call and keep nothing afterwards.
 */
#include "common/documents/DocumentFormLayout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QLabel* caption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

} // namespace

// The grid has no parent yet: the window must put layout() into a layout or widget of its own,
// which then owns it.
DocumentHeaderGrid::DocumentHeaderGrid(QWidget* owner)
    : m_owner(owner)
    , m_grid(new QGridLayout)
{
}

void DocumentHeaderGrid::pair(const QString& left, QWidget* a, const QString& right, QWidget* b)
{
    m_grid->addWidget(caption(m_owner, left), m_row, 0);
    m_grid->addWidget(a, m_row, 1);
    m_grid->addWidget(caption(m_owner, right), m_row, 2);
    m_grid->addWidget(b, m_row, 3);
    ++m_row;
}

void DocumentHeaderGrid::whole(const QString& left, QWidget* a)
{
    m_grid->addWidget(caption(m_owner, left), m_row, 0);
    m_grid->addWidget(a, m_row, 1, 1, 3);
    ++m_row;
}

void DocumentHeaderGrid::codeAndName(const QString& left, QWidget* code, QWidget* name)
{
    m_grid->addWidget(caption(m_owner, left), m_row, 0);
    m_grid->addWidget(code, m_row, 1);
    m_grid->addWidget(name, m_row, 2, 1, 2);
    ++m_row;
}

QGroupBox* makePartyFrame(QWidget* owner, const QString& title, const PartyFrameBoxes& boxes, const QString& telephoneCaption,
                          int addressHeight, const QList<FieldRow>& more)
{
    auto* frame = makeFrame(QStringLiteral("PartyFrame"), title, owner);
    auto* grid = new QGridLayout(frame);
    QList<QWidget*> children{boxes.code, boxes.name, boxes.address, boxes.telephone, boxes.balance};
    for (const FieldRow& row : more) children << row.control;
    // Each box is dereferenced here, so none may be null, unlike in layOutLineSums.
    for (QWidget* w : children) w->setParent(frame);

    grid->addWidget(caption(frame, QStringLiteral("Code")), 0, 0);
    grid->addWidget(boxes.code, 0, 1);
    grid->addWidget(caption(frame, QStringLiteral("Balance")), 0, 2);
    grid->addWidget(boxes.balance, 0, 3);
    QList<FieldRow> rows{{QStringLiteral("Name"), boxes.name},
                         {QStringLiteral("Address"), boxes.address},
                         {telephoneCaption, boxes.telephone}};
    rows << more;
    // Row 0 holds code and balance, so name, address and telephone take rows 1 to 3 and the
    // further rows start at 4.
    int r = 1;
    for (const FieldRow& row : rows) {
        grid->addWidget(caption(frame, row.caption), r, 0);
        grid->addWidget(row.control, r, 1, 1, 3);
        ++r;
    }
    boxes.address->setMaximumHeight(addressHeight);
    return frame;
}

void layOutLineSums(QGroupBox* frame, const QList<FieldRow>& sums)
{
    // Constructing the layout on the frame installs it, so the frame must not have one already.
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(4, 2, 4, 2);
    for (const FieldRow& sum : sums) {
        if (!sum.control) continue;
        row->addWidget(caption(frame, sum.caption));
        row->addWidget(sum.control);
    }
}

void layOutTotalsTwoToARow(QGroupBox* frame, const QList<FieldRow>& totals, int verticalSpacing, int minimumBoxWidth)
{
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(verticalSpacing);
    int t = 0;
    for (const FieldRow& total : totals) {
        // Each total takes a caption column and a box column: t = 3 gives row 1, caption in column
        // 2, box in column 3.
        grid->addWidget(caption(frame, total.caption), t / 2, (t % 2) * 2);
        if (minimumBoxWidth > 0) total.control->setMinimumWidth(minimumBoxWidth);
        grid->addWidget(total.control, t / 2, (t % 2) * 2 + 1);
        ++t;
    }
}

QGridLayout* layOutCommandRows(const QList<QPushButton*>& buttons)
{
    auto* grid = new QGridLayout;
    int column = 0;
    for (QPushButton* b : buttons) {
        // The count runs on across rows: the eighth button has column = 7 and lands in row 1,
        // column 1.
        grid->addWidget(b, column / 6, column % 6);
        ++column;
    }
    return grid;
}

void chainTabOrder(const QList<QWidget*>& order)
{
    // Pairs are linked front to back, each starting from the widget just placed; an empty list or
    // a single widget links nothing.
    for (int i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}
