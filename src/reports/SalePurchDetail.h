#pragma once

#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"
#include "reports/RegisterQuery.h"
#include "reports/SalePurch.h"

class LoginContext;

// The printed trade register, for both sides: one group per document type
// (invoices or bills, then returns) with its lines and their unsigned
// amounts, a group total, and the signed net total at the end; the
// printer's own orientation.
namespace SalePurchDetail {

inline const QString Name = QStringLiteral("SalePurchDetail");

ReportLayout layout();
// The wording: the number column (document number on a sale, the vendor's
// invoice number on a purchase), the title and the caller's period line.
void initialize(ReportLayout& layout, const LoginContext& ctx, const SalePurch::Wording& wording);
// The two type rows of the side (always both), each with its lines: the
// quantity (TotQty) and ItemValue unsigned, TotExAmt the net value negated
// on returns.
ReportData data(const ReportSide& side, const QList<RegisterQuery::Row>& rows);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx, const SalePurch::Wording& wording);

} // namespace SalePurchDetail
