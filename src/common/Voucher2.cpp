#include "common/Voucher2.h"

#include "common/VoucherLayout.h"

namespace Voucher2 {

ReportLayout layout() { return VoucherLayout::design(Name, false); }

} // namespace Voucher2
