#pragma once

#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

class LoginContext;

// The voucher print of the document windows: a document's posting lines
// printed on the voucher layout of its type (VoucherWithLineRemarks for the cash and bank
// vouchers and the general journal, VoucherWithoutLineRemarks for the others). A window's
// "Voucher" button saves the document and, a second later, its print timer
// calls print() with the saved document.
namespace VoucherPrint {

// The voucher data of one document, cancelled or not: one row (tranno,
// docno, trandate, desc, WordsAmt = the currency name, a blank and the stored
// words, trantype, CStatus = "" or "CANCELLED") whose child rows are its
// posting lines with a debit or credit other than zero (Serial, AccCode,
// AccName, TranNo, Desc, Debit, Credit; an empty amount stays empty), debits
// first, largest first, then credits, largest first. No row when there is no
// such document. Throws DbError.
ReportData voucherData(const QSqlDatabase& db, qint64 tranNo, const QString& currencyName);

// The vouchers of one document type in year fyid, for printing many at
// once: all of them, those dated from-to, or those numbered from-to (whole
// numbers, both ends included), cancelled ones included and marked; by
// document number, each with its lines as voucherData() gives them.
struct Batch {
    enum class Kind { All, Dates, Serials };
    Kind kind = Kind::All;
    int docType = 0;
    int fyid = 1;
    QDate from;
    QDate to;
    qint64 serialFrom = 0;
    qint64 serialTo = 0;
};
ReportData batchData(const QSqlDatabase& db, const Batch& batch, const QString& currencyName);

// The voucher layout of a document type.
QString layoutFor(int docType);
// That layout initialised for the type (company lines, amount headings,
// title).
ReportLayout prepared(const LoginContext& ctx, int docType);

// Reads the document's voucher and shows the voucher layout of the type
// modally over it. A failure while reading is shown and nothing is printed;
// returns false then.
bool print(LoginContext& ctx, qint64 tranNo, int docType);
// The same for a batch, one voucher a page. Nothing is shown when reading
// fails (the failure is shown) or no voucher is selected (the caller says so).
enum class BatchResult { Printed, Empty, Failed };
BatchResult printBatch(LoginContext& ctx, const Batch& batch);

} // namespace VoucherPrint
