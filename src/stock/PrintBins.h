#pragma once

#include "common/reporting/MultiLedgerPrintFrame.h"
#include "core/rows/ReportData.h"

// Prints the bin cards of many items at once: every stock item, those of a
// category or sub-category, or a range of codes, for the year or a period
// of it. When it opens it first rebuilds the running quantities stored in
// the year's stock lines (the cards print them as stored), showing the wait
// labels meanwhile; only then can the user choose and print. A failed
// rebuild is shown and closes the window: its cards would print stale
// quantities.
class PrintBins : public MultiLedgerPrintFrame {
    Q_OBJECT
public:
    explicit PrintBins(LoginContext& ctx, QWidget* parent = nullptr);

    // The cards of the last print, handed to the layout (emptied when its
    // preview closes).
    ReportData MultiBinQry;

protected:
    void rebuildStored() override;
    void fillSubList() override;
    void print(const Choice& choice) override;
};
