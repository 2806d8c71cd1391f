#pragma once

#include "cashbank/OpenItems.h"
#include "common/controls/PickerDialog.h"
#include "common/controls/ShortenedLabel.h"
#include "common/session/WindowRegistry.h"

#include <QList>

class CashBankVoucherForm;
class LoginContext;
class QLabel;
class OpenItemsTable;
class QTableView;
class ReportTotalsFrame;

// The pending-item picker of the voucher windows: the open invoices (bills)
// of the party in the calling window, with what has been settled on each and
// their totals. A double-click or Enter hands the chosen item to the caller's
// current allocation row and closes the picker. The caller is the voucher
// window of the document type the picker is asked for (a WindowRequest's
// tranType); it lists nothing until asked. One window configured by side:
// PendingInvoices for receipts, PendingBills for payments.
class PendingInvoicePicker : public PickerDialog, public RequestedWindow {
    Q_OBJECT
public:
    static inline const QString InvoicesName = QStringLiteral("PendingInvoices");
    static inline const QString BillsName = QStringLiteral("PendingBills");

    PendingInvoicePicker(LoginContext& ctx, OpenItemTable side, QWidget* parent = nullptr);

    // Lists the open items of the party in the voucher window of the type
    // asked for.
    void showRequest(const WindowRequest& request, bool opening) override;
    // Hands the current row to the caller (nothing while the list is empty).
    void pick();

    const QList<OpenItem>& items() const { return m_items; }

    QLabel* Label2;
    QLabel* PartyCodeLbl;
    ShortenedLabel* PartyNameLbl;
    QTableView* InvoicesGrid;
    ReportTotalsFrame* DetailTotals;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load(int tranType);

    LoginContext& m_ctx;
    CashBankVoucherForm* m_caller = nullptr;
    OpenItemsTable* m_model;
    QList<OpenItem> m_items;
};
