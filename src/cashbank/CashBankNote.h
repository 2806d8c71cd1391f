#pragma once

#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

#include <QSqlDatabase>
#include <QString>

class LoginContext;

// The printed note of a saved cash or bank voucher ("Print"): the receipt
// (payment) note of a party voucher on ReceiptPaymentNote, of a petty voucher on
// PettyNote, chosen by the voucher's stored nature.
namespace CashBankNote {

// Whether the document type is a payment (28, 29): the titles, captions and
// the side of the petty lines follow it.
bool isPayment(int docType);

// What both notes (ReceiptPaymentNote, PettyNote) fill alike: the company lines
// (CoName, CoAdd, CoTel) and the type's wording: the title VLabel ("RECEIPT
// NOTE" / "PAYMENT NOTE"), PartyName ("Received From:" / "Payment To:") and
// NatureLbl ("Receipt Type:" / "Payment Type:").
void fillHeading(ReportLayout& layout, const LoginContext& ctx, int docType);

// The top of both notes: the company lines CoName, CoAdd and CoTel across
// `width`, the grey rule HeadLine, the title VLabel (`titleWidth` wide at
// the right) and the date and serial number with their captions.
void noteHeading(ReportBand& band, int width, int titleWidth);

// The payment rows both notes print: the nature (NatureLbl, text3), the
// cheque number and its date (chqno, chqdt) at `top`, the "CANCELLED"
// stamp cstatus under them and the bank drawn on (chqbank) a row lower.
// Each note keeps its own caption and box widths.
struct ChequeWidths {
    int caption; // of "Payment Type" and "Drawn On"; their boxes start there
    int nature;
    int number;
    int date;
    int bank;
};
void chequeRows(ReportBand& band, int top, const ChequeWidths& widths);

// The signatures both notes close with: "Prepared By", "Received By" and
// "Approved By", each over a line at `top`, and the by-line `PrintByLbl`
// at byLineTop.
void signatures(ReportBand& band, int top, int byLineTop);

// The note's row of a stored voucher: its header columns (ChqNo, ChqDt and
// ChqBank for the cheque, Remarks a copy of Desc, WordsAmount the currency
// name, a blank and the stored words, CStatus "CANCELLED" or empty) and, as
// child rows, its petty lines with an amount other than 0 on the petty side
// of the type (AccCode, AccName, Desc, Amt) in the order saved. No row when
// there is no such document. Throws DbError.
ReportData noteData(const QSqlDatabase& db, qint64 tranNo, int docType, const QString& currencyName);

// Reads the note of the voucher and shows its layout modally over it.
// Throws DbError when the voucher cannot be read (nothing is shown then).
void print(LoginContext& ctx, qint64 tranNo, int docType, const QString& pettyNature);

} // namespace CashBankNote
