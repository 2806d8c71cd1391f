#pragma once

#include "common/printing/ExcelExport.h"
#include "common/reporting/ReportWindowFrame.h"
#include "stock/InventoryBalanceModel.h"

#include <memory>

class CodeLookupBox;
class ListCache;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QRadioButton;

// The stock balances of many items over a period of the year: per item of
// the chosen selection (all stock items, a category or sub-category, or a
// range of codes; one brand; one location) its opening balance, the
// quantities in and out, the closing balance, its unit cost and the value,
// with the total value of the stock in hand. The list goes to a
// spreadsheet, prints in four layouts, and opens an item's ledger on a
// double-click. It only reads.
class InventoryBalances : public ReportWindowFrame {
    Q_OBJECT
public:
    explicit InventoryBalances(LoginContext& ctx, QWidget* parent = nullptr);
    ~InventoryBalances() override;

    // Reads the balances for the current choices and shows them with their
    // total value; runs no checks of its own.
    void ShowBalances();
    void TotalInventoryValue();
    const QList<InventoryBalanceQuery::Row>& rows() const { return m_model->rows(); }
    // The selection the choices describe.
    InventoryBalanceQuery::Selection selection() const;
    // The spreadsheet copy of the balances shown.
    ExcelExport::Sheet sheet() const;
    // Prints the current choices: 0 the quantities, 1 the values.
    void printBalances(int index);

    QRadioButton* AllOpt;
    QRadioButton* SelectOpt;
    QRadioButton* RangeOpt;
    QComboBox* Cat;
    QCheckBox* SubTypeOpt; // "Sub Category"
    QComboBox* SubList;
    CodeLookupBox* FromBox;
    CodeLookupBox* ToBox;
    QLineEdit* CodeFrom;
    QLineEdit* AccFrom;
    QLineEdit* CodeTo;
    QLineEdit* AccTo;
    QCheckBox* SelectSub;  // "Brand Name"
    QComboBox* SubCat;
    QCheckBox* LocationOpt;
    QComboBox* LocationList;
    QDateEdit* BalDt[2];
    QPushButton* PrintValuesBttn; // PrintBttn1 "Print Values" (the frame's PrintBttn is PrintBttn0)
    QLineEdit* BalCode;           // hidden: the item of the grid's current row
    QLabel* TtlLbl;
    QLineEdit* InvValLbl;

protected:
    bool ShowReport() override;
    void PrintReport() override {}
    void ExportToExcel() override;
    std::pair<qint64, int> rowDocument(int row) const override;
    bool checkSelection(bool print) override;
    void runPrint() override { printBalances(0); }
    QSize sizeHint() const override;

private:
    static Description description();
    void optionClicked();
    void categoryChanged();
    void openLedger();
    bool refuse(const QString& text, const QString& title, QWidget* focus);

    InventoryBalanceModel* m_model;
    std::shared_ptr<ListCache> m_items; // ItemRst: the stock items, read once
};
