#pragma once

#include "core/documents/PartyDocumentSnapshot.h"
#include "pageengine/ReportLayout.h"

class LoginContext;

// The printed delivery challan: the company heading, or the company's own
// letterhead under layout code 2 (top margin DCTM), the boxed title, the
// customer block, the purchase order reference, time of supply, vehicle and
// driver, the lines without prices, the remarks and both signatures.
namespace DeliveryChallan {

inline const QString Name = QStringLiteral("DeliveryChallan");
inline const QString Caption = QStringLiteral("Delivery Challan");

ReportLayout layout();
void initialize(ReportLayout& layout, const LoginContext& ctx, const PartyDocumentSnapshot& doc);
ReportLayout prepared(const LoginContext& ctx, const PartyDocumentSnapshot& doc);

} // namespace DeliveryChallan

// The printed outward gate pass: always with the company heading; the
// purchase order and delivery challan it follows and the time of supply in
// the reference block, vehicle and driver under the lines.
namespace OGP {

inline const QString Name = QStringLiteral("OGP");
inline const QString Caption = QStringLiteral("Outwards Gate Pass");

ReportLayout layout();
ReportLayout prepared(const LoginContext& ctx, const PartyDocumentSnapshot& doc);

} // namespace OGP
