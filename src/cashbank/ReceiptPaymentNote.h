// The layout "RecPay": the note of a receipt from a customer or a payment to a vendor.
#pragma once

#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

class LoginContext;

// The note of a receipt from a customer (or a payment to a vendor): one
// document on an A4 page, every item in the detail band, which prints once
// for the note's single row. The deduction lines (withholding tax, advance
// adjusted, discount) close up under the amount line when they are 0, and
// the total line prints only when the total differs from the amount.
namespace ReceiptPaymentNote {

inline const QString Name = QStringLiteral("RecPay");

// The layout as designed.
ReportLayout layout();
// Initialize: company lines, the titles and captions of the document type
// (38, 39 receipts; 28, 29 payments), the amount captions with the currency
// symbol, the deduction lines closed up by the note's row.
void initialize(ReportLayout& layout, const LoginContext& ctx, int docType, const ReportRow& note);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx, int docType, const ReportRow& note);

} // namespace ReceiptPaymentNote
