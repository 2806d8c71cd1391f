#pragma once

#include "core/rows/ReportData.h"
#include "core/rows/RowValues.h"
#include "years/OpeningBalanceForm.h"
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
class OpeningBalancesInv : public OpeningBalanceForm {
    Q_OBJECT
public:
    OpeningBalancesInv(LoginContext& ctx, QWidget* parent = nullptr);

    // Sets TInc to the sum of the shown lines' amounts.
    void TotalValue();
    qint64 location() const { return m_location; }

    QLabel* Label2;
    QComboBox* LocationList;
    ItemLineGrid* Grid;
    QGroupBox* Frame1;
    QLineEdit* TInc;
    QPushButton* ImportBttn;
    QPushButton* CI;

    // Base of the grid's row count (items in the chart; after Import Items,
    // the lines held).
    int ItemCount = 0;
    // The print's data, built afresh by every print.
    ReportData IOB;

protected:
    QTableView* lineView() const override;
    void finishGridEditing() override;
    QList<RowValues> shownRows() const override;
    QList<RowValues> readStored(qint64 tranNo, std::optional<QByteArray>& stamp) override;
    void storeLines(qint64 tranNo, const std::optional<QByteArray>& read) override;
    void showLines(const QList<RowValues>& lines) override;
    // A location must be chosen.
    bool readyToSave() override;
    void showPrint() override;
    // The six command buttons, off while a save or an import runs.
    QList<QPushButton*> saveCommands() const override;
    QList<QPushButton*> importCommands() const override { return saveCommands(); }
    // The imports wait for the next Save or Cancel.
    QList<QPushButton*> printCommands() const override;
    QStringList lineNames() const override;
    QModelIndex foundCell(int row) const override;
    void onCancel() override;

private:
    void buildLayout();
    void locationChosen();
    void onImportItems();

    qint64 m_location = 0;
    bool m_filling = false;
};
