#pragma once

#include "common/documents/DocumentConversion.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class LoginContext;

// The conversions along the sales chain that start from a saved quotation,
// sale order, delivery challan or outward gate pass: each builds its target
// from the source as stored (its header and lines) and names the mark it
// leaves on the source. No widgets, no database: DocumentConversion::write
// stores a plan in one transaction.
namespace SalesChainConversion {

// What a conversion takes from the login besides the source.
struct Context {
    int fyid = 0;
    int user = 0;
    QDateTime now;
    QDate date;              // the target's date (DocumentConversion::targetDate)
    qint64 location = 0;     // SLocation
    int invLedger = 0;       // the target's stock-movement flag, where it has one
    QString currencySymbol;
};

// The context of a conversion that runs now under the login, its target
// carrying the stock-movement flag given.
Context contextOf(const LoginContext& login, int invLedger = 0);

// A quotation into a sale order: the quotation's customer, terms, remarks,
// employee and lines, its whole-unit total as the order's amount and
// balance, no reference, job 0; marked "Order No. n" in Text9.
DocumentConversion::Plan toSaleOrder(const StoredDocument& quotation, const Context& context);

} // namespace SalesChainConversion
