#include "years/OpenItemSide.h"

#include "common/session/WindowNames.h"

const OpenItemSide& OpenItemSide::invoices()
{
    static const OpenItemSide s{WindowNames::OBInvoices, QStringLiteral("Detail of Sale Invoices"),
                                QStringLiteral("Pending Sale Invoices:"), LineScope::Table::Receivable, false};
    return s;
}

const OpenItemSide& OpenItemSide::billsOf()
{
    static const OpenItemSide s{WindowNames::OBBills, QStringLiteral("Detail of Purchase Invoices"),
                                QStringLiteral("Pending Purchase Invoices:"), LineScope::Table::Payable, true};
    return s;
}
