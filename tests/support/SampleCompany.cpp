/*
 * Builds one small company with a known year of documents whose figures tie up with one another.
 * The masters come first. Bills, invoices, vouchers, returns, stock moves and a journal voucher
 * are then filled in, turned into postings by the program's own posting classes and stored through
 * save(), which throws on one that does not balance or repeats a number. A document that settles
 * or returns another comes after it and names it by number and date. The weighted average costs
 * are updated at the very end.
 */
#include "support/SampleCompany.h"

#include "cashbank/CashBankKind.h"
#include "cashbank/CashBankPosting.h"
#include "core/documents/DocumentStore.h"
#include "core/valuation/WeightedAverageCostUpdate.h"
#include "data/Codes.h"
#include "data/Shares.h"
#include "journal/GeneralJournal.h"
#include "journal/GeneralJournalPosting.h"
#include "purchases/PurchaseKind.h"
#include "purchases/PurchasePosting.h"
#include "sales/SaleInvoicePosting.h"
#include "sales/SaleInvoicesSimple.h"
#include "sales/SaleReturnPosting.h"
#include "sales/SaleReturns.h"
#include "stock/AdjustmentPosting.h"
#include "stock/InventoryAdjustments.h"
#include "stock/InventoryTransfers.h"
#include "stock/TransferPosting.h"
#include "support/Builders.h"
#include "support/KeyedPostings.h"
#include "years/FinancialYearBook.h"

#include <stdexcept>

