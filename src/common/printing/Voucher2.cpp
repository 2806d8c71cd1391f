#include "common/printing/Voucher2.h"

#include "common/printing/VoucherLayout.h"

namespace Voucher2 {

ReportLayout layout() { return VoucherLayout::design(Name, false); }

} // namespace Voucher2
