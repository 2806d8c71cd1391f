#pragma once

#include "core/documents/ReturnedDate.h"
#include "data/Codes.h"

#include <QString>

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

} // namespace ReturnNoteParts
