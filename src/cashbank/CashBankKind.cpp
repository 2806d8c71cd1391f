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
    k.taxAccount = AccAdvanceTax;
    k.taxAccountName = QStringLiteral("Advance Income Tax Deducted");
    k.discountAccount = AccDiscountGiven;
    k.discountAccountName = QStringLiteral("Discount Given to Parties");
    return k;
}

CashBankKind payments()
{
    CashBankKind k;
    k.document.lineSlots = 50;
    k.document.openItems = OpenItemTable::Payable;
    k.document.printsThroughTimer = true;
    k.partyType = AccTypeSuppliers;
    k.partyLabel = QStringLiteral("Paid To ");
    // A supplier names no salesman.
    k.partySelectsEmployee = false;
    k.partyMode = QStringLiteral("Payment To Vendor");
    k.pettyMode = QStringLiteral("Petty Payment");
    k.partyNature = QStringLiteral("Vendor Payment");
    k.pettyNature = QStringLiteral("Petty Payment");
    k.allocationCaption = QStringLiteral("Detail of Purchase Invoices Against Which Amount has been Paid");
    k.pettyAmountColumn = QStringLiteral("Debit");
    k.pendingPicker = QStringLiteral("PendingBills");
    k.noPartyMessage = QStringLiteral("Select correct vendor to view pending invoices.");
    k.noPartyTitle = QStringLiteral("Select Vendor");
    k.noPartyAccountMessage = QStringLiteral("Select a correct account to whom payment has been made.");
    k.foreignInvoiceOpening = QStringLiteral("Purchase Invoice No. ");
    k.taxAccount = AccTaxDeducted;
    k.taxAccountName = QStringLiteral("Income Tax Deducted of Other Parties");
    k.discountAccount = AccDiscountEarned;
    k.discountAccountName = QStringLiteral("Discount Earned");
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

CashBankKind CashBankKind::bankPayments()
{
    CashBankKind k = payments();
    k.name = WindowNames::BankPayments;
    k.caption = QStringLiteral("Bank Payments");
    k.heading = QStringLiteral("BANK PAYMENTS");
    k.menuRight = RightBankPayments;
    k.document.tranType = TranBankPayment;
    k.document.viewRight = RightViewBankPayments;
    k.document.findWindow = QStringLiteral("FindBankPayments");
    k.cashBankType = AccTypeBanks;
    k.cashBankLabel = QStringLiteral("Bank Account");
    k.cheque = Cheque::NumberDate;
    k.paymentCaption = QStringLiteral(" Cheque Paid for Amount");
    k.noCashBankMessage = QStringLiteral("Select correct bank account.");
    k.moneyMode = QStringLiteral("Cheque");
    k.amountNoteOpening = QStringLiteral("Chq Paid Rs.");
    k.partyLineOpening = QStringLiteral("Cheque Paid - Invoices ");
    k.listWidthTwips = 8160;
    return k;
}

CashBankKind CashBankKind::cashPayments()
{
    CashBankKind k = payments();
    k.name = WindowNames::CashPayments;
    k.caption = QStringLiteral("Cash Payments");
    k.heading = QStringLiteral("CASH PAYMENTS");
    k.menuRight = RightCashPayments;
    k.document.tranType = TranCashPayment;
    k.document.viewRight = RightViewCashPayments;
    k.document.findWindow = QStringLiteral("FindCashPayments");
    k.cashBankType = AccTypeCash;
    k.cashBankLabel = QStringLiteral("Cash Account");
    k.cheque = Cheque::None;
    k.paymentCaption = QStringLiteral("  Cash Paid for Amount");
    k.noCashBankMessage = QStringLiteral("Select correct cash account.");
    k.moneyMode = QStringLiteral("Cash");
    k.amountNoteOpening = QStringLiteral("Cash Paid Rs.");
    k.partyLineOpening = QStringLiteral("Cash Paid - Invoices ");
    k.listWidthTwips = 7680;
    return k;
}

QList<CashBankKind> CashBankKind::all() { return {bankReceipts(), cashReceipts(), bankPayments(), cashPayments()}; }

std::optional<CashBankKind> CashBankKind::forType(int tranType)
{
    for (const CashBankKind& k : all()) {
        if (k.document.tranType == tranType) return k;
    }
    return std::nullopt;
}
