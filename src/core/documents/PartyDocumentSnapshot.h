#pragma once

#include "core/documents/DocumentPosting.h"
#include "core/documents/DocumentTotals.h"

#include <QDate>
#include <QString>

// A saved party document (quotation, order, challan, gate pass) as its
// print layout reads it: the stored header and lines, with the few values
// only its window holds. What prints is what was saved, never the window's
// controls.
struct PartyDocumentSnapshot {
    StoredDocument saved;
    QString words;    // the amount in words as the window shows it (the currency name first)
    QString partyTrn; // the customer's tax registration number
    Amount total;     // the figure the total box shows
    // How the VAT stands to the total where the print adds it (quotations).
    DocumentTotals::VatBasis basis = DocumentTotals::VatBasis::Added;

    QString text(const QString& column) const { return saved.header.text(column); }
    QString docNo() const { return text(QStringLiteral("DocNo")); }
    QDate date() const { return saved.header.date(QStringLiteral("TranDate")); }
    bool cancelled() const { return saved.header.yes(QStringLiteral("Cancel")); }
};
