#pragma once

#include "data/Codes.h"

#include <QString>

class RowValues;

// The nature of a return note, a sale return's credit note or a purchase
// return's debit note: goods taken back (sent back), or a rate adjustment,
// which credits (debits) part of the price of goods the party keeps and
// moves no stock. The note's header keeps it in Columns::Return::NoteKind:
// "1", blanks aside, is a rate adjustment; anything else (an empty text
// too) goods returned. Every reading of the nature, in code and in SQL,
// goes through here, so that windows, checks and reports tell the two
// apart alike.
namespace ReturnNature {

// The nature a stored text (a header) keeps.
NoteKind of(const QString& stored);
NoteKind of(const RowValues& header);

// SQL over a Transactions alias: true where the note is a rate adjustment.
// Other kinds keep other texts in the column: test a document's type first.
QString rateAdjustment(const QString& header);

// SQL: the quantity a return line takes back (sends back): its quantity
// column (an empty one counting 0) on a goods return, 0 on a rate
// adjustment. header: the Transactions alias; quantity: the line's column,
// qualified by its StockFlow alias.
QString quantityBack(const QString& header, const QString& quantity);

// SQL: a line's quantity as trade counts it net of returns, for reports
// over documents and their returns: on a document of returnType minus what
// it takes back (quantityBack of its column back), on any other its column
// forward (an empty one counting 0). So a rate adjustment lowers the value
// traded and never the quantity.
QString netQuantity(const QString& header, int returnType, const QString& forward, const QString& back);

} // namespace ReturnNature
