#pragma once

#include "common/reporting/ReportWindowFrame.h"
#include "reports/FilterClauses.h"

// The filter boxes every trade report window carries, set up once for both
// sides: sale — party 0, employee 1, customer type 2, period 3, sector 4,
// department 5, main region 6, sub region 7 (checked 2, 0, 6, 7, 4, 5, 1);
// purchase — vendor type 2, party 0, employee 1, period 3 (checked 2, 0, 1).
// The items windows add item category 8 and sub-category 9 in front.
namespace TradeFilters {

enum Box {
    Party = 0,
    Employee = 1,
    PartyType = 2,
    Period = 3,
    Sector = 4,
    Department = 5,
    MainRegion = 6,
    SubRegion = 7,
    Category = 8,
    SubCategory = 9,
};

struct Options {
    bool taxNumberInPartyList = true; // the party's pick list also shows and searches the tax number
    bool itemCategories = false;      // boxes 8 and 9
};

// Fills the description's filters and check order.
void describe(ReportWindowFrame::Description& d, const ReportSide& side, const Options& options = {});

// The double-click from a row to its document: invoice (bill) or return.
QList<DrillTarget> documentDrill(const ReportSide& side);

// What the ticked boxes hold. A ticked category box without a valid choice
// gives an empty code (it matches nothing), as the purchase side does not
// check those two boxes.
FilterValues values(const ReportFilterBoxes& boxes, const ReportSide& side);

// The period line of a report window's print and spreadsheet.
QString periodLine(const ReportFilterBoxes& boxes, const QDate& today);

} // namespace TradeFilters
