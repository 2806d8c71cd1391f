/*
 * Checks that the amount in words on business documents gives the size of the amount and leaves
 * the sign out. Two tables drive it: storedWords builds a minimal document for each entry, posts
 * it and reads the words from the posted header, while shownWords calls a totals calculation and
 * reads words that start with the currency name. The helpers above the tables fill whole documents
 * from a single amount, so the first test can run the same few amounts through every entry of
 * both. The second test covers dispatch documents converted from a sale invoice.
 */
#include "cashbank/CashBankKind.h"
#include "cashbank/CashBankPosting.h"
#include "cashbank/CashBankVoucher.h"
#include "core/documents/DispatchDocument.h"
#include "core/documents/DocumentTotals.h"
#include "core/documents/OrderDocument.h"
#include "data/Codes.h"
#include "journal/GeneralJournalChecks.h"
#include "journal/GeneralJournalPosting.h"
#include "production/BillOfMaterialPosting.h"
#include "production/MaterialBill.h"
#include "production/ProductionPosting.h"
#include "production/ProductionRun.h"
#include "purchases/PurchasePosting.h"
#include "sales/POSInvoicePosting.h"
#include "sales/SaleInvoiceConversion.h"
#include "sales/SaleInvoicePosting.h"
#include "sales/SaleReturnPosting.h"
#include "stock/Adjustment.h"
#include "stock/AdjustmentPosting.h"
#include "stock/Transfer.h"
#include "stock/TransferPosting.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A fixed moment, so that no posted row depends on the day the tests run. It has to stay above
// Context, which is built from it, because the constants are set up in the order of their
// definition.
const QDateTime Now(QDate(2019, 3, 1), QTime(9, 0));
const PostingContext Context{1, 1, Now, 0, QStringLiteral("$")};
const QString Currency = QStringLiteral("Dirhams");

QString shown(Amount a) { return DocumentTotals::shown(a); }

// One line of an item whose amount is the document's.
ItemLine lineOf(Amount value)
{
    ItemLine l;
    l.itemCode = QStringLiteral("PEN01");
    l.itemName = QStringLiteral("Blue Pen");
    // Quantity 1 makes rate, gross and net the same figure, so a kind that adds up its lines
    // reaches the same total as one that reads its header.
    l.quantity = Amount::fromUnits(1);
    l.unit = QStringLiteral("Pcs");
    l.rate = value;
    l.gross = value;
    l.discount = Amount();
    l.net = value;
    return l;
}

// A trade document whose boxes hold the amount as their net total.
template <class T>
T trade(Amount value)
{
    // The header totals go to the cent, while the line keeps the value as given. With no discount,
    // carriage or receipt, gross, net and balance agree: for -5.25 all three are -5.25.
    T d;
    d.docNo = QStringLiteral("7");
    d.date = Now.date();
    d.partyCode = QStringLiteral("12001001");
    d.partyName = QStringLiteral("Walk-in Customer");
    d.location = 1;
    d.grossTotal = value.roundedToCents();
    d.discount = Amount();
    d.carriage = Amount();
    d.netTotal = value.roundedToCents();
    d.received = Amount();
    d.balance = value.roundedToCents();
    d.lines = {lineOf(value)};
    return d;
}

// Completes the plain trade document with the income and debit accounts of a sale. The till sale,
// the sale return and the conversion test start from it too.
SaleInvoice sale(Amount value)
{
    SaleInvoice s = trade<SaleInvoice>(value);
    s.incomeCode = QStringLiteral("40001001");
    s.incomeName = QStringLiteral("Sales");
    s.debitAccount = QStringLiteral("10001001");
    s.debitAccountName = QStringLiteral("Cash in Hand");
    return s;
}

// The flag chooses between a bill and a return, which share one type and one posting call. The
// party code that trade() filled in is replaced here.
PurchaseDocument purchase(Amount value, bool bill)
{
    PurchaseDocument d = trade<PurchaseDocument>(value);
    d.bill = bill;
    d.partyCode = QStringLiteral("21001005");
    d.d1 = QStringLiteral("INV-1");
    d.d2 = QStringLiteral("1");
    d.returnedBillDate = Now.date();
    d.expenseCode = QStringLiteral("50001002");
    return d;
}

OrderDocumentRows::Context orderContext() { return {1, 1, Now, 1}; }

// Serves the order and the dispatch types alike, with tranType telling the kinds of one type
// apart. The total is set next to the line because no window runs here to add it up.
template <class T>
T order(int tranType, Amount value)
{
    T d;
    d.tranType = tranType;
    d.docNo = QStringLiteral("7");
    d.date = Now.date();
    d.partyCode = QStringLiteral("12001001");
    d.partyName = QStringLiteral("Walk-in Customer");
    d.total = value.roundedToCents();
    d.lines = {lineOf(value)};
    return d;
}

QString stored(const DocumentPosting& p) { return p.header.text(QStringLiteral("WordsAmt")); }

