#pragma once

#include <QDate>
#include <QSqlDatabase>

class LoginContext;

// Recomputes the unit cost of every item costed by weighted average: the
// value of its stock-in lines divided by their quantity (0 when the
// quantity is not above 0), over the year's not-cancelled documents that
// move stock, of the kinds that bring goods in at cost (opening balance,
// purchase with sales tax, purchase bill, production, add adjustment), and
// never services. Goods sent back to the supplier leave the average: the
// lines of a purchase return that moves stock count with their quantity and
// value taken off. Items with manual costing, and items with no such line,
// keep their cost. The cost is stored to the ten-thousandth, rounded half
// away from zero.
namespace WeightedAverageCost {

enum class Bound {
    UpTo,   // lines dated on or before the cut-off (the current cost)
    Before, // lines dated before the cut-off (a period's opening cost)
};
enum class Target {
    CurrentCost, // StockLevel3.ValuationCost2
    OpeningCost, // StockLevel3.valuationcost1
};

// All items or none, in one transaction. Returns the number of items
// written. Throws DbError.
int update(const QSqlDatabase& db, int fyid, const QDate& cutOff, Bound bound = Bound::UpTo,
           Target target = Target::CurrentCost);

} // namespace WeightedAverageCost

// The timer form: the current year up to its last day, into the current cost.
void WeightedAverageCostUpdate(LoginContext& ctx);
