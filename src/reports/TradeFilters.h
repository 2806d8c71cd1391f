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

using Filter = ReportFilterBoxes::Filter;

// The single boxes, for reports that lay out their own set.
// A list box with its refusals (view and print texts) and title.
Filter list(int index, const QString& caption, const QString& listName, const QString& rowsSql, const QString& view,
            const QString& print, const QString& title);
// "Customer Type" / "Vendor Type": the sub-types of the side's party type.
Filter partyType(const ReportSide& side);
// "Customer" / "Vendor": the lookup over the side's parties.
Filter party(const ReportSide& side, bool searchTaxNumber = false);
Filter employee();
Filter period();
// The settlement reports' four boxes top to bottom (type, party, employee,
// period); they are checked in the order 2, 0, 1.
QList<Filter> fourBoxes(const ReportSide& side);
QList<int> fourBoxesOrder();

// Fills the description's filters and check order.
void describe(ReportWindowFrame::Description& d, const ReportSide& side, const Options& options = {});

// The double-click from a row to its document: invoice (bill) or return.
QList<DrillTarget> documentDrill(const ReportSide& side);

// What the ticked boxes hold. A ticked category box without a valid choice
// gives an empty code (it matches nothing), as the purchase side does not
// check those two boxes.
FilterValues values(const ReportFilterBoxes& boxes, const ReportSide& side);

// The values of the four boxes alone (type, party, employee, period).
FilterValues values(const ReportFilterBoxes& boxes);

// The period line of a report window's print and spreadsheet.
QString periodLine(const ReportFilterBoxes& boxes, const QDate& today);

} // namespace TradeFilters
