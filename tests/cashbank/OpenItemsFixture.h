#pragma once

#include "VoucherFixture.h"

#include "cashbank/AllocationGrid.h"
#include "cashbank/OpenItems.h"
#include "cashbank/PendingInvoicePicker.h"
#include "common/controls/AmountEntryBox.h"
#include "common/documents/EditableLineGrid.h"
#include "common/documents/ItemLineGrid.h"
#include "common/session/CompanySettings.h"
#include "data/DbError.h"
#include "data/Shares.h"
#include "data/YearHeaders.h"
#include "production/Production.h"
#include "production/ProductionPosting.h"
#include "purchases/PurchaseChainConversion.h"
#include "purchases/PurchaseDocumentForm.h"
#include "purchases/PurchaseKind.h"
#include "purchases/PurchasePosting.h"
#include "purchases/PurchasesWindows.h"
#include "sales/POSInvoicePosting.h"
#include "sales/SaleInvoicePosting.h"
#include "sales/SaleInvoicesPOS.h"
#include "sales/SaleInvoicesSimple.h"
#include "sales/SaleReturnPosting.h"
#include "sales/SaleReturns.h"
#include "sales/SalesWindows.h"
#include "support/KeyedPostings.h"
#include "support/OpenItemsLedger.h"
#include "years/OpenItemSide.h"
#include "years/OpeningAccounts.h"
#include "years/OpeningOpenItems.h"
#include "years/OpeningPartyRow.h"
#include "years/YearsWindows.h"
#include "years/CarryForward.h"

#include <gmock/gmock.h>

#include <QPointer>
#include <QTableView>

#include <functional>
#include <memory>
#include <tuple>

// Two customers and two suppliers trading in one year through every writer
// of open items: invoices and till sales, bills typed and made from orders,
// opening unpaid invoices and bills, returns, and the receipts and payments
// settling them entered in their windows. After every step each party's open
// items add up to its ledger and nothing is open below zero.
class OpenItemsLedger : public VoucherFixture {
protected:
    void SetUp() override
    {
        VoucherFixture::SetUp();
        registerSalesWindows(*s.host);
        registerPurchasesWindows(*s.host);
        registerYearsWindows(*s.host);
        // The opening unpaid invoices and bills open for the current row of
        // the accounts opening-balance window; a stand-in row names the party.
        s.host->registerWindow(WindowNames::OpeningBalancesAcc, [this](LoginContext&, QWidget*) {
            auto* row = new PartyRow;
            row->header = QString::number(YearHeaders::openingHeader(db(), 1));
            row->code = QString::number(openingParty);
            row->name = openingPartyName;
            return row;
        });
        build::item(db(), QStringLiteral("ROD"), QStringLiteral("Rod"));
        s.ctx.reloadInvList();
    }

    // Stands where the accounts opening-balance window stands: its header
    // number and its current row.
    class PartyRow : public QWidget, public OpeningPartyRow {
    public:
        QString header;
        QString code;
        QString name;
        QString total;
        QString headerNumberText() const override { return header; }
        QString rowCode() const override { return code; }
        QString rowName() const override { return name; }
        void takePartyTotal(bool, Amount t) override { total = t.format(u"0.00; (0.00)"); }
    };
    qint64 openingParty = 0;
    QString openingPartyName;

    PostingContext context() const
    {
        PostingContext c;
        c.fyid = 1;
        c.user = 1;
        c.now = QDateTime::currentDateTime();
        c.currencySymbol = s.ctx.CurrencySymbol;
        return c;
    }

    void expectRuleHolds(const char* step)
    {
        SCOPED_TRACE(step);
        EXPECT_THAT(check::openItemsAgainstLedger(db()), ::testing::IsEmpty());
    }

