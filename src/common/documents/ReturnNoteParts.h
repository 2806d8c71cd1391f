#pragma once

#include "core/documents/DocumentKind.h"
#include "core/documents/DocumentPosting.h"
#include "core/documents/DocumentTotals.h"
#include "core/documents/ReturnedDate.h"
#include "data/Codes.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

class ItemLineModel;
class QComboBox;
class QDateEdit;
class QWidget;
class RowValues;

// What the windows of the two return notes, the sale return's credit note
// and the purchase return's debit note, keep alike: the nature of the note
// (NoteType: goods taken back, or a rate adjustment that moves no stock;
// stored in Text7 as "0" or "1") and the returned document's date, picked
// in a date box and stored as text.
namespace ReturnNoteParts {

// The NoteType drop-down: goods returned, captioned as the note's side
// calls it, then the rate adjustment.
QComboBox* makeNatureBox(const QString& goodsReturnedCaption, QWidget* parent);
// Shows the nature a stored header keeps: Text7 "1" (blanks aside) is a
// rate adjustment, anything else goods returned.
void showNature(QComboBox* box, const RowValues& header);
// The nature the box shows.
NoteKind nature(const QComboBox* box);

// The returned document's date box, named as the window names it: a
// calendar popup showing the date in the stored form.
QDateEdit* makeReturnedDateBox(const QString& name, QWidget* parent);
// Shows a stored date text in the box; a text that reads as no date leaves
// the box as it was.
void showReturnedDate(QDateEdit* box, const QString& text);

// A note's credit as its window shows it, held to what the invoice or bill
// it names charged (ReturnLimits::allowance), run on the boxes as the totals
// computed them. draft: the note as the window would post it (whether
// ticked cancelled or not: it is held as it would stand); ownTranNo: the
// stored note shown (0 for a new one); stored: that note as read, where
// the window shows what it stored (none once the save's check refused it:
// the window then shows what its invoice now takes).
//
// A stored note shows what it stored, cancelled or not, while its lines,
// nature, date, returned document and additional discount are as read
// (the discount as it stored it or as its rows show it): the hold is for
// what the user types, never for figures read back, so that a note saved
// again, or its Cancel tick removed, saves what it stored (the save's check
// then says whether what is left of its invoice still takes it).
//
// Otherwise the note is drafted with its lines' own nets; each line then
// shows what it credits (at the invoice's price, its share: the last unit of
// a line exactly what is left of it, its discount its share of the
// invoice line's), the boxes are computed again from the lines where one
// changed, and the totals are held to the allowance. A note or a database
// that cannot be read leaves the lines their own nets and the boxes as they
// are: the save checks again.
void holdCredit(DocumentTotals::Boxes& boxes, ItemLineModel& lines, const QSqlDatabase& db, OpenItemTable side,
                const std::function<std::optional<DocumentPosting>()>& draft, qint64 ownTranNo,
                const StoredDocument* stored, const DocumentTotals::Rule& rule, const QDate& date, const QString& partyCode,
                const QString& currencyName);

} // namespace ReturnNoteParts
