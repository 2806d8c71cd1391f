#include "OpenItemsFixture.h"

#include "core/documents/CellRefusal.h"
#include "core/documents/DocumentConversion.h"
#include "core/documents/LineAmounts.h"
#include "core/documents/ReturnLimits.h"
#include "common/documents/LineGridEditing.h"
#include "common/printing/ReportHandOver.h"
#include "common/printing/TradeLayoutBands.h"
#include "data/Dates.h"
#include "data/Shares.h"
#include "purchases/PurchasePrint.h"
#include "reports/ItemQuery.h"
#include "reports/PartyQuery.h"
#include "reports/RegisterQuery.h"
#include "reports/SummaryQuery.h"
#include "sales/SaleReturnPrint.h"

#include <QDateEdit>

namespace {

// A line of a document: item, quantity and rate, and where given the
// discount typed in its window (a percent, or an amount).
struct Line {
    const char* code;
    const char* name;
    const char* quantity;
    const char* rate;
    const char* discRate = nullptr;
    const char* discount = nullptr;
};

} // namespace

// Documents of tool boxes and rods that returns name, on both sides:
// invoices and till sales with their sale returns, bills typed and made
// from orders with their purchase returns.
class ReturnedDocuments : public OpenItemsLedger {
protected:
    void SetUp() override
    {
        OpenItemsLedger::SetUp();
        build::item(db(), QStringLiteral("BOX"), QStringLiteral("Tool Box"));
        build::item(db(), QStringLiteral("NUT"), QStringLiteral("Nut"));
        s.ctx.reloadInvList();
    }

    static ItemLine itemLine(const Line& l)
    {
        ItemLine i = rods(l.quantity, l.rate);
        i.itemCode = QString::fromLatin1(l.code);
        i.itemName = QString::fromLatin1(l.name);
        return i;
    }

    // The lines and the totals boxes of a document: the line values less
    // an additional discount, rounded to a whole amount where the kind
    // rounds, with VAT on top (a percent of the gross), all paid at once
    // (or nothing).
    template <class Document>
    static void fill(Document& d, const QList<Line>& lines, int vatPercent, bool paidInFull, const char* discount = "0",
                     bool wholeGross = false)
    {
        d.lines.clear();
        Amount sum;
        for (const Line& l : lines) {
            d.lines << itemLine(l);
            sum += *d.lines.last().net;
        }
        Amount gross = sum - A(discount);
        if (wholeGross) gross = gross.wholeHalfEven();
        const Amount vat = Shares::of(gross, Amount::fromUnits(vatPercent), Shares::Hundred);
        d.grossTotal = gross.roundedToCents();
        d.discount = A(discount).roundedToCents();
        d.carriage = vat;
        d.netTotal = (gross + vat).roundedToCents();
        d.received = (paidInFull ? gross + vat : Amount()).roundedToCents();
        d.balance = (paidInFull ? Amount() : gross + vat).roundedToCents();
    }

    // --- the sold documents ---------------------------------------------

    qint64 saleInvoice(qint64 docNo, const QList<Line>& lines, const char* discount = "0")
    {
        SaleInvoice inv = invoice(docNo, Abc, "ABC Traders", "0", "0", "0");
        fill(inv, lines, 5, false, discount);
        return saveInvoice(inv);
    }
    // The VAT percent of till sales and of their returns.
    int tillVat = 0;
    // A till sale to Other Mart, paid in full in cash (numbered next, or
    // as given).
    qint64 tillSale(const QList<Line>& lines, qint64 docNo = 0)
    {
        DocumentStore store(db(), SaleInvoicesPOS::documentKind(), 1);
        SaleInvoice sale = invoice(docNo ? docNo : store.nextDocNo(), Other, "Other Mart", "0", "0", "0");
        fill(sale, lines, tillVat, true);
        sale.kind = SaleInvoice::PointOfSale;
        sale.debitAccount = QString::number(AccCashInHand);
        sale.debitAccountName = QStringLiteral("Cash in Hand");
        return store.save(0, build::withItemKeys(db(), POSInvoicePosting::post(sale, context()))).tranNo;
    }
    qint64 purchaseBill(qint64 docNo, const QString& vendorInvNo, const QList<Line>& lines, const char* discount = "0")
    {
        PurchaseDocument b = bill(docNo, Xyz, "XYZ Supplies", vendorInvNo, "0", "0", "0", day(20));
        fill(b, lines, 5, false, discount, true);
        return saveBill(b);
    }
    // A purchase order of XYZ converted into a bill by "Convert Purchase".
    DocumentConversion::Result convertedBill(const QList<Line>& lines)
    {
        build::Document o;
        o.type = TranPurchaseOrder;
        o.partyCode2 = Xyz;
        o.text1 = QStringLiteral("XYZ Supplies");
        for (const Line& l : lines) {
            const Amount q = A(l.quantity);
            const Amount r = A(l.rate);
            o.stock.append({QString::fromLatin1(l.code), q, std::nullopt, q * r, 1, {}, r});
            o.total += q * r;
        }
        const qint64 order = build::document(db(), o);
        for (const Line& l : lines) {
            Sql q(db(), QStringLiteral("UPDATE StockFlow SET ItemName = :name WHERE TranNo = :tran AND ItemCode = :code"));
            q.bind(QStringLiteral(":name"), QString::fromLatin1(l.name))
                .bind(QStringLiteral(":tran"), order)
                .bind(QStringLiteral(":code"), QString::fromLatin1(l.code))
                .exec();
        }
        return convertOrder(order);
    }

    // --- the returns ------------------------------------------------------

    // A credit note of Abc's invoice (or, with the till, Other Mart's till
    // sale, refunded in cash), as its posting writes it; dated day 30 unless
    // given a date.
    qint64 creditNoteOf(qint64 docNo, const QList<Line>& lines, bool till, const QDate& invoiceDate,
                        const QDate& noteDate = QDate())
    {
        SaleReturn note;
        static_cast<SaleInvoice&>(note) = invoice(DocumentStore(db(), SaleReturns::documentKind(), 1).nextDocNo(),
                                                  till ? Other : Abc, till ? "Other Mart" : "ABC Traders", "0", "0", "0");
        fill(note, lines, till ? tillVat : 5, till);
        note.date = noteDate.isValid() ? noteDate : day(30);
        note.d1 = QString::number(docNo);
        note.invoiceDate = invoiceDate;
        note.incomeCode = QString::number(AccSaleReturns);
        note.incomeName = QStringLiteral("Sale Returns");
        return saveCreditNote(note);
    }
    qint64 debitNoteOf(qint64 billNo, const QString& vendorInvNo, const QDate& billDate, const QList<Line>& lines,
                       int noteDay = 31)
    {
        PurchaseDocument d = bill(DocumentStore(db(), PurchaseKind::purchaseReturn().documentKind(), 1).nextDocNo(), Xyz,
                                  "XYZ Supplies", vendorInvNo, "0", "0", "0", day(noteDay));
        fill(d, lines, 5, false, "0", true);
        d.bill = false;
        d.d2 = QString::number(billNo);
        d.returnedBillDate = billDate;
        d.expenseCode = QString::number(AccPurchaseReturns);
        d.expenseName = QStringLiteral("Purchase Returns");
        return saveDebitNote(d);
    }

    // A document that returns name, typed in its window and saved: a till
    // sale, an invoice of Abc, or a bill of Xyz under a supplier's number of
    // its own, less an additional discount where given. Its number.
    enum class Sold { Till, Invoice, Bill };
    qint64 typedSold(Sold kind, const QList<Line>& lines, const char* discount = nullptr)
    {
        QWidget* w = nullptr;
        if (kind == Sold::Bill) {
            const PurchaseKind& k = PurchaseKind::bill();
            w = s.host->open(k.windowName, OpenMode::Child, k.menuRight);
        } else {
            w = s.host->open(kind == Sold::Till ? SaleInvoicesPOS::Name : SaleInvoicesSimple::Name, OpenMode::Child,
                             kind == Sold::Till ? SaleInvoicesPOS::MenuRight : SaleInvoicesSimple::MenuRight);
        }
        EXPECT_NE(w, nullptr);
        if (!w) return 0;
        EXPECT_TRUE(ui::showActive(w));
        if (kind != Sold::Till) {
            ui::type(w, QStringLiteral("PartyCodeTxt"), QString::number(kind == Sold::Bill ? Xyz : Abc));
            ui::leave(w->findChild<QLineEdit*>(QStringLiteral("PartyCodeTxt")));
        }
        if (kind == Sold::Bill) ui::type(w, QStringLiteral("D1"), QStringLiteral("V-%1").arg(++m_vendorNumber));
        typeLines(w->findChild<ItemLineGrid*>(), lines);
        if (discount) {
            ui::type(w, QStringLiteral("Discount"), QString::fromLatin1(discount));
            ui::leave(w->findChild<QWidget*>(QStringLiteral("Discount")));
        }
        saveInItsWindow(w);
        s.messages.expectNone();
        s.closeAllWindows();
        const int type = kind == Sold::Bill ? TranPurchaseBill : TranSaleInvoice;
        return count(QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = (SELECT MAX(TranNo) FROM Transactions "
                                    "WHERE TranType = %1)")
                         .arg(type));
    }
    int m_vendorNumber = 0;

    // A return typed in its window: the returned number, the party and the
    // lines; then its net total as the window shows it.
    template <class Window>
    Window* typedReturn(Window* w, const char* box, qint64 number, qint64 party, const QList<Line>& lines)
    {
        EXPECT_TRUE(ui::showActive(w));
        ui::type(w, QString::fromLatin1(box), QString::number(number));
        ui::type(w, QStringLiteral("PartyCodeTxt"), QString::number(party));
        ui::leave(w->PartyCodeTxt);
        typeLines(w->Grid, lines);
        return w;
    }
    // Types lines into a grid from its first row: item, quantity, rate and
    // the discount where the line has one.
    static void typeLines(QTableView* grid, const QList<Line>& lines)
    {
        for (int row = 0; row < lines.size(); ++row) {
            const Line& l = lines[row];
            ui::typeInGrid(grid, row, ItemLineModel::ColItemCode, QString::fromLatin1(l.code));
            ui::typeInGrid(grid, row, ItemLineModel::ColQuantity, QString::fromLatin1(l.quantity));
            ui::typeInGrid(grid, row, ItemLineModel::ColRate, QString::fromLatin1(l.rate));
            if (l.discRate) ui::typeInGrid(grid, row, ItemLineModel::ColDiscRate, QString::fromLatin1(l.discRate));
            if (l.discount) ui::typeInGrid(grid, row, ItemLineModel::ColDiscount, QString::fromLatin1(l.discount));
        }
    }
    SaleReturns* typedCreditNote(LoginContext& login, qint64 invoiceNo, qint64 party, const QList<Line>& lines)
    {
        auto* w = new SaleReturns(login);
        w->setAttribute(Qt::WA_DeleteOnClose);
        m_windows << w;
        return typedReturn(w, "D1", invoiceNo, party, lines);
    }
    PurchaseDocumentForm* typedDebitNote(LoginContext& login, qint64 billNo, const QList<Line>& lines)
    {
        auto* w = new PurchaseDocumentForm(login, PurchaseKind::purchaseReturn());
        w->setAttribute(Qt::WA_DeleteOnClose);
        m_windows << w;
        return typedReturn(w, "D2", billNo, Xyz, lines);
    }
    // A return typed in its window: a credit note of Abc's invoice, or a
    // debit note of Xyz's bill.
    QWidget* typedNote(bool purchase, qint64 soldNo, const QList<Line>& lines)
    {
        if (purchase) return typedDebitNote(s.ctx, soldNo, lines);
        return typedCreditNote(s.ctx, soldNo, Abc, lines);
    }
    // A stored return opened in its window, as a drill-down does.
    QWidget* reopenedNote(qint64 tran, bool purchase)
    {
        const QString window = purchase ? PurchaseKind::purchaseReturn().windowName : SaleReturns::Name;
        const int right = purchase ? PurchaseKind::purchaseReturn().openRight : SaleReturns::ViewRight;
        QWidget* w = OpenDocumentWindow(s.ctx, window, right, tran);
        EXPECT_TRUE(w && ui::showActive(w));
        return w;
    }
    // Rods in stock for the sales of a test.
    void stockRods()
    {
        build::Document stock;
        stock.type = TranPurchaseBill;
        stock.stock = {{QStringLiteral("ROD"), A("100"), std::nullopt, Amount()}};
        build::document(db(), stock);
    }
    // Save in a document's window; the till takes the whole net total as
    // its tender (Enter in the tender box).
    static void saveInItsWindow(QWidget* w)
    {
        ui::click(w, QStringLiteral("SaveBttn"));
        if (auto* till = qobject_cast<SaleInvoicesPOS*>(w)) {
            ui::type(till, QStringLiteral("Received"), till->NetTotal->text());
            ui::key(till->Received, Qt::Key_Return);
        }
    }
    void TearDown() override
    {
        for (const QPointer<QWidget>& w : std::as_const(m_windows))
            if (w) w->close();
        OpenItemsLedger::TearDown();
    }
    QList<QPointer<QWidget>> m_windows;

    // A stored document's rows as they stand: header, lines and open items.
    QString stateOf(qint64 tranNo) const
    {
        QStringList rows;
        for (const char* sql : {"SELECT DocNo, TrAmount, Discount, Carriage, Version, Cancel FROM Transactions WHERE TranNo = %1",
                                "SELECT ItemCode, StockIn, StockOut, Rate, ItemValue FROM StockFlow WHERE TranNo = %1 ORDER BY FlowId",
                                "SELECT Debit, Credit FROM SubTransactions WHERE TranNo = %1 ORDER BY Serial",
                                "SELECT TrAmount, TotPayment FROM AgingDr WHERE TranNo = %1",
                                "SELECT TrAmount, TotPayment FROM AgingCr WHERE TranNo = %1"}) {
            Sql q(db(), QString::fromLatin1(sql).arg(tranNo));
            q.exec();
            while (q.next()) {
                QStringList v;
                for (int i = 0; i < q.query().record().count(); ++i) v << q.value(i).toString();
                rows << v.join(u'|');
            }
        }
        return rows.join(u'\n');
    }
    Amount stored(const QString& sql) const { return Amount::fromVariant(scalar(sql)); }

    // What a return stores: its totals, its lines, its ledger lines and its
    // open item.
    std::string figuresOf(qint64 tran) const
    {
        QStringList rows;
        for (const char* sql :
             {"SELECT TrAmount, Discount, Carriage, Received, Balance FROM Transactions WHERE TranNo = %1",
              "SELECT ItemCode, StockIn, StockOut, Rate, GrossAmt, DiscRate, DiscAmt, ItemValue FROM StockFlow WHERE TranNo = %1 "
              "ORDER BY Serial",
              "SELECT AccCode, Debit, Credit FROM SubTransactions WHERE TranNo = %1 ORDER BY Serial",
              "SELECT DocNo, \"Return\", TotPayment FROM AgingDr WHERE TranNo = %1",
              "SELECT DocNo, \"Return\", TotPayment FROM AgingCr WHERE TranNo = %1"}) {
            Sql q(db(), QString::fromLatin1(sql).arg(tran));
            q.exec();
            while (q.next()) {
                QStringList v;
                for (int i = 0; i < q.query().record().count(); ++i) v << q.value(i).toString();
                rows << v.join(u'|');
            }
        }
        return rows.join(u'\n').toStdString();
    }
    // Opens a stored return in its window, as a drill-down does, and saves
    // it without a change: it stores what it stored.
    void expectSavedUnchanged(qint64 tran, bool purchase)
    {
        SCOPED_TRACE(tran);
        const std::string before = figuresOf(tran);
        QWidget* w = reopenedNote(tran, purchase);
        ASSERT_NE(w, nullptr);
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        s.closeAllWindows();
        EXPECT_EQ(figuresOf(tran), before);
        EXPECT_GE(stored(QStringLiteral("SELECT Carriage FROM Transactions WHERE TranNo = %1").arg(tran)), Amount());
    }
};

