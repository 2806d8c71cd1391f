#include "common/Voucher1.h"

#include "common/VoucherLayout.h"

namespace Voucher1 {

ReportLayout layout() { return VoucherLayout::design(Name, true); }

} // namespace Voucher1
