#pragma once

#include "common/reporting/ReportFilterBoxes.h"
#include "reports/FilterClauses.h"

// The filter boxes the trade and settlement reports share: the party type
// (box 2), the party (box 0), the employee (box 1) and the period (box 3),
// with their captions and refusals per side, and the values they hold.
namespace TradeFilters {

enum Box { Party = 0, Employee = 1, PartyType = 2, Period = 3 };

using Filter = ReportFilterBoxes::Filter;

// A list box with its refusals (view and print texts) and title.
Filter list(int index, const QString& caption, const QString& listName, const QString& rowsSql, const QString& view,
            const QString& print, const QString& title);
// "Customer Type" / "Vendor Type": the sub-types of the side's party type.
Filter partyType(const ReportSide& side);
// "Customer" / "Vendor": the lookup over the side's parties.
Filter party(const ReportSide& side, bool searchTaxNumber = false);
Filter employee();
Filter period();
// The four boxes top to bottom (type, party, employee, period); they are
// checked in the order 2, 0, 1.
QList<Filter> fourBoxes(const ReportSide& side);
QList<int> fourBoxesOrder();

// The values of the four boxes as they stand (a box without a valid
// choice gives none).
FilterValues values(const ReportFilterBoxes& boxes);

} // namespace TradeFilters
