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

// What the two receipt windows share; the bank window adds its cheque.
FindDocumentConfig receipts(const QString& name, const QString& caption, const QString& heading, int tranType,
                            int viewRight, const QString& documentWindow, bool bank)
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
        search("Customer Name", "Text1", K::Contains, "Give customer name to find."),
        bank ? search("Bank", "Text2", K::Contains, "Give cash or bank name to find.")
             : search("Cash Account", "Text2", K::Contains, "Give cash or bank name to find."),
    };
    if (bank) c.searches << search("Cheque No.", "D1", K::Contains, "Give cheque no. to find.");
    c.searches << search("With-holding Tax", "Carriage", K::Amount, "Give with-holding tax amount to find.")
               << search("Sales Tax", "Tax1", K::Amount, "Give sales tax amount to find.")
               << search("Discount", "Discount", K::Amount, "Give discount amount to find.")
               << search("Amount Received", "Received", K::Amount, "Give amount received to find.");
    c.list.location = false;
    c.earliestDate = QDate(2000, 1, 1);
    c.latestDate = QDate(2030, 12, 31);
    return c;
}

} // namespace

FindDocumentConfig bankReceipts()
{
    FindDocumentConfig c = receipts(FindBankReceipts, QStringLiteral("Find Bank Receipts"), QStringLiteral("Bank Receipts"),
                                    TranBankReceipt, RightViewBankReceipts, WindowNames::BankReceipts, true);
    c.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), F::Text, Qt::AlignHCenter, 885, true},
        {QStringLiteral("      Date"), QStringLiteral("TranDate"), F::Date, Qt::AlignHCenter, 1095, true},
        {QStringLiteral("Customer"), QStringLiteral("Text1"), F::Text, Qt::AlignLeft, 2505, false},
        {QStringLiteral("Bank Account"), QStringLiteral("Text2"), F::Text, Qt::AlignLeft, 1995, false},
        {QStringLiteral("     Cheque No."), QStringLiteral("D1"), F::Text, Qt::AlignHCenter, 1410, false},
        {QStringLiteral(" Cheque Dt."), QStringLiteral("D1Date"), F::Text, Qt::AlignHCenter, 1035, false},
        {QStringLiteral("   W.H. Tax"), QStringLiteral("Carriage"), F::Amount, Qt::AlignRight, 1095, false},
        {QStringLiteral("    Adv. Adj."), QStringLiteral("AdditionalTax"), F::Amount, Qt::AlignRight, 1095, false},
        {QStringLiteral("   Discount"), QStringLiteral("Discount"), F::Amount, Qt::AlignRight, 1095, false},
        {QStringLiteral("  Amount Rec."), QStringLiteral("Received"), F::Amount, Qt::AlignRight, 1200, false},
        {QStringLiteral("   Status"), QStringLiteral("Cancel"), F::Cancelled, Qt::AlignHCenter, 900, false},
    };
    return c;
}

FindDocumentConfig cashReceipts()
{
    FindDocumentConfig c = receipts(FindCashReceipts, QStringLiteral("Find Cash Receipts"), QStringLiteral("Cash Receipts"),
                                    TranCashReceipt, RightViewCashReceipts, WindowNames::CashReceipts, false);
    c.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), F::Text, Qt::AlignHCenter, 885, true},
        {QStringLiteral("      Date"), QStringLiteral("TranDate"), F::Date, Qt::AlignHCenter, 1095, true},
        {QStringLiteral("Customer"), QStringLiteral("Text1"), F::Text, Qt::AlignLeft, 3495, false},
        {QStringLiteral("Cash Account"), QStringLiteral("Text2"), F::Text, Qt::AlignLeft, 2835, false},
        {QStringLiteral("    W.H. Tax"), QStringLiteral("Carriage"), F::Amount, Qt::AlignRight, 1200, false},
        {QStringLiteral("     Adv. Adj."), QStringLiteral("AdditionalTax"), F::Amount, Qt::AlignRight, 1200, false},
        {QStringLiteral("    Discount"), QStringLiteral("Discount"), F::Amount, Qt::AlignRight, 1200, false},
        {QStringLiteral("     Amount Rec."), QStringLiteral("Received"), F::Amount, Qt::AlignRight, 1500, false},
        {QStringLiteral("   Status"), QStringLiteral("Cancel"), F::Cancelled, Qt::AlignHCenter, 900, false},
    };
    return c;
}

void registerWindows(WindowRegistry& registry)
{
    for (FindDocumentConfig (*config)() : {&bankReceipts, &cashReceipts}) {
        registry.registerWindow(config().name,
                                [config](LoginContext& ctx, QWidget* parent) { return new FindDocumentForm(ctx, config(), parent); });
    }
}

} // namespace CashBankFindWindows