// Every kind that stores its amount in words, from the fields its window
// gives it.
const QList<std::pair<const char*, std::function<QString(Amount)>>> storedWords = {
    {"sale invoice", [](Amount a) { return stored(SaleInvoicePosting::post(sale(a), Context)); }},
    {"till sale",
     [](Amount a) {
         // The same invoice posted as another kind; the kind has to be set before the posting call
         // reads it.
         SaleInvoice s = sale(a);
         s.kind = SaleInvoice::PointOfSale;
         return stored(POSInvoicePosting::post(s, Context));
     }},
    {"sale return",
     [](Amount a) {
         SaleReturn r;
         // Assigns the SaleInvoice part of the return in one go. The return's remaining fields are
         // set after it, because the assignment would overwrite any that belong to that part.
         static_cast<SaleInvoice&>(r) = sale(a);
         r.d1 = QStringLiteral("1");
         r.invoiceDate = Now.date();
         return stored(SaleReturnPosting::post(r, Context));
     }},
    {"purchase bill", [](Amount a) { return stored(PurchasePosting::post(purchase(a, true), Context)); }},
    {"purchase return", [](Amount a) { return stored(PurchasePosting::post(purchase(a, false), Context)); }},
    {"quotation", [](Amount a) { return stored(OrderDocumentRows::post(order<OrderDocument>(TranQuotation, a), orderContext())); }},
    {"sale order", [](Amount a) { return stored(OrderDocumentRows::post(order<OrderDocument>(TranSaleOrder, a), orderContext())); }},
    {"purchase order",
     [](Amount a) { return stored(OrderDocumentRows::post(order<OrderDocument>(TranPurchaseOrder, a), orderContext())); }},
    {"delivery challan",
     [](Amount a) {
         return stored(DispatchDocumentRows::post(order<DispatchDocument>(TranDeliveryChallan, a), {1, 1, Now, 0}));
     }},
    {"outward gate pass",
     [](Amount a) {
         return stored(DispatchDocumentRows::post(order<DispatchDocument>(TranOutwardGatePass, a), {1, 1, Now, 0}));
     }},
    {"add adjustment",
     [](Amount a) {
         // No total is set on an adjustment, so its words have to come from the line: one piece at
         // the amount.
         Adjustment d;
         d.docNo = QStringLiteral("7");
         d.date = Now.date();
         d.lines = {lineOf(a)};
         return stored(AdjustmentPosting::post(AdjustmentKind::add(), d, Context));
     }},
    {"reduce adjustment",
     [](Amount a) {
         Adjustment d;
         d.docNo = QStringLiteral("7");
         d.date = Now.date();
         d.lines = {lineOf(a)};
         return stored(AdjustmentPosting::post(AdjustmentKind::reduce(), d, Context));
     }},
    {"transfer",
     [](Amount a) {
         Transfer t;
         t.docNo = QStringLiteral("7");
         t.date = Now.date();
         // The two locations differ, as in a real move. As with the adjustments, the words follow
         // from the line alone.
         t.locationFrom = 1;
         t.locationTo = 2;
         t.lines = {lineOf(a)};
         return stored(TransferPosting::post(t, Context));
     }},
    {"production",
     [](Amount a) {
         ProductionRun r;
         r.docNo = QStringLiteral("7");
         r.date = Now.date();
         // Material and goods carry the same amount, so the expected words hold whichever of the
         // two they are taken from.
         r.material = a.roundedToCents();
         r.goods = a.roundedToCents();
         return stored(ProductionPosting::post(r, Context));
     }},
    {"bill of materials",
     [](Amount a) {
         MaterialBill b;
         b.docNo = QStringLiteral("7");
         b.material = a.roundedToCents();
         b.totalCost = a.roundedToCents();
         return stored(BillOfMaterialPosting::post(b, 1, Context));
     }},
    {"general journal",
     [](Amount a) {
         JournalVoucher v;
         v.docNo = QStringLiteral("7");
         v.date = Now.date();
         // One debit and one credit of the same amount keep the voucher balanced. A negative
         // amount goes in as a negative debit and a negative credit, not as swapped sides, so the
         // total itself is negative.
         v.lines = {PettyLine{QStringLiteral("60001002"), QStringLiteral("Discount"), QString(), a, std::nullopt, 0},
                    PettyLine{QStringLiteral("10001001"), QStringLiteral("Cash"), QString(), std::nullopt, a, 0}};
         return stored(GeneralJournalPosting::post(v, Context));
     }},
    {"cash receipt",
     [](Amount a) {
         CashBankVoucher v;
         v.docNo = QStringLiteral("7");
         v.date = Now.date();
         v.partyCode = QStringLiteral("12001001");
         v.cashBankCode = QStringLiteral("10001001");
         // The totals are set directly because the voucher has no lines: the whole payment goes to
         // the party.
         v.totals.payment = a;
         v.totals.toParty = a;
         return stored(CashBankPosting::post(CashBankKind::cashReceipts(), v, Context));
     }},
    {"petty bank payment",
     [](Amount a) {
         CashBankVoucher v;
         v.docNo = QStringLiteral("7");
         v.date = Now.date();
         v.petty = true;
         v.cashBankCode = QStringLiteral("11001001");
         // A petty voucher takes its amount from here. The party and the totals stay unset, so
         // words taken from those totals would not match a non-zero amount.
         v.pettyTotal = a;
         return stored(CashBankPosting::post(CashBankKind::bankPayments(), v, Context));
     }},
};