    QList<qint64> rowCounts() const
    {
        QList<qint64> n;
        for (const char* t : {"Transactions", "SubTransactions", "AgingDr", "AgingCr"})
            n << count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(t)));
        return n;
    }

    // A sale invoice on account: the net total (with 5% VAT on the gross)
    // all open.
    SaleInvoice invoice(qint64 docNo, qint64 party, const char* name, const char* gross, const char* vat,
                        const char* net) const
    {
        SaleInvoice inv;
        inv.docNo = QString::number(docNo);
        inv.date = day(10);
        inv.incomeCode = QString::number(AccSales);
        inv.incomeName = QStringLiteral("Sales");
        inv.partyCode = QString::number(party);
        inv.partyName = QString::fromLatin1(name);
        inv.location = 1;
        inv.grossTotal = *Amount::parse(QString::fromLatin1(gross));
        inv.discount = Amount();
        inv.carriage = *Amount::parse(QString::fromLatin1(vat));
        inv.netTotal = *Amount::parse(QString::fromLatin1(net));
        inv.received = Amount();
        inv.balance = *Amount::parse(QString::fromLatin1(net));
        return inv;
    }
    qint64 saveInvoice(const SaleInvoice& inv, qint64 tranNo = 0)
    {
        DocumentStore store(db(), SaleInvoicesSimple::documentKind(), 1);
        return store.save(tranNo, build::withItemKeys(db(), SaleInvoicePosting::post(inv, context()))).tranNo;
    }

    // A purchase bill typed in the bill window, on account.
    PurchaseDocument bill(qint64 docNo, qint64 party, const char* name, const QString& vendorInvNo, const char* gross,
                          const char* vat, const char* net, const QDate& date) const
    {
        PurchaseDocument b;
        b.docNo = QString::number(docNo);
        b.date = date;
        b.d1 = vendorInvNo;
        b.expenseCode = QString::number(AccPurchases);
        b.expenseName = QStringLiteral("Purchases");
        b.partyCode = QString::number(party);
        b.partyName = QString::fromLatin1(name);
        b.location = 1;
        b.grossTotal = *Amount::parse(QString::fromLatin1(gross));
        b.discount = Amount();
        b.carriage = *Amount::parse(QString::fromLatin1(vat));
        b.netTotal = *Amount::parse(QString::fromLatin1(net));
        b.received = Amount();
        b.balance = *Amount::parse(QString::fromLatin1(net));
        return b;
    }
    qint64 saveBill(const PurchaseDocument& b, qint64 tranNo = 0)
    {
        DocumentStore store(db(), PurchaseKind::bill().documentKind(), 1);
        return store.save(tranNo, build::withItemKeys(db(), PurchasePosting::post(b, context()))).tranNo;
    }

    // A purchase order of 4 rods at 100.00 from a supplier, converted into a
    // bill (400.00 and 5% VAT, open under an empty vendor invoice number).
    DocumentConversion::Result convertedBill(qint64 party, const char* name)
    {
        build::Document o;
        o.type = TranPurchaseOrder;
        o.partyCode2 = party;
        o.text1 = QString::fromLatin1(name);
        o.total = A("400");
        o.stock = {{QStringLiteral("ROD"), A("4"), std::nullopt, A("400"), 1, {}, A("100")}};
        return convertOrder(build::document(db(), o));
    }
    // A stored purchase order converted into a bill, as "Convert Purchase" does.
    DocumentConversion::Result convertOrder(qint64 order)
    {
        DocumentKind orderKind;
        orderKind.tranType = TranPurchaseOrder;
        const std::optional<StoredDocument> stored = DocumentStore(db(), orderKind, 1).load(order);
        EXPECT_TRUE(stored.has_value());
        const DocumentConversion::Plan plan =
            PurchaseChainConversion::toPurchaseBill(*stored, QString(), DocumentConversion::contextOf(s.ctx));
        return DocumentConversion::write(db(), 1, plan, order, TranPurchaseOrder);
    }

    // One allocation row of a voucher: the invoice typed (or, with
    // pickVendor, the bill picked by F4 whose supplier's number that is) and
    // its total, empty for the whole open balance.
    struct Row {
        const char* invoice;
        const char* total = nullptr;
        bool picked = false;
        const char* advAdj = nullptr; // the advance adjusted of the total
    };

    // Fills a cash voucher of the party in its window (a receipt or a
    // payment), with an advance when given, and saves it; returns the saved
    // TranNo (0 when refused).
    qint64 voucher(const QString& window, qint64 party, std::initializer_list<Row> rows, qint64 savedAs = 0,
                   const char* advance = nullptr)
    {
        CashBankVoucherForm* w = savedAs ? reopen(savedAs, window) : open(window);
        if (!w) return 0;
        if (!savedAs) {
            const bool bank = window == WindowNames::BankReceipts || window == WindowNames::BankPayments;
            chooseAccount(w->BankCode, bank ? CityBank : AccCashInHand);
            chooseAccount(w->PartyCode, party);
        }
        int row = 0;
        for (const Row& r : rows) {
            if (r.picked) {
                pick(w, row, QString::fromLatin1(r.invoice));
            } else {
                ui::typeCell(w->AgingGrid, row, AllocationModel::ColInvoice, QString::fromLatin1(r.invoice));
            }
            if (r.total) ui::typeCell(w->AgingGrid, row, AllocationModel::ColTotal, QString::fromLatin1(r.total));
            if (r.advAdj) ui::typeCell(w->AgingGrid, row, AllocationModel::ColAdvAdj, QString::fromLatin1(r.advAdj));
            ++row;
        }
        if (advance) {
            ui::type(w, QStringLiteral("AdvTxt"), QString::fromLatin1(advance));
            ui::leave(w->AdvTxt);
        }
        const qint64 before = w->LastSavedTranNo;
        ui::click(w, QStringLiteral("SaveBttn"));
        const bool saved = w->LastSavedTranNo != before || savedAs;
        // A refused voucher keeps its input; the next one starts afresh.
        if (!saved) s.closeAllWindows();
        return saved ? w->LastSavedTranNo : 0;
    }

    // F4 on a row of the allocation grid: the picker's list of supplier's
    // numbers.
    QStringList pickerList(CashBankVoucherForm* w, int row = 0)
    {
        PendingInvoicePicker* p = pressF4(w, row);
        if (!p) return {};
        const QStringList listed = ui::texts(p, QStringLiteral("InvoicesGrid"));
        p->close();
        return listed;
    }
    PendingInvoicePicker* pressF4(CashBankVoucherForm* w, int row)
    {
        w->AgingGrid->setFocus();
        w->AgingGrid->setCurrentIndex(w->AgingGrid->model()->index(row, AllocationModel::ColInvoice));
        ui::key(w->AgingGrid, Qt::Key_F4);
        const QString name = w->AgingGrid->allocation()->payable() ? PendingInvoicePicker::BillsName
                                                                   : PendingInvoicePicker::InvoicesName;
        return qobject_cast<PendingInvoicePicker*>(s.host->find(name));
    }
    void pick(CashBankVoucherForm* w, int row, const QString& number)
    {
        PendingInvoicePicker* p = pressF4(w, row);
        ASSERT_NE(p, nullptr);
        const int at = int(ui::texts(p, QStringLiteral("InvoicesGrid")).indexOf(number));
        ASSERT_GE(at, 0) << number.toStdString();
        ui::doubleClickCell(p->InvoicesGrid, at, 0);
        ui::settle();
    }
    // --- documents of rods --------------------------------------------

    static Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }
    static QString shown(Amount a) { return a.format(u"0.00; (0.00)").trimmed(); }

    // One line of rods: quantity at a rate.
    static ItemLine rods(const char* quantity, const char* rate)
    {
        ItemLine l;
        l.itemCode = QStringLiteral("ROD");
        l.itemName = QStringLiteral("Rod");
        l.quantity = A(quantity);
        l.unit = QStringLiteral("Pcs");
        l.rate = A(rate);
        l.gross = *l.quantity * *l.rate;
        l.discount = Amount();
        l.net = l.gross;
        return l;
    }
    // The totals boxes of rods at a rate with VAT (a percent of the gross)
    // on top, and what was paid of them.
    template <class Document>
    static void rodTotals(Document& d, const char* quantity, const char* rate, int vatPercent, const char* paid)
    {
        const Amount gross = A(quantity) * A(rate);
        const Amount vat = Shares::of(gross, Amount::fromUnits(vatPercent), Shares::Hundred);
        d.grossTotal = gross.roundedToCents();
        d.discount = Amount();
        d.carriage = vat;
        d.netTotal = (gross + vat).roundedToCents();
        d.received = A(paid).roundedToCents();
        d.balance = (gross + vat - A(paid)).roundedToCents();
        d.lines = {rods(quantity, rate)};
    }

    // A sale invoice of rods on account, dated day 10.
    SaleInvoice rodInvoice(qint64 docNo, qint64 party, const char* name, const char* quantity, const char* rate,
                           int vatPercent = 5) const
    {
        SaleInvoice inv = invoice(docNo, party, name, "0", "0", "0");
        rodTotals(inv, quantity, rate, vatPercent, "0");
        return inv;
    }
    // A till sale of rods to a customer, paid in full in cash.
    qint64 tillSale(qint64 party, const char* name, const char* quantity, const char* rate)
    {
        SaleInvoice sale = rodInvoice(DocumentStore(db(), SaleInvoicesPOS::documentKind(), 1).nextDocNo(), party, name,
                                      quantity, rate, 0);
        sale.kind = SaleInvoice::PointOfSale;
        sale.debitAccount = QString::number(AccCashInHand);
        sale.debitAccountName = QStringLiteral("Cash in Hand");
        return DocumentStore(db(), SaleInvoicesPOS::documentKind(), 1).save(0, build::withItemKeys(db(), POSInvoicePosting::post(sale, context()))).tranNo;
    }

    // A credit note of rods against an invoice of the customer dated day 10,
    // with VAT on top, of which `refund` is paid back.
    SaleReturn creditNote(qint64 docNo, qint64 party, const char* name, qint64 invoiceNo, const char* quantity,
                          const char* rate, int vatPercent = 5, const char* refund = "0") const
    {
        SaleReturn note;
        static_cast<SaleInvoice&>(note) = invoice(docNo, party, name, "0", "0", "0");
        rodTotals(note, quantity, rate, vatPercent, refund);
        note.date = day(30);
        note.d1 = QString::number(invoiceNo);
        note.invoiceDate = day(10);
        note.incomeCode = QString::number(AccSaleReturns);
        note.incomeName = QStringLiteral("Sale Returns");
        return note;
    }
    qint64 saveCreditNote(const SaleReturn& note, qint64 tranNo = 0)
    {
        const DocumentPosting p = build::withChosenItems(db(), build::withItemKeys(db(), SaleReturnPosting::post(note, context())), tranNo);
        return DocumentStore(db(), SaleReturns::documentKind(), 1).save(tranNo, p).tranNo;
    }

    // A bill of rods on account with VAT on top.
    PurchaseDocument rodBill(qint64 docNo, qint64 party, const char* name, const QString& vendorInvNo, const char* quantity,
                             const char* rate, const QDate& date) const
    {
        PurchaseDocument b = bill(docNo, party, name, vendorInvNo, "0", "0", "0", date);
        rodTotals(b, quantity, rate, 5, "0");
        return b;
    }
    // A debit note of rods against a bill (its number, supplier's number and
    // date), with VAT on top, of which `refund` the vendor paid back.
    PurchaseDocument debitNote(qint64 docNo, qint64 party, const char* name, qint64 billNo, const QString& vendorInvNo,
                               const QDate& billDate, const char* quantity, const char* rate, const char* refund = "0") const
    {
        PurchaseDocument d = bill(docNo, party, name, vendorInvNo, "0", "0", "0", day(31));
        rodTotals(d, quantity, rate, 5, refund);
        d.bill = false;
        d.d2 = QString::number(billNo);
        d.returnedBillDate = billDate;
        d.expenseCode = QString::number(AccPurchaseReturns);
        d.expenseName = QStringLiteral("Purchase Returns");
        return d;
    }
    qint64 saveDebitNote(const PurchaseDocument& d, qint64 tranNo = 0)
    {
        return DocumentStore(db(), PurchaseKind::purchaseReturn().documentKind(), 1)
            .save(tranNo, build::withChosenItems(db(), build::withItemKeys(db(), PurchasePosting::post(d, context())), tranNo))
            .tranNo;
    }

    // What is open of the party's item (its own row), 0 when nothing is.
    Amount openOf(bool payable, qint64 party, qint64 item, int fyid = 1) const
    {
        for (const OpenItem& i : OpenItems::read(db(), payable ? OpenItemTable::Payable : OpenItemTable::Receivable, party, fyid))
            if (i.serial == item) return i.balance;
        return Amount();
    }

    // A voucher of the party for 100.00, dated `date`, with one allocation
    // row, the money on the cash or bank account given, posted.
    DocumentPosting voucherOf(const CashBankKind& kind, qint64 docNo, qint64 party, const char* partyName, const AllocationRow& row,
                              const QDate& date, qint64 money, const PostingContext& pc) const
    {
        CashBankVoucher v;
        v.docNo = QString::number(docNo);
        v.date = date;
        v.partyCode = QString::number(party);
        v.partyName = QString::fromLatin1(partyName);
        v.cashBankCode = QString::number(money);
        v.cashBankName = scalar(QStringLiteral("SELECT AccName FROM AccLevel3 WHERE AccCode = %1").arg(money)).toString();
        v.allocations = {row};
        v.totals.payment = v.totals.toParty = A("100");
        return CashBankPosting::post(kind, v, pc);
    }

    // The refusal a write throws (empty when it writes).
    static QString refusalOf(const std::function<void()>& write)
    {
        try {
            write();
        } catch (const DbError& e) {
            return e.message();
        }
        return {};
    }

    // A production run of one rod at 16.00 into a kit (an item the test
    // makes), outsourced to the supplier at the charge, dated day 25, saved
    // as its window saves it (over the stored run tranNo, when given).
    qint64 outsourcedRun(qint64 docNo, qint64 party, const char* partyName, const char* charge, qint64 tranNo = 0,
                         bool cancelled = false)
    {
        ProductionRun r;
        r.docNo = QString::number(docNo);
        r.date = day(25);
        r.location = 1;
        r.cancelled = cancelled;
        r.inputAccount = AccPurchases;
        r.inputName = QStringLiteral("Purchases");
        r.outputAccount = AccProductionOutput;
        r.outputName = QStringLiteral("Production Output");
        r.party = party;
        r.partyName = QString::fromLatin1(partyName);
        r.material = A("16");
        r.outsourcing = A(charge);
        r.goods = r.material + r.outsourcing;
        r.components = {rods("1", "16")};
        ItemLine kit = rods("1", "16");
        kit.itemCode = QStringLiteral("KIT");
        kit.itemName = QStringLiteral("Kit");
        kit.rate = kit.gross = kit.net = r.goods.abs();
        r.product = {kit};
        return DocumentStore(db(), Production::documentKind(), 1)
            .save(tranNo, build::withItemKeys(db(), ProductionPosting::post(r, context())))
            .tranNo;
    }

    // Year 2 after year 1, its opening accounts carried forward from year 1.
    void carryIntoNextYear()
    {
        const QDate next = s.ctx.FYEnd.addDays(1);
        Sql::run(db(), QStringLiteral("INSERT INTO FinancialYear (FYID, FinancialYearStart, FinancialYearEnd, Abbreviation) "
                                      "VALUES (2, '%1', '%2', 'Next')")
                           .arg(next.toString(Qt::ISODate), next.addYears(1).addDays(-1).toString(Qt::ISODate)));
        YearHeaders::add(db(), 2, next, next.addYears(1).addDays(-1), 1);
        CarryForward::accounts(db(), 1, 2, YearHeaders::openingHeader(db(), 2));
    }

    // --- opening balances ---------------------------------------------

    // The party's opening unpaid invoices (or bills) typed in their window
    // as rows of number, date and amount from the first row (an empty text
    // empties its cell), then Save. Returns the total handed back, empty
    // when the save was refused (the window is closed either way).
    QString openingItems(const OpenItemSide& side, qint64 party, const char* name, const QList<QStringList>& rows)
    {
        openingParty = party;
        openingPartyName = QString::fromLatin1(name);
        s.host->close(WindowNames::OpeningBalancesAcc);
        s.host->open(WindowNames::OpeningBalancesAcc, OpenMode::Child);
        auto* row = dynamic_cast<PartyRow*>(s.host->find(WindowNames::OpeningBalancesAcc));
        auto* w = qobject_cast<OpeningOpenItems*>(s.host->open(side.windowName, OpenMode::Modal));
        if (!row || !w) {
            ADD_FAILURE() << "no opening items window";
            return {};
        }
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size(); ++c) {
                const QString& text = rows[r][c];
                if (text == u"*") continue; // the cell stays
                ui::typeCell(w->InvoicesGrid, r, c, text);
            }
        }
        ui::click(w, QStringLiteral("SaveBttn"));
        const QString total = row->total;
        s.host->close(side.windowName);
        s.host->close(WindowNames::OpeningBalancesAcc);
        return total;
    }
    // The opening debits of customers and credits of suppliers, as the
    // accounts opening-balance window saves them.
    void openingLedger(const QList<std::tuple<qint64, const char*, const char*, const char*>>& lines)
    {
        QList<PettyLine> petty;
        for (const auto& [code, name, debit, credit] : lines) {
            PettyLine l;
            l.accCode = QString::number(code);
            l.accName = QString::fromLatin1(name);
            l.accKey = build::accountKey(db(), code);
            if (debit) l.amount = A(debit);
            if (credit) l.otherAmount = A(credit);
            petty << l;
        }
        OpeningAccounts::save(db(), 1, YearHeaders::openingHeader(db(), 1), petty);
    }

    // --- a second login on the company file ---------------------------

    LoginContext& secondLogin()
    {
        if (!m_other) {
            m_other = std::make_unique<LoginContext>();
            LoginContext& o = *m_other;
            o.workingFolder = s.ctx.workingFolder;
            o.ZELKconn = s.company.openSecondConnection();
            o.ZELKUser = 1;
            o.UName = s.ctx.UName;
            CompanySettings::loadYear(o, 1);
            CompanySettings::loadCompany(o);
            o.setMessages(&s.messages);
            o.setWindows(s.host.get());
            o.reloadAccList();
            o.reloadInvList();
        }
        return *m_other;
    }
    std::unique_ptr<LoginContext> m_other;
    // --- return windows -------------------------------------------------

    // A return window with the returned document's number typed in its box
    // and left (its look-up runs), the party chosen and one line of rods at
    // a rate; refund: the amount paid back.
    template <class Window>
    Window* returnWindow(Window* w, const char* box, qint64 number, qint64 party, const char* quantity, const char* rate,
                         const char* refund)
    {
        EXPECT_TRUE(ui::showActive(w));
        ui::type(w, QString::fromLatin1(box), QString::number(number));
        ui::type(w, QStringLiteral("PartyCodeTxt"), QString::number(party));
        ui::leave(w->PartyCodeTxt);
        ui::typeInGrid(w->Grid, 0, ItemLineModel::ColItemCode, QStringLiteral("ROD"));
        ui::typeInGrid(w->Grid, 0, ItemLineModel::ColQuantity, QString::fromLatin1(quantity));
        ui::typeInGrid(w->Grid, 0, ItemLineModel::ColRate, QString::fromLatin1(rate));
        if (refund) {
            ui::type(w, QStringLiteral("Received"), QString::fromLatin1(refund));
            ui::leave(w->Received);
        }
        return w;
    }
    // A credit note against an invoice, typed in the session's window.
    SaleReturns* saleReturn(qint64 invoiceNo, qint64 party, const char* quantity, const char* rate,
                            const char* refund = nullptr)
    {
        auto* w = qobject_cast<SaleReturns*>(s.host->open(SaleReturns::Name, OpenMode::Child, RightSaleReturns));
        return w ? returnWindow(w, "D1", invoiceNo, party, quantity, rate, refund) : nullptr;
    }
    // A debit note against a bill, typed in the session's window.
    PurchaseDocumentForm* purchaseReturn(qint64 billNo, qint64 party, const char* quantity, const char* rate,
                                         const char* refund = nullptr)
    {
        const PurchaseKind& k = PurchaseKind::purchaseReturn();
        auto* w = qobject_cast<PurchaseDocumentForm*>(s.host->open(k.windowName, OpenMode::Child, k.menuRight));
        return w ? returnWindow(w, "D2", billNo, party, quantity, rate, refund) : nullptr;
    }
};
