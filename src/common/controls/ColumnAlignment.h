#pragma once

#include <QList>
#include <QObject>

class QTableView;
class QWidget;

// Keeps the controls of a strip under the columns of a grid: each control's
// left edge and width follow its column (or columns), also when a column is
// resized or the grid scrolls sideways. A control that must be wider than
// its columns (a totals box holding room for the largest figure) widens the
// last of them, so that it never runs under its neighbour. The strip's rows
// stack from its top; the strip takes the height its rows need.
class ColumnAlignment : public QObject {
    Q_OBJECT
public:
    ColumnAlignment(QTableView* grid, QWidget* strip);

    // Places a control under a column (spanning columns to the right) in a
    // row of the strip.
    void add(QWidget* control, int column, int row = 0, int span = 1);
    // Lets a placed control span more columns.
    void setSpan(QWidget* control, int span);
    // Places every control again.
    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        QWidget* control;
        int column;
        int row;
        int span;
    };
    int rowHeight() const;
    // Places every control once the events in hand are handled.
    void schedulePlace();

    QTableView* m_grid;
    QWidget* m_strip;
    QList<Item> m_items;
    int m_rows = 0;
    bool m_pending = false;
};
