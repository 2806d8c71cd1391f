#pragma once

#include "common/documents/OpenDocumentByTranType.h"
#include "common/reporting/ReportFilterBoxes.h"
#include "common/reporting/ReportTotalsFrame.h"

#include <QWidget>

class LoginContext;
class QAbstractItemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The frame of the report windows: the heading, the filter boxes with their
// inputs and checks, the period, Display, Print and (optionally) Excel, the
// result grid with its totals, and the double-click to a row's document.
// A report describes itself once (Description) and fills in what is its
// own: the query behind the grid (ShowReport), the print and the export.
class ReportWindowFrame : public QWidget {
    Q_OBJECT
public:
    struct Column {
        QString caption;
        int widthTwips = 0;
        Qt::Alignment align = Qt::AlignLeft;
    };
    struct Description {
        QString name;    // registry and object name
        QString caption; // window caption and heading Label5
        QList<ReportFilterBoxes::Filter> filters;
        QList<int> checkOrder;
        int periodBox = 3;
        QList<Column> columns;
        QList<ReportTotalsFrame::Box> totals;
        QList<DrillTarget> drill; // empty: a double-click does nothing
        bool excel = true;
        bool runAtLoad = true;
        // A master-and-detail report: the hidden boxes that follow the
        // master's current row (its key), the detail grid's columns and
        // totals, and the documents its double-click opens.
        QStringList keyBoxes;
        QList<Column> detailColumns;
        QList<ReportTotalsFrame::Box> detailTotals;
        QList<DrillTarget> detailDrill;
        // The column that takes the grid's width the others leave (-1:
        // none), so that a wide grid and its totals fit the window.
        int stretchColumn = -1;
    };

    ReportWindowFrame(LoginContext& ctx, Description description, QAbstractItemModel* model, QWidget* parent = nullptr);
    // With a detail grid (DetailGrid2, its totals Frame1 under the strip
    // Label2 "Detail"): each change of the master's current row puts its key
    // into the key boxes and runs ShowDetail once; LTranNo and LTranType
    // then follow the detail grid, whose double-click opens the row's
    // document.
    ReportWindowFrame(LoginContext& ctx, Description description, QAbstractItemModel* model, QAbstractItemModel* detailModel,
                      QWidget* parent);

    const Description& description() const { return m_description; }

    QLabel* Label5;
    ReportFilterBoxes* Filters;
    QPushButton* ViewBttn;
    QPushButton* PrintBttn;
    QPushButton* ExcelBttn = nullptr;
    QTableView* DetailGrid;
    QLineEdit* LTranNo;
    QLineEdit* LTranType;
    ReportTotalsFrame* DetailTotals;
    QLabel* WaitPic;
    QLabel* Label2 = nullptr;
    QTableView* DetailGrid2 = nullptr;
    ReportTotalsFrame* Frame1 = nullptr;
    QList<QLineEdit*> KeyBoxes;

protected:
    // Call at the end of the report's constructor: the lists, the default
    // period, and the first result when the report runs at load.
    void load();

    // The report's own steps. ShowReport reads the grid's rows and fills
    // the totals (a failure is shown and the last result kept; returns
    // false then); print shows the layout; export writes the spreadsheet.
    virtual bool ShowReport() = 0;
    virtual void PrintReport() = 0;
    virtual void ExportToExcel() {}
    // The document behind a row of the grid (0 when none), for the
    // double-click.
    virtual std::pair<qint64, int> rowDocument(int row) const = 0;
    // Master and detail: the key texts of a master row (one per key box);
    // the detail of a complete key, or none when a box is empty (false when
    // the read failed); the document behind a detail row.
    virtual QStringList masterKey(int row) const;
    virtual bool ShowDetail(const QStringList& key);
    virtual std::pair<qint64, int> detailDocument(int row) const;

    // The totals boxes after each run: by default summed from the grid's
    // rows; a report whose grid reads its rows as the user scrolls writes
    // the totals its query summed.
    virtual void FillTotals();

    // After ShowReport: the totals (FillTotals), the first row current.
    void showResult();

    // What a report adds to the frame: its own selection controls above the
    // buttons, a button after Excel, a line between the buttons and the grid.
    void addFilterArea(QLayout* area);
    void addButton(QPushButton* button);
    void addAboveGrid(QLayout* line);
    // Narrows the given text columns (names are elided, none below 60
    // pixels) so that every column shows without scrolling in a window of
    // the width, once the others have room for their bold captions.
    void fitColumns(const QList<int>& narrowable, int windowWidth);

    // The checks of a run: the report's own (checkSelection), then the filter
    // boxes'. Display, Excel and Print run them first.
    bool runChecks(bool print);
    virtual bool checkSelection(bool print)
    {
        Q_UNUSED(print);
        return true;
    }
    // Print after its checks: by default the report runs, then prints what
    // it shows.
    virtual void runPrint();

    LoginContext& m_ctx;

    void showEvent(QShowEvent* event) override;
    QSize sizeHint() const override;

private:
    void onDisplay();
    void onPrint();
    void onExcel();
    void currentRowChanged();
    void detailRowChanged();
    void openDocument();
    void openDetailDocument();
    void sizeColumns(QTableView* grid, const QList<Column>& columns);
    void fitColumns(QTableView* grid, const QList<Column>& columns);
    void widenToValues(QTableView* grid, const QList<Column>& columns);

    Description m_description;
    class QHBoxLayout* m_buttons = nullptr;
    class QVBoxLayout* m_root = nullptr;
    bool m_fitted = false;
};
