#include "common/printing/Voucher1.h"

#include "common/printing/VoucherLayout.h"

namespace Voucher1 {

ReportLayout layout() { return VoucherLayout::design(Name, true); }

} // namespace Voucher1
