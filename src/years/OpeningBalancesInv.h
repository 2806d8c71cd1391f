#pragma once

#include "core/rows/RowValues.h"
#include "core/rows/ReportData.h"
#include "years/OpeningBalanceWindow.h"

#include <QTimer>
#include <QWidget>

#include <optional>

class ItemLineGrid;
class LoginContext;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The opening stock of every item at every location: the stock-in lines
// under the year's opening header, shown and edited one location at a time.
// Nothing is stored until Save; a change of location, Cancel and an emptied
// search box drop unsaved lines.
class OpeningBalancesInv : public QWidget, public OpeningBalanceWindow {
    Q_OBJECT
public:
    OpeningBalancesInv(LoginContext& ctx, QWidget* parent = nullptr);

    // Sets TInc to the sum of the shown lines' amounts.
    void TotalValue();
    // Reads the shown location's lines again (unsaved changes dropped).
    void readLines();
    // The six command buttons, as the carry-forward switches them off and on.
    void setCommandsEnabled(bool enabled);
    // The opening header whose lines the window shows; none when the year has none.
    std::optional<qint64> tranNo() const { return m_tranNo; }
    qint64 location() const { return m_location; }

    QSize sizeHint() const override;

    // The carry-forward of another year's stock.
    QString headerNumberText() const override;
    QString windowCaption() const override { return windowTitle(); }
    bool hasUnsavedEdits() const override;
    void beginImport() override;
    void endImport() override;
    void importFailed() override;

    QLabel* Label2;
    QLineEdit* TranNo; // hidden: the opening header's number
    QComboBox* LocationList;
    ItemLineGrid* Grid;
    QLineEdit* SearchBox;
    QPushButton* FindBttn;
    QGroupBox* Frame1;
    QLineEdit* TInc;
    QPushButton* ImportBttn;
    QPushButton* ImportBal;
    QPushButton* CI;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;
    QPushButton* PrintBill;
    QTimer PrintTimer;

    // Base of the grid's row count (items in the chart; after Import Items,
    // the lines held).
    int ItemCount = 0;
    // The print's data, built afresh by every print.
    ReportData IOB;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void readHeader();
    void locationChosen();
    void showLines(const QList<class RowValues>& lines);
    bool locationValid();
    bool saveOpeningStock();
    void onSave();
    void onCancel();
    void onPrint();
    void onPrintTimer();
    void onImportItems();
    void onSearch(const QString& text);
    void onFindNext();
    // Moves to the first line from row `from` on whose name holds the
    // search text; no current line when none does.
    void findFrom(int from);

    LoginContext& m_ctx;
    std::optional<qint64> m_tranNo;
    // The stamp of the lines as read: a save refused when another login
    // changed them since.
    std::optional<QByteArray> m_read;
    // The location's lines as they were last read or saved, as a save would
    // store them.
    QList<RowValues> m_asRead;
    qint64 m_location = 0;
    bool m_filling = false;
};
