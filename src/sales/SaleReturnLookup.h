#pragma once

#include "core/documents/DocumentTotals.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace SaleReturnLookup {

// The year's standing sale invoice (a full or a till invoice) that a credit
// note returns: its date, and the VAT basis it was saved under, which the
// note's lines and totals take so that it credits what the invoice charged.
struct ReturnedInvoice {
    qint64 tranNo = 0; // the invoice's identity
    QDate date;
    DocumentTotals::VatBasis basis = DocumentTotals::VatBasis::Added;
};

// The invoice whose number the text names. Only a plain number names one
// (digits, a sign, a decimal point; no separators); of two invoices sharing
// the number, the one stored first is taken. An invoice without priced lines
// tells no basis: the fallback stands.
// named: the invoice already chosen for the number, looked up again by its
// identity whatever number it holds now.
std::optional<ReturnedInvoice> returnedInvoice(const QSqlDatabase& db, int fyid, const QString& number,
                                               DocumentTotals::VatBasis fallback, std::optional<qint64> named = std::nullopt);

} // namespace SaleReturnLookup
