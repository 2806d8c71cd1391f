#include "cashbank/CashBankKind.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"

namespace {

enum class Side { Receipt, Payment };
enum class Money { Bank, Cash };

// One window of the family. Every line sets one field, with its values side
// by side: for receipts and payments (bySide), for bank and cash windows
// (byMoney), or for each of the four windows (byWindow, in the order bank
// receipts, cash receipts, bank payments, cash payments).
CashBankKind build(Side side, Money money)
{
    const bool receipt = side == Side::Receipt;
    const bool bank = money == Money::Bank;
    const auto bySide = [receipt](auto r, auto p) { return receipt ? r : p; };
    const auto byMoney = [bank](auto b, auto c) { return bank ? b : c; };
    const auto byWindow = [&](auto bankReceipt, auto cashReceipt, auto bankPayment, auto cashPayment) {
        return bySide(byMoney(bankReceipt, cashReceipt), byMoney(bankPayment, cashPayment));
    };

    CashBankKind k;
    k.name = byWindow(WindowNames::BankReceipts, WindowNames::CashReceipts, WindowNames::BankPayments,
                      WindowNames::CashPayments);
    k.caption = byWindow(QStringLiteral("Bank Receipts"), QStringLiteral("Cash Receipts"),
                         QStringLiteral("Bank Payments"), QStringLiteral("Cash Payments"));
    k.heading = byWindow(QStringLiteral("BANK RECEIPTS"), QStringLiteral("CASH RECEIPTS"),
                         QStringLiteral("BANK PAYMENTS"), QStringLiteral("CASH PAYMENTS"));
    k.menuRight = byWindow(RightBankReceipts, RightCashReceipts, RightBankPayments, RightCashPayments);

    k.document.tranType = byWindow(TranBankReceipt, TranCashReceipt, TranBankPayment, TranCashPayment);
    k.document.viewRight =
        byWindow(RightViewBankReceipts, RightViewCashReceipts, RightViewBankPayments, RightViewCashPayments);
    k.document.entryRight = k.menuRight;
    k.document.findWindow = byWindow(QStringLiteral("FindBankReceipts"), QStringLiteral("FindCashReceipts"),
                                     QStringLiteral("FindBankPayments"), QStringLiteral("FindCashPayments"));
    k.document.lineSlots = 50;
    k.document.openItems = bySide(OpenItemTable::Receivable, OpenItemTable::Payable);
    k.document.printsThroughTimer = true;

    k.cashBankType = byMoney(AccTypeBanks, AccTypeCash);
    k.cashBankLabel = byMoney(QStringLiteral("Bank Account"), QStringLiteral("Cash Account"));
    k.partyType = bySide(AccTypeCustomers, AccTypeSuppliers);
    k.partyLabel = bySide(QStringLiteral("Received From "), QStringLiteral("Paid To "));
    // A supplier names no salesman.
    k.partySelectsEmployee = receipt;
    k.cheque = byWindow(CashBankKind::Cheque::NumberDateBank, CashBankKind::Cheque::None,
                        CashBankKind::Cheque::NumberDate, CashBankKind::Cheque::None);

    k.partyMode = bySide(QStringLiteral("Receipt From Customer"), QStringLiteral("Payment To Vendor"));
    k.pettyMode = bySide(QStringLiteral("Petty Receipt"), QStringLiteral("Petty Payment"));
    k.partyNature = bySide(QStringLiteral("Customer Receipt"), QStringLiteral("Vendor Payment"));
    k.pettyNature = bySide(QStringLiteral("Petty Receipt"), QStringLiteral("Petty Payment"));
    k.allocationCaption = bySide(QStringLiteral("Detail of Sale Invoices Against Which Amount has been Received"),
                                 QStringLiteral("Detail of Purchase Invoices Against Which Amount has been Paid"));
    k.paymentCaption = byWindow(QStringLiteral("Cheque Received for Amt."), QStringLiteral(" Cash Received for Amt."),
                                QStringLiteral(" Cheque Paid for Amount"), QStringLiteral("  Cash Paid for Amount"));
    k.pendingPicker = bySide(QStringLiteral("PendingInvoices"), QStringLiteral("PendingBills"));
    k.noPartyMessage = bySide(QStringLiteral("Select correct customer to view pending invoices."),
                              QStringLiteral("Select correct vendor to view pending invoices."));
    k.noPartyTitle = bySide(QStringLiteral("Select Customer"), QStringLiteral("Select Vendor"));

    k.noPartyAccountMessage = bySide(QStringLiteral("Select a correct account from where payment has been received."),
                                     QStringLiteral("Select a correct account to whom payment has been made."));
    k.noCashBankMessage =
        byMoney(QStringLiteral("Select correct bank account."), QStringLiteral("Select correct cash account."));
    k.foreignInvoiceOpening = bySide(QStringLiteral("Sale Invoice No. "), QStringLiteral("Purchase Invoice No. "));

    k.moneyMode = byMoney(QStringLiteral("Cheque"), QStringLiteral("Cash"));
    k.amountNoteOpening = byWindow(QStringLiteral("Chq Rec "), QStringLiteral("Cash Rec "),
                                   QStringLiteral("Chq Paid "), QStringLiteral("Cash Paid "));
    k.partyLineOpening = byWindow(QStringLiteral("Cheque Rcvd - Invoices "), QStringLiteral("Cash Rcvd - Invoices "),
                                  QStringLiteral("Cheque Paid - Invoices "), QStringLiteral("Cash Paid - Invoices "));
    k.taxAccount = bySide(AccAdvanceTax, AccTaxDeducted);
    k.taxAccountName = bySide(QStringLiteral("Advance Income Tax Deducted"),
                              QStringLiteral("Income Tax Deducted of Other Parties"));
    k.discountAccount = bySide(AccDiscountGiven, AccDiscountEarned);
    k.discountAccountName = bySide(QStringLiteral("Discount Given to Parties"), QStringLiteral("Discount Earned"));

    k.pettyAmountColumn = bySide(QStringLiteral("Credit"), QStringLiteral("Debit"));
    k.listWidthTwips = byMoney(8160, 7680);
    return k;
}

} // namespace

CashBankKind CashBankKind::bankReceipts() { return build(Side::Receipt, Money::Bank); }
CashBankKind CashBankKind::cashReceipts() { return build(Side::Receipt, Money::Cash); }
CashBankKind CashBankKind::bankPayments() { return build(Side::Payment, Money::Bank); }
CashBankKind CashBankKind::cashPayments() { return build(Side::Payment, Money::Cash); }

QList<CashBankKind> CashBankKind::all() { return {bankReceipts(), cashReceipts(), bankPayments(), cashPayments()}; }

std::optional<CashBankKind> CashBankKind::forType(int tranType)
{
    for (const CashBankKind& k : all()) {
        if (k.document.tranType == tranType) return k;
    }
    return std::nullopt;
}
