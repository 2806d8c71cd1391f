#pragma once

#include "core/documents/PartyDocumentSnapshot.h"
#include "pageengine/ReportLayout.h"

class LoginContext;

// The printed purchase order: the company heading, or the company's own
// letterhead under layout code 2 (top margin POTM), the boxed title, the
// vendor block, terms and delivery date, the lines with rate and amount and
// their total, the amount in words, the terms and conditions and the
// signature.
namespace PurchaseOrder {

inline const QString Name = QStringLiteral("PurchaseOrder");
inline const QString Caption = QStringLiteral("Purchase Order");

ReportLayout layout();
void initialize(ReportLayout& layout, const LoginContext& ctx, const PartyDocumentSnapshot& doc);
ReportLayout prepared(const LoginContext& ctx, const PartyDocumentSnapshot& doc);

} // namespace PurchaseOrder

// The printed inward gate pass: always with the company heading; the
// purchase order it follows, the vendor's delivery challan and the time of
// supply in the reference block, the lines without prices, vehicle, driver,
// remarks and both signatures.
namespace IGP {

inline const QString Name = QStringLiteral("IGP");
inline const QString Caption = QStringLiteral("Inwards Gate Pass");

ReportLayout layout();
ReportLayout prepared(const LoginContext& ctx, const PartyDocumentSnapshot& doc);

} // namespace IGP
