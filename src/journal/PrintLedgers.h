#pragma once

#include "common/reporting/MultiLedgerPrintFrame.h"
#include "core/rows/ReportData.h"

// Prints the ledgers of many accounts at once: every account, those of a
// main account type or sub-type, or a range of codes, for the year or a
// period of it. When it opens it first rebuilds the running balances stored
// in the year's posting lines (the print shows them as stored), showing the
// wait labels meanwhile; only then can the user choose and print. A failed
// rebuild is shown and the window stays: it prints the balances of the last
// rebuild.
class PrintLedgers : public MultiLedgerPrintFrame {
    Q_OBJECT
public:
    explicit PrintLedgers(LoginContext& ctx, QWidget* parent = nullptr);

    // The rows of the last print, handed to the layout (emptied when its
    // preview closes).
    ReportData MultiLedgersQry;

protected:
    void rebuildStored() override;
    void fillSubList() override;
    void print(const Choice& choice) override;
};
