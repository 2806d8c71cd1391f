#include "cashbank/CashBankKind.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"

namespace {

CashBankKind receipts()
{
    CashBankKind k;
    k.document.lineSlots = 50;
    k.document.openItems = OpenItemTable::Receivable;
    k.document.printsThroughTimer = true;
    k.partyType = AccTypeCustomers;
    k.partyLabel = QStringLiteral("Received From ");
    k.partySelectsEmployee = true;
    k.partyMode = QStringLiteral("Receipt From Customer");
    k.pettyMode = QStringLiteral("Petty Receipt");
    k.partyNature = QStringLiteral("Customer Receipt");
    k.pettyNature = QStringLiteral("Petty Receipt");
    k.allocationCaption = QStringLiteral("Detail of Sale Invoices Against Which Amount has been Received");
    k.pettyAmountColumn = QStringLiteral("Credit");
    k.pendingPicker = QStringLiteral("PendingInvoices");
    k.noPartyMessage = QStringLiteral("Select correct customer to view pending invoices.");
    k.noPartyTitle = QStringLiteral("Select Customer");
    k.noPartyAccountMessage = QStringLiteral("Select a correct account from where payment has been received.");
    k.foreignInvoiceOpening = QStringLiteral("Sale Invoice No. ");
    return k;
}

} // namespace

CashBankKind CashBankKind::bankReceipts()
{
    CashBankKind k = receipts();
    k.name = WindowNames::BankReceipts;
    k.caption = QStringLiteral("Bank Receipts");
    k.heading = QStringLiteral("BANK RECEIPTS");
    k.menuRight = RightBankReceipts;
    k.document.tranType = TranBankReceipt;
    k.document.viewRight = RightViewBankReceipts;
    k.document.findWindow = QStringLiteral("FindBankReceipts");
    k.cashBankType = AccTypeBanks;
    k.cashBankLabel = QStringLiteral("Bank Account");
    k.cheque = Cheque::NumberDateBank;
    k.paymentCaption = QStringLiteral("Cheque Received for Amt.");
    k.noCashBankMessage = QStringLiteral("Select correct bank account.");
    k.moneyMode = QStringLiteral("Cheque");
    k.amountNoteOpening = QStringLiteral("Chq Rec Rs.");
    k.partyLineOpening = QStringLiteral("Cheque Rcvd - Invoices ");
    k.listWidthTwips = 8160;
    return k;
}

CashBankKind CashBankKind::cashReceipts()
{
    CashBankKind k = receipts();
    k.name = WindowNames::CashReceipts;
    k.caption = QStringLiteral("Cash Receipts");
    k.heading = QStringLiteral("CASH RECEIPTS");
    k.menuRight = RightCashReceipts;
    k.document.tranType = TranCashReceipt;
    k.document.viewRight = RightViewCashReceipts;
    k.document.findWindow = QStringLiteral("FindCashReceipts");
    k.cashBankType = AccTypeCash;
    k.cashBankLabel = QStringLiteral("Cash Account");
    k.cheque = Cheque::None;
    k.paymentCaption = QStringLiteral(" Cash Received for Amt.");
    k.noCashBankMessage = QStringLiteral("Select correct cash account.");
    k.moneyMode = QStringLiteral("Cash");
    k.amountNoteOpening = QStringLiteral("Cash Rec Rs.");
    k.partyLineOpening = QStringLiteral("Cash Rcvd - Invoices ");
    k.listWidthTwips = 7680;
    return k;
}

QList<CashBankKind> CashBankKind::all() { return {bankReceipts(), cashReceipts()}; }

std::optional<CashBankKind> CashBankKind::forType(int tranType)
{
    for (const CashBankKind& k : all()) {
        if (k.document.tranType == tranType) return k;
    }
    return std::nullopt;
}
