#pragma once

#include "common/reporting/ReportFilterBoxes.h"

// The filter boxes the stock report windows (balances, item ledgers) share:
// the period by its two dates and the inventory location, at the same
// numbers in the frame.
namespace StockFilters {

constexpr int PeriodBox = 3;
constexpr int LocationBox = 10;

using Filter = ReportFilterBoxes::Filter;

// The period box `boxName` with its dates `fromName` and `toName`.
Filter period(const QString& caption, const QString& boxName, const QString& fromName, const QString& toName);
// The location box "LocationOpt" with its list "LocationList" of every
// location by name; its refusal is "Select a correct location of inventory."
// under `title`.
Filter location(const QString& caption, const QString& title);

} // namespace StockFilters