// Every kind of document a return names refuses, from its window, an edit
// that sells less than the return took back or charges less for it; the
// refusal names the return and nothing is written. Edits that keep above
// the return are saved.
TEST_F(ReturnedDocuments, EveryReturnedKindRefusesEditsBelowItsReturnsFromItsWindow)
{
    const QList<Line> sold = {{"BOX", "Tool Box", "10", "10"}, {"ROD", "Rod", "4", "25"}};
    const QList<Line> returned = {{"BOX", "Tool Box", "5", "10"}};
    const qint64 invoiceTran = saleInvoice(1, sold);
    creditNoteOf(1, returned, false, day(10));
    const qint64 tillTran = tillSale(sold);
    const qint64 tillNo = count(QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = %1").arg(tillTran));
    creditNoteOf(tillNo, returned, true, day(10));
    const qint64 billTran = purchaseBill(1, QStringLiteral("Z-1"), sold);
    debitNoteOf(1, QStringLiteral("Z-1"), day(20), returned);
    const DocumentConversion::Result converted = convertedBill(sold);
    // The bill made today is returned on the same day.
    const QDate convertedOn = DocumentConversion::targetDate(s.ctx.FYStart, s.ctx.FYEnd);
    debitNoteOf(converted.docNo, QString(), convertedOn, returned, int(day(0).daysTo(convertedOn)));
    s.messages.expectNone();
    expectRuleHolds("four documents with a return each");

    struct Kind {
        const char* name;
        qint64 tranNo;
        QString window;
        int viewRight;
        QString returnName;
        bool purchase;
        const char* returnNet;          // what the return credited
        const char* shareAfterDiscount; // what the document charges the return's boxes after a discount of 150
        // Made without a vendor invoice number, the bill takes one typed
        // before it is saved again.
        bool typesVendorNumber = false;
    };
    const QList<Kind> kinds = {
        {"sale invoice", invoiceTran, SaleInvoicesSimple::Name, SaleInvoicesSimple::ViewRight,
         QStringLiteral("Sale Return No. 1"), false, "52.50", "13.13"},
        {"till sale", tillTran, SaleInvoicesPOS::Name, SaleInvoicesPOS::ViewRight, QStringLiteral("Sale Return No. 2"),
         false, "50.00", "13.13"},
        {"purchase bill", billTran, PurchaseKind::bill().windowName, PurchaseKind::bill().openRight,
         QStringLiteral("Purchase Return No. 1"), true, "52.50", "13.13"},
        {"bill made by Convert Purchase", converted.tranNo, PurchaseKind::bill().windowName, PurchaseKind::bill().openRight,
         QStringLiteral("Purchase Return No. 2"), true, "52.50", "13.13", true},
    };
    const auto grid = [](QWidget* w) { return w->findChild<ItemLineGrid*>(); };
    // Opens the document in its window, as a drill-down does.
    const auto reopen = [&](const Kind& k) {
        QWidget* w = OpenDocumentWindow(s.ctx, k.window, k.viewRight, k.tranNo);
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
            if (k.typesVendorNumber) ui::type(w, QStringLiteral("D1"), QStringLiteral("V-9"));
        }
        return w;
    };
    // Save; the till takes its tender first (Enter in the tender box).
    const auto save = [](QWidget* w) {
        ui::click(w, QStringLiteral("SaveBttn"));
        if (auto* till = qobject_cast<SaleInvoicesPOS*>(w)) ui::key(till->Received, Qt::Key_Return);
    };
    struct Edit {
        const char* name;
        std::function<void(QWidget*)> make;
    };
    const QList<Edit> below = {
        {"fewer units", [&](QWidget* w) { ui::typeInGrid(grid(w), 0, ItemLineModel::ColQuantity, QStringLiteral("4")); }},
        {"another item", [&](QWidget* w) { ui::typeInGrid(grid(w), 0, ItemLineModel::ColItemCode, QStringLiteral("NUT")); }},
        {"a lower rate", [&](QWidget* w) { ui::typeInGrid(grid(w), 0, ItemLineModel::ColRate, QStringLiteral("8")); }},
        {"the line removed",
         [&](QWidget* w) {
             ItemLineGrid* g = grid(w);
             g->setFocus();
             g->setCurrentIndex(g->model()->index(0, ItemLineModel::ColItemCode));
             ui::key(g, Qt::Key_Delete);
         }},
        {"an additional discount",
         [&](QWidget* w) {
             ui::type(w, QStringLiteral("Discount"), QStringLiteral("150"));
             ui::leave(w->findChild<QWidget*>(QStringLiteral("Discount")));
         }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        const QString from = k.purchase ? QStringLiteral(" from this bill") : QStringLiteral(" from this invoice");
        const QString credited = k.purchase ? QStringLiteral(" debited ") : QStringLiteral(" credited ");
        const QString tookBack = k.returnName + (k.purchase ? QStringLiteral(" sent back 5 of Tool Box (BOX)") : QStringLiteral(" took back 5 of Tool Box (BOX)"))
                               + from + (k.purchase ? QStringLiteral("; it cannot buy less than that.") : QStringLiteral("; it cannot sell less than that."));
        const QStringList messages = {
            tookBack,
            tookBack,
            k.returnName + credited + QStringLiteral("50.00 for 5 of Tool Box (BOX)") + from
                + QStringLiteral("; it cannot charge less than that for them."),
            tookBack,
            k.returnName + credited + QString::fromLatin1(k.returnNet) + QStringLiteral(" for what it ") + (k.purchase ? QStringLiteral("sent back") : QStringLiteral("took back"))
                + from + QStringLiteral("; it cannot charge less than that for it (it would charge ")
                + QString::fromLatin1(k.shareAfterDiscount) + QStringLiteral(")."),
        };
        for (int e = 0; e < below.size(); ++e) {
            SCOPED_TRACE(below[e].name);
            const QString before = stateOf(k.tranNo);
            QWidget* w = reopen(k);
            ASSERT_NE(w, nullptr);
            below[e].make(w);
            save(w);
            s.messages.expectInformation(messages[e] + QStringLiteral(" Nothing was saved."), QStringLiteral("Cannot Save"));
            s.messages.expectNone();
            EXPECT_EQ(stateOf(k.tranNo), before);
            s.closeAllWindows();
        }
        // Six boxes stay above the return's five, and rods are dearer.
        QWidget* w = reopen(k);
        ASSERT_NE(w, nullptr);
        ui::typeInGrid(grid(w), 0, ItemLineModel::ColQuantity, QStringLiteral("6"));
        ui::typeInGrid(grid(w), 1, ItemLineModel::ColRate, QStringLiteral("30"));
        save(w);
        s.messages.expectNone();
        EXPECT_EQ(stored(QStringLiteral("SELECT SUM(COALESCE(StockIn, 0) + COALESCE(StockOut, 0)) FROM StockFlow "
                                        "WHERE TranNo = %1 AND ItemCode = 'BOX'")
                             .arg(k.tranNo)),
                  A("6"));
        s.closeAllWindows();
        expectRuleHolds(k.name);
    }
}

// A return saved by one login while another edits the invoice it names
// holds the invoice all the same, and the other way round: a bill cut by
// one login refuses the return another was typing.
TEST_F(ReturnedDocuments, TwoLoginsKeepTheRuleFromBothSides)
{
    const QList<Line> sold = {{"BOX", "Tool Box", "10", "10"}, {"ROD", "Rod", "4", "25"}};
    // Bill 1 brings in the boxes and rods invoice 1 sells.
    const qint64 bill1 = purchaseBill(1, QStringLiteral("Z-1"), sold);
    const qint64 inv = saleInvoice(1, sold);
    auto* mine = qobject_cast<SaleInvoicesSimple*>(OpenDocumentWindow(s.ctx, SaleInvoicesSimple::Name, SaleInvoicesSimple::ViewRight, inv));
    ASSERT_NE(mine, nullptr);
    ASSERT_TRUE(ui::showActive(mine));
    SaleReturns* theirs = typedCreditNote(secondLogin(), 1, Abc, {{"BOX", "Tool Box", "5", "10"}});
    ui::click(theirs, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 35")), 1);

    QString before = stateOf(inv);
    ASSERT_TRUE(ui::showActive(mine));
    ui::typeInGrid(mine->Grid, 0, ItemLineModel::ColQuantity, QStringLiteral("4"));
    ui::click(mine, QStringLiteral("SaveBttn"));
    s.messages.expectInformation(QStringLiteral("Sale Return No. 1 took back 5 of Tool Box (BOX) from this invoice; it cannot "
                                                "sell less than that. Nothing was saved."),
                                 QStringLiteral("Cannot Save"));
    EXPECT_EQ(stateOf(inv), before);
    ui::typeInGrid(mine->Grid, 0, ItemLineModel::ColQuantity, QStringLiteral("5"));
    ui::click(mine, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    expectRuleHolds("the invoice cut to what was returned");

    // The debit note typed here names bill 1 of ten boxes; the other login
    // cuts the bill to four before it is saved.
    PurchaseDocumentForm* note = typedDebitNote(s.ctx, 1, {{"BOX", "Tool Box", "5", "10"}});
    EXPECT_EQ(note->NetTotal->text(), QStringLiteral("52.50"));
    auto* theirBill = new PurchaseDocumentForm(secondLogin(), PurchaseKind::bill());
    theirBill->setAttribute(Qt::WA_DeleteOnClose);
    m_windows << theirBill;
    theirBill->EditingRecord(bill1);
    ASSERT_TRUE(ui::showActive(theirBill));
    ui::typeInGrid(theirBill->Grid, 0, ItemLineModel::ColQuantity, QStringLiteral("4"));
    ui::click(theirBill, QStringLiteral("SaveBttn"));
    s.messages.expectNone();

    ASSERT_TRUE(ui::showActive(note));
    before = stateOf(bill1);
    const QList<qint64> counts = rowCounts();
    ui::click(note, QStringLiteral("SaveBttn"));
    s.messages.expectInformation(QStringLiteral("Purchase Bill No. 1 bought 4 of Tool Box (BOX); this return cannot send back 5. "
                                                "Nothing was saved."),
                                 QStringLiteral("Cannot Save"));
    EXPECT_EQ(rowCounts(), counts);
    EXPECT_EQ(stateOf(bill1), before);
    expectRuleHolds("the second login's bill cut first");
}

// Returns in parts of a document that rounded, each typed in its window:
// each shows and saves its share of what the document charged for the
// units it takes back, to the cent (a rod of 1.04 for three is 0.3467:
// 0.35, whichever rods went back before it), the last what is left, and
// together they credit exactly what the document charged. A return written without the window
// that credits more than its share is refused.
TEST_F(ReturnedDocuments, ReturnsInPartsOfADocumentThatRoundedCreditExactlyWhatItCharged)
{
    // Bill 3: three rods at 25.50 = 76.50, 76.00 after the whole-amount
    // rounding, 79.80 with VAT: 26.60 a rod. A debit note of one rod at
    // its own rounding (26.00 and VAT, 27.30) is more than that.
    purchaseBill(3, QStringLiteral("B-3"), {{"ROD", "Rod", "3", "25.50"}});
    const QList<qint64> counts = rowCounts();
    EXPECT_EQ(refusalOf([&] { debitNoteOf(3, QStringLiteral("B-3"), day(20), {{"ROD", "Rod", "1", "25.50"}}); }),
              QStringLiteral("Purchase Bill No. 3 charged 26.60 for what this return sends back, after its own rounding, "
                             "discount and VAT; this return's 27.30 is more than that. Nothing was saved."));
    EXPECT_EQ(rowCounts(), counts);

    struct Part {
        const char* quantity;
        const char* net;
    };
    struct Case {
        const char* name;
        bool purchase;
        qint64 docNo;
        std::function<void()> make;
        const char* rate;
        QList<Part> parts;
        const char* charged;
    };
    const QList<Case> cases = {
        {"bill 3, rounded to a whole amount", true, 3, [] {}, "25.50", {{"1", "26.60"}, {"2", "53.20"}}, "79.80"},
        {"an invoice with an additional discount", false, 3,
         [&] { saleInvoice(3, {{"ROD", "Rod", "3", "100"}}, "10"); }, "100", {{"1", "101.50"}, {"2", "203.00"}}, "304.50"},
        {"an invoice whose VAT was rounded to the cent", false, 4,
         [&] { saleInvoice(4, {{"ROD", "Rod", "3", "0.33"}}); }, "0.33", {{"1", "0.35"}, {"1", "0.35"}, {"1", "0.34"}}, "1.04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        for (const Part& p : c.parts) {
            SCOPED_TRACE(p.quantity);
            const QList<Line> lines = {{"ROD", "Rod", p.quantity, c.rate}};
            DocumentEntryForm* w = nullptr;
            QLineEdit* net = nullptr;
            if (c.purchase) {
                auto* n = typedDebitNote(s.ctx, c.docNo, lines);
                w = n;
                net = n->NetTotal;
            } else {
                auto* n = typedCreditNote(s.ctx, c.docNo, Abc, lines);
                w = n;
                net = n->NetTotal;
            }
            EXPECT_EQ(net->text(), QString::fromLatin1(p.net));
            ui::click(w, QStringLiteral("SaveBttn"));
            s.messages.expectNone();
            EXPECT_EQ(w->RecordMode, -1);
            w->close();
        }
        const int type = c.purchase ? TranPurchaseReturn : TranSaleReturn;
        const QString table = c.purchase ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr");
        EXPECT_EQ(stored(QStringLiteral("SELECT SUM(t.TrAmount) FROM Transactions t WHERE t.TranType = %1 AND t.TranNo IN "
                                        "(SELECT TranNo FROM %2 WHERE DocNo = %3)")
                             .arg(type)
                             .arg(table)
                             .arg(c.docNo)),
                  A(c.charged));
        // Nothing is left open of the document.
        EXPECT_EQ(stored(QStringLiteral("SELECT SUM(TrAmount) - SUM(TotPayment) FROM %1 WHERE DocNo = %2").arg(table).arg(c.docNo)),
                  Amount());
        expectRuleHolds(c.name);
    }
}

// A refusal on the ground of what settles an invoice or bill names every
// document that settles it, whatever the route.
TEST_F(ReturnedDocuments, ARefusalOnSettlementsNamesEveryDocumentThatSettles)
{
    // Bill 1 (ten rods, 168.00), two rods sent back on Purchase Return 1
    // (dated first) and 50.00 paid on Cash Payment 1; a till sale whose box
    // was refunded on Sale Return 1.
    const qint64 bill1 = purchaseBill(1, QStringLiteral("Z-1"), {{"ROD", "Rod", "10", "16"}});
    debitNoteOf(1, QStringLiteral("Z-1"), day(20), {{"ROD", "Rod", "2", "16"}}, 20);
    ASSERT_NE(voucher(WindowNames::CashPayments, Xyz, {{"Z-1", "50"}}), 0);
    const qint64 till = tillSale({{"BOX", "Tool Box", "1", "105"}});
    const qint64 tillNo = count(QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = %1").arg(till));
    creditNoteOf(tillNo, {{"BOX", "Tool Box", "1", "105"}}, true, day(10));
    s.messages.expectNone();

    const QString both = QStringLiteral("Purchase Bill No. 1 is settled by Purchase Return No. 1 and Cash Payment No. 1");
    const QString nothing = QStringLiteral(" Nothing was saved.");
    const auto billWindow = [&] {
        auto* w = qobject_cast<PurchaseDocumentForm*>(
            OpenDocumentWindow(s.ctx, PurchaseKind::bill().windowName, PurchaseKind::bill().openRight, bill1));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        QString message;
        QString title; // empty: thrown by the store
    };
    const QList<Case> cases = {
        {"the bill deleted in its window", [&] { ui::click(billWindow(), QStringLiteral("DelBttn")); },
         both + QStringLiteral(" and cannot be deleted. Take it off those documents, or delete or cancel those documents, first."),
         QStringLiteral("Cannot Delete")},
        {"the bill cancelled by its Cancel tick",
         [&] {
             PurchaseDocumentForm* w = billWindow();
             w->CancelOption->setChecked(true);
             ui::click(w, QStringLiteral("SaveBttn"));
         },
         both + QStringLiteral(" and cannot be cancelled.") + nothing, QStringLiteral("Cannot Save")},
        {"the bill cancelled through the store",
         [&] { DocumentStore(db(), PurchaseKind::bill().documentKind(), 1).cancel(bill1); },
         both + QStringLiteral(" and cannot be cancelled. Take it off those documents, or delete or cancel those documents, first."),
         QString()},
        {"the bill lowered below what is settled",
         [&] {
             PurchaseDocumentForm* w = billWindow();
             ui::typeInGrid(w->Grid, 0, ItemLineModel::ColQuantity, QStringLiteral("3"));
             ui::click(w, QStringLiteral("SaveBttn"));
         },
         both + QStringLiteral(" for more than its new amount; the amount cannot be less than what is settled.") + nothing,
         QStringLiteral("Cannot Save")},
        {"the bill moved to another vendor",
         [&] {
             PurchaseDocumentForm* w = billWindow();
             chooseAccount(w->PartyCodeTxt, Acme);
             ui::click(w, QStringLiteral("SaveBttn"));
         },
         both + QStringLiteral(" and cannot move to another party.") + nothing, QStringLiteral("Cannot Save")},
        {"the till sale a return names, deleted",
         [&] { DocumentStore(db(), SaleInvoicesPOS::documentKind(), 1).remove(till); },
         QStringLiteral("Sale Invoice No. %1 is settled by Sale Return No. 1 and cannot be deleted. Take it off that document, or "
                        "delete or cancel that document, first.")
             .arg(tillNo),
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<qint64> counts = rowCounts();
        const QString billBefore = stateOf(bill1);
        if (c.title.isEmpty()) {
            EXPECT_EQ(refusalOf(c.act), c.message);
        } else {
            c.act();
            s.messages.expectInformation(c.message, c.title);
        }
        s.messages.expectNone();
        EXPECT_EQ(rowCounts(), counts);
        EXPECT_EQ(stateOf(bill1), billBefore);
        s.closeAllWindows();
    }
    expectRuleHolds("every refusal");
}

// An invoice an older program's return already broke the rule of (a return
// crediting more than the invoice charged) is saved again as it stands; a
// save that takes it further below is refused.
TEST_F(ReturnedDocuments, AnInvoiceAnOlderReturnBrokeIsSavedAgainUnlessItGoesFurther)
{
    const QList<Line> sold = {{"BOX", "Tool Box", "10", "10"}};
    SaleInvoice inv = invoice(1, Abc, "ABC Traders", "0", "0", "0");
    fill(inv, sold, 5, false);
    const qint64 tran = saveInvoice(inv);
    // Five boxes credited at 12.00, refunded in cash, as no program now
    // lets them be.
    build::Document note;
    note.type = TranSaleReturn;
    note.docNo = 1;
    note.date = day(30);
    note.partyCode = AccSaleReturns;
    note.partyCode2 = Abc;
    note.total = A("60");
    note.stock = {{QStringLiteral("BOX"), A("5"), std::nullopt, A("60"), 1, {}, A("12")}};
    note.postings = {{AccSaleReturns, A("60"), std::nullopt}, {AccCashInHand, std::nullopt, A("60")}};
    const qint64 old = build::document(db(), note);
    build::openItemRow(db(), {old, 1, {}, day(10), Abc, TranSaleReturn, {}, A("-60"), {}, {}, {}, {}, 1, 1, day(30), A("60")});

    saveInvoice(inv, tran);
    fill(inv, {{"BOX", "Tool Box", "10", "9"}}, 5, false);
    EXPECT_EQ(refusalOf([&] { saveInvoice(inv, tran); }),
              QStringLiteral("Sale Return No. 1 credited 60.00 for 5 of Tool Box (BOX) from this invoice; it cannot charge less "
                             "than that for them. Nothing was saved."));
}

// Every key a return takes from the document it returns (its number, its
// date, a bill's supplier's invoice number), changed in the document's
// window under a saved return and a cancelled one: both returns name the
// new keys in the same save, a window still showing the old key may not
// write it back, and saved again (unchanged, with a remark, the cancelled
// one with its tick removed) each still names, settles and limits against
// the same document. A new document under the old number draws nothing
// from it.
TEST_F(ReturnedDocuments, AReturnFollowsEveryKeyItTakesFromItsDocument)
{
    const QList<Line> sold = {{"BOX", "Tool Box", "10", "10"}};
    enum Kind { Invoice, Till, Bill, Converted };
    enum class Change { Number, Date, VendorNumber };
    struct Case {
        const char* name;
        Kind kind;
        Change change;
    };
    const QList<Case> cases = {
        {"sale invoice renumbered", Invoice, Change::Number},
        {"sale invoice re-dated", Invoice, Change::Date},
        {"till sale renumbered", Till, Change::Number},
        {"till sale re-dated", Till, Change::Date},
        {"bill renumbered", Bill, Change::Number},
        {"bill re-dated", Bill, Change::Date},
        {"bill's vendor invoice number changed", Bill, Change::VendorNumber},
        {"converted bill renumbered", Converted, Change::Number},
        {"converted bill re-dated", Converted, Change::Date},
        {"converted bill given a vendor invoice number", Converted, Change::VendorNumber},
    };
    // Every return is dated on the last day of the year, after whatever
    // its document is dated.
    const QDate noteDate = s.ctx.FYEnd;
    // Till sales and their returns as the till window prices them.
    tillVat = 5;
    const QString moved = QStringLiteral(" was changed by another user or window after you opened it: an item, account or "
                                         "document it names was given a new code or number. Nothing was saved; open it again "
                                         "to see the change.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool purchase = c.kind == Bill || c.kind == Converted;
        const QString table = purchase ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr");
        const qint64 party = c.kind == Till ? Other : purchase ? Xyz : Abc;

        // The document and its keys.
        qint64 tran = 0;
        qint64 docNo = 0;
        QDate date;
        QString vendor;
        switch (c.kind) {
        case Invoice:
            docNo = DocumentStore(db(), SaleInvoicesSimple::documentKind(), 1).nextDocNo();
            tran = saleInvoice(docNo, sold);
            date = day(10);
            break;
        case Till:
            tran = tillSale(sold);
            docNo = count(QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = %1").arg(tran));
            date = day(10);
            break;
        case Bill:
            docNo = DocumentStore(db(), PurchaseKind::bill().documentKind(), 1).nextDocNo();
            vendor = QStringLiteral("V-%1").arg(docNo);
            tran = purchaseBill(docNo, vendor, sold);
            date = day(20);
            break;
        case Converted: {
            const DocumentConversion::Result r = convertedBill(sold);
            tran = r.tranNo;
            docNo = r.docNo;
            date = DocumentConversion::targetDate(s.ctx.FYStart, s.ctx.FYEnd);
            break;
        }
        }
        // Two boxes taken back on one return, one on a return then
        // cancelled.
        const auto returnOf = [&](const char* boxes) {
            const QList<Line> lines = {{"BOX", "Tool Box", boxes, "10"}};
            return purchase ? debitNoteOf(docNo, vendor, date, lines, int(day(0).daysTo(noteDate)))
                            : creditNoteOf(docNo, lines, c.kind == Till, date, noteDate);
        };
        const qint64 active = returnOf("2");
        const qint64 cancelled = returnOf("1");
        const DocumentKind returnKind = purchase ? PurchaseKind::purchaseReturn().documentKind() : SaleReturns::documentKind();
        DocumentStore(db(), returnKind, 1).cancel(cancelled);
        s.messages.expectNone();
        const auto nameOf = [&](qint64 t) {
            return tranTypeName(purchase ? TranPurchaseReturn : TranSaleReturn) + QStringLiteral(" No. ")
                 + QString::number(count(QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = %1").arg(t)));
        };

        // The other login shows the return before its document changes.
        DocumentEntryForm* stale = purchase ? static_cast<DocumentEntryForm*>(new PurchaseDocumentForm(secondLogin(), PurchaseKind::purchaseReturn()))
                                            : new SaleReturns(secondLogin());
        stale->setAttribute(Qt::WA_DeleteOnClose);
        m_windows << stale;
        stale->EditingRecord(active);
        ASSERT_EQ(stale->RecordMode, 0);

        // The document's key changed in its window.
        const QString window = c.kind == Invoice ? SaleInvoicesSimple::Name
                             : c.kind == Till    ? SaleInvoicesPOS::Name
                                                 : PurchaseKind::bill().windowName;
        const int right = c.kind == Invoice ? SaleInvoicesSimple::ViewRight
                        : c.kind == Till    ? SaleInvoicesPOS::ViewRight
                                            : PurchaseKind::bill().openRight;
        qint64 newNo = docNo;
        QDate newDate = date;
        QString newVendor = vendor;
        {
            QWidget* w = OpenDocumentWindow(s.ctx, window, right, tran);
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(ui::showActive(w));
            switch (c.change) {
            case Change::Number:
                newNo = docNo + 100;
                ui::type(w, QStringLiteral("DocNo"), QString::number(newNo));
                break;
            case Change::Date:
                newDate = date > s.ctx.FYStart.addDays(1) ? date.addDays(-2) : date.addDays(2);
                ui::child<QDateEdit>(w, QStringLiteral("TrDate"))->setDate(newDate);
                break;
            case Change::VendorNumber: break;
            }
            // A bill made by a conversion takes the supplier's number its
            // window asks for whenever it is saved there.
            if (c.change == Change::VendorNumber || c.kind == Converted) {
                newVendor = QStringLiteral("V-%1-NEW").arg(docNo);
                ui::type(w, QStringLiteral("D1"), newVendor);
            }
            saveInItsWindow(w);
            s.messages.expectNone();
            s.closeAllWindows();
        }
        ASSERT_EQ(count(QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = %1").arg(tran)), newNo);

        // What every return names and where its money sits.
        const auto expectNamesTheDocument = [&](const char* step) {
            SCOPED_TRACE(step);
            for (const qint64 r : {active, cancelled}) {
                const std::optional<StoredDocument> d = DocumentStore(db(), returnKind, 1).load(r);
                ASSERT_TRUE(d.has_value());
                const RowValues& h = d->header;
                if (purchase) {
                    EXPECT_EQ(h.text(QStringLiteral("D2")), QString::number(newNo));
                    EXPECT_EQ(h.text(QStringLiteral("D2Date")), newDate.toString(QStringLiteral("dd/MM/yyyy")));
                    EXPECT_EQ(h.text(QStringLiteral("D1")), newVendor);
                } else {
                    EXPECT_EQ(h.text(QStringLiteral("D1")), QString::number(newNo));
                    EXPECT_EQ(h.text(QStringLiteral("D1Date")), newDate.toString(QStringLiteral("dd/MM/yyyy")));
                }
            }
            // The return's open item stands beside the document's own.
            Sql q(db(), QStringLiteral("SELECT a.DocNo, a.TranDate, %1, a.PartyCode FROM %2 a WHERE a.TranNo = :t")
                            .arg(purchase ? QStringLiteral("COALESCE(a.VendorInvNo, '')") : QStringLiteral("''"), table));
            q.bind(QStringLiteral(":t"), active).exec();
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.value(0).toLongLong(), newNo);
            EXPECT_EQ(Dates::fromSql(q.value(1)), newDate);
            EXPECT_EQ(q.value(2).toString(), newVendor);
            EXPECT_EQ(q.value(3).toLongLong(), party);
            // A till refund's cash line names the document by its number.
            if (c.kind == Till) {
                EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1 AND \"Desc\" LIKE "
                                               "'%/%2'").arg(active).arg(newNo)),
                          1);
            }
            expectRuleHolds(step);
        };
        expectNamesTheDocument("the document saved");

        // The window that still shows the old key may not write it back: the
        // store refuses it, or first the debit note's own check of the
        // supplier's number its bill no longer stands under.
        ASSERT_TRUE(ui::showActive(stale));
        ui::click(stale, QStringLiteral("SaveBttn"));
        s.messages.expectInformation(newVendor != vendor ? QStringLiteral("Select correct vendor invoice number.") : nameOf(active) + moved,
                                     QStringLiteral("Cannot Save"));
        stale->close();
        expectNamesTheDocument("the stale window refused");

        // A new document under the old number.
        qint64 newDocument = 0;
        if (c.change == Change::Number) {
            if (c.kind == Invoice) newDocument = saleInvoice(docNo, sold);
            if (c.kind == Till) newDocument = tillSale(sold, docNo);
            if (purchase) {
                PurchaseDocument b = bill(docNo, Xyz, "XYZ Supplies", vendor, "0", "0", "0", date);
                fill(b, sold, 5, false, "0", true);
                newDocument = saveBill(b);
            }
            s.messages.expectNone();
        }

        // The returns saved again in their window: unchanged, with a remark,
        // and the cancelled one with its tick removed.
        const QString returnWindow = purchase ? PurchaseKind::purchaseReturn().windowName : SaleReturns::Name;
        const int returnRight = purchase ? PurchaseKind::purchaseReturn().openRight : SaleReturns::ViewRight;
        const QList<std::pair<const char*, std::function<void(DocumentEntryForm*)>>> saves = {
            {"saved again unchanged", [](DocumentEntryForm*) {}},
            {"saved again with a remark", [](DocumentEntryForm* w) { ui::type(w, QStringLiteral("Desc"), QStringLiteral("checked")); }},
        };
        for (const auto& [step, edit] : saves) {
            auto* w = qobject_cast<DocumentEntryForm*>(OpenDocumentWindow(s.ctx, returnWindow, returnRight, active));
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(ui::showActive(w));
            edit(w);
            ui::click(w, QStringLiteral("SaveBttn"));
            s.messages.expectNone();
            s.closeAllWindows();
            expectNamesTheDocument(step);
        }
        {
            auto* w = qobject_cast<DocumentEntryForm*>(OpenDocumentWindow(s.ctx, returnWindow, returnRight, cancelled));
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(ui::showActive(w));
            w->CancelOption->setChecked(false);
            ui::click(w, QStringLiteral("SaveBttn"));
            s.messages.expectNone();
            s.closeAllWindows();
        }
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 a WHERE a.TranNo IN (%2, %3) AND a.DocNo = %4")
                            .arg(table)
                            .arg(active)
                            .arg(cancelled)
                            .arg(newNo)),
                  2);

        // The document still limits its returns: three boxes of ten are back.
        const QString documentName = tranTypeName(purchase ? TranPurchaseBill : TranSaleInvoice) + QStringLiteral(" No. ")
                                   + QString::number(newNo);
        const QList<Line> eight = {{"BOX", "Tool Box", "8", "10"}};
        const QList<qint64> counts = rowCounts();
        EXPECT_EQ(refusalOf([&] {
                      if (purchase) debitNoteOf(newNo, newVendor, newDate, eight, int(day(0).daysTo(noteDate)));
                      else creditNoteOf(newNo, eight, c.kind == Till, newDate, noteDate);
                  }),
                  documentName + (purchase ? QStringLiteral(" bought 10 of Tool Box (BOX), and earlier returns sent back 3 of them; "
                                                            "this return cannot send back 8. Nothing was saved.")
                                           : QStringLiteral(" sold 10 of Tool Box (BOX), and earlier returns took back 3 of them; "
                                                            "this return cannot take back 8. Nothing was saved.")));
        EXPECT_EQ(rowCounts(), counts);

        // The new document under the old number is open in full, and lets
        // all ten go back.
        if (newDocument) {
            EXPECT_EQ(stored(QStringLiteral("SELECT SUM(TrAmount) - SUM(TotPayment) FROM %1 WHERE DocNo = %2 AND PartyCode = %3 "
                                            "AND TranDate = '%4'")
                                 .arg(table)
                                 .arg(docNo)
                                 .arg(party)
                                 .arg(Dates::toSql(date))),
                      stored(QStringLiteral("SELECT TrAmount - %1 FROM Transactions WHERE TranNo = %2")
                                 .arg(c.kind == Till ? QStringLiteral("Received") : QStringLiteral("0"))
                                 .arg(newDocument)));
            EXPECT_EQ(refusalOf([&] { returnOf("10"); }), QString());
        }
        s.messages.expectNone();
        expectRuleHolds(c.name);
    }
}

// A return dated before the document it names is refused whoever writes
// it: in both return windows beside its date, with the reason, and by the
// store for any other writer; one dated on the document's day or after it
// is saved. The other side holds too: the document re-dated after returns
// of it is refused, naming them.
TEST_F(ReturnedDocuments, AReturnIsNeverDatedBeforeWhatItReturns)
{
    const QList<Line> sold = {{"BOX", "Tool Box", "10", "10"}};
    const QList<Line> one = {{"BOX", "Tool Box", "1", "10"}};
    struct Doc {
        const char* name;
        qint64 tran;
        QDate date;
        QString vendor;
        bool purchase;
        bool till;
    };
    const qint64 invoiceTran = saleInvoice(1, sold);
    const qint64 tillTran = tillSale(sold);
    const qint64 billTran = purchaseBill(1, QStringLiteral("Z-1"), sold);
    const DocumentConversion::Result converted = convertedBill(sold);
    const QList<Doc> docs = {
        {"sale invoice", invoiceTran, day(10), QString(), false, false},
        {"till sale", tillTran, day(10), QString(), false, true},
        {"purchase bill", billTran, day(20), QStringLiteral("Z-1"), true, false},
        {"bill made by Convert Purchase", converted.tranNo, DocumentConversion::targetDate(s.ctx.FYStart, s.ctx.FYEnd),
         QString(), true, false},
    };
    s.messages.expectNone();
    const auto inYear = [&](const QDate& d) { return d >= s.ctx.FYStart && d <= s.ctx.FYEnd; };
    for (const Doc& doc : docs) {
        SCOPED_TRACE(doc.name);
        const qint64 docNo = count(QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = %1").arg(doc.tran));
        const qint64 party = doc.till ? Other : doc.purchase ? Xyz : Abc;
        const QString docName = tranTypeName(doc.purchase ? TranPurchaseBill : TranSaleInvoice) + QStringLiteral(" No. ")
                              + QString::number(docNo);
        const QString reason = QStringLiteral("A return cannot be dated before what it returns: ") + docName
                             + QStringLiteral(" is dated ") + Dates::documentFormat(doc.date) + u'.';
        for (const int offset : {-1, 0, 1}) {
            const QDate noteDate = doc.date.addDays(offset);
            if (!inYear(noteDate)) continue;
            SCOPED_TRACE(offset);
            const bool early = offset < 0;

            // Written by the store, as any writer without a window does.
            QList<qint64> counts = rowCounts();
            const QString refusal = refusalOf([&] {
                if (doc.purchase) debitNoteOf(docNo, doc.vendor, doc.date, one, int(day(0).daysTo(noteDate)));
                else creditNoteOf(docNo, one, doc.till, doc.date, noteDate);
            });
            EXPECT_EQ(refusal, early ? reason + QStringLiteral(" Nothing was saved.") : QString());
            if (early) {
                EXPECT_EQ(rowCounts(), counts);
            }

            // Typed in the return window: the returned document's date comes
            // from its number.
            counts = rowCounts();
            DocumentEntryForm* w = nullptr;
            if (doc.purchase) w = typedDebitNote(s.ctx, docNo, one);
            else w = typedCreditNote(s.ctx, docNo, party, one);
            // The till sale was paid in cash: its return is refunded.
            if (doc.till) {
                ui::type(w, QStringLiteral("Received"), ui::child<QLineEdit>(w, QStringLiteral("NetTotal"))->text());
                ui::leave(ui::child<QWidget>(w, QStringLiteral("Received")));
            }
            ui::child<QDateEdit>(w, QStringLiteral("TrDate"))->setDate(noteDate);
            ui::click(w, QStringLiteral("SaveBttn"));
            if (early) {
                s.messages.expectInformation(reason, QStringLiteral("Cannot Save"));
                EXPECT_EQ(ui::focusedName(), QStringLiteral("TrDate"));
                EXPECT_EQ(rowCounts(), counts);
                EXPECT_EQ(w->RecordMode, -1);
            } else {
                s.messages.expectNone();
                EXPECT_GT(rowCounts().first(), counts.first());
            }
            w->close();
        }

        // Re-dated after the two returns of its own day: refused, naming
        // them; nothing written.
        const QDate later = doc.date.addDays(1);
        if (!inYear(later)) continue;
        QStringList sameDay;
        {
            Sql q(db(), QStringLiteral("SELECT t.DocNo FROM Transactions t WHERE t.TranType = :type AND t.TranDate = :date AND "
                                       "t.TranNo IN (SELECT a.TranNo FROM %1 a WHERE a.DocNo = :doc AND a.PartyCode = :party) "
                                       "ORDER BY t.TranNo")
                            .arg(doc.purchase ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr")));
            q.bind(QStringLiteral(":type"), doc.purchase ? int(TranPurchaseReturn) : int(TranSaleReturn))
                .bind(QStringLiteral(":date"), doc.date)
                .bind(QStringLiteral(":doc"), docNo)
                .bind(QStringLiteral(":party"), party)
                .exec();
            while (q.next()) {
                sameDay << tranTypeName(doc.purchase ? TranPurchaseReturn : TranSaleReturn) + QStringLiteral(" No. ")
                               + q.value(0).toString() + QStringLiteral(" of ") + Dates::documentFormat(doc.date);
            }
        }
        ASSERT_EQ(sameDay.size(), 2);
        const QString window = doc.till ? SaleInvoicesPOS::Name : doc.purchase ? PurchaseKind::bill().windowName : SaleInvoicesSimple::Name;
        const int right = doc.till ? SaleInvoicesPOS::ViewRight : doc.purchase ? PurchaseKind::bill().openRight : SaleInvoicesSimple::ViewRight;
        const QString before = stateOf(doc.tran);
        QWidget* w = OpenDocumentWindow(s.ctx, window, right, doc.tran);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(ui::showActive(w));
        ui::child<QDateEdit>(w, QStringLiteral("TrDate"))->setDate(later);
        if (doc.purchase && doc.vendor.isEmpty()) ui::type(w, QStringLiteral("D1"), QStringLiteral("V-9"));
        saveInItsWindow(w);
        s.messages.expectInformation(docName + QStringLiteral(" cannot be dated ") + Dates::documentFormat(later)
                                         + QStringLiteral(": ") + sameDay.join(QStringLiteral(" and "))
                                         + QStringLiteral(" return it, and a return cannot be dated before what it returns. "
                                                          "Nothing was saved."),
                                     QStringLiteral("Cannot Save"));
        EXPECT_EQ(stateOf(doc.tran), before);
        s.closeAllWindows();
        expectRuleHolds(doc.name);
    }
}

// Units of a line whose cents do not split evenly, returned one by one in
// their window: a till sale or an invoice at 40.00 a unit whose lines leave
// out the VAT the price holds (2 × 40.00 is 76.19 net), an invoice with the
// VAT on top and a bill at 12.345 a unit (3 × 12.345 is 37.04), and lines
// with a discount, by percent or by amount (3 × 40.00 less 1.26 is 113.09
// net with the VAT in the price: a unit typed at 40.00 would be 38.10, the
// invoice charged 37.70). Each return is typed as a user types it (the
// item, one unit at the document's rate, the same percent where the line
// had one) and saves as typed: it shows in its line, before it is saved,
// what it will credit, the line's figures adding up to it; every unit
// returns; the credits add up to the sold line exactly; the returns together
// credit the document's whole net total, never a VAT below zero, and their
// discounts add up to the line's. Under both settings of "Price IncludeVAT",
// credit notes and debit notes.
TEST_F(ReturnedDocuments, UnitsReturnedOneByOneCreditTheirLineExactlyAndShowItBeforeTheSave)
{
    // Stock for every sale.
    build::Document stock;
    stock.type = TranPurchaseBill;
    stock.stock = {{QStringLiteral("ROD"), A("1000"), std::nullopt, Amount()}};
    build::document(db(), stock);

    struct Case {
        const char* name;
        Sold kind;
        bool pricesIncludeVat;
        const char* rate;
        // What the single units of 2 and of 3 credit, in the order returned
        // (none: the generic checks only).
        QStringList two;
        QStringList three;
        // The sold line's discount: a percent, which each return types too,
        // or an amount, which no return types.
        const char* discRate = nullptr;
        const char* discount = nullptr;
    };
    const QList<Case> cases = {
        {"till sale, VAT in prices", Sold::Till, true, "40", {"38.10", "38.09"}, {"38.10", "38.09", "38.10"}},
        {"till sale, VAT not in prices", Sold::Till, false, "40", {"38.10", "38.09"}, {"38.10", "38.09", "38.10"}},
        {"invoice, VAT in prices", Sold::Invoice, true, "40", {"38.10", "38.09"}, {"38.10", "38.09", "38.10"}},
        {"invoice, VAT on top", Sold::Invoice, false, "12.345", {"12.35", "12.34"}, {"12.35", "12.34", "12.35"}},
        {"bill, VAT in prices", Sold::Bill, true, "12.345", {"12.35", "12.34"}, {"12.35", "12.34", "12.35"}},
        {"bill, VAT not in prices", Sold::Bill, false, "12.345", {}, {}},
        {"invoice, VAT in prices, less an amount", Sold::Invoice, true, "40", {"37.50", "37.49"}, {"37.70", "37.69", "37.70"},
         nullptr, "1.26"},
        {"invoice, VAT on top, less an amount", Sold::Invoice, false, "40", {"36.55", "36.54"}, {"37.70", "37.69", "37.70"},
         nullptr, "6.91"},
        {"invoice, VAT in prices, less a percent", Sold::Invoice, true, "13.37", {}, {}, "2.75"},
        // Three lamps at 49.99 less 10 %: 15.00 off, 128.54 net; each unit
        // 5.00 off whichever net it credits.
        {"invoice, VAT in prices, less 10 %", Sold::Invoice, true, "49.99", {}, {"42.85", "42.84", "42.85"}, "10"},
        {"invoice, VAT on top, less a percent", Sold::Invoice, false, "13.37", {}, {}, "2.75"},
        {"bill, VAT in prices, less an amount", Sold::Bill, true, "40", {"36.55", "36.54"}, {"37.70", "37.69", "37.70"},
         nullptr, "6.91"},
        {"bill, VAT not in prices, less an amount", Sold::Bill, false, "12.345", {}, {}, nullptr, "0.05"},
        {"bill, VAT in prices, less a percent", Sold::Bill, true, "13.37", {}, {}, "2.75"},
        {"bill, VAT not in prices, less a percent", Sold::Bill, false, "13.37", {}, {}, "2.75"},
    };
    const auto lastOf = [&](int type) {
        return count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = %1").arg(type));
    };
    for (const Case& c : cases) {
        for (const int units : {2, 3, 7}) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(units) + " units");
            UserSettings::setPriceIncludesVat(c.pricesIncludeVat);
            const QByteArray quantity = QByteArray::number(units);

            const qint64 soldNo = typedSold(c.kind, {{"ROD", "Rod", quantity.constData(), c.rate, c.discRate, c.discount}});
            const qint64 soldTran = lastOf(c.kind == Sold::Bill ? TranPurchaseBill : TranSaleInvoice);
            const Amount line = stored(QStringLiteral("SELECT ItemValue FROM StockFlow WHERE TranNo = %1").arg(soldTran));
            const Amount soldGross = stored(QStringLiteral("SELECT GrossAmt FROM StockFlow WHERE TranNo = %1").arg(soldTran));
            const Amount soldDiscount = stored(QStringLiteral("SELECT DiscAmt FROM StockFlow WHERE TranNo = %1").arg(soldTran));
            const Amount total = stored(QStringLiteral("SELECT TrAmount FROM Transactions WHERE TranNo = %1").arg(soldTran));

            // Each unit returned on its own note.
            const int returnType = c.kind == Sold::Bill ? TranPurchaseReturn : TranSaleReturn;
            QStringList credits;
            Amount credited;
            Amount refunded;
            Amount gross;
            Amount discounts;
            for (int unit = 1; unit <= units; ++unit) {
                SCOPED_TRACE(unit);
                const QList<Line> one = {{"ROD", "Rod", "1", c.rate, c.discRate}};
                DocumentEntryForm* note = nullptr;
                ItemLineGrid* grid = nullptr;
                QLineEdit* netTotal = nullptr;
                if (c.kind == Sold::Bill) {
                    auto* n = typedDebitNote(s.ctx, soldNo, one);
                    note = n;
                    grid = n->Grid;
                    netTotal = n->NetTotal;
                } else {
                    auto* n = typedCreditNote(s.ctx, soldNo, c.kind == Sold::Till ? AccWalkInCustomer : Abc, one);
                    note = n;
                    grid = n->Grid;
                    netTotal = n->NetTotal;
                }
                const auto shownCell = [&](int column) { return grid->model()->index(0, column).data().toString(); };
                const auto shownAmount = [&](const char* box) {
                    return A(note->findChild<QLineEdit*>(QString::fromLatin1(box))->text().toLatin1().constData());
                };
                const QString shownLine = shownCell(ItemLineModel::ColNet);
                const QString shownTotal = netTotal->text();
                // The line's figures add up to what it credits: its gross
                // less its discount is what it charges, its net that less
                // the VAT its price holds (where it holds one, to the cents
                // its two shares of the invoice line, each to the cent,
                // leave apart).
                const Amount lineGross = A(shownCell(ItemLineModel::ColGross).toLatin1().constData());
                const Amount lineDiscount = A(shownCell(ItemLineModel::ColDiscount).toLatin1().constData());
                const bool vatOut = grid->pricesIncludeVat() && grid->lines()->config().vatInclusive;
                const Amount netOfCharge =
                    LineAmounts::compute(Amount::fromUnits(1), lineGross - lineDiscount, std::nullopt, Amount(), vatOut).net;
                EXPECT_LE((netOfCharge - A(shownLine.toLatin1().constData())).abs(), Amount::fromCents(vatOut ? 2 : 0))
                    << shown(netOfCharge).toStdString() << " " << shownLine.toStdString();
                gross += lineGross;
                discounts += lineDiscount;
                // The note's rows add up: the lines' net less the additional
                // discount is the gross total (but on the last unit of a
                // bill, as on the bill, by the rounding to a whole amount),
                // and with the VAT the net total.
                if (c.kind != Sold::Bill || unit < units) {
                    EXPECT_EQ(shownAmount("TExc") - shownAmount("Discount"), shownAmount("GTotal"));
                }
                EXPECT_EQ(shownAmount("GTotal") + shownAmount("Carriage"), shownAmount("NetTotal"));
                ui::click(note, QStringLiteral("SaveBttn"));
                s.messages.expectNone();
                EXPECT_EQ(note->RecordMode, -1);
                note->close();

                // What the window showed is what was stored.
                const qint64 tran = lastOf(returnType);
                const Amount value = stored(QStringLiteral("SELECT ItemValue FROM StockFlow WHERE TranNo = %1").arg(tran));
                const Amount net = stored(QStringLiteral("SELECT TrAmount FROM Transactions WHERE TranNo = %1").arg(tran));
                EXPECT_EQ(shownLine, shown(value));
                EXPECT_EQ(shownTotal, shown(net));
                EXPECT_GE(stored(QStringLiteral("SELECT Carriage FROM Transactions WHERE TranNo = %1").arg(tran)), Amount());
                credits << shown(value);
                credited += value;
                refunded += net;
            }
            EXPECT_EQ(shown(credited), shown(line)) << credits.join(u' ').toStdString();
            EXPECT_EQ(shown(refunded), shown(total));
            // Their additional discounts add up to the document's.
            EXPECT_EQ(stored(QStringLiteral("SELECT SUM(Discount) FROM Transactions WHERE TranType = %1 AND TranNo > %2")
                                 .arg(returnType)
                                 .arg(soldTran)),
                      stored(QStringLiteral("SELECT Discount FROM Transactions WHERE TranNo = %1").arg(soldTran)));
            // Where the units' gross adds up to the line's (a rate in cents),
            // their discounts add up to its discount.
            if (gross == soldGross) {
                EXPECT_EQ(shown(discounts), shown(soldDiscount));
            }
            // The first and the last note, each saved again unchanged with
            // the others standing.
            const qint64 last = lastOf(returnType);
            expectSavedUnchanged(last - units + 1, c.kind == Sold::Bill);
            expectSavedUnchanged(last, c.kind == Sold::Bill);
            if (units == 2 && !c.two.isEmpty()) {
                EXPECT_EQ(credits, c.two);
            }
            if (units == 3 && !c.three.isEmpty()) {
                EXPECT_EQ(credits, c.three);
            }
            expectRuleHolds(c.name);
        }
    }
    UserSettings::setPriceIncludesVat(true);
}

// A return at a value of its own, below the invoice's price, credits that
// value and leaves the rest of the line uncredited: the last unit at the
// invoice's price credits its own value, never what the cheaper one left.
TEST_F(ReturnedDocuments, AUnitReturnedBelowItsPriceLeavesTheLastItsOwnValue)
{
    UserSettings::setPriceIncludesVat(true);
    build::Document stock;
    stock.type = TranPurchaseBill;
    stock.stock = {{QStringLiteral("ROD"), A("10"), std::nullopt, Amount()}};
    build::document(db(), stock);
    auto* w = qobject_cast<SaleInvoicesSimple*>(s.host->open(SaleInvoicesSimple::Name, OpenMode::Child, SaleInvoicesSimple::MenuRight));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(ui::showActive(w));
    ui::type(w, QStringLiteral("PartyCodeTxt"), QString::number(Abc));
    ui::leave(w->PartyCodeTxt);
    ui::typeInGrid(w->Grid, 0, ItemLineModel::ColItemCode, QStringLiteral("ROD"));
    ui::typeInGrid(w->Grid, 0, ItemLineModel::ColQuantity, QStringLiteral("2"));
    ui::typeInGrid(w->Grid, 0, ItemLineModel::ColRate, QStringLiteral("40"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    s.closeAllWindows();
    const qint64 invoiceNo = count(QStringLiteral("SELECT MAX(DocNo) FROM Transactions WHERE TranType = %1").arg(TranSaleInvoice));

    // 30.00 with its VAT out is 28.57; the second unit at 40.00 credits its
    // own 38.10, not the 47.62 left.
    for (const auto& [rate, credit] : {std::pair{"30", "28.57"}, std::pair{"40", "38.10"}}) {
        SCOPED_TRACE(rate);
        SaleReturns* n = typedCreditNote(s.ctx, invoiceNo, Abc, {{"ROD", "Rod", "1", rate}});
        EXPECT_EQ(n->Grid->model()->index(0, ItemLineModel::ColNet).data().toString(), QString::fromLatin1(credit));
        ui::click(n, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        EXPECT_EQ(n->RecordMode, -1);
        n->close();
    }
    EXPECT_EQ(stored(QStringLiteral("SELECT SUM(ItemValue) FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                                    "WHERE t.TranType = %1").arg(TranSaleReturn)),
              A("66.67"));
    expectRuleHolds("a cheaper unit, then one at the invoice's price");
}

// Invoice 185 (VAT added, lines of one item at two rates, one of them less
// an amount, and an additional discount) with two credit notes typed in
// their window, the second after the first took units of the same items:
// credit note 30 reopened in its window and saved without a change stores
// what it stored, and so does one its older program stored with a line held
// by its net alone. No note credits a VAT below zero.
TEST_F(ReturnedDocuments, ACreditNoteReopenedAndSavedUnchangedStoresWhatItStored)
{
    UserSettings::setPriceIncludesVat(false);
    build::Document stock;
    stock.type = TranPurchaseBill;
    for (const char* code : {"IT21", "IT03", "IT28", "IT04"}) {
        build::item(db(), QString::fromLatin1(code), QStringLiteral("Item ") + QString::fromLatin1(code));
        stock.stock << build::StockLine{QString::fromLatin1(code), A("100"), std::nullopt, Amount()};
    }
    build::document(db(), stock);
    s.ctx.reloadInvList();

    auto* inv = qobject_cast<SaleInvoicesSimple*>(s.host->open(SaleInvoicesSimple::Name, OpenMode::Child, SaleInvoicesSimple::MenuRight));
    ASSERT_NE(inv, nullptr);
    ASSERT_TRUE(ui::showActive(inv));
    ui::type(inv, QStringLiteral("DocNo"), QStringLiteral("185"));
    ui::type(inv, QStringLiteral("PartyCodeTxt"), QString::number(Abc));
    ui::leave(inv->PartyCodeTxt);
    typeLines(inv->Grid, {{"IT21", "", "2", "49.58"},
                          {"IT21", "", "6", "52.74", nullptr, "28.48"},
                          {"IT03", "", "6", "89.57"},
                          {"IT03", "", "3", "98.45"},
                          {"IT28", "", "6", "403.32"},
                          {"IT04", "", "1", "182.26"}});
    ui::type(inv, QStringLiteral("Discount"), QStringLiteral("4.02"));
    ui::leave(inv->Discount);
    EXPECT_EQ(inv->NetTotal->text(), QStringLiteral("4008.95"));
    EXPECT_EQ(inv->Carriage->text(), QStringLiteral("190.90"));
    ui::click(inv, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    s.closeAllWindows();

    const auto creditNote = [&](const char* docNo, const QList<Line>& lines) {
        SaleReturns* n = typedCreditNote(s.ctx, 185, Abc, lines);
        ui::type(n, QStringLiteral("DocNo"), QString::fromLatin1(docNo));
        ui::click(n, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        EXPECT_EQ(n->RecordMode, -1);
        s.closeAllWindows();
        return count(QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = %1 AND DocNo = %2")
                         .arg(TranSaleReturn)
                         .arg(QString::fromLatin1(docNo)));
    };
    const auto vat = [&](qint64 tran) { return stored(QStringLiteral("SELECT Carriage FROM Transactions WHERE TranNo = %1").arg(tran)); };
    const auto net = [&](qint64 tran) { return stored(QStringLiteral("SELECT TrAmount FROM Transactions WHERE TranNo = %1").arg(tran)); };

    // IT21 at 48.38 is within cents of the 48.39 a unit the invoice charged
    // (387.12 for 8): its share; IT03 below its share, at its own value.
    const qint64 note30 = creditNote("30", {{"IT21", "", "1", "48.38"},
                                            {"IT21", "", "1", "48.38"},
                                            {"IT03", "", "1", "89.57"},
                                            {"IT03", "", "1", "92.52"}});
    EXPECT_EQ(net(note30), A("292.81"));
    EXPECT_EQ(vat(note30), A("13.94"));
    // The line that takes up the two cents shows them as its discount.
    EXPECT_EQ(stored(QStringLiteral("SELECT DiscAmt FROM StockFlow WHERE TranNo = %1 AND Serial = 2").arg(note30)), A("-0.02"));
    const qint64 note35 = creditNote("35", {{"IT21", "", "1", "48.38"}, {"IT03", "", "1", "89.57"}, {"IT03", "", "1", "92.52"}});
    EXPECT_EQ(net(note35), A("242.00"));
    expectRuleHolds("credit notes 30 and 35");

    expectSavedUnchanged(note30, false);
    expectSavedUnchanged(note35, false);

    // As the older program stored it: the second IT21 line credits 48.40
    // with no discount to show it.
    Sql(db(), QStringLiteral("UPDATE StockFlow SET DiscAmt = 0 WHERE TranNo = %1").arg(note30)).exec();
    expectSavedUnchanged(note30, false);
    EXPECT_EQ(vat(note30), A("13.94"));
    expectRuleHolds("credit note 30 saved again");
    UserSettings::setPriceIncludesVat(true);
}

// Two logins return units of one line (3 × 40.00 less 6.91, 113.09: 37.70,
// 37.69 and 37.70 a unit in turn), each typing one unit: the one who saves
// second showed the first unit's 37.70 while typing; its save, which works
// the note out again against what stands then, is refused saying that its
// figures moved, and the window then shows the share left to it, which the
// next save stores. A stored note whose invoice no longer takes what it
// stored (the third unit's 37.70: the second note is not cancelled under
// it, but once it is cancelled the second is, and it is un-cancelled) is
// refused as it stands and keeps showing what it stored; its discount
// typed a cent higher, it saves the share. Credit notes and debit notes.
TEST_F(ReturnedDocuments, AReturnTypedWhileAnotherLoginSavesOneCreditsTheShareLeftToIt)
{
    UserSettings::setPriceIncludesVat(false);
    stockRods();
    for (const bool purchase : {false, true}) {
        SCOPED_TRACE(purchase ? "debit notes" : "credit notes");
        const qint64 soldNo = typedSold(purchase ? Sold::Bill : Sold::Invoice, {{"ROD", "Rod", "3", "40", nullptr, "6.91"}});
        const QList<Line> one = {{"ROD", "Rod", "1", "40"}};
        const auto typed = [&](LoginContext& login) -> DocumentEntryForm* {
            if (purchase) return typedDebitNote(login, soldNo, one);
            return typedCreditNote(login, soldNo, Abc, one);
        };
        const auto lineNet = [](DocumentEntryForm* w) {
            return w->findChild<ItemLineGrid*>()->model()->index(0, ItemLineModel::ColNet).data().toString();
        };
        const QString soldName = (purchase ? QStringLiteral("Purchase Bill No. ") : QStringLiteral("Sale Invoice No. ")) + QString::number(soldNo);
        // Showing 37.70, the save is refused with the share left; the
        // window shows it, and the next save stores it.
        const auto savedWithTheShareLeft = [&](DocumentEntryForm* w) {
            EXPECT_EQ(lineNet(w), QStringLiteral("37.70"));
            ui::click(w, QStringLiteral("SaveBttn"));
            s.messages.expectInformation(QStringLiteral("Another return of ") + soldName
                                             + QStringLiteral(" was saved or cancelled since this return's figures were worked out: "
                                                              "its lines now credit other figures (")
                                             + (purchase ? QStringLiteral("37.67 + 1.88 VAT = 39.55") : QStringLiteral("37.69 + 1.89 VAT = 39.58"))
                                             + QStringLiteral("). Check the figures it shows now and save again. Nothing was saved."),
                                         QStringLiteral("Cannot Save"));
            EXPECT_EQ(lineNet(w), QStringLiteral("37.69"));
            ui::click(w, QStringLiteral("SaveBttn"));
            s.messages.expectNone();
            EXPECT_EQ(w->RecordMode, -1);
        };
        DocumentEntryForm* mine = typed(s.ctx);
        ui::type(mine, QStringLiteral("DocNo"), QStringLiteral("2")); // the other login takes 1
        DocumentEntryForm* theirs = typed(secondLogin());
        ui::click(theirs, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        ASSERT_TRUE(ui::showActive(mine));
        savedWithTheShareLeft(mine);
        const int type = purchase ? TranPurchaseReturn : TranSaleReturn;
        const auto lastValue = [&] {
            return stored(QStringLiteral("SELECT ItemValue FROM StockFlow WHERE TranNo = (SELECT MAX(TranNo) FROM Transactions "
                                         "WHERE TranType = %1)")
                              .arg(type));
        };
        EXPECT_EQ(lastValue(), A("37.69"));
        const qint64 second = count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = %1").arg(type));
        s.closeAllWindows();
        expectRuleHolds(purchase ? "two debit notes" : "two credit notes");

        ui::click(typed(s.ctx), QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        s.closeAllWindows();
        const qint64 third = count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = %1").arg(type));
        ASSERT_EQ(lastValue(), A("37.70"));
        const auto cancelled = [&](qint64 tran, bool cancel) {
            QWidget* w = reopenedNote(tran, purchase);
            EXPECT_NE(w, nullptr);
            if (w) {
                w->findChild<QCheckBox*>(QStringLiteral("CancelOption"))->setChecked(cancel);
                ui::click(w, QStringLiteral("SaveBttn"));
            }
            return qobject_cast<DocumentEntryForm*>(w);
        };
        // The third took the last unit after the second: the second stands
        // while the third does.
        const QString noteName = purchase ? QStringLiteral("Purchase Return No. 3") : QStringLiteral("Sale Return No. 3");
        cancelled(second, true);
        s.messages.expectInformation(noteName + (purchase ? QStringLiteral(" sent back") : QStringLiteral(" took back"))
                                         + QStringLiteral(" the last units of ") + soldName + QStringLiteral(" after this return, and ")
                                         + (purchase ? QStringLiteral("debited") : QStringLiteral("credited"))
                                         + QStringLiteral(" what the returns standing then left of it: cancelling this return "
                                                          "would change what that was worked out from. Cancel ")
                                         + noteName + QStringLiteral(" first. Nothing was saved."),
                                     QStringLiteral("Cannot Save"));
        s.closeAllWindows();
        cancelled(third, true);
        s.messages.expectNone();
        s.closeAllWindows();
        cancelled(second, true);
        s.messages.expectNone();
        s.closeAllWindows();
        // The third un-cancelled as it stands is refused, and goes on
        // showing what it stores.
        auto* reopened = cancelled(third, false);
        ASSERT_NE(reopened, nullptr);
        s.messages.expectInformation(soldName + QStringLiteral(" charged 37.69 for 1 of Rod (ROD); this return's 37.70 for them is "
                                                               "more than that. Nothing was saved."),
                                     QStringLiteral("Cannot Save"));
        EXPECT_EQ(lineNet(reopened), QStringLiteral("37.70"));
        // Its discount typed a cent higher, it credits the share.
        ui::typeInGrid(reopened->findChild<ItemLineGrid*>(), 0, ItemLineModel::ColDiscount, QStringLiteral("2.31"));
        EXPECT_EQ(lineNet(reopened), QStringLiteral("37.69"));
        ui::click(reopened, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        EXPECT_EQ(reopened->RecordMode, -1);
        s.closeAllWindows();
        EXPECT_EQ(lastValue(), A("37.69"));
        expectRuleHolds(purchase ? "the third debit note saved again" : "the third credit note saved again");
    }
    UserSettings::setPriceIncludesVat(true);
}

namespace {

// The totals of a return window as it shows them: the lines' net, the
// additional discount, the gross total, the VAT and the net total.
QStringList totalsShown(const QWidget* w)
{
    QStringList shown;
    for (const char* box : {"TExc", "Discount", "GTotal", "Carriage", "NetTotal"})
        shown << w->findChild<QLineEdit*>(QString::fromLatin1(box))->text().trimmed();
    return shown;
}

// The same rows of a printed return: the lines' net amounts, then the total
// rows T1 to T4.
QStringList totalsPrinted(const ReportPage& page)
{
    QStringList printed;
    for (const char* item : {"Function3", "T1", "T2", "T3", "T4"})
        for (const PageText* t : page.named(QString::fromLatin1(item))) printed << t->text.trimmed();
    return printed;
}

} // namespace

// A note of one of the three rods of invoice 3 (40.00 less 7.5 %, VAT on
// top; the same as a bill) with the invoice's additional discount of 5.00
// and without it, on both sides, typed in its window: it shows its share of
// that discount in its own discount box, so that its rows add up (37.00
// less 1.67 is 35.33, with VAT 1.77 the 37.10 it credits), and stores and
// prints what it showed. Reopened, standing or cancelled, it shows what it
// stored; its Cancel tick removed, it saves what it stored. Another note
// having taken the rods meanwhile, the tick removed is refused naming the
// invoice.
TEST_F(ReturnedDocuments, AReturnShowsItsShareOfTheDiscountAndReopensCancelledOrNotAsItStored)
{
    UserSettings::setPriceIncludesVat(false);
    stockRods();
    struct Case {
        bool purchase;
        const char* discount;
        QStringList shown; // TExc, Discount, GTotal, VAT, NetTotal
    };
    const QList<Case> cases = {
        {false, "5", {"37.00", "1.67", "35.33", "1.77", "37.10"}},
        {false, "0", {"37.00", "0.00", "37.00", "1.85", "38.85"}},
        {true, "5", {"37.00", "1.67", "35.33", "1.77", "37.10"}},
        {true, "0", {"37.00", "0.00", "37.00", "1.85", "38.85"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.purchase ? "debit note" : "credit note") + ", additional discount " + c.discount);
        const QList<Line> one = {{"ROD", "Rod", "1", "40", "7.5"}};
        const qint64 soldNo = typedSold(c.purchase ? Sold::Bill : Sold::Invoice, {{"ROD", "Rod", "3", "40", "7.5"}}, c.discount);
        const int type = c.purchase ? TranPurchaseReturn : TranSaleReturn;

        QWidget* note = typedNote(c.purchase, soldNo, one);
        EXPECT_EQ(totalsShown(note), c.shown);
        ui::click(note, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        s.closeAllWindows();
        const qint64 tran = count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = %1").arg(type));
        EXPECT_EQ(stored(QStringLiteral("SELECT Discount FROM Transactions WHERE TranNo = %1").arg(tran)), A(c.shown[1].toLatin1()));
        const std::string standing = figuresOf(tran);

        // Printed, its rows add up as on screen.
        const StoredDocument saved = *DocumentStore(db(), c.purchase ? PurchaseKind::purchaseReturn().documentKind()
                                                                    : SaleReturns::documentKind(), 1).load(tran);
        const ReportLayout layout = c.purchase ? PurchasePrint::prepared(s.ctx, saved) : SaleReturnPrint::prepared(s.ctx, saved);
        const ReportDocument printed =
            ReportHandOver::compose(layout, s.ctx, TradeLayoutBands::lineRows(saved), ReportHandOver::ByLine::PreparedBy);
        ASSERT_FALSE(printed.pages.isEmpty());
        EXPECT_EQ(totalsPrinted(printed.pages[0]), c.shown);

        // Reopened, standing or cancelled, it shows what it stored; its
        // Cancel tick set as given, it is saved.
        const auto savedTicked = [&](bool cancelled) {
            QWidget* w = reopenedNote(tran, c.purchase);
            EXPECT_EQ(totalsShown(w), c.shown);
            w->findChild<QCheckBox*>(QStringLiteral("CancelOption"))->setChecked(cancelled);
            ui::click(w, QStringLiteral("SaveBttn"));
        };
        for (const bool cancelled : {true, false}) {
            savedTicked(cancelled);
            s.messages.expectNone();
            s.closeAllWindows();
        }
        EXPECT_EQ(figuresOf(tran), standing);
        expectRuleHolds("the note cancelled and standing again");

        // Cancelled again while another note takes back the three rods:
        // the tick removed is refused, naming the invoice.
        savedTicked(true);
        s.messages.expectNone();
        s.closeAllWindows();
        ui::click(typedNote(c.purchase, soldNo, {{"ROD", "Rod", "3", "40", "7.5"}}), QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        s.closeAllWindows();
        savedTicked(false);
        const QString invoice = (c.purchase ? QStringLiteral("Purchase Bill No. ") : QStringLiteral("Sale Invoice No. ")) + QString::number(soldNo);
        s.messages.expectInformation(invoice + (c.purchase ? QStringLiteral(" bought 3 of Rod (ROD), and earlier returns sent back 3 of them; "
                                                                            "this return cannot send back 1. Nothing was saved.")
                                                           : QStringLiteral(" sold 3 of Rod (ROD), and earlier returns took back 3 of them; "
                                                                            "this return cannot take back 1. Nothing was saved.")),
                                     QStringLiteral("Cannot Save"));
        s.closeAllWindows();
        expectRuleHolds("the note left cancelled");
    }
    UserSettings::setPriceIncludesVat(true);
}

namespace {

Amount printedAmount(const PageText* t)
{
    const std::optional<Amount> a = t ? Amount::parse(t->text) : std::nullopt;
    EXPECT_TRUE(a.has_value()) << (t ? t->text.toStdString() : std::string("not printed"));
    return a.value_or(Amount());
}

// A printed trade document against what it stored: each line's quantity and
// rate as stored, its gross amount less its discount the amount it prints,
// the totals row adding across, and the lines' amounts less the additional
// discount the gross total (and that with the VAT the net total), or where
// the VAT is inside the prices the net total with the VAT under it: the
// stored net total and VAT.
void expectAddsAcross(const ReportDocument& doc, const StoredDocument& saved)
{
    ASSERT_EQ(doc.pages.size(), 1);
    const ReportPage& p = doc.pages[0];
    const auto one = [&](const char* item) {
        const QList<const PageText*> texts = p.named(QString::fromLatin1(item));
        return texts.isEmpty() ? nullptr : texts[0];
    };
    const auto column = [&](const char* item) { return p.named(QString::fromLatin1(item)); };
    ASSERT_EQ(column("Text30").size(), saved.lines.size());
    const bool bought = saved.lines[0].amount(QStringLiteral("StockIn")) != Amount();
    for (qsizetype i = 0; i < saved.lines.size(); ++i) {
        const RowValues& line = saved.lines[i];
        EXPECT_EQ(printedAmount(column("Text29")[i]), line.amount(bought ? QStringLiteral("StockIn") : QStringLiteral("StockOut")));
        EXPECT_EQ(printedAmount(column("Text30")[i]), line.amount(QStringLiteral("Rate")));
        EXPECT_EQ(printedAmount(column("Text31")[i]), line.amount(QStringLiteral("GrossAmt")));
        EXPECT_EQ(printedAmount(column("Text31")[i]) - printedAmount(column("Text33")[i]), printedAmount(column("Text36")[i]))
            << "line " << i + 1 << " adds across";
    }
    EXPECT_EQ(printedAmount(one("Function1")) - printedAmount(one("Function2")), printedAmount(one("Function3"))) << "totals row";
    const Amount net = saved.header.amount(QStringLiteral("TrAmount")).roundedToCents();
    const Amount vat = saved.header.amount(Columns::Trade::Vat).roundedToCents();
    EXPECT_EQ(printedAmount(one("T4")), net);
    EXPECT_EQ(printedAmount(one("T3")), vat);
    const Amount afterDiscount = printedAmount(one("Function3")) - printedAmount(one("T1"));
    if (one("T2")) {
        EXPECT_EQ(afterDiscount, printedAmount(one("T2"))) << "lines less discount is the gross total";
        EXPECT_EQ(printedAmount(one("T2")) + vat, net) << "gross total and VAT is the net total";
        EXPECT_FALSE(one("TLbl3")->text.contains(QStringLiteral("incl.")));
    } else {
        EXPECT_EQ(afterDiscount, net) << "lines less discount is the net total, the VAT inside it";
        EXPECT_TRUE(one("TLbl3")->text.startsWith(QStringLiteral("VAT 5% incl."))) << one("TLbl3")->text.toStdString();
        EXPECT_LT(one("T4")->rect.top(), one("T3")->rect.top()) << "the VAT stands under the net total";
    }
}

} // namespace

// Printed returns add across as their windows do, whether the prices hold
// the VAT ("Price IncludeVAT": a credit note's lines leave out the VAT their
// prices hold) or not: each line prints its rate as stored and, as its
// amount, its gross less its discount (40.00 less 0.42 is 39.58, not the
// 37.69 it holds without VAT), and the box takes the additional discount at
// the footing of those amounts, so that with the VAT inside the prices the
// lines less the discount are the net total with the VAT under it. The bill
// a debit note returns adds up too: its gross total, rounded to a whole
// amount, is its lines less the discount that rounding leaves.
TEST_F(ReturnedDocuments, APrintedReturnAddsAcrossWhetherItsPricesHoldTheVatOrNot)
{
    stockRods();
    struct Case {
        bool pricesIncludeVat;
        bool purchase;
        Line sold;
        const char* additional;
    };
    const QList<Case> cases = {
        {true, false, {"ROD", "Rod", "3", "40", nullptr, "6.91"}, nullptr},
        {true, false, {"ROD", "Rod", "3", "40.1234", "7.5"}, "5"},
        {false, false, {"ROD", "Rod", "3", "40.1234", "7.5"}, "5"},
        {true, true, {"ROD", "Rod", "3", "40.1234", "7.5"}, "5"},
        {false, true, {"ROD", "Rod", "2.125", "12345.6789"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.purchase ? "debit note" : "credit note") + (c.pricesIncludeVat ? ", prices with VAT" : ", prices without VAT")
                     + ", rate " + c.sold.rate);
        UserSettings::setPriceIncludesVat(c.pricesIncludeVat);
        const qint64 soldNo = typedSold(c.purchase ? Sold::Bill : Sold::Invoice, {c.sold}, c.additional);
        const auto print = [&](int type) {
            const qint64 tran = count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = %1").arg(type));
            const DocumentKind& kind = type == TranPurchaseBill      ? PurchaseKind::bill().documentKind()
                                       : type == TranPurchaseReturn ? PurchaseKind::purchaseReturn().documentKind()
                                                                    : SaleReturns::documentKind();
            const StoredDocument saved = *DocumentStore(db(), kind, 1).load(tran);
            const ReportLayout layout = type == TranSaleReturn ? SaleReturnPrint::prepared(s.ctx, saved) : PurchasePrint::prepared(s.ctx, saved);
            expectAddsAcross(ReportHandOver::compose(layout, s.ctx, TradeLayoutBands::lineRows(saved), ReportHandOver::ByLine::PreparedBy), saved);
        };
        if (c.purchase) {
            SCOPED_TRACE("the bill");
            print(TranPurchaseBill);
        }
        Line one = c.sold;
        one.quantity = "1";
        one.discount = nullptr; // the note takes its share of the line's discount
        QWidget* note = typedNote(c.purchase, soldNo, {one});
        ui::click(note, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        s.closeAllWindows();
        print(c.purchase ? TranPurchaseReturn : TranSaleReturn);
    }
    UserSettings::setPriceIncludesVat(true);
}

// Large notes credit the VAT their own figures give. A note held to its
// share of what its document charged used to take as its VAT the same
// share of the document's VAT, with the document's own roundings in it:
// where prices hold the VAT each line leaves it out to the cent, so nine
// lines whose VAT rounded up, returned from an invoice whose other lines'
// VAT rounded down, were credited the average: 0.04 less than they charged.
// Each note here, typed in its window, shows and stores a VAT no less than
// its own figures give (its lines' and its discount's) and at most the cent
// a rounding leaves above that, with rows that add up; a note of a whole
// bill whose total was rounded to a whole amount credits its net total and
// VAT exactly.
TEST_F(ReturnedDocuments, ALargeReturnCreditsTheVatItsOwnFiguresGive)
{
    build::Document stock;
    stock.type = TranPurchaseBill;
    QList<QByteArray> codes;
    for (int i = 1; i <= 18; ++i) {
        codes << "L" + QByteArray::number(i);
        build::item(db(), QString::fromLatin1(codes.last()), QStringLiteral("Lot ") + QString::fromLatin1(codes.last()));
        stock.stock << build::StockLine{QString::fromLatin1(codes.last()), A("100"), std::nullopt, Amount()};
    }
    stock.stock << build::StockLine{QStringLiteral("ROD"), A("100"), std::nullopt, Amount()};
    build::document(db(), stock);
    s.ctx.reloadInvList();

    // Nine lines at prices whose VAT rounds up by nearly half a cent
    // (3,177,090.11 holds 151,290.00524), nine whose VAT rounds down as
    // much (2,940,000.10 holds 140,000.00476); a note of the first nine
    // charged 0.04 more VAT than their share of the invoice's.
    QList<QByteArray> prices;
    QList<Line> mixed;
    QList<Line> roundedUp;
    for (int i = 0; i < 18; ++i) {
        const qint64 cents = i < 9 ? (15129000 + 100000 * i) * 21 + 11 : (14000000 + 100000 * i) * 21 + 10;
        prices << QByteArray::number(cents / 100) + "." + QByteArray::number(cents % 100).rightJustified(2, '0');
        mixed << Line{codes[i].constData(), "", "1", prices.last().constData()};
        if (i < 9) roundedUp << mixed.last();
    }

    using DocumentTotals::VatBasis;
    struct Case {
        const char* name;
        Sold kind;
        bool pricesIncludeVat;
        QList<Line> sold;
        const char* discount;
        QList<Line> returned;
        VatBasis basis;
        bool whole; // the note takes back the whole document
    };
    const QList<Case> cases = {
        {"credit note, VAT in prices, lines whose VAT rounded up", Sold::Invoice, true, mixed, nullptr, roundedUp,
         VatBasis::Included, false},
        {"credit note, VAT on top, less an additional discount",
         Sold::Invoice,
         false,
         {{"ROD", "", "7", "1361594.02"}},
         "1234.56",
         {{"ROD", "", "5", "1361594.02"}},
         VatBasis::Added,
         false},
        // 12,471,270.62 rounded up to 12,471,271.00: the note credits that,
        // with the bill's additional discount (none), the rounding in no box
        // as on the bill.
        {"debit note of a whole bill rounded up to a whole amount",
         Sold::Bill,
         false,
         {{"L1", "", "3", "3177090.11"}, {"L2", "", "1", "2940000.29"}},
         nullptr,
         {{"L1", "", "3", "3177090.11"}, {"L2", "", "1", "2940000.29"}},
         VatBasis::Added,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserSettings::setPriceIncludesVat(c.pricesIncludeVat);
        const qint64 soldNo = typedSold(c.kind, c.sold, c.discount);
        const bool purchase = c.kind == Sold::Bill;
        const qint64 soldTran =
            count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = %1").arg(purchase ? TranPurchaseBill : TranSaleInvoice));
        auto* note = qobject_cast<DocumentEntryForm*>(typedNote(purchase, soldNo, c.returned));
        ASSERT_NE(note, nullptr);
        const QStringList shownTotals = totalsShown(note);
        const auto figure = [&](int i) { return A(shownTotals[i].toLatin1()); };
        // Its rows add up (the whole bill's rounding stands in no box).
        if (!c.whole) {
            EXPECT_EQ(figure(0) - figure(1), figure(2));
        }
        EXPECT_EQ(figure(2) + figure(3), figure(4));
        if (c.whole) {
            EXPECT_EQ(shownTotals[1], QStringLiteral("0.00"));
            EXPECT_EQ(shownTotals[2], QStringLiteral("12471271.00"));
        }
        // Its VAT is what its own figures give with its discount (and the
        // bill's rounding), or a cent more.
        DocumentTotals::Rule own;
        own.basis = c.basis;
        own.words = false;
        if (c.whole) own.rounding = DocumentTotals::Rule::Rounding::GrossAfterDiscount;
        DocumentTotals::Boxes typed;
        typed.Discount = shownTotals[1];
        const Amount ownVat = *DocumentTotals::compute(own, note->findChild<ItemLineGrid*>()->lines()->sums(), typed,
                                                       note->TrDate->date(), QString(), QString())
                                   .figures.vat;
        EXPECT_GE(figure(3), ownVat);
        EXPECT_LE(figure(3), ownVat + Amount::fromCents(1));
        ui::click(note, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        s.closeAllWindows();
        const qint64 tran =
            count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = %1").arg(purchase ? TranPurchaseReturn : TranSaleReturn));
        EXPECT_EQ(stored(QStringLiteral("SELECT Carriage FROM Transactions WHERE TranNo = %1").arg(tran)), figure(3));
        EXPECT_EQ(stored(QStringLiteral("SELECT TrAmount FROM Transactions WHERE TranNo = %1").arg(tran)), figure(4));
        if (c.whole) {
            for (const char* column : {"TrAmount", "Carriage"}) {
                const QString sql = QStringLiteral("SELECT %1 FROM Transactions WHERE TranNo = %2").arg(QString::fromLatin1(column));
                EXPECT_EQ(stored(sql.arg(tran)), stored(sql.arg(soldTran))) << column;
            }
        }
        expectRuleHolds(c.name);
    }
    UserSettings::setPriceIncludesVat(true);
}

// Returns that take back every unit of a document, typed in their windows at
// its rates, in parts: unit by unit, line by line, or mixed, with a note
// cancelled between where given and its units returned on a new note by
// another login on the same file. Each
// note shows rows that add up and is saved as shown; every note but the one
// that takes back the last units is held to no less than its share of the
// document rounded to the cent. When every unit is back, the notes that
// stand credit exactly the document's net total, VAT, sales (purchases)
// value and additional discount (as the rows show it: the line total less
// the gross total, which on a bill rounded to a whole amount holds its
// rounding), and its open item is 0.00. Under both settings of "Price
// IncludeVAT", line discounts in percent and in amounts, with and without
// an additional discount, invoices, a till sale and bills.
TEST_F(ReturnedDocuments, ReturnsThatTakeBackEveryUnitCreditExactlyWhatTheDocumentCharged)
{
    build::item(db(), QStringLiteral("LAMP"), QStringLiteral("Lamp"));
    for (const char* code : {"PA", "PB", "PC"})
        build::item(db(), QString::fromLatin1(code), QStringLiteral("Panel ") + QString::fromLatin1(code));
    build::Document stock;
    stock.type = TranPurchaseBill;
    for (const char* code : {"LAMP", "ROD", "BOX", "PA", "PB", "PC"})
        stock.stock << build::StockLine{QString::fromLatin1(code), A("1000"), std::nullopt, Amount()};
    build::document(db(), stock);
    s.ctx.reloadInvList();

    const Line rodLess126 = {"ROD", "Rod", "3", "40", nullptr, "1.26"};
    const Line boxLess10 = {"BOX", "Tool Box", "3", "105", "10"};
    const Line rod = {"ROD", "Rod", "1", "40"};
    const Line box = {"BOX", "Tool Box", "1", "105", "10"};
    const Line rodLess75 = {"ROD", "Rod", "1", "40", "7.5"};
    const Line lamp = {"LAMP", "Lamp", "1", "30", "10"};
    const Line boxLess126 = {"BOX", "Tool Box", "1", "80"};
    const Line rods10 = {"ROD", "Rod", "10", "25"};

    struct Case {
        const char* name;
        Sold kind;
        bool pricesIncludeVat;
        QList<Line> sold;
        const char* discount;
        QList<QList<Line>> notes;
        int cancelled = -1; // the note cancelled once all are saved, its lines then returned on a new note
        QStringList nets;   // what each note credits, where given (the new note last)
    };
    const QList<Case> cases = {
        {"invoice, VAT in prices, mixed, less an amount and a percent and an additional discount",
         Sold::Invoice,
         true,
         {rodLess126, boxLess10},
         "10",
         {{rod}, {rod}, {rod, box}, {{"BOX", "Tool Box", "2", "105", "10"}}}},
        {"invoice, VAT on top, unit by unit, less a percent and an additional discount",
         Sold::Invoice,
         false,
         {{"ROD", "Rod", "3", "40", "7.5"}},
         "5",
         {{rodLess75}, {rodLess75}, {rodLess75}}},
        {"invoice, VAT in prices, line by line, less an amount",
         Sold::Invoice,
         true,
         {rodLess126, boxLess10},
         nullptr,
         {{{"ROD", "Rod", "3", "40"}}, {{"BOX", "Tool Box", "3", "105", "10"}}}},
        {"till sale, VAT in prices, unit by unit", Sold::Till, true, {{"ROD", "Rod", "3", "13.37"}}, nullptr, {{{"ROD", "Rod", "1", "13.37"}}, {{"ROD", "Rod", "1", "13.37"}}, {{"ROD", "Rod", "1", "13.37"}}}},
        // Bill D-101: 487.24 rounded to 487.00, + 24.35 = 511.35. The note
        // of a lamp and a box takes its share, 111.0636, to the cent; the
        // third what was left (372.10). The third cancelled (the others
        // stand while it does) and its units returned again: the new note
        // takes what is left, 372.10.
        {"bill, VAT on top, rounded, a note cancelled between",
         Sold::Bill,
         false,
         {{"LAMP", "Lamp", "3", "30", "10"}, {"BOX", "Tool Box", "2", "80", nullptr, "1.26"}, {"ROD", "Rod", "10", "25"}},
         "2.5",
         {{lamp}, {lamp, boxLess126}, {lamp, boxLess126, rods10}},
         2,
         {"28.19", "111.06", "372.10", "372.10"}},
        // 30,262.99 rounded up to 30,263.00, + 1,513.15: panel PA (8,885.72)
        // returned after PB is no less than its share rounded to the cent,
        // 9,330.01 (its own figures), with no discount of its own.
        {"bill rounded up, VAT on top, line by line",
         Sold::Bill,
         false,
         {{"PA", "", "1", "8885.72"}, {"PB", "", "1", "20379.56"}, {"PC", "", "1", "997.71"}},
         nullptr,
         {{{"PB", "", "1", "20379.56"}}, {{"PA", "", "1", "8885.72"}}, {{"PC", "", "1", "997.71"}}},
         -1,
         {"", "9330.01", ""}},
        {"bill, VAT in prices, unit by unit, less an amount and an additional discount",
         Sold::Bill,
         true,
         {{"ROD", "Rod", "3", "40", nullptr, "6.91"}},
         "1",
         {{rod}, {rod}, {rod}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserSettings::setPriceIncludesVat(c.pricesIncludeVat);
        const bool purchase = c.kind == Sold::Bill;
        const int soldType = purchase ? TranPurchaseBill : TranSaleInvoice;
        const int returnType = purchase ? TranPurchaseReturn : TranSaleReturn;
        const qint64 soldNo = typedSold(c.kind, c.sold, c.discount);
        const qint64 soldTran = count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = %1").arg(soldType));
        const qint64 firstNote = count(QStringLiteral("SELECT COALESCE(MAX(TranNo), 0) FROM Transactions")) + 1;

        QList<qint64> notes;
        QStringList nets;
        const auto returned = [&](const QList<Line>& lines, LoginContext& login, bool last) {
            QWidget* w = nullptr;
            if (purchase) w = typedDebitNote(login, soldNo, lines);
            else w = typedCreditNote(login, soldNo, c.kind == Sold::Till ? AccWalkInCustomer : Abc, lines);
            const QStringList shown = totalsShown(w);
            const auto figure = [&](int i) { return A(shown[i].toLatin1()); };
            // The rows add up (the till's discount box holds its VAT; the
            // note of the rest of a bill takes what is left of its
            // additional discount, its rounding to a whole amount in no box
            // as on the bill).
            if (c.kind != Sold::Till && !(purchase && last)) {
                EXPECT_EQ(figure(0) - figure(1), figure(2)) << shown.join(u' ').toStdString();
            }
            EXPECT_EQ(figure(2) + figure(3), figure(4)) << shown.join(u' ').toStdString();
            ui::click(w, QStringLiteral("SaveBttn"));
            s.messages.expectNone();
            s.closeAllWindows();
            notes << count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = %1").arg(returnType));
            EXPECT_EQ(stored(QStringLiteral("SELECT TrAmount FROM Transactions WHERE TranNo = %1").arg(notes.last())), figure(4));
            nets << shown[4];
        };
        for (qsizetype i = 0; i < c.notes.size(); ++i) returned(c.notes[i], s.ctx, i + 1 == c.notes.size());
        if (c.cancelled >= 0) {
            QWidget* w = reopenedNote(notes[c.cancelled], purchase);
            ASSERT_NE(w, nullptr);
            w->findChild<QCheckBox*>(QStringLiteral("CancelOption"))->setChecked(true);
            ui::click(w, QStringLiteral("SaveBttn"));
            s.messages.expectNone();
            s.closeAllWindows();
            // Returned again by another login on the same file.
            returned(c.notes[c.cancelled], secondLogin(), true);
        }
        for (qsizetype i = 0; i < c.nets.size(); ++i) {
            if (!c.nets[i].isEmpty()) {
                EXPECT_EQ(nets.value(i), c.nets[i]) << "note " << i + 1;
            }
        }

        // The notes that stand against the document, summed.
        const QString standing = QStringLiteral("FROM Transactions WHERE TranType = %1 AND Cancel = 0 AND TranNo >= %2")
                                     .arg(returnType)
                                     .arg(firstNote);
        const QString ofSold = QStringLiteral("FROM Transactions WHERE TranNo = %1").arg(soldTran);
        for (const char* figure : {"TrAmount", "Carriage", "TrAmount - Carriage"}) {
            SCOPED_TRACE(figure);
            EXPECT_EQ(shown(stored(QStringLiteral("SELECT SUM(%1) ").arg(QString::fromLatin1(figure)) + standing)),
                      shown(stored(QStringLiteral("SELECT %1 ").arg(QString::fromLatin1(figure)) + ofSold)));
        }
        // The additional discount as the rows show it: the lines' values
        // less the gross total.
        const QString linesLessGross =
            QStringLiteral("SELECT COALESCE(SUM(f.ItemValue), 0) FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo WHERE %1");
        const Amount soldDiscount = stored(linesLessGross.arg(QStringLiteral("t.TranNo = %1").arg(soldTran)))
                                  - stored(QStringLiteral("SELECT TrAmount - Carriage ") + ofSold);
        const Amount notesDiscount =
            stored(linesLessGross.arg(QStringLiteral("t.TranType = %1 AND t.Cancel = 0 AND t.TranNo >= %2").arg(returnType).arg(firstNote)))
            - stored(QStringLiteral("SELECT SUM(TrAmount - Carriage) ") + standing);
        EXPECT_EQ(shown(notesDiscount), shown(soldDiscount));
        // An invoice keeps no rounding: that is the discount it and the
        // notes stored.
        if (c.kind == Sold::Invoice) {
            EXPECT_EQ(shown(stored(QStringLiteral("SELECT SUM(Discount) ") + standing)),
                      shown(stored(QStringLiteral("SELECT Discount ") + ofSold)));
        }
        // Sales (purchases) and their returns, and the VAT, in the ledger.
        const qint64 returnsAccount = purchase ? AccPurchaseReturns : AccSaleReturns;
        const qint64 soldAccount = purchase ? AccPurchases : AccSales;
        EXPECT_EQ(shown(stored(QStringLiteral("SELECT SUM(s.Debit) - SUM(s.Credit) FROM SubTransactions s JOIN Transactions t ON "
                                              "t.TranNo = s.TranNo WHERE t.Cancel = 0 AND s.AccCode = %1 AND t.TranNo >= %2")
                                   .arg(returnsAccount)
                                   .arg(firstNote))
                            .abs()),
                  shown(stored(QStringLiteral("SELECT SUM(Debit) - SUM(Credit) FROM SubTransactions WHERE TranNo = %1 AND AccCode = %2")
                                   .arg(soldTran)
                                   .arg(soldAccount))
                            .abs()));
        // Nothing is left open of the document.
        const qint64 item = count(QStringLiteral("SELECT Serial FROM %1 WHERE TranNo = %2 ORDER BY Serial LIMIT 1")
                                      .arg(purchase ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr"))
                                      .arg(soldTran));
        const qint64 party = count(QStringLiteral("SELECT PartyCode FROM %1 WHERE Serial = %2")
                                       .arg(purchase ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr"))
                                       .arg(item));
        EXPECT_EQ(shown(openOf(purchase, party, item)), QStringLiteral("0.00"));
        // Each note saves again unchanged with the others standing.
        for (const qint64 note : notes) {
            if (c.cancelled >= 0 && note == notes[c.cancelled]) continue;
            expectSavedUnchanged(note, purchase);
        }
        expectRuleHolds(c.name);
    }
    UserSettings::setPriceIncludesVat(true);
}

// Returns of every unit of a document, goods returns and rate adjustments
// together, with cancels and un-cancels between and two logins: the note
// that takes back the rest credits each item what the document's lines sold
// it for less what the others credited, and its additional discount what is
// left of the document's; a stored note keeps what it stored through a
// cancel, an un-cancel and a refused save; and once every unit is back the
// standing notes add up exactly to the document.
TEST_F(ReturnedDocuments, TheStandingReturnsOfEveryUnitCreditExactlyWhatTheDocumentSoldItemByItem)
{
    build::Document stock;
    stock.type = TranPurchaseBill;
    for (const char* code : {"LAMP", "PA", "PB", "IT16", "IT03"}) {
        build::item(db(), QString::fromLatin1(code), QStringLiteral("Item ") + QString::fromLatin1(code));
        stock.stock << build::StockLine{QString::fromLatin1(code), A("1000"), std::nullopt, Amount()};
    }
    stock.stock << build::StockLine{QStringLiteral("ROD"), A("1000"), std::nullopt, Amount()};
    stock.stock << build::StockLine{QStringLiteral("BOX"), A("1000"), std::nullopt, Amount()};
    build::document(db(), stock);
    s.ctx.reloadInvList();

    struct Step {
        enum What { Goods, Rate, Cancel, Uncancel, SavedAgain, TypedWhileAnotherSaves } what;
        QList<Line> lines = {};
        int note = -1;              // the note cancelled, un-cancelled or saved again
        const char* net = nullptr;  // the net total the note stores (saves: shown)
        bool refused = false;       // the save is refused, nothing stored
    };
    struct Case {
        const char* name;
        Sold kind;
        bool pricesIncludeVat;
        QList<Line> sold;
        const char* discount;
        QList<Step> steps;
    };
    const Line rod75 = {"ROD", "Rod", "1", "40", "7.5"};
    const Line rods75 = {"ROD", "Rod", "2", "40", "7.5"};
    const Line lamp = {"LAMP", "Lamp", "1", "49.99"};
    // Panel A sold on two lines, one of them at 2.5 % off; the first note
    // takes its units from that line, the second the rest as sold.
    const QList<Line> panels = {{"PA", "Panel A", "60", "49.95", "2.5"}, {"PB", "Panel B", "2", "10"}, {"PA", "Panel A", "9", "49.95"}};
    const QList<Step> panelNotes = {
        {Step::Goods, {{"PB", "Panel B", "1", "10"}, {"PA", "Panel A", "50.5", "49.95", "2.5"}}},
        {Step::Goods, {{"PA", "Panel A", "9.5", "49.95", "2.5"}, {"PA", "Panel A", "9", "49.95"}, {"PB", "Panel B", "1", "10"}}}};
    const QList<Case> cases = {
        {"invoice, an item sold at two prices, the rest typed as sold, VAT on top", Sold::Invoice, false, panels, "12.34", panelNotes},
        {"invoice, an item sold at two prices, the rest typed as sold, VAT in prices", Sold::Invoice, true, panels, "12.34", panelNotes},
        {"bill rounded, a rate adjustment, then every unit back",
         Sold::Bill,
         false,
         {{"IT16", "", "10.75", "172.93"}, {"IT03", "", "26", "143.11"}},
         nullptr,
         {{Step::Rate, {{"IT16", "", "2", "172.93"}, {"IT03", "", "1", "143.11"}}, -1, "513.45"},
          {Step::Goods, {{"IT16", "", "1", "172.93"}}, -1, "181.58"},
          {Step::Goods, {{"IT16", "", "9.75", "172.93"}, {"IT03", "", "26", "143.11"}}, -1, "5163.97"}}},
        {"bill, every unit back, then a rate adjustment of what is left",
         Sold::Bill,
         false,
         {{"LAMP", "", "4", "30"}},
         nullptr,
         {{Step::Goods, {{"LAMP", "", "1", "20"}}, -1, "21.00"},
          {Step::Goods, {{"LAMP", "", "1", "35"}}, -1, "31.50"},
          {Step::Goods, {{"LAMP", "", "2", "30"}}, -1, "63.00"},
          {Step::Rate, {{"LAMP", "", "1", "12"}}, -1, "10.50"}}},
        {"invoice, VAT in prices, cancels and un-cancels",
         Sold::Invoice,
         true,
         {{"ROD", "Rod", "5", "40", "7.5"}, {"LAMP", "Lamp", "2", "49.99", nullptr, "0.99"}},
         "3.33",
         {{Step::Goods, {rod75}},
          {Step::Goods, {rod75}},
          {Step::Goods, {lamp}},
          {Step::Goods, {rods75}},
          {Step::Cancel, {}, 1},
          {Step::Goods, {rods75, lamp}},
          // Note 5 took back the last units after note 4: note 4 stands
          // while it does.
          {Step::Cancel, {}, 3, nullptr, true},
          {Step::SavedAgain, {}, 4},
          {Step::Cancel, {}, 4},
          {Step::Cancel, {}, 3},
          {Step::Uncancel, {}, 3},
          {Step::Uncancel, {}, 4}}},
        {"bill rounded, a note cancelled, its units returned again, un-cancelled",
         Sold::Bill,
         false,
         {{"LAMP", "Lamp", "3", "30", "10"}, {"BOX", "Tool Box", "2", "80", nullptr, "1.26"}, {"ROD", "Rod", "10", "25"}},
         "2.5",
         {{Step::Goods, {{"LAMP", "Lamp", "1", "30", "10"}}, -1, "28.19"},
          {Step::Goods, {{"LAMP", "Lamp", "1", "30", "10"}, {"BOX", "Tool Box", "1", "80"}}, -1, "111.06"},
          {Step::Goods, {{"LAMP", "Lamp", "1", "30", "10"}, {"BOX", "Tool Box", "1", "80"}, {"ROD", "Rod", "10", "25"}}, -1, "372.10"},
          // Note 3 took back the last units after note 2: note 2 stands
          // while it does.
          {Step::Cancel, {}, 1, nullptr, true},
          {Step::Cancel, {}, 2},
          {Step::Cancel, {}, 1},
          {Step::Goods, {{"LAMP", "Lamp", "1", "30", "10"}, {"BOX", "Tool Box", "1", "80"}}, -1, "111.06"},
          {Step::Uncancel, {}, 2, "372.10"},
          {Step::Uncancel, {}, 1, "111.06", true},
          {Step::Cancel, {}, 3},
          {Step::Uncancel, {}, 1, "111.06"}}},
        {"invoice, VAT on top, the last unit typed while another login returns one",
         Sold::Invoice,
         false,
         {{"ROD", "Rod", "3", "40", "7.5"}},
         "5",
         {{Step::Goods, {rod75}}, {Step::TypedWhileAnotherSaves, {rod75}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserSettings::setPriceIncludesVat(c.pricesIncludeVat);
        const bool purchase = c.kind == Sold::Bill;
        const int soldType = purchase ? TranPurchaseBill : TranSaleInvoice;
        const int returnType = purchase ? TranPurchaseReturn : TranSaleReturn;
        const qint64 soldNo = typedSold(c.kind, c.sold, c.discount);
        const qint64 soldTran = count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = %1").arg(soldType));
        const qint64 firstNote = count(QStringLiteral("SELECT COALESCE(MAX(TranNo), 0) FROM Transactions")) + 1;
        const auto netOf = [&](qint64 tran) { return stored(QStringLiteral("SELECT TrAmount FROM Transactions WHERE TranNo = %1").arg(tran)); };
        const auto lastNote = [&] { return count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = %1").arg(returnType)); };
        const auto typedNoteIn = [&](LoginContext& login, const Step& step) {
            DocumentEntryForm* w = nullptr;
            if (purchase) w = typedDebitNote(login, soldNo, {});
            else w = typedCreditNote(login, soldNo, Abc, {});
            if (step.what == Step::Rate) w->findChild<QComboBox*>(QStringLiteral("NoteType"))->setCurrentIndex(NoteKindRateAdjustment);
            typeLines(w->findChild<ItemLineGrid*>(), step.lines);
            return w;
        };
        // The rows add up as shown, and the note stores what it shows.
        const auto addsUp = [&](QWidget* w) {
            const QStringList shown = totalsShown(w);
            const auto figure = [&](int i) { return A(shown[i].toLatin1()); };
            if (!purchase) {
                EXPECT_EQ(figure(0) - figure(1), figure(2)) << shown.join(u' ').toStdString();
            }
            EXPECT_EQ(figure(2) + figure(3), figure(4)) << shown.join(u' ').toStdString();
            return figure(4);
        };
        QList<qint64> notes;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.what * 100 + step.note);
            switch (step.what) {
            case Step::Goods:
            case Step::Rate: {
                QWidget* w = typedNoteIn(s.ctx, step);
                const Amount shown = addsUp(w);
                ui::click(w, QStringLiteral("SaveBttn"));
                s.messages.expectNone();
                s.closeAllWindows();
                notes << lastNote();
                EXPECT_EQ(netOf(notes.last()), shown);
                if (step.net) {
                    EXPECT_EQ(shown, A(step.net));
                }
                break;
            }
            case Step::TypedWhileAnotherSaves: {
                auto* mine = qobject_cast<DocumentEntryForm*>(typedNoteIn(s.ctx, step));
                addsUp(mine);
                const QStringList before = totalsShown(mine);
                QWidget* theirs = typedNoteIn(secondLogin(), step);
                ui::click(theirs, QStringLiteral("SaveBttn"));
                s.messages.expectNone();
                const qint64 their = lastNote();
                ASSERT_TRUE(ui::showActive(mine));
                // Worked out before the other save, the note is held again
                // at its own: refused, and the window shows what it takes.
                ui::type(mine, QStringLiteral("DocNo"), QString::number(count(QStringLiteral(
                    "SELECT MAX(DocNo) + 1 FROM Transactions WHERE TranType = %1").arg(returnType))));
                ui::click(mine, QStringLiteral("SaveBttn"));
                const ScriptedMessages::Box box = s.messages.take();
                EXPECT_EQ(box.title, QStringLiteral("Cannot Save"));
                EXPECT_EQ(box.text, QStringLiteral("Another return of Sale Invoice No. %1 was saved or cancelled since this return's "
                                                   "figures were worked out: its totals are now 35.34 + 1.76 VAT = 37.10, where they "
                                                   "were 35.33 + 1.77 VAT = 37.10. Check the figures it shows now and save again. "
                                                   "Nothing was saved.").arg(soldNo));
                EXPECT_EQ(lastNote(), their);
                const Amount after = addsUp(mine);
                EXPECT_NE(totalsShown(mine), before);
                ui::click(mine, QStringLiteral("SaveBttn"));
                s.messages.expectNone();
                s.closeAllWindows();
                notes << their << lastNote();
                EXPECT_EQ(netOf(notes.last()), after);
                break;
            }
            case Step::Cancel:
            case Step::Uncancel:
            case Step::SavedAgain: {
                const qint64 note = notes[step.note];
                // Its credit: its totals, its lines and its ledger lines (a
                // cancel takes its open item off).
                const auto creditOf = [&](qint64 tran) {
                    const std::string f = figuresOf(tran);
                    const auto rows = QString::fromStdString(f).split(u'\n');
                    return QStringList(rows.mid(0, rows.size() - (count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TranNo = %2")
                                                                           .arg(purchase ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr"))
                                                                           .arg(tran)))))
                        .join(u'\n');
                };
                const QString before = creditOf(note);
                QWidget* w = reopenedNote(note, purchase);
                ASSERT_NE(w, nullptr);
                const QStringList shownBefore = totalsShown(w);
                if (step.what != Step::SavedAgain)
                    w->findChild<QCheckBox*>(QStringLiteral("CancelOption"))->setChecked(step.what == Step::Cancel);
                EXPECT_EQ(totalsShown(w), shownBefore);
                ui::click(w, QStringLiteral("SaveBttn"));
                if (step.refused) {
                    EXPECT_EQ(s.messages.take().title, QStringLiteral("Cannot Save"));
                    // The window shows what the note stores.
                    EXPECT_EQ(totalsShown(w), shownBefore);
                    EXPECT_EQ(creditOf(note), before);
                    // Cancelled again as it stood.
                    if (step.what == Step::Uncancel) {
                        w->findChild<QCheckBox*>(QStringLiteral("CancelOption"))->setChecked(true);
                        ui::click(w, QStringLiteral("SaveBttn"));
                    }
                }
                s.messages.expectNone();
                s.closeAllWindows();
                // Nothing but the cancel changes.
                EXPECT_EQ(creditOf(note), before);
                if (step.net) {
                    EXPECT_EQ(netOf(note), A(step.net));
                }
                break;
            }
            }
            expectRuleHolds(c.name);
        }

        // Every unit is back: the standing notes add up to the document.
        const QString standing = QStringLiteral("FROM Transactions WHERE TranType = %1 AND Cancel = 0 AND TranNo >= %2")
                                     .arg(returnType)
                                     .arg(firstNote);
        const QString ofSold = QStringLiteral("FROM Transactions WHERE TranNo = %1").arg(soldTran);
        for (const char* figure : {"TrAmount", "Carriage", "TrAmount - Carriage"}) {
            SCOPED_TRACE(figure);
            EXPECT_EQ(stored(QStringLiteral("SELECT SUM(%1) ").arg(QString::fromLatin1(figure)) + standing),
                      stored(QStringLiteral("SELECT %1 ").arg(QString::fromLatin1(figure)) + ofSold));
        }
        // Item by item, the lines' values.
        const QString valuesOf = QStringLiteral("SELECT f.ItemCode || ' ' || printf('%.2f', SUM(f.ItemValue) / 10000.0) FROM StockFlow f "
                                                "JOIN Transactions t ON t.TranNo = f.TranNo WHERE %1 GROUP BY f.ItemCode ORDER BY f.ItemCode");
        const auto column = [&](const QString& sql) {
            QStringList out;
            Sql q(db(), sql);
            q.exec();
            while (q.next()) out << q.value(0).toString();
            return out;
        };
        EXPECT_EQ(column(valuesOf.arg(QStringLiteral("t.TranType = %1 AND t.Cancel = 0 AND t.TranNo >= %2").arg(returnType).arg(firstNote))),
                  column(valuesOf.arg(QStringLiteral("t.TranNo = %1").arg(soldTran))));
        if (c.kind == Sold::Invoice) {
            EXPECT_EQ(stored(QStringLiteral("SELECT SUM(Discount) ") + standing), stored(QStringLiteral("SELECT Discount ") + ofSold));
        }
        const qint64 item = count(QStringLiteral("SELECT Serial FROM %1 WHERE TranNo = %2 ORDER BY Serial LIMIT 1")
                                      .arg(purchase ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr"))
                                      .arg(soldTran));
        EXPECT_EQ(openOf(purchase, purchase ? Xyz : Abc, item), Amount());

        // The trade reports show nothing left of the document: its register
        // lines and its summary rows with its notes', and (every case's
        // documents returned whole) the party's row and the items sold.
        const ReportSide side = purchase ? ReportSide::purchase() : ReportSide::sale();
        QSet<qint64> ofIt = {soldTran};
        for (const qint64 note : notes)
            if (count(QStringLiteral("SELECT Cancel FROM Transactions WHERE TranNo = %1").arg(note)) == 0) ofIt << note;
        RegisterQuery::Cursor registerLines(db(), 1, side, FilterValues{});
        Amount lineNet;
        for (const RegisterQuery::Row& r : RegisterQuery::readAll(registerLines))
            if (ofIt.contains(r.TranNo)) lineNet += r.TotInAmt;
        EXPECT_EQ(lineNet, Amount());
        SummaryQuery::Totals summed;
        for (const SummaryQuery::Row& r : SummaryQuery::read(db(), 1, side, FilterValues{}).rows) {
            if (!ofIt.contains(r.TranNo)) continue;
            summed.TotGross += r.TotGross;
            summed.TotDiscount += r.TotDiscount;
            summed.TotExTax += r.TotExTax;
            summed.TotCarriage += r.TotCarriage;
            summed.TotAmount += r.TotAmount;
        }
        for (const Amount& a : {summed.TotGross, summed.TotDiscount, summed.TotExTax, summed.TotCarriage, summed.TotAmount}) {
            EXPECT_EQ(a, Amount());
        }
        FilterValues ofParty;
        ofParty.party = purchase ? Xyz : Abc;
        PartyQuery::Row party;
        for (const PartyQuery::Row& r : PartyQuery::read(db(), 1, side, ofParty)) {
            party.TotGross += r.TotGross;
            party.TotDiscount += r.TotDiscount;
            party.TotExTax += r.TotExTax;
            party.TotCarriage += r.TotCarriage;
            party.TotTrAmount += r.TotTrAmount;
        }
        for (const Amount& a : {party.TotGross, party.TotDiscount, party.TotExTax, party.TotCarriage, party.TotTrAmount}) {
            EXPECT_EQ(a, Amount());
        }
        if (!purchase) {
            for (const ItemQuery::Row& r : ItemQuery::read(db(), 1, side, FilterValues{})) {
                EXPECT_EQ(r.Quantity, Amount()) << r.ItemCode.toStdString();
                EXPECT_EQ(r.ItemValues, Amount()) << r.ItemCode.toStdString();
            }
        }
        for (const qint64 note : notes) {
            if (count(QStringLiteral("SELECT Cancel FROM Transactions WHERE TranNo = %1").arg(note)) == 0) expectSavedUnchanged(note, purchase);
        }
    }
    UserSettings::setPriceIncludesVat(true);
}

// A note that took back the last units after others holds them in their
// windows: the rate adjustment before it is not deleted (refused before the
// question), nor the first note cancelled from another login's window; the
// refusal names the note that took the rest, and nothing changes. Once that
// note is cancelled, the others are deleted and cancelled freely.
TEST_F(ReturnedDocuments, AReturnThatTookTheRestHoldsTheOthersInTheirWindows)
{
    stockRods();
    for (const bool purchase : {false, true}) {
        SCOPED_TRACE(purchase ? "debit notes" : "credit notes");
        const int returnType = purchase ? TranPurchaseReturn : TranSaleReturn;
        const qint64 soldNo = typedSold(purchase ? Sold::Bill : Sold::Invoice, {{"ROD", "Rod", "2", "10"}});
        QList<qint64> notes;
        for (const bool rate : {false, true, false}) {
            QWidget* w = purchase ? static_cast<QWidget*>(typedDebitNote(s.ctx, soldNo, {})) : typedCreditNote(s.ctx, soldNo, Abc, {});
            if (rate) w->findChild<QComboBox*>(QStringLiteral("NoteType"))->setCurrentIndex(NoteKindRateAdjustment);
            typeLines(w->findChild<ItemLineGrid*>(), {rate ? Line{"ROD", "Rod", "2", "2"} : Line{"ROD", "Rod", "1", "10"}});
            ui::click(w, QStringLiteral("SaveBttn"));
            s.messages.expectNone();
            s.closeAllWindows();
            notes << count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = %1").arg(returnType));
        }
        const auto nameOf = [&](qint64 tran) {
            return tranTypeName(returnType) + QStringLiteral(" No. ")
                 + QString::number(count(QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = %1").arg(tran)));
        };
        const QString taker = nameOf(notes[2]);
        const QString refusal = taker + (purchase ? QStringLiteral(" sent back") : QStringLiteral(" took back"))
                              + QStringLiteral(" the last units of ") + (purchase ? QStringLiteral("Purchase Bill") : QStringLiteral("Sale Invoice"))
                              + QStringLiteral(" No. %1 after this return, and ").arg(soldNo)
                              + (purchase ? QStringLiteral("debited") : QStringLiteral("credited"))
                              + QStringLiteral(" what the returns standing then left of it: %1 this return would change what that was "
                                               "worked out from. Cancel ")
                              + taker + QStringLiteral(" first.");
        const auto states = [&] {
            QStringList all;
            for (const qint64 n : std::as_const(notes)) all << stateOf(n);
            return all;
        };
        const QStringList before = states();

        QWidget* rate = reopenedNote(notes[1], purchase);
        ASSERT_NE(rate, nullptr);
        ui::click(rate, QStringLiteral("DelBttn"));
        s.messages.expectInformation(refusal.arg(QStringLiteral("deleting")), QStringLiteral("Cannot Delete"));
        s.closeAllWindows();

        DocumentEntryForm* theirs = nullptr;
        if (purchase) theirs = new PurchaseDocumentForm(secondLogin(), PurchaseKind::purchaseReturn());
        else theirs = new SaleReturns(secondLogin());
        theirs->setAttribute(Qt::WA_DeleteOnClose);
        m_windows << theirs;
        theirs->EditingRecord(notes[0]);
        ASSERT_TRUE(ui::showActive(theirs));
        theirs->findChild<QCheckBox*>(QStringLiteral("CancelOption"))->setChecked(true);
        ui::click(theirs, QStringLiteral("SaveBttn"));
        s.messages.expectInformation(refusal.arg(QStringLiteral("cancelling")) + QStringLiteral(" Nothing was saved."),
                                     QStringLiteral("Cannot Save"));
        theirs->close();
        EXPECT_EQ(states(), before);

        // The note that took the rest cancelled, the others go.
        QWidget* last = reopenedNote(notes[2], purchase);
        ASSERT_NE(last, nullptr);
        last->findChild<QCheckBox*>(QStringLiteral("CancelOption"))->setChecked(true);
        ui::click(last, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        s.closeAllWindows();
        rate = reopenedNote(notes[1], purchase);
        ASSERT_NE(rate, nullptr);
        s.messages.answerYes();
        ui::click(rate, QStringLiteral("DelBttn"));
        EXPECT_EQ(s.messages.take().kind, ScriptedMessages::Kind::Question);
        s.messages.expectNone();
        s.closeAllWindows();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranNo = %1").arg(notes[1])), 0);
        expectRuleHolds("the rate adjustment deleted once the last note is cancelled");
    }
}

// An invoice of rods at 15,432.1234 (1.5 of them: 23,148.19, no discount),
// tool boxes and nuts less 1,234.56, VAT on top, returned on two credit
// notes typed in their window: the first takes back 0.5 rod (7,716.06) and
// a box, the second the rest. Its row of the rod shows what the first left
// of the invoice line, 15,432.13 (1 at 15,432.1234 would be 15,432.12), no
// discount, and stores it; the notes give back the rods' line and the
// additional discount to the cent, the items sold show nothing left, and
// the note opened again saves what it stored.
TEST_F(ReturnedDocuments, TheNoteOfTheLastUnitsOfASplitLineTakesWhatIsLeftOfItsGross)
{
    UserSettings::setPriceIncludesVat(false);
    build::Document stock;
    stock.type = TranPurchaseBill;
    for (const char* code : {"ROD", "BOX", "NUT"}) stock.stock << build::StockLine{QString::fromLatin1(code), A("100"), std::nullopt, Amount()};
    build::document(db(), stock);
    const qint64 invoiceNo = typedSold(Sold::Invoice,
                                       {{"ROD", "Rod", "1.5", "15432.1234"}, {"BOX", "Tool Box", "3", "12.3456"},
                                        {"NUT", "Nut", "4", "1.2345", "10"}},
                                       "1234.56");
    const qint64 invoice = count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = %1").arg(TranSaleInvoice));
    const auto note = [&](const QList<Line>& lines) {
        SaleReturns* w = typedCreditNote(s.ctx, invoiceNo, Abc, lines);
        const QStringList row = {w->Grid->model()->index(0, ItemLineModel::ColGross).data().toString(),
                                 w->Grid->model()->index(0, ItemLineModel::ColDiscount).data().toString(),
                                 w->Grid->model()->index(0, ItemLineModel::ColNet).data().toString()};
        const QStringList shown = totalsShown(w);
        const auto figure = [&](int i) { return A(shown[i].toLatin1()); };
        EXPECT_EQ(figure(0) - figure(1), figure(2)) << shown.join(u' ').toStdString();
        EXPECT_EQ(figure(2) + figure(3), figure(4)) << shown.join(u' ').toStdString();
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        s.closeAllWindows();
        return row;
    };
    EXPECT_EQ(note({{"ROD", "Rod", "0.5", "15432.1234"}, {"BOX", "Tool Box", "1", "12.3456"}}),
              (QStringList{"7716.06", "0.00", "7716.06"}));
    EXPECT_EQ(note({{"ROD", "Rod", "1", "15432.1234"}, {"BOX", "Tool Box", "2", "12.3456"}, {"NUT", "Nut", "4", "1.2345", "10"}}),
              (QStringList{"15432.13", "0.00", "15432.13"}));
    const qint64 last = count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = %1").arg(TranSaleReturn));
    EXPECT_EQ(scalar(QStringLiteral("SELECT printf('%.4f|%.2f|%.2f|%.2f', Rate / 10000.0, GrossAmt / 10000.0, DiscAmt / 10000.0, "
                                    "ItemValue / 10000.0) FROM StockFlow WHERE TranNo = %1 AND ItemCode = 'ROD'")
                         .arg(last))
                  .toString(),
              QStringLiteral("15432.1234|15432.13|0.00|15432.13"));

    // The rods' line and the additional discount come back to the cent.
    const auto rods = [&](const QString& which) {
        return scalar(QStringLiteral("SELECT printf('%.2f|%.2f|%.2f', SUM(f.GrossAmt) / 10000.0, SUM(f.DiscAmt) / 10000.0, "
                                     "SUM(f.ItemValue) / 10000.0) FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                                     "WHERE f.ItemCode = 'ROD' AND ")
                      + which)
            .toString();
    };
    EXPECT_EQ(rods(QStringLiteral("t.TranType = %1").arg(TranSaleReturn)), rods(QStringLiteral("t.TranNo = %1").arg(invoice)));
    EXPECT_EQ(rods(QStringLiteral("t.TranNo = %1").arg(invoice)), QStringLiteral("23148.19|0.00|23148.19"));
    for (const char* figure : {"TrAmount", "Discount", "Carriage"}) {
        SCOPED_TRACE(figure);
        EXPECT_EQ(stored(QStringLiteral("SELECT SUM(%1) FROM Transactions WHERE TranType = %2").arg(QString::fromLatin1(figure)).arg(TranSaleReturn)),
                  stored(QStringLiteral("SELECT %1 FROM Transactions WHERE TranNo = %2").arg(QString::fromLatin1(figure)).arg(invoice)));
    }
    // Items Sale Summary: nothing left of any item.
    for (const ItemQuery::Row& r : ItemQuery::read(db(), 1, ReportSide::sale(), FilterValues{})) {
        EXPECT_EQ(r.Quantity, Amount()) << r.ItemCode.toStdString();
        EXPECT_EQ(r.ItemValues, Amount()) << r.ItemCode.toStdString();
    }
    expectSavedUnchanged(last, false);
    expectRuleHolds("a line split over two notes");
    UserSettings::setPriceIncludesVat(true);
}

// Two logins on one company: a note typed in one while the other changes,
// in its own window, the invoice (bill) the note returns (its additional
// discount): the note's save is refused naming that document, not another
// return, nothing is saved, and the note shows what it may credit now,
// which its next save stores. And once every unit is back at prices below
// the document's, a note of no line credits nothing, in its window and in
// the store. Credit notes and debit notes.
TEST_F(ReturnedDocuments, ANoteRefusedAfterAnotherLoginChangedItsDocumentNamesItAndANoteOfNoLineCreditsNothing)
{
    UserSettings::setPriceIncludesVat(false);
    stockRods();
    for (const bool purchase : {false, true}) {
        SCOPED_TRACE(purchase ? "debit notes" : "credit notes");
        const qint64 soldNo = typedSold(purchase ? Sold::Bill : Sold::Invoice, {{"ROD", "Rod", "3", "40"}}, "2");
        const int soldType = purchase ? TranPurchaseBill : TranSaleInvoice;
        const qint64 soldTran = count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = %1").arg(soldType));
        const int type = purchase ? TranPurchaseReturn : TranSaleReturn;
        const QList<Line> one = {{"ROD", "Rod", "1", "40"}};
        const auto notes = [&] { return count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = %1").arg(type)); };
        QWidget* first = typedNote(purchase, soldNo, one);
        ui::click(first, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        s.closeAllWindows();

        auto* mine = qobject_cast<DocumentEntryForm*>(typedNote(purchase, soldNo, one));
        ASSERT_NE(mine, nullptr);
        const QString shownBefore = mine->findChild<QLineEdit*>(QStringLiteral("NetTotal"))->text();
        DocumentEntryForm* theirs = nullptr;
        if (purchase) theirs = new PurchaseDocumentForm(secondLogin(), PurchaseKind::bill());
        else theirs = new SaleInvoicesSimple(secondLogin());
        theirs->setAttribute(Qt::WA_DeleteOnClose);
        m_windows << theirs;
        theirs->EditingRecord(soldTran);
        ASSERT_TRUE(ui::showActive(theirs));
        ui::type(theirs, QStringLiteral("Discount"), QStringLiteral("0.03"));
        ui::leave(theirs->findChild<QWidget*>(QStringLiteral("Discount")));
        ui::click(theirs, QStringLiteral("SaveBttn"));
        s.messages.expectNone();

        ASSERT_TRUE(ui::showActive(mine));
        const qint64 before = notes();
        ui::click(mine, QStringLiteral("SaveBttn"));
        const ScriptedMessages::Box refused = s.messages.take();
        const QString soldName = (purchase ? QStringLiteral("Purchase Bill No. ") : QStringLiteral("Sale Invoice No. ")) + QString::number(soldNo);
        EXPECT_TRUE(refused.text.startsWith(soldName + QStringLiteral(" was changed since this return's figures were worked out: ")))
            << refused.text.toStdString();
        EXPECT_EQ(notes(), before);
        const QString shownNow = mine->findChild<QLineEdit*>(QStringLiteral("NetTotal"))->text();
        EXPECT_NE(shownNow, shownBefore);
        ui::click(mine, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        EXPECT_EQ(notes(), before + 1);
        EXPECT_EQ(shown(stored(QStringLiteral("SELECT TrAmount FROM Transactions WHERE TranNo = (SELECT MAX(TranNo) FROM Transactions "
                                              "WHERE TranType = %1)")
                                   .arg(type))),
                  shownNow);
        s.closeAllWindows();

        // The last rod back at a price of its own below: some of the
        // document is left, which a note of no line does not take.
        QWidget* last = typedNote(purchase, soldNo, {{"ROD", "Rod", "1", "30"}});
        ui::click(last, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        s.closeAllWindows();
        auto* empty = qobject_cast<DocumentEntryForm*>(typedNote(purchase, soldNo, {}));
        ASSERT_NE(empty, nullptr);
        for (const char* box : {"TExc", "Discount", "GTotal", "Carriage", "NetTotal"})
            EXPECT_EQ(empty->findChild<QLineEdit*>(QString::fromLatin1(box))->text(), QStringLiteral("0.00")) << box;
        ui::click(empty, QStringLiteral("SaveBttn"));
        while (!s.messages.empty()) ADD_FAILURE() << s.messages.take().text.toStdString();
        EXPECT_EQ(stored(QStringLiteral("SELECT COALESCE(SUM(TrAmount), 0) FROM Transactions WHERE TranType = %1 AND TranNo NOT IN "
                                        "(SELECT TranNo FROM StockFlow)")
                             .arg(type)),
                  Amount());
        s.closeAllWindows();
        expectRuleHolds(purchase ? "debit notes" : "credit notes");
    }
    UserSettings::setPriceIncludesVat(true);
}

// A return takes goods back: typed in either return window, a box below
// zero beside the rods is refused in its quantity cell, the save names the
// line and stores nothing, and the box put back as it was the note saves.
TEST_F(ReturnedDocuments, AReturnWindowRefusesAQuantityBelowZeroInItsCell)
{
    UserSettings::setPriceIncludesVat(false);
    build::Document stock;
    stock.type = TranPurchaseBill;
    stock.stock = {{QStringLiteral("ROD"), A("100"), std::nullopt, Amount()}, {QStringLiteral("BOX"), A("100"), std::nullopt, Amount()}};
    build::document(db(), stock);
    for (const bool purchase : {false, true}) {
        SCOPED_TRACE(purchase ? "debit note" : "credit note");
        const qint64 soldNo = typedSold(purchase ? Sold::Bill : Sold::Invoice, {{"ROD", "Rod", "4", "25"}, {"BOX", "Tool Box", "1", "80"}});
        const int type = purchase ? TranPurchaseReturn : TranSaleReturn;
        const auto notes = [&] { return count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = %1").arg(type)); };
        const qint64 before = notes();
        QWidget* w = typedNote(purchase, soldNo, {{"ROD", "Rod", "4", "25"}, {"BOX", "Tool Box", "1", "80"}});
        auto* grid = w->findChild<ItemLineGrid*>();
        ui::typeInGrid(grid, 1, ItemLineModel::ColQuantity, QStringLiteral("-1"));
        const std::optional<RefusedCell> refused = refusedCellIn(w);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->reason, QStringLiteral("Quantity: -1 is below 0, the smallest this cell takes."));
        EXPECT_EQ(grid->lines()->line(1).quantity, A("1"));

        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectInformation(CellRefusal::stopsSave(1, refused->reason), QStringLiteral("Cannot Save"));
        EXPECT_EQ(notes(), before);

        ui::key(refused->editor, Qt::Key_Escape);
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        EXPECT_EQ(notes(), before + 1);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE TranNo = (SELECT MAX(TranNo) FROM Transactions WHERE "
                                       "TranType = %1) AND COALESCE(StockIn, 0) + COALESCE(StockOut, 0) < 0")
                            .arg(type)),
                  0);
        s.closeAllWindows();
    }
    UserSettings::setPriceIncludesVat(true);
}

// Two logins take back the last rods of one document at once: the window
// that saves second is told that no rod is left to take back (not to check
// its figures), shows no credit for them, and stores nothing however often
// it saves.
TEST_F(ReturnedDocuments, AReturnWhoseUnitsAnotherLoginTookBackSaysNoneIsLeftAndCreditsNothing)
{
    UserSettings::setPriceIncludesVat(false);
    stockRods();
    for (const bool purchase : {false, true}) {
        SCOPED_TRACE(purchase ? "debit notes" : "credit notes");
        const qint64 soldNo = typedSold(purchase ? Sold::Bill : Sold::Invoice, {{"ROD", "Rod", "2", "40", nullptr, "6.91"}});
        const QString soldName = (purchase ? QStringLiteral("Purchase Bill No. ") : QStringLiteral("Sale Invoice No. ")) + QString::number(soldNo);
        const int type = purchase ? TranPurchaseReturn : TranSaleReturn;
        const auto notes = [&] { return count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = %1").arg(type)); };
        const QList<Line> both = {{"ROD", "Rod", "2", "40"}};
        const auto typed = [&](LoginContext& login) -> DocumentEntryForm* {
            if (purchase) return typedDebitNote(login, soldNo, both);
            return typedCreditNote(login, soldNo, Abc, both);
        };
        DocumentEntryForm* mine = typed(s.ctx);
        const auto* net = mine->findChild<QLineEdit*>(QStringLiteral("NetTotal"));
        ASSERT_NE(net->text(), QStringLiteral("0.00"));
        ui::type(mine, QStringLiteral("DocNo"), QString::number(mine->findChild<QLineEdit*>(QStringLiteral("DocNo"))->text().toLongLong() + 1));
        DocumentEntryForm* theirs = typed(secondLogin());
        ui::click(theirs, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        const qint64 stored = notes();

        ASSERT_TRUE(ui::showActive(mine));
        ui::click(mine, QStringLiteral("SaveBttn"));
        s.messages.expectInformation(QStringLiteral("Another return of ") + soldName
                                         + QStringLiteral(" was saved or cancelled since this return's figures were worked out. No unit of "
                                                          "Rod (ROD) is left of ")
                                         + soldName
                                         + (purchase ? QStringLiteral(" to send back: it bought 2, and its other returns sent back 2 of them; "
                                                                      "this return cannot send back 2. Nothing was saved.")
                                                     : QStringLiteral(" to take back: it sold 2, and its other returns took back 2 of them; "
                                                                      "this return cannot take back 2. Nothing was saved.")),
                                     QStringLiteral("Cannot Save"));
        EXPECT_EQ(net->text(), QStringLiteral("0.00"));
        EXPECT_EQ(mine->findChild<ItemLineGrid*>()->model()->index(0, ItemLineModel::ColNet).data().toString(), QStringLiteral("0.00"));
        ui::click(mine, QStringLiteral("SaveBttn"));
        EXPECT_FALSE(s.messages.take().text.isEmpty());
        s.messages.expectNone();
        EXPECT_EQ(notes(), stored);
        s.closeAllWindows();
        expectRuleHolds(purchase ? "debit notes" : "credit notes");
    }
    UserSettings::setPriceIncludesVat(true);
}
