#pragma once

class QAbstractItemView;
class QModelIndex;

// The whole text of a cell that its column cuts short (a long party or item
// name in a report grid): hovering over the cell shows it. A cell whose
// model gives a tip of its own keeps that tip; a cell shown whole shows no
// tip. ApplyFormTheme attaches it to every grid and list of a window.
namespace WholeCellText {

void attach(QAbstractItemView* view);

// Whether the cell's text is cut short at the part of the cell the view
// shows: wider than it on one line, or (where the view wraps its text)
// wrapped onto more lines than it shows.
bool isCut(const QAbstractItemView* view, const QModelIndex& index);

} // namespace WholeCellText
