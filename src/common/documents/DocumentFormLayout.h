#pragma once

#include "common/controls/Controls.h"

#include <QList>
#include <QString>

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// Layout pieces the trade document windows (purchase bills and returns, sale
// returns) build alike: the header grid, the party frame beside it, the line
// sums under the grid, the totals two to a row and the commands in two rows.
// Each window puts the pieces together and places what is its own. The
// captions are plain labels, children of the widget the piece is laid on.

// The header grid: rows of four columns, a caption before each box.
class DocumentHeaderGrid {
public:
    // owner: the window, parent of the captions.
    explicit DocumentHeaderGrid(QWidget* owner);

    QGridLayout* layout() const { return m_grid; }

    // Two captioned boxes on one row.
    void pair(const QString& left, QWidget* a, const QString& right, QWidget* b);
    // One captioned box across the row.
    void whole(const QString& left, QWidget* a);
    // A captioned code box, its name box across the rest of the row.
    void codeAndName(const QString& left, QWidget* code, QWidget* name);

private:
    QWidget* m_owner;
    QGridLayout* m_grid;
    int m_row = 0;
};

// The party's own boxes in the frame beside the header.
struct PartyFrameBoxes {
    QLineEdit* code = nullptr;
    QLineEdit* balance = nullptr;
    QLineEdit* name = nullptr;
    QPlainTextEdit* address = nullptr;
    QLineEdit* telephone = nullptr;
};

// The party frame (PartyFrame) under title: the code with the balance beside
// it, then the name, the address (at most addressHeight pixels high), the
// telephone under telephoneCaption and the further rows, each across the
// frame. The boxes become children of the frame.
QGroupBox* makePartyFrame(QWidget* owner, const QString& title, const PartyFrameBoxes& boxes, const QString& telephoneCaption,
                          int addressHeight, const QList<FieldRow>& more = {});

// The line sums side by side in their frame, a caption before each box; a
// row without a box (a sum the window does not have) is left out.
void layOutLineSums(QGroupBox* frame, const QList<FieldRow>& sums);

// The totals in their frame, two to a row so the window keeps to a
// 768-pixel screen. minimumBoxWidth > 0 widens every box to at least that.
void layOutTotalsTwoToARow(QGroupBox* frame, const QList<FieldRow>& totals, int verticalSpacing, int minimumBoxWidth = 0);

// The commands in rows of six, so the window fits a 1024-pixel screen.
QGridLayout* layOutCommandRows(const QList<QPushButton*>& buttons);

// Tab moves through the widgets in the order given.
void chainTabOrder(const QList<QWidget*>& order);
