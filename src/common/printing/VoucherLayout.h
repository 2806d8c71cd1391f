#pragma once

#include "pageengine/ReportLayout.h"

#include <QString>

class LoginContext;

// The one design of the two voucher layouts through which every posting
// document prints as an accounting voucher: one voucher per document row,
// each starting on a new page, with its header (company, title, serial,
// date, description, "CANCELLED" over the description), a line band per
// posting line, and a footer with the debit and credit totals, the amount in
// words and the signature lines. VoucherWithLineRemarks prints each line's own remark
// under its account name; VoucherWithoutLineRemarks does not. The data are VoucherPrint's.
namespace VoucherLayout {

// The layout as designed, before its initialisation.
ReportLayout design(const QString& name, bool lineRemarks);

// The title of a document type on the layout; empty for a type the layout
// does not print.
QString title(const QString& layoutName, int docType);

// Initialize: the company lines, the amount headings with the currency
// symbol and the title of the document type. The user's name under
// "Prepared By" comes with the hand-over.
void initialize(ReportLayout& layout, const LoginContext& ctx, int docType);

} // namespace VoucherLayout
