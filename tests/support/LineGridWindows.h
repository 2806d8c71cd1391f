#pragma once

#include <QList>
#include <QString>

class FloatingCodeList;
class QTableView;
class QWidget;

// Every window whose lines are typed into a grid, with the grid: its lines
// are filled by an item's code or by an account's of the chart, picked
// from the grid's floating list.
struct LineGridWindow {
    QString window;
    QString grid;
    bool items;
    QString tick; // an option to choose first (the vouchers' petty mode)
};

const QList<LineGridWindow>& lineGridWindows();

// The floating list of codes of a line grid (items or accounts).
FloatingCodeList* codeListOf(QTableView* grid);
