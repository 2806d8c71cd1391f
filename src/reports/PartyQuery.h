#pragma once

#include "data/Amount.h"
#include "core/rows/ReportData.h"
#include "reports/FilterClauses.h"

#include <QSqlDatabase>

// Trade per party: the year's invoices (bills) and returns that are not
// cancelled and pass the filters, grouped by the party's code and the texts
// the documents carry for it (name, address and the two grouping texts), so
// one code with two typed names makes two rows; rows by name. The sale side
// lists documents whose customer account exists; the purchase side reads
// the documents alone.
namespace PartyQuery {

struct Row {
    qint64 PartyCode2 = 0;
    QString Text1, Text2;
    QString DebitAccount; // of a paid sale invoice; empty on the other kinds
    qint64 TotInvoices = 0; // every document counts one, returns too
    // Signed (a return negated).
    Amount TotGross, TotDiscount, TotExTax, TotCarriage, TotTrAmount;
};

// The grid's rows. Throws DbError.
QList<Row> read(const QSqlDatabase& db, int fyid, const ReportSide& side, const FilterValues& filters);

// The print's rows: the side's two type rows (always both), each with its
// party groups (name, address, the debited account) carrying the plain sums TotIncAmount,
// TtlCarriage, TtlDiscount, TotExcAmount (gross) and the signed TotTrAmount,
// TotCarriage, TotDiscount and TotExTax (the signed gross). Throws DbError.
ReportData printData(const QSqlDatabase& db, int fyid, const ReportSide& side, const FilterValues& filters);

} // namespace PartyQuery
