// The layout "Voucher2": the voucher whose lines print no remarks of their own.
#include "common/printing/VoucherWithoutLineRemarks.h"

#include "common/printing/VoucherLayout.h"

namespace VoucherWithoutLineRemarks {

ReportLayout layout() { return VoucherLayout::design(Name, false); }

} // namespace VoucherWithoutLineRemarks
