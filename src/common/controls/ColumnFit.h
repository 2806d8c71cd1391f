#pragma once

class QTableView;

// Keeps every caption and figure of a grid whole. Each shown column is at
// least as wide as its caption in the heading's bold font (a heading over a
// selected row is drawn bold) and as its widest figure (amounts,
// quantities, numbers and dates); the width a window gave a column is its
// starting point. When the columns then need more than the grid's width,
// the columns of text (names, descriptions) give way down to what their
// captions need; if that is not enough, the headings wrap onto two lines
// so that the columns of figures need only their widest word. A last column
// the heading stretches takes the room the others leave, never less than its
// own need; the fit leaves its width to the heading.
//
// ApplyFormTheme attaches it to every grid of a window; it fits again
// whenever the grid's rows change, and when the grid is shown or resized.
namespace ColumnFit {

void attach(QTableView* grid);
// Fits the grid now.
void fit(QTableView* grid);
// Keeps a column at least this wide, whatever its caption and figures
// need: the room of a control kept under the column (a totals box that
// holds the largest figure). The grid is fitted again when it changes.
void holdColumnWidth(QTableView* grid, int column, int width);

// What a column's caption needs in the heading's bold font (the widest
// line; the widest word when the heading wraps), and what its widest
// figure needs (0 when it shows none).
int captionWidth(const QTableView* grid, int column, bool wrapped = false);
int figureWidth(const QTableView* grid, int column);
// The least width of a column: what its caption (wrapped where the heading
// wraps) and its widest figure need, and the width held for it. A column of
// text needs no more than its caption: its longer texts give way, cut short,
// and show whole on hover.
int columnNeed(const QTableView* grid, int column);
// The least width of the grid's shown columns together.
int neededWidth(const QTableView* grid);

} // namespace ColumnFit
