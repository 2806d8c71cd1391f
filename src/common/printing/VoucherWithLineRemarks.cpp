// The layout "Voucher1": the voucher whose lines print their own remarks.
#include "common/printing/VoucherWithLineRemarks.h"

#include "common/printing/VoucherLayout.h"

namespace VoucherWithLineRemarks {

ReportLayout layout() { return VoucherLayout::design(Name, true); }

} // namespace VoucherWithLineRemarks