namespace build {

namespace {

using S = SampleCompany;

Amount A(const char* text) { return *Amount::parse(QString::fromLatin1(text)); }
QDate day(int month, int d) { return QDate(2025, month, d); }

// The posting time is noon of the document's own date, not the clock, so it does not vary with the
// day the tests run.
PostingContext context(const QDate& date)
{
    PostingContext c;
    c.fyid = S::Fyid;
    c.user = 1;
    c.now = QDateTime(date, QTime(12, 0));
    c.currencySymbol = QStringLiteral("USD");
    return c;
}

void save(const QSqlDatabase& db, const DocumentKind& kind, const DocumentPosting& posting)
{
    // Checked before anything is written, so a wrong figure in the sample stops the build here and
    // not in some later report.
    if (posting.debits() != posting.credits()) throw std::logic_error("a sample document does not balance");
    // The returns and vouchers name what they settle as their windows' look-ups chose it.
    if (DocumentStore(db, kind, S::Fyid).save(0, build::withChosenItems(db, posting)).duplicateNumber)
        throw std::logic_error("a sample document repeats a number");
}

struct Line {
    const char* item;
    const char* quantity;
    const char* rate;
    const char* discount = "0";
};

QString itemName(const QString& code)
{
    // Codes other than these two are named Note Pad, so a fourth item needs a line here as well as
    // in masters().
    if (code == QStringLiteral("PEN01")) return QStringLiteral("Blue Pen");
    if (code == QStringLiteral("INK02")) return QStringLiteral("Black Ink");
    return QStringLiteral("Note Pad");
}

// The item lines, each with its item's key, and their net total.
QList<ItemLine> lines(const QSqlDatabase& db, std::initializer_list<Line> of, Amount* total = nullptr)
{
    // The sum is taken after line discounts. For invoice 2, 80 pads at 3 less 12 make 228 and 5
    // inks at 9 make 45, so the total is 273. The items must be in the database by now, as each
    // line looks up its key. A caller that needs no total leaves the pointer null.
    QList<ItemLine> out;
    Amount sum;
    for (const Line& l : of) {
        ItemLine i;
        i.itemCode = QString::fromLatin1(l.item);
        i.itemKey = itemKey(db, i.itemCode);
        i.itemName = itemName(i.itemCode);
        i.unit = QStringLiteral("Pcs");
        i.quantity = A(l.quantity);
        i.rate = A(l.rate);
        i.gross = *i.quantity * *i.rate;
        i.discount = A(l.discount);
        i.net = *i.gross - *i.discount;
        sum += *i.net;
        out.append(i);
    }
    if (total) *total = sum;
    return out;
}

// The totals boxes of a trade document: the lines' total, 5% VAT, what was
// paid or received and the rest.
void totals(TradeDocument& d, Amount lineTotal, const char* paid)
{
    // For invoice 2 the lines' 273.00 give 13.65 of VAT and a net total of 286.65; with 86.65
    // received, 200.00 stays open. The VAT goes into carriage, and the document discount is zero
    // because line discounts are already off the total.
    const Amount vat = Shares::of(lineTotal, Amount::fromUnits(5), Shares::Hundred);
    const Amount net = lineTotal + vat;
    d.grossTotal = lineTotal.roundedToCents();
    d.discount = Amount();
    d.carriage = vat;
    d.netTotal = net.roundedToCents();
    d.received = A(paid).roundedToCents();
    d.balance = (net - A(paid)).roundedToCents();
}

void party(TradeDocument& d, qint64 code, const char* name)
{
    d.partyCode = QString::number(code);
    d.partyName = QString::fromLatin1(name);
    d.location = 1;
}

// Fills, totals, posts and saves one sale invoice. A cancelled one takes the same path with its
// lines and totals filled in, and just the flag tells it apart.
void invoice(const QSqlDatabase& db, int docNo, const QDate& date, qint64 customer, const char* name, std::initializer_list<Line> of,
             const char* received = "0", bool cancelled = false)
{
    SaleInvoice inv;
    inv.docNo = QString::number(docNo);
    inv.date = date;
    inv.incomeCode = QString::number(AccSales);
    inv.incomeName = QStringLiteral("Sales");
    party(inv, customer, name);
    inv.cancelled = cancelled;
    Amount total;
    inv.lines = lines(db, of, &total);
    totals(inv, total, received);
    save(db, SaleInvoicesSimple::documentKind(), SaleInvoicePosting::post(inv, context(date)));
}

// The supplier's own number goes into d1. The payments and the return further down name the bill
// by this text, such as D-55, so it must be spelt alike in both places.
void bill(const QSqlDatabase& db, int docNo, const QDate& date, qint64 supplier, const char* name, const char* vendorInvNo,
          std::initializer_list<Line> of, const char* paid = "0")
{
    PurchaseDocument b;
    b.bill = true;
    b.docNo = QString::number(docNo);
    b.date = date;
    b.d1 = QString::fromLatin1(vendorInvNo);
    b.expenseCode = QString::number(AccPurchases);
    b.expenseName = QStringLiteral("Purchases");
    party(b, supplier, name);
    Amount total;
    b.lines = lines(db, of, &total);
    totals(b, total, paid);
    save(db, PurchaseKind::bill().documentKind(), PurchasePosting::post(b, context(date)));
}

// A voucher of the party settling one invoice (bill): the whole of total,
// the money being total less the discount.
void voucher(const QSqlDatabase& db, const CashBankKind& kind, int docNo, const QDate& date, qint64 partyCode, const char* name,
             const char* invoice, qint64 billDocNo, const QDate& invoiceDate, const char* total, const char* discount = "0")
{
    CashBankVoucher v;
    v.docNo = QString::number(docNo);
    v.date = date;
    v.partyCode = QString::number(partyCode);
    v.partyName = QString::fromLatin1(name);
    const bool bank = kind.isBank();
    // The kind decides which account the money moves through. Bank vouchers use City Bank and
    // carry a cheque, numbered 44551 for voucher 1; cash vouchers use the cash account and leave
    // the cheque fields as they start.
    v.cashBankCode = QString::number(bank ? S::Bank : AccCashInHand);
    v.cashBankName = bank ? QStringLiteral("City Bank") : QStringLiteral("Cash in Hand");
    if (bank) {
        v.chequeNo = QStringLiteral("4455%1").arg(docNo);
        v.chequeDate = date.toString(QStringLiteral("dd-MM-yyyy"));
    }
    // For Quay's receipt, 100 less the discount of 5 makes a payment of 95, while toParty stays at
    // 100. The voucher's totals repeat the row because there is just one; a second row would have
    // to be added into them.
    AllocationRow r;
    r.invoice = QString::fromLatin1(invoice);
    r.billDocNo = billDocNo;
    r.date = invoiceDate;
    r.totPayment = A(total);
    r.discount = A(discount);
    r.whTax = Amount();
    r.advAdj = Amount();
    r.payment = A(total) - A(discount);
    r.partyCode = partyCode;
    v.allocations = {r};
    v.totals.payment = *r.payment;
    v.totals.discount = A(discount);
    v.totals.toParty = A(total);
    save(db, kind.document, CashBankPosting::post(kind, v, context(date)));
}

void masters(const QSqlDatabase& db)
{
    // The year is stored before the rest, and each category before the sub-category and the items
    // that name it.
    FinancialYearBook::save(db, S::Fyid, S::YearStart, S::YearEnd, false, 1);
    customer(db, {S::Harbour, QStringLiteral("Harbour Stores"), Amount(), QStringLiteral("12 Quay Road"), QStringLiteral("555-0101")});
    customer(db, {S::Quay, QStringLiteral("Quay Traders"), Amount(), QStringLiteral("3 Dock Street"), QStringLiteral("555-0102")});
    supplier(db, {S::Alpha, QStringLiteral("Alpha Supplies"), Amount(), QStringLiteral("7 Mill Lane"), QStringLiteral("555-0200")});
    supplier(db, {S::Delta, QStringLiteral("Delta Mills"), Amount(), QStringLiteral("9 River Road"), QStringLiteral("555-0201")});
    account(db, S::Bank, QStringLiteral("City Bank"));
    account(db, S::Rent, QStringLiteral("Rent"));
    category(db, QStringLiteral("WRT"), QStringLiteral("Writing"));
    subCategory(db, QStringLiteral("WRT01"), QStringLiteral("Pens and ink"), QStringLiteral("WRT"));
    category(db, QStringLiteral("PAP"), QStringLiteral("Paper"));
    subCategory(db, QStringLiteral("PAP01"), QStringLiteral("Pads"), QStringLiteral("PAP"));
    item(db, QStringLiteral("PEN01"), QStringLiteral("Blue Pen"), QStringLiteral("WRT"), QStringLiteral("WRT01"));
    item(db, QStringLiteral("INK02"), QStringLiteral("Black Ink"), QStringLiteral("WRT"), QStringLiteral("WRT01"));
    item(db, QStringLiteral("PAD03"), QStringLiteral("Note Pad"), QStringLiteral("PAP"), QStringLiteral("PAP01"));
    // The transfer below names the yard by the fixed number S::Yard, so the build stops if the new
    // location is given another one.
    if (location(db, QStringLiteral("Yard")) != S::Yard) throw std::logic_error("the Yard is not location 2");
}

} // namespace

void sampleCompany(const QSqlDatabase& db)
{
    masters(db);

    // Goods in: Alpha's bill unpaid, Delta's part paid.
    bill(db, 1, day(1, 10), S::Alpha, "Alpha Supplies", "A-101", {{"PEN01", "100", "2"}, {"INK02", "50", "5"}});
    // 300.00 for the pads and 120.00 for the pens make 420.00, with VAT 441.00.
    bill(db, 2, day(2, 20), S::Delta, "Delta Mills", "D-55", {{"PAD03", "200", "1.5"}, {"PEN01", "50", "2.4"}}, "100");
    bill(db, 3, day(7, 20), S::Alpha, "Alpha Supplies", "A-140", {{"INK02", "10", "5.25"}});

    // Sales: invoice 2 with a line discount and part received, invoice 9
    // cancelled; the last three make the aging's young buckets.
    invoice(db, 1, day(1, 25), S::Harbour, "Harbour Stores", {{"PEN01", "30", "4"}, {"INK02", "10", "9"}});
    invoice(db, 2, day(3, 15), S::Quay, "Quay Traders", {{"PAD03", "80", "3", "12"}, {"INK02", "5", "9"}}, "86.65");
    invoice(db, 3, day(5, 5), S::Harbour, "Harbour Stores", {{"PEN01", "40", "4"}});
    invoice(db, 4, day(6, 20), S::Quay, "Quay Traders", {{"PAD03", "50", "3"}});
    invoice(db, 5, day(7, 5), S::Harbour, "Harbour Stores", {{"INK02", "4", "9.5"}});
    invoice(db, 6, day(7, 15), S::Harbour, "Harbour Stores", {{"PEN01", "10", "4.2"}});
    invoice(db, 7, day(7, 25), S::Quay, "Quay Traders", {{"PAD03", "20", "3.1"}});
    // The number 8 is left out: save() objects to a repeated number, not to a gap.
    invoice(db, 9, day(7, 28), S::Quay, "Quay Traders", {{"PEN01", "5", "4"}}, "0", true);

    // Money: Harbour's first invoice received in cash, 100.00 of Quay's
    // second by bank with a discount of 5.00; Alpha paid 300.00 by bank,
    // Delta's bill paid in full in cash after its return.
    voucher(db, CashBankKind::cashReceipts(), 1, day(4, 10), S::Harbour, "Harbour Stores", "1", 0, day(1, 25), "220.50");
    // Of the 200.00 open on invoice 2 this settles 100.00: 95.00 goes to the bank and 5.00 is the
    // discount, so 100.00 remains.
    voucher(db, CashBankKind::bankReceipts(), 1, day(6, 30), S::Quay, "Quay Traders", "2", 0, day(3, 15), "100", "5");
    voucher(db, CashBankKind::bankPayments(), 1, day(4, 15), S::Alpha, "Alpha Supplies", "A-101", 1, day(1, 10), "300");

    // Returns: 5 pens of invoice 3 back from Harbour; 20 pads of bill 2
    // back to Delta.
    {
        SaleReturn n;
        n.docNo = QStringLiteral("1");
        n.date = day(6, 1);
        // Number and date must be those of invoice 3 above. The pens come back at that invoice's
        // price of 4, so 20.00 and 1.00 of VAT make 21.00.
        n.d1 = QStringLiteral("3");
        n.invoiceDate = day(5, 5);
        n.incomeCode = QString::number(AccSaleReturns);
        n.incomeName = QStringLiteral("Sale Returns");
        party(n, S::Harbour, "Harbour Stores");
        Amount total;
        n.lines = lines(db, {{"PEN01", "5", "4"}}, &total);
        totals(n, total, "0");
        save(db, SaleReturns::documentKind(), SaleReturnPosting::post(n, context(n.date)));
    }
    {
        PurchaseDocument r;
        r.bill = false;
        r.docNo = QStringLiteral("1");
        r.date = day(5, 20);
        // The bill returned is named three times, by the supplier's number, its own number and its
        // date, and these must agree with bill 2. Here 20 pads at 1.5 make 30.00, with VAT 31.50.
        r.d1 = QStringLiteral("D-55");
        r.d2 = QStringLiteral("2");
        r.returnedBillDate = day(2, 20);
        r.expenseCode = QString::number(AccPurchaseReturns);
        r.expenseName = QStringLiteral("Purchase Returns");
        party(r, S::Delta, "Delta Mills");
        Amount total;
        r.lines = lines(db, {{"PAD03", "20", "1.5"}}, &total);
        totals(r, total, "0");
        save(db, PurchaseKind::purchaseReturn().documentKind(), PurchasePosting::post(r, context(r.date)));
    }
    // Delta's bill: 441.00 less 100.00 paid and the return's 31.50.
    voucher(db, CashBankKind::cashPayments(), 1, day(7, 1), S::Delta, "Delta Mills", "D-55", 2, day(2, 20), "309.50");

    // Stock: 3 inks found at the count, 2 pads written off, 20 pens to the
    // Yard.
    for (const bool add : {true, false}) {
        // Both adjustments are number 1. They are saved under the document kinds of their own, so
        // the check for repeated numbers does not stop the second.
        const AdjustmentKind& kind = add ? AdjustmentKind::add() : AdjustmentKind::reduce();
        Adjustment a;
        a.docNo = QStringLiteral("1");
        a.date = add ? day(3, 31) : day(4, 30);
        a.location = 1;
        a.remarks = add ? QStringLiteral("Count of March") : QStringLiteral("Damaged pads");
        a.lines = add ? lines(db, {{"INK02", "3", "5"}}) : lines(db, {{"PAD03", "2", "1.5"}});
        save(db, InventoryAdjustments::documentKind(kind), AdjustmentPosting::post(kind, a, context(a.date)));
    }
    {
        Transfer t;
        t.docNo = QStringLiteral("1");
        t.date = day(4, 5);
        t.locationFrom = 1;
        t.locationTo = S::Yard;
        t.remarks = QStringLiteral("To the yard");
        t.lines = lines(db, {{"PEN01", "20", "2"}});
        save(db, InventoryTransfers::documentKind(), TransferPosting::post(t, context(t.date)));
    }

    // Rent for the first half year, paid from the bank.
    {
        JournalVoucher j;
        j.docNo = QStringLiteral("1");
        j.date = day(2, 1);
        j.desc = QStringLiteral("Rent January to June");
        PettyLine dr;
        // The debit line fills amount and the credit line otherAmount. Both are 600, as the
        // balance check in save() needs the two sides to be equal.
        dr.accCode = QString::number(S::Rent);
        dr.accName = QStringLiteral("Rent");
        dr.amount = A("600");
        PettyLine cr;
        cr.accCode = QString::number(S::Bank);
        cr.accName = QStringLiteral("City Bank");
        cr.otherAmount = A("600");
        j.lines = {dr, cr};
        save(db, GeneralJournal::documentKind(), GeneralJournalPosting::post(j, context(j.date)));
    }

    // Runs last and up to the year's end, so that the costs can take in the documents saved above.
    // A document added to the sample belongs before this call.
    WeightedAverageCost::update(db, S::Fyid, S::YearEnd);
}

} // namespace build
