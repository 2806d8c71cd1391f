// The layout "Voucher1": the voucher whose lines print their own remarks.
#pragma once

#include "pageengine/ReportLayout.h"

// The voucher layout of the cash and bank payments and receipts and of the
// general journal: each line prints its own remark under its account name.
namespace VoucherWithLineRemarks {

inline const QString Name = QStringLiteral("Voucher1");

// The layout as designed, before its initialisation.
ReportLayout layout();

} // namespace VoucherWithLineRemarks
