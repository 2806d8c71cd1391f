#pragma once

#include "report/ReportData.h"

#include <QSqlDatabase>
#include <QString>

class LoginContext;

// The printed note of a saved cash or bank voucher ("Print"): the receipt
// (payment) note of a party voucher on RecPay, of a petty voucher on
// RecPayPetty, chosen by the voucher's stored nature.
namespace CashBankNote {

// Whether the document type is a payment (28, 29): the titles, captions and
// the side of the petty lines follow it.
bool isPayment(int docType);

// The note's row of a stored voucher: its header columns (ChqNo, ChqDt and
// ChqBank for the cheque, Remarks a copy of Desc, WordsAmount the currency
// name, a blank and the stored words, CStatus "CANCELLED" or empty) and, as
// child rows, its petty lines with an amount other than 0 on the petty side
// of the type (AccCode, AccName, Desc, Amt) in the order saved. No row when
// there is no such document. Throws DbError.
ReportData noteData(const QSqlDatabase& db, qint64 tranNo, int docType, const QString& currencyName);

// Sets ctx.DocType, fills ctx.VoucherRst with the note of the voucher and
// shows its layout modally; the member is emptied when the preview closes.
// Throws DbError when the voucher cannot be read (nothing is shown then).
void print(LoginContext& ctx, qint64 tranNo, int docType, const QString& pettyNature);

} // namespace CashBankNote
