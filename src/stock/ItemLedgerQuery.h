#pragma once

#include "data/Amount.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// One stock line of an item's ledger, with the item's running quantity
// after it.
struct ItemLedgerRow {
    qint64 tranNo = 0;
    qint64 flowId = 0;
    int tranType = 0;
    QDate tranDate;
    QString tranRefLong;  // "Sale Invoice No. 12"
    QString tranRefShort; // "SI 12"
    QString text1;        // the party's name on the document
    std::optional<Amount> stockIn;
    std::optional<Amount> stockOut;
    QString unit;
    Amount rate;
    Amount grossAmt;
    Amount discRate;
    Amount discAmt;
    Amount itemValue;
    Amount balance;       // the running quantity, signed
    QString locationName;
};

// An item's stock ledger in a financial year, as the ledger window, its
// print and its spreadsheet copy show it.
struct ItemLedger {
    QString itemCode;
    bool period = false;
    QDate from;
    QDate to;
    std::optional<qint64> location; // none: every location
    // The quantity brought forward from the year's lines before the period
    // (period mode, when there are such lines): "Balance Brought Forward"
    // and the quantity "0.00;(0.00)"; both empty otherwise.
    QString OBLbl1;
    QString OBLbl2;
    Amount opening;
    QList<ItemLedgerRow> rows;
    Amount totalIn;
    Amount totalOut;
    Amount closing; // brought forward + in - out
    // The totals boxes, "0.00;(0.00)".
    QString TotalIn;
    QString TotalOut;
    QString Balance;
};

// Reads an item's stock ledger: the lines of the year's documents that are
// not cancelled and move stock (InvLedger = 0), at every location (a
// location id above 0) or at one, of the whole year (the opening document
// included) or of a period after the quantity brought forward from the
// year's earlier lines; by the document's date and within a date in the
// order the lines were stored (FlowId). Lines whose location or document
// type has no row are not listed (they do count in the quantity brought
// forward). No widgets; failures throw DbError.
namespace ItemLedgerQuery {

// The caption of the brought-forward line.
inline const QString BroughtForward = QStringLiteral("Balance Brought Forward");

ItemLedger read(const QSqlDatabase& db, int fyid, const QString& itemCode,
                std::optional<std::pair<QDate, QDate>> period = std::nullopt, std::optional<qint64> location = std::nullopt);

// The same, read into a ledger read before: its rows are written over and
// the rest dropped, so their memory is used again. On a failure (DbError)
// the ledger holds part of the lines and must not be shown.
void read(ItemLedger& into, const QSqlDatabase& db, int fyid, const QString& itemCode,
          std::optional<std::pair<QDate, QDate>> period = std::nullopt, std::optional<qint64> location = std::nullopt);

} // namespace ItemLedgerQuery
