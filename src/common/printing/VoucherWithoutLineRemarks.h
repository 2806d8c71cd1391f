// The layout "Voucher2": the voucher whose lines print no remarks of their own.
#pragma once

#include "pageengine/ReportLayout.h"

// The voucher layout of the documents posted through their own windows
// (purchase bills and returns, sale invoices and returns, production and the
// inventory adjustments): lines without their own remarks.
namespace VoucherWithoutLineRemarks {

inline const QString Name = QStringLiteral("Voucher2");

// The layout as designed, before its initialisation.
ReportLayout layout();

} // namespace VoucherWithoutLineRemarks
