#pragma once

#include <QFrame>
#include <QList>
#include <QString>

class ColumnAlignment;
class QLabel;
class QLineEdit;
class QTableView;

// The totals under a list grid: a frame (DetailTotals) with one locked box
// under each totalled column, and at its left the caption "Totals" or a
// count label (NoLbl: the number of rows and a suffix such as
// " Invoices"). FillDetailTotals sums the list in one pass after each load.
class ReportTotalsFrame : public QFrame {
    Q_OBJECT
public:
    struct Box {
        QString name;    // object name of the box
        int column = 0;  // the grid column it sums
        QString format = QStringLiteral("0.00; (0.00)");
        // A balance: the sum's absolute value followed by "  Debit " (zero
        // or more) or " Credit " (below zero).
        bool sided = false;
        // The report writes the box itself (a closing balance is no sum of
        // its column); FillDetailTotals leaves it alone.
        bool filledByReport = false;
    };

    // A cell's value is read from valueRole: an Amount, or text read as a
    // number; anything else (a null, no number) counts 0. With a count
    // suffix the frame shows the count label instead of the caption.
    ReportTotalsFrame(QTableView* grid, const QList<Box>& boxes, QWidget* parent, const QString& countSuffix = QString(),
                      int valueRole = Qt::EditRole);

    // Sums every box's column over all rows of the grid's list (the current
    // row and selection stay) and writes the totals, replacing the last.
    void FillDetailTotals();

    QLineEdit* box(const QString& name) const;
    // "Totals", or the count label.
    QLabel* caption() const { return m_caption; }

private:
    QTableView* m_grid;
    QList<Box> m_boxes;
    QList<QLineEdit*> m_edits;
    QLabel* m_caption;
    QString m_countSuffix;
    int m_valueRole;
    ColumnAlignment* m_alignment;
};
