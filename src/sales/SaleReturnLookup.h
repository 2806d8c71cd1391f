#pragma once

#include "core/documents/DocumentTotals.h"
#include "core/documents/ReturnedItems.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace SaleReturnLookup {

// What a credit note returns: the year's standing sale invoice (a full or a
// till invoice) or opening invoice, by its open item; its date, and the VAT
// basis it was saved under, which the note's lines and totals take so that
// it credits what the invoice charged.
struct ReturnedInvoice {
    NamedDocuments::Target named; // the invoice (the opening balances) and its open item
    QDate date;
    DocumentTotals::VatBasis basis = DocumentTotals::VatBasis::Added;
};
// The invoice found, none, or undecided (why, and the items to choose
// from) as ReturnedItems says.
struct Answer {
    std::optional<ReturnedInvoice> invoice;
    QString undecided;
    QList<ItemChoice::Candidate> choices;
};

// The invoice whose number the text names (ReturnedItems::lookUp, told apart
// by the note's customer and returned date). Only a plain number names one
// (digits, a sign, a decimal point; no separators). An invoice without
// priced lines, and an opening invoice, tell no basis: the fallback stands.
// named: the invoice already chosen for the number, looked up again by its
// identity whatever number it holds now.
Answer returnedInvoice(const QSqlDatabase& db, int fyid, const QString& number, const ReturnedItems::Shown& shown,
                       DocumentTotals::VatBasis fallback, std::optional<NamedDocuments::Target> named = std::nullopt);

} // namespace SaleReturnLookup
