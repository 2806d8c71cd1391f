#pragma once

#include "data/Amount.h"
#include "reports/FilterClauses.h"

#include <QSqlDatabase>

// The trade summary: one row per invoice (bill) and return of the current
// year that is not cancelled and passes the filters, with its amounts; a
// return's amounts negated so that every column sums to net trade.
namespace SummaryQuery {

struct Row {
    qint64 TranNo = 0;
    int TranType = 0;
    QDate TranDate;
    QString TranRefShort; // the type's short prefix and the number
    QString D1;           // the vendor's invoice number (purchase)
    QString Text1;        // the party's name as written on the document
    QString EmpName;
    Amount TrAmount;      // unsigned: net total with VAT
    Amount Carriage;      // VAT
    Amount Discount;
    // Signed (negated on a return).
    Amount TotAmount;
    Amount TotCarriage;
    Amount TotExTax;
    Amount TotDiscount;
    Amount TotGross;

    Amount TrExclAmount() const { return TrAmount - Carriage; }
};

struct Totals {
    Amount TotGross, TotDiscount, TotExTax, TotCarriage, TotAmount;
};

struct Summary {
    QList<Row> rows;
    Totals totals;
};

// Rows by date, then number (sale) or the vendor's invoice number as text
// (purchase); the totals are summed from the same single statement's rows,
// so they agree while another program saves. Throws DbError.
Summary read(const QSqlDatabase& db, int fyid, const ReportSide& side, const FilterValues& filters);

} // namespace SummaryQuery
