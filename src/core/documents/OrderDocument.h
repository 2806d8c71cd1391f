#pragma once

#include "core/documents/DocumentChecks.h"
#include "core/documents/DocumentPosting.h"
#include "core/documents/ItemLineModel.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// An order-like document as its window holds it: a quotation, a sale order
// or a purchase order. It names a party, lists items with quantity and rate
// and a total, and posts nothing: no ledger line, no open item, and its
// lines never count in stock. Boxes a kind does not have stay empty.
struct OrderDocument {
    int tranType = 0;
    QString docNo;
    QDate date;
    QString terms;         // "Terms of Payment" (Nature)
    qint64 employee = 0;
    qint64 job = 0;
    QString remarks;       // Desc
    QString d1;            // subject line, customer order reference ... (D1)
    QString d1Date;        // a date as typed: valid till, delivery date (D1Date)
    QString partyCode;
    QString partyName;
    QString partyAddress;
    QString partyTel;
    QString contact;       // contact person (Text6)
    QString conditions;    // terms and conditions (Text8)
    Amount total;          // the figure the total box shows
    bool cancelled = false;
    QList<ItemLine> lines; // blank slots included; they are not stored
};

namespace OrderDocumentRows {

// What the rows take from the login and from the kind.
struct Context {
    int fyid = 0;
    int user = 0;
    QDateTime now;
    qint64 location = 0;   // SLocation: the header's and every line's location
    // The StockFlow column of the quantity (StockIn on a purchase order).
    QString quantityField = QStringLiteral("StockOut");
    // Columns later conversions write into the document (their marks): a
    // new document writes them empty, an edit leaves them as they are.
    QStringList marks;
};

// The Transactions row (47 columns) and the StockFlow lines (blank slots
// dropped, numbered from 1, at the location and job given).
DocumentPosting post(const OrderDocument& document, const Context& context);

} // namespace OrderDocumentRows

// The checks of an order-like document after those every document runs
// (number, dates): the reference the kind requires, the party, the job and
// the employee, each titled "Cannot Save".
namespace OrderDocumentChecks {

struct Input {
    QString d1;
    QString partyName;
    QString job;           // texts of the lists and their entries
    QStringList jobs;
    QString employee;
    QStringList employees;
};

struct Texts {
    QString d1Required;    // refusal of an empty D1; empty when D1 is not required
    QString partyRequired = QStringLiteral("Select a correct customer.");
};

std::optional<Refusal> validate(const Input& input, const Texts& texts);

} // namespace OrderDocumentChecks
