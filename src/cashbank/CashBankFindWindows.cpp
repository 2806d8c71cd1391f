#include "cashbank/CashBankFindWindows.h"

#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/RightIds.h"

namespace CashBankFindWindows {

namespace {

using K = FindSearch::Kind;
using F = FindColumn::Format;

FindSearch search(const char* entry, const char* column, K kind, const char* message)
{
    return {QString::fromLatin1(entry), QString::fromLatin1(column), kind, QString::fromLatin1(message)};
}

// What the four find windows share: receipts and payments differ in the
// party criterion and the amount criterion, the bank windows add a cheque.
struct Side {
    const char* partyColumn;
    const char* amountColumn;
    const char* partyEntry;
    const char* partyMessage;
    const char* amountEntry;
    const char* amountMessage;
};
const Side ReceiptSide{"Customer", "Amount Rec.", "Customer Name", "Give customer name to find.", "Amount Received",
                       "Give amount received to find."};
const Side PaymentSide{"Vendor", "Amount Paid", "Vendor Name", "Give vendor name to find.", "Amount Paid",
                       "Give amount paid to find."};

// The list's columns: the bank windows show the cheque, the cash windows
// give the names more room.
QList<FindColumn> columns(const Side& side, bool bank)
{
    const QString party = QString::fromLatin1(side.partyColumn);
    const QString amount = QString::fromLatin1(side.amountColumn);
    if (bank) {
        return {
            {QStringLiteral("Serial No."), QStringLiteral("DocNo"), F::Text, Qt::AlignHCenter, 885, true},
            {QStringLiteral("      Date"), QStringLiteral("TranDate"), F::Date, Qt::AlignHCenter, 1095, true},
            {party, QStringLiteral("Text1"), F::Text, Qt::AlignLeft, 2505, false},
            {QStringLiteral("Bank Account"), QStringLiteral("Text2"), F::Text, Qt::AlignLeft, 1995, false},
            {QStringLiteral("     Cheque No."), QStringLiteral("D1"), F::Text, Qt::AlignHCenter, 1410, false},
            {QStringLiteral(" Cheque Dt."), QStringLiteral("D1Date"), F::Text, Qt::AlignHCenter, 1035, false},
            {QStringLiteral("   W.H. Tax"), QStringLiteral("Carriage"), F::Amount, Qt::AlignRight, 1095, false},
            {QStringLiteral("    Adv. Adj."), QStringLiteral("AdditionalTax"), F::Amount, Qt::AlignRight, 1095, false},
            {QStringLiteral("   Discount"), QStringLiteral("Discount"), F::Amount, Qt::AlignRight, 1095, false},
            {QStringLiteral("  ") + amount, QStringLiteral("Received"), F::Amount, Qt::AlignRight, 1200, false},
            {QStringLiteral("   Status"), QStringLiteral("Cancel"), F::Cancelled, Qt::AlignHCenter, 900, false},
        };
    }
    return {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), F::Text, Qt::AlignHCenter, 885, true},
        {QStringLiteral("      Date"), QStringLiteral("TranDate"), F::Date, Qt::AlignHCenter, 1095, true},
        {party, QStringLiteral("Text1"), F::Text, Qt::AlignLeft, 3495, false},
        {QStringLiteral("Cash Account"), QStringLiteral("Text2"), F::Text, Qt::AlignLeft, 2835, false},
        {QStringLiteral("    W.H. Tax"), QStringLiteral("Carriage"), F::Amount, Qt::AlignRight, 1200, false},
        {QStringLiteral("     Adv. Adj."), QStringLiteral("AdditionalTax"), F::Amount, Qt::AlignRight, 1200, false},
        {QStringLiteral("    Discount"), QStringLiteral("Discount"), F::Amount, Qt::AlignRight, 1200, false},
        {QStringLiteral("     ") + amount, QStringLiteral("Received"), F::Amount, Qt::AlignRight, 1500, false},
        {QStringLiteral("   Status"), QStringLiteral("Cancel"), F::Cancelled, Qt::AlignHCenter, 900, false},
    };
}

FindDocumentConfig vouchers(const Side& side, const QString& name, const QString& caption, const QString& heading,
                            int tranType, int viewRight, const QString& documentWindow, bool bank)
{
    FindDocumentConfig c;
    c.name = name;
    c.caption = caption;
    c.heading = heading;
    c.tranType = tranType;
    c.viewRight = viewRight;
    c.documentWindow = documentWindow;
    c.searches = {
        search("Serial No.", "DocNo", K::WholeNumber, "Give serial no. to find."),
        search("Date", "TranDate", K::Date, ""),
        search(side.partyEntry, "Text1", K::Contains, side.partyMessage),
        bank ? search("Bank", "Text2", K::Contains, "Give cash or bank name to find.")
             : search("Cash Account", "Text2", K::Contains, "Give cash or bank name to find."),
    };
    if (bank) c.searches << search("Cheque No.", "D1", K::Contains, "Give cheque no. to find.");
    c.searches << search("With-holding Tax", "Carriage", K::Amount, "Give with-holding tax amount to find.")
               << search("Sales Tax", "Tax1", K::Amount, "Give sales tax amount to find.")
               << search("Discount", "Discount", K::Amount, "Give discount amount to find.")
               << search(side.amountEntry, "Received", K::Amount, side.amountMessage);
    c.list.location = false;
    c.earliestDate = QDate(2000, 1, 1);
    c.latestDate = QDate(2030, 12, 31);
    c.columns = columns(side, bank);
    return c;
}

} // namespace

FindDocumentConfig bankReceipts()
{
    return vouchers(ReceiptSide, FindBankReceipts, QStringLiteral("Find Bank Receipts"), QStringLiteral("Bank Receipts"),
                    TranBankReceipt, RightViewBankReceipts, WindowNames::BankReceipts, true);
}

FindDocumentConfig cashReceipts()
{
    return vouchers(ReceiptSide, FindCashReceipts, QStringLiteral("Find Cash Receipts"), QStringLiteral("Cash Receipts"),
                    TranCashReceipt, RightViewCashReceipts, WindowNames::CashReceipts, false);
}

FindDocumentConfig bankPayments()
{
    return vouchers(PaymentSide, FindBankPayments, QStringLiteral("Find Bank Payments"), QStringLiteral("Bank Payments"),
                    TranBankPayment, RightViewBankPayments, WindowNames::BankPayments, true);
}

FindDocumentConfig cashPayments()
{
    return vouchers(PaymentSide, FindCashPayments, QStringLiteral("Find Cash Payments"), QStringLiteral("Cash Payments"),
                    TranCashPayment, RightViewCashPayments, WindowNames::CashPayments, false);
}

void registerWindows(WindowRegistry& registry)
{
    for (FindDocumentConfig (*config)() : {&bankReceipts, &cashReceipts, &bankPayments, &cashPayments}) {
        registry.registerWindow(config().name,
                                [config](LoginContext& ctx, QWidget* parent) { return new FindDocumentForm(ctx, config(), parent); });
    }
}

} // namespace CashBankFindWindows
