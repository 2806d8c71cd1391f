#pragma once

#include "core/documents/DocumentPosting.h"
#include "core/rows/MasterData.h"
#include "data/Amount.h"

#include <QString>

#include <optional>

// The largest amounts a document may hold (Amount::lineLimit for one line,
// Amount::totalLimit for a total) and the refusals of an amount beyond
// them, titled like every other refusal of a save. No widgets.
namespace AmountLimits {

// What a box or cell shows for a figure beyond what the program can hold.
inline const QString TooLargeText = QStringLiteral("Too large");

// "99,999,999,999.99" and "999,999,999,999.99".
QString lineLimitText();
QString totalLimitText();
// The widest figure a totals box shows: the largest total, negative, in
// the boxes' form "(999999999999.99)".
QString widestTotalText();

// The amount of a line is too large; line names it for the user, e.g.
// "line 3 (item A-100)".
Refusal lineTooLarge(const QString& line, const QString& focus = QString());
// A total is too large; what names it, e.g. "the net total".
Refusal totalTooLarge(const QString& what, const QString& focus = QString());
// An amount of the document went beyond what the program can hold while
// the document was checked or posted.
Refusal documentTooLarge();

// Names of lines in the refusals: "line 3 (item A-100)", "line 2 (account
// 10001001)".
QString itemLine(int row, const QString& itemCode);
QString accountLine(int row, const QString& accCode);

// A stock line whose rate is below zero, or whose value stands against its
// quantity (a discount beyond the gross amount turned its sign): the
// refusal's text, naming the line ("line 3 (item A-100)"). A rate is never
// negative, so that a line's value has its quantity's sign and stock and
// money move the same way.
std::optional<QString> lineSignFault(const QString& line, const std::optional<Amount>& quantity,
                                     const std::optional<Amount>& rate, const std::optional<Amount>& value);
// The same for the first stock line of a posting or of StockFlow rows
// written on their own that has such a fault.
std::optional<QString> stockSignFault(const QList<RowValues>& lines);

// The first amount of a posting beyond the limits, as the refusal's text:
// an amount or quantity of a stock line above the line limit, an amount of
// the header, a ledger line or an open-item row above the total limit.
std::optional<QString> postingTooLarge(const DocumentPosting& posting);
// The same for rows of one table written on their own (StockFlow,
// SubTransactions, or an open-item table).
std::optional<QString> rowsTooLarge(const QString& table, const QList<RowValues>& rows);

} // namespace AmountLimits
