#include "cashbank/CashBankWindows.h"

#include "cashbank/CashBankVoucherForm.h"
#include "common/session/WindowRegistry.h"

void registerCashBankWindows(WindowRegistry& registry)
{
    for (const CashBankKind& kind : {CashBankKind::bankReceipts(), CashBankKind::cashReceipts()}) {
        registry.registerWindow(kind.name, [kind](LoginContext& ctx, QWidget* parent) {
            return new CashBankVoucherForm(ctx, kind, parent);
        });
    }
}
