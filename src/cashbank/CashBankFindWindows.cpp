#include "cashbank/CashBankFindWindows.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/RightIds.h"

namespace CashBankFindWindows {

namespace {

// What the four find windows share: receipts and payments differ in the
// party criterion and the amount criterion, the bank windows add a cheque.
struct Side {
    QString partyColumn;
    QString amountColumn;
    QString partyEntry;
    QString amountEntry;
};
const Side ReceiptSide{QStringLiteral("Customer"), QStringLiteral("Amount Rec."), QStringLiteral("Customer Name"),
                       QStringLiteral("Amount Received")};
const Side PaymentSide{QStringLiteral("Vendor"), QStringLiteral("Amount Paid"), QStringLiteral("Vendor Name"),
                       QStringLiteral("Amount Paid")};

// The list's columns: the bank windows show the cheque, the cash windows
// give the names more room.
QList<FindColumn> columns(const Side& side, bool bank)
{
    if (bank) {
        return {
            FindColumn::serialNo(),
            FindColumn::date(QStringLiteral("      Date"), 1095),
            FindColumn::text(side.partyColumn, Columns::CashBank::PartyName, 2505),
            FindColumn::text(QStringLiteral("Bank Account"), Columns::CashBank::AccountName, 1995),
            FindColumn::centred(QStringLiteral("     Cheque No."), Columns::CashBank::ChequeNo, 1410),
            FindColumn::centred(QStringLiteral(" Cheque Dt."), Columns::CashBank::ChequeDate, 1035),
            FindColumn::amount(QStringLiteral("   W.H. Tax"), 1095, Columns::CashBank::WithholdingTax),
            FindColumn::amount(QStringLiteral("    Adv. Adj."), 1095, Columns::CashBank::AdvanceAdjusted),
            FindColumn::amount(QStringLiteral("   Discount"), 1095, Columns::CashBank::Discount),
            FindColumn::amount(QStringLiteral("  ") + side.amountColumn, 1200, Columns::CashBank::Payment),
            FindColumn::status(QStringLiteral("   Status"), 900),
        };
    }
    return {
        FindColumn::serialNo(),
        FindColumn::date(QStringLiteral("      Date"), 1095),
        FindColumn::text(side.partyColumn, Columns::CashBank::PartyName, 3495),
        FindColumn::text(QStringLiteral("Cash Account"), Columns::CashBank::AccountName, 2835),
        FindColumn::amount(QStringLiteral("    W.H. Tax"), 1200, Columns::CashBank::WithholdingTax),
        FindColumn::amount(QStringLiteral("     Adv. Adj."), 1200, Columns::CashBank::AdvanceAdjusted),
        FindColumn::amount(QStringLiteral("    Discount"), 1200, Columns::CashBank::Discount),
        FindColumn::amount(QStringLiteral("     ") + side.amountColumn, 1500, Columns::CashBank::Payment),
        FindColumn::status(QStringLiteral("   Status"), 900),
    };
}

FindDocumentConfig vouchers(const Side& side, FindDocumentConfig c, bool bank)
{
    const QString cashOrBank = QStringLiteral("Give cash or bank name to find.");
    c.searches = {
        FindSearch::serialNo(),
        FindSearch::date(),
        FindSearch::containing(side.partyEntry, Columns::CashBank::PartyName),
        FindSearch::containing(bank ? QStringLiteral("Bank") : QStringLiteral("Cash Account"), Columns::CashBank::AccountName,
                               cashOrBank),
    };
    if (bank) c.searches << FindSearch::containing(QStringLiteral("Cheque No."), Columns::CashBank::ChequeNo);
    c.searches << FindSearch::amount(QStringLiteral("With-holding Tax"), Columns::CashBank::WithholdingTax,
                                     QStringLiteral("Give with-holding tax amount to find."))
               << FindSearch::amount(QStringLiteral("Sales Tax"), Columns::Generic::Tax1,
                                     QStringLiteral("Give sales tax amount to find."))
               << FindSearch::amount(QStringLiteral("Discount"), Columns::CashBank::Discount,
                                     QStringLiteral("Give discount amount to find."))
               << FindSearch::amount(side.amountEntry, Columns::CashBank::Payment);
    c.list.location = false;
    c.limitDates();
    c.columns = columns(side, bank);
    return c;
}

} // namespace

FindDocumentConfig bankReceipts()
{
    return vouchers(ReceiptSide,
                    FindDocumentConfig::of(FindBankReceipts, QStringLiteral("Find Bank Receipts"),
                                           QStringLiteral("Bank Receipts"), TranBankReceipt, RightViewBankReceipts,
                                           WindowNames::BankReceipts),
                    true);
}

FindDocumentConfig cashReceipts()
{
    return vouchers(ReceiptSide,
                    FindDocumentConfig::of(FindCashReceipts, QStringLiteral("Find Cash Receipts"),
                                           QStringLiteral("Cash Receipts"), TranCashReceipt, RightViewCashReceipts,
                                           WindowNames::CashReceipts),
                    false);
}

FindDocumentConfig bankPayments()
{
    return vouchers(PaymentSide,
                    FindDocumentConfig::of(FindBankPayments, QStringLiteral("Find Bank Payments"),
                                           QStringLiteral("Bank Payments"), TranBankPayment, RightViewBankPayments,
                                           WindowNames::BankPayments),
                    true);
}

FindDocumentConfig cashPayments()
{
    return vouchers(PaymentSide,
                    FindDocumentConfig::of(FindCashPayments, QStringLiteral("Find Cash Payments"),
                                           QStringLiteral("Cash Payments"), TranCashPayment, RightViewCashPayments,
                                           WindowNames::CashPayments),
                    false);
}

void registerWindows(WindowRegistry& registry)
{
    FindDocumentForm::registerEach(registry, {&bankReceipts, &cashReceipts, &bankPayments, &cashPayments});
}

} // namespace CashBankFindWindows
