#pragma once

#include "data/Amount.h"
#include "pageengine/ReportLayout.h"

#include <QString>
#include <QVariant>

#include <optional>

// How the report layer turns row values into printed text and sums.
namespace ReportFormat {

// The number a value stands for: an Amount as itself, whole numbers as
// units, a floating-point number to four decimals, text by the numeric
// reading ("1,234.50", "(12.00)"). Empty or NULL: nothing; text that is not
// a number: nothing.
std::optional<Amount> toAmount(const QVariant& v);

// Whether a value is a number (an Amount, a whole or floating-point number)
// or a date, as against a text that may read as one.
bool isNumberOrDate(const QVariant& v);

// The text of a value in a format. A number format applied to text that is
// not a number leaves the text unchanged; a date format applied to text that
// is not a date likewise. NULL prints empty.
QString format(const QVariant& v, const ValueFormat& f);

// A date pattern as the layouts write it ("dd-mm-yyyy", "mmmm dd, yyyy",
// where m is the month) turned into the pattern Dates::format reads.
QString datePattern(const QString& layoutPattern);

} // namespace ReportFormat
