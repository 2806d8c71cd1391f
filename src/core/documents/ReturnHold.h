#pragma once

#include "core/documents/DocumentKind.h"
#include "core/documents/DocumentPosting.h"
#include "core/documents/DocumentTotals.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

class ItemLineModel;

// The hold of a return window's figures, the sale return's credit note and
// the purchase return's debit note alike, without widgets: what the window
// shows and so what it saves.
namespace ReturnHold {

// A note's credit as its window shows it, held to what the invoice or bill
// it names charged (ReturnLimits::allowance), run on the boxes as the totals
// computed them. draft: the note as the window would post it (whether
// ticked cancelled or not: it is held as it would stand); ownTranNo: the
// stored note shown (0 for a new one); stored: that note as read.
//
// A stored note shows what it stored, cancelled or not, while its lines,
// nature, date, returned document and additional discount are as read
// (the discount as it stored it or as its rows show it): the hold is for
// what the user types, never for figures read back, so that a note saved
// again, its Cancel tick set or removed, saves what it stored (the save's
// check then says whether what is left of its invoice still takes it), and
// a save refused leaves it showing what it stores.
//
// Otherwise the note is drafted with its lines' own nets; each line then
// shows what it credits (at the invoice's price, its share: the last units
// of an item exactly what the other returns left of it, its discount its
// share of the invoice line's), the boxes are computed again from the lines
// where one changed, and the totals are held to the allowance. A goods
// return that takes back units of an item none of which (or too few) is
// left of its invoice because other returns took them back
// (ReturnLimits::unitsShort) shows no credit on the lines of that item,
// its other lines their own nets. A note or a database that cannot be read
// leaves the lines their own nets and the boxes as they are: the save
// checks again.
//
// Returns what the hold read of other documents (ReturnLimits::basisNow
// as it was), empty where it read none.
QString holdCredit(DocumentTotals::Boxes& boxes, ItemLineModel& lines, const QSqlDatabase& db, OpenItemTable side,
                   const std::function<std::optional<DocumentPosting>()>& draft, qint64 ownTranNo,
                   const StoredDocument* stored, const DocumentTotals::Rule& rule, const QDate& date, const QString& partyCode,
                   const QString& currencyName);

} // namespace ReturnHold