// Every window's words under its totals, after the currency name.
const QList<std::pair<const char*, std::function<QString(Amount)>>> shownWords = {
    {"document totals",
     [](Amount a) {
         // Net and gross are equal and the typed carriage is 0.00, so the document's total is the
         // amount unchanged.
         ItemLineModel::Sums sums;
         sums.net = a;
         sums.gross = a;
         DocumentTotals::Boxes typed;
         typed.Carriage = QStringLiteral("0.00");
         return DocumentTotals::compute({}, sums, typed, QDate(2017, 12, 31), QString(), Currency).AmtWords;
     }},
    {"general journal", [](Amount a) { return GeneralJournalChecks::totals(a, a, Currency, QStringLiteral("$")).AmtWords; }},
    {"production",
     [](Amount a) { return ProductionCosts::compute(a, a, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), Currency).AmtWords; }},
    {"bill of materials",
     [](Amount a) { return BillOfMaterialCosts::compute(a, QStringLiteral("0"), QStringLiteral("0"), Currency).AmtWords; }},
};

} // namespace

// Whatever the sign of a document's amount, its words say the amount's
// size: the sign shows beside the figure, never as a wrong number in words.
TEST(WordsOfEveryKind, TheWordsSayTheSizeOfTheAmount)
{
    // These cover a negative whole figure, a negative one with cents, zero and a seven-digit
    // figure. For -5.25 the sign must vanish from the units and the cents alike, giving five and
    // 25/100.
    const QList<std::pair<Amount, QString>> amounts = {
        {Amount::fromUnits(-100), QStringLiteral("one hundred and 00/100 only.")},
        {Amount::fromCents(-525), QStringLiteral("five and 25/100 only.")},
        {Amount(), QStringLiteral("zero and 00/100 only.")},
        {Amount::fromUnits(1000000), QStringLiteral("one million and 00/100 only.")},
    };
    for (const auto& [amount, words] : amounts) {
        // Texts are compared as std::string so that a failure prints readably. The kind and the
        // signed amount are added to the message because one line checks all entries.
        for (const auto& [kind, wordsOf] : storedWords)
            EXPECT_EQ(wordsOf(amount).toStdString(), words.toStdString()) << kind << " stores " << amount.toPlain().toStdString();
        // The same words with the currency in front: -5.25 gives "Dirhams five and 25/100 only."
        for (const auto& [kind, wordsOf] : shownWords)
            EXPECT_EQ(wordsOf(amount).toStdString(), (Currency + u' ' + words).toStdString())
                << kind << " shows " << amount.toPlain().toStdString();
    }
}

// A challan or gate pass converted from an invoice stores the total its own
// window works out for the lines, a whole amount, and the words say that
// total's size whatever its sign.
TEST(WordsOfEveryKind, ADispatchDocumentConvertedFromAnInvoiceSaysItsOwnWholeTotal)
{
    // Here the cents are gone: -5.25 gives five, and 10.50 gives ten, not eleven. A conversion
    // that copied the invoice's own words would say 25/100 and 50/100 instead.
    const QList<std::pair<Amount, QString>> amounts = {
        {Amount::fromUnits(-100), QStringLiteral("one hundred and 00/100 only.")},
        {Amount::fromCents(-525), QStringLiteral("five and 00/100 only.")},
        {Amount::fromCents(1050), QStringLiteral("ten and 00/100 only.")},
        {Amount(), QStringLiteral("zero and 00/100 only.")},
        {Amount::fromUnits(1000000), QStringLiteral("one million and 00/100 only.")},
    };
    for (const auto route : {SaleInvoiceConversion::Route::DeliveryChallan, SaleInvoiceConversion::Route::OutwardGatePass}) {
        for (const auto& [amount, words] : amounts) {
            SaleInvoiceConversion::Source source;
            // The invoice keeps its total with cents and lineTotal hands over the same figure, so
            // the whole amount has to be worked out by the conversion.
            source.invoice = sale(amount);
            source.lineTotal = amount.roundedToCents();
            EXPECT_EQ(stored(SaleInvoiceConversion::target(route, source, 1, {1, 1, Now, Now.date(), 0})).toStdString(),
                      words.toStdString())
                << amount.toPlain().toStdString();
        }
    }
}
