#pragma once

#include "common/printing/ExcelExport.h"
#include "common/reporting/ReportWindowFrame.h"
#include "common/session/WindowRegistry.h"
#include "stock/ItemLedgerModel.h"
#include "stock/StockBinRpt.h"

class CodeLookupBox;
class QCheckBox;
class QComboBox;
class QDateEdit;

// The stock ledger of one item in the current financial year: every line
// of the year's documents that move stock, or those of a period after the
// quantity brought forward, at every location or at one, each with the
// running quantity, and the totals under them. The ledger prints as a bin
// card, goes to a spreadsheet, opens the document behind a line on a
// double-click, and opens the printing of many items' ledgers. It only
// reads; the running quantity lives in the rows shown. Asked for an item (a
// balance window's double-click, by its code), it shows that item's whole
// year at every location.
class InventoryLedgers : public ReportWindowFrame, public RequestedWindow {
    Q_OBJECT
public:
    explicit InventoryLedgers(LoginContext& ctx, QWidget* parent = nullptr);

    // Reads the ledger of the item in ICode for the options ticked and
    // shows it.
    void ShowItemLedger();
    void showRequest(const WindowRequest& request, bool opening) override;
    const ItemLedger& ledger() const { return m_model->ledger(); }
    // What the print and the spreadsheet take from the window.
    StockBinRpt::Snapshot snapshot() const;
    // The spreadsheet copy of the ledger on screen.
    ExcelExport::Sheet sheet(const QDate& today) const;

    CodeLookupBox* ItemBox;
    QLineEdit* ICode;
    QLineEdit* IName;
    QCheckBox* DateOpt;     // "Period From"
    QDateEdit* LedgerDt[2];
    QCheckBox* LocationOpt; // "Inventory Location"
    QComboBox* LocationList;
    QPushButton* MultiBttn; // "Print Multiple Ledgers"
    QLabel* OBLbl1;
    QLabel* OBLbl2;
    QLineEdit* TotalIn;
    QLineEdit* TotalOut;
    QLineEdit* Balance;

protected:
    bool ShowReport() override;
    void PrintReport() override;
    void ExportToExcel() override;
    std::pair<qint64, int> rowDocument(int row) const override;
    QSize sizeHint() const override;

private:
    static Description description();

    ItemLedgerModel* m_model;
};
