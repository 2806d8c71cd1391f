#pragma once

#include "core/documents/DocumentChecks.h"

class CodeLookupBox;
class QComboBox;
class TotalsBoxes;

namespace DocumentChecks {

// The entry as a window shows it: its party's code and name boxes, its
// totals boxes, and its location, job and employee lists.
TradeEntry tradeEntry(const CodeLookupBox& party, const TotalsBoxes& totals, const QComboBox* location,
                      const QComboBox* job, const QComboBox* employee);

} // namespace DocumentChecks
