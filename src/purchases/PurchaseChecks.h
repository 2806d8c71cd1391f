#pragma once

#include "core/documents/DocumentChecks.h"
#include "data/Amount.h"

#include <QString>
#include <QStringList>

#include <optional>

// The purchase bill's and the purchase return's own checks before saving,
// after the checks every document runs (number, dates, numeric number): the
// first failure, titled "Cannot Save". No database, no window.
namespace PurchaseChecks {

// The vendor, totals and lists, with the document's own boxes.
struct Input : DocumentChecks::TradeEntry {
    bool bill = true;       // a bill (else a return, a debit note)
    QString d1;             // vendor invoice number
    QString d2;             // return: the returned bill's number
    QString expenseName;    // the expense account's name box
    // return: the supplier's numbers the returned bill stands under
    // (PurchaseLookups::returnedBillNumbers); empty when it does not stand.
    QStringList returnedBillNumbers;
};

std::optional<Refusal> validate(const Input& input);

// The refusal of a bill (a return) of the retail or cash purchase vendor
// (21001001) that leaves a balance: that vendor is paid (pays back) in
// full at once and is never given credit (debit). The window's check and a
// conversion into a bill both read it.
std::optional<Refusal> retailBalance(bool bill, const QString& partyCode, Amount balance);

} // namespace PurchaseChecks
