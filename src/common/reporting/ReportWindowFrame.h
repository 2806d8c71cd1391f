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
    };

    ReportWindowFrame(LoginContext& ctx, Description description, QAbstractItemModel* model, QWidget* parent = nullptr);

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

    // After ShowReport: the totals from the grid, the first row current.
    void showResult();

    // What a report adds to the frame: a button after Excel, a line of
    // widgets between the buttons and the grid.
    void addButton(QPushButton* button);
    void addAboveGrid(QLayout* line);

    LoginContext& m_ctx;

    void showEvent(QShowEvent* event) override;
    QSize sizeHint() const override;

private:
    void onDisplay();
    void onPrint();
    void onExcel();
    void currentRowChanged();
    void openDocument();

    Description m_description;
    class QHBoxLayout* m_buttons = nullptr;
    class QVBoxLayout* m_root = nullptr;
};
