#pragma once

#include "common/documents/DocumentEntryForm.h"
#include "core/documents/ItemLineModel.h"
#include "stock/StockNote.h"

class ItemLineGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QVBoxLayout;

// What the stock documents without parties share (adjustments, transfers):
// a heading, the employee list, the remarks, one item grid whose total is
// the plain sum of its amounts, the total in words, "New Item", and the
// job and location lists filled once at load, and the printed note. Each kind lays the controls
// out with its own lists and fills the engine's remaining hooks.
class StockDocumentForm : public DocumentEntryForm {
    Q_OBJECT
public:
    QSize sizeHint() const override;

    QLabel* Label2;      // heading
    QComboBox* EmpList;
    QLineEdit* Desc;
    ItemLineGrid* Grid;
    QGroupBox* Frame1;
    QLineEdit* TInc;
    QLabel* AmtWords;
    QPushButton* CI;     // "New Item"

protected:
    StockDocumentForm(LoginContext& ctx, DocumentKind kind, const QString& heading, ItemLineConfig grid,
                      const StockNote::Kind& note, QWidget* parent);

    // Fills the employee list, the job lists (open jobs) and the location
    // lists; a failure is shown and leaves the lists empty.
    void fillLists(const QList<QComboBox*>& jobLists, const QList<QComboBox*>& locationLists);
    // A list or box of the header with its caption.
    struct HeaderBox {
        const char* caption;
        QWidget* box;
    };
    // The whole window: the heading; the header grid with "Serial No" and
    // "Date" on the left of the first row, then `boxes` in reading order,
    // two to a row (the left one three columns wide), then "Remarks" and the
    // cancel tick on the left of the next row; the grid, the words and
    // total, and the command buttons six to a row.
    void layOutWindow(const QList<HeaderBox>& boxes, const QList<QPushButton*>& buttons);
    QLabel* caption(const char* text);
    PostingContext postingContext() const;

    void DocumentTotals() override;
    void finishEntry() override;
    // "Print": the saved document on its note, then a new document.
    void printDocument() override;

private:
    const StockNote::Kind& m_note;
};
