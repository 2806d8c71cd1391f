/*
 * Gives the registry a factory for each cash and bank window name, so that a window is built when
 * its factory runs and not at registration.
 */
#include "cashbank/CashBankWindows.h"

#include "cashbank/CashBankFindWindows.h"
#include "cashbank/CashBankVoucherForm.h"
#include "cashbank/PendingInvoicePicker.h"
#include "common/session/WindowRegistry.h"

void registerCashBankWindows(WindowRegistry& registry)
{
    for (const CashBankKind& kind : CashBankKind::all()) {
        // The kind is captured by value because the factory can run after this loop has ended,
        // when a reference to the loop variable would dangle.
        registry.registerWindow(kind.name, [kind](LoginContext& ctx, QWidget* parent) {
            return new CashBankVoucherForm(ctx, kind, parent);
        });
    }
    registry.registerWindow(PendingInvoicePicker::InvoicesName, [](LoginContext& ctx, QWidget* parent) {
        return new PendingInvoicePicker(ctx, OpenItemTable::Receivable, parent);
    });
    registry.registerWindow(PendingInvoicePicker::BillsName, [](LoginContext& ctx, QWidget* parent) {
        return new PendingInvoicePicker(ctx, OpenItemTable::Payable, parent);
    });
    CashBankFindWindows::registerWindows(registry);
}
