#pragma once

#include "core/documents/PartyDocumentSnapshot.h"
#include "pageengine/ReportLayout.h"

class LoginContext;

// The printed quotation: the company heading, or the company's own
// letterhead under layout code 11 (top margin QuoteTM), the company's TRN
// line, the customer block with contact person and TRN, the reference
// block, the subject line, the lines, the total with 5 % VAT and the total
// with VAT, the amount in words, the terms and conditions and the
// signatures.
namespace Quotation {

inline const QString Name = QStringLiteral("Quotation");
inline const QString Caption = QStringLiteral("Quotation");

ReportLayout layout();
void initialize(ReportLayout& layout, const LoginContext& ctx, const PartyDocumentSnapshot& doc);
ReportLayout prepared(const LoginContext& ctx, const PartyDocumentSnapshot& doc);

} // namespace Quotation

// The printed sale order: always with the company heading, the boxed title
// "SALE ORDER", the customer block, terms, the customer's order reference
// and the delivery date, the lines and their total, the amount in words and
// the signatures.
namespace SaleOrder {

inline const QString Name = QStringLiteral("SaleOrder");
inline const QString Caption = QStringLiteral("Sale Order");

ReportLayout layout();
void initialize(ReportLayout& layout, const LoginContext& ctx, const PartyDocumentSnapshot& doc);
ReportLayout prepared(const LoginContext& ctx, const PartyDocumentSnapshot& doc);

} // namespace SaleOrder
