#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace SaleReturnLookup {

// The date of the year's standing sale invoice (a full or a till invoice)
// whose number the text names, for the credit note's returned invoice. Only
// a plain number names one (digits, a sign, a decimal point; no separators);
// of two invoices sharing the number, the one stored first is taken.
std::optional<QDate> returnedInvoiceDate(const QSqlDatabase& db, int fyid, const QString& number);

} // namespace SaleReturnLookup
