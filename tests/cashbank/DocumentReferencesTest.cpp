// Every reference from one document to another names the document it was
// made for, whatever happens to that document: renumbered or re-dated, the
// reference follows it; moved to another party, cancelled or deleted while
// something names it, the change is refused naming the document that names
// it; and a reference saved from a window (or another program) that still
// shows the old number is refused naming both. A new document given the old
// number draws nothing.

#include "OpenItemsFixture.h"

#include "core/documents/DocumentConversion.h"
#include "core/documents/DocumentRead.h"
#include "core/documents/DocumentReferences.h"
#include "core/documents/ReturnLimits.h"
#include "data/Columns.h"
#include "data/DocumentRules.h"
#include "data/NamedDocuments.h"
#include "sales/SaleInvoiceConversion.h"
#include "sales/SalesChainConversion.h"
#include "data/Schema.h"
#include "reports/FilterClauses.h"
#include "reports/OrderTrackingQuery.h"
#include "statements/AgingQuery.h"
#include "support/OlderCompany.h"
#include "support/StoredAgain.h"
#include "data/Dates.h"
#include "data/YearHeaders.h"
#include "years/OpeningHeader.h"

namespace {

using NamedDocuments::Named;
using build::postingOf;

enum class Change { Renumber, Redate, MoveParty, Cancel, CancelAndRenumber, Delete, DeleteAndReuse };
enum class State { Saved, Cancelled, UnsavedHere, UnsavedElsewhere };

const char* nameOf(Change c)
{
    switch (c) {
    case Change::Renumber: return "renumbered";
    case Change::Redate: return "re-dated";
    case Change::MoveParty: return "moved to another party";
    case Change::Cancel: return "cancelled";
    case Change::CancelAndRenumber: return "cancelled, then renumbered";
    case Change::Delete: return "deleted";
    case Change::DeleteAndReuse: return "deleted and its number re-used";
    }
    return "";
}

const char* nameOf(State s)
{
    switch (s) {
    case State::Saved: return "naming document saved";
    case State::Cancelled: return "naming document cancelled";
    case State::UnsavedHere: return "naming document unsaved in another window";
    case State::UnsavedElsewhere: return "naming document unsaved in another program";
    }
    return "";
}

bool isPurchase(int type)
{
    return type == TranInwardGatePass || type == TranSalesTaxPurchase || type == TranPurchaseBill || type == TranPurchaseReturn
        || type == TranBankPayment || type == TranCashPayment || type == TranPurchaseOrder;
}

bool isVoucher(int type)
{
    return type == TranCashReceipt || type == TranBankReceipt || type == TranCashPayment || type == TranBankPayment;
}

// The store's kind of a type: its open items and a return's limits.
DocumentKind storeKind(int type)
{
    DocumentKind k;
    k.tranType = type;
    const QList<int> receivable{TranSalesTaxInvoice, TranSaleInvoice, TranSaleReturn, TranCashReceipt, TranBankReceipt};
    const QList<int> payable{TranSalesTaxPurchase, TranPurchaseBill, TranPurchaseReturn, TranCashPayment, TranBankPayment};
    if (receivable.contains(type)) k.openItems = OpenItemTable::Receivable;
    if (payable.contains(type)) k.openItems = OpenItemTable::Payable;
    if (type == TranSaleReturn || type == TranPurchaseReturn) k.writtenCheck = ReturnLimits::writtenCheck(k.openItems);
    return k;
}

QString name(int type, qint64 docNo) { return tranTypeName(type) + QStringLiteral(" No. ") + QString::number(docNo); }

} // namespace

class References : public OpenItemsLedger {
protected:
    // One reference as a case makes it: the document named, the document
    // naming it (saved, or as its window would save it), and where it names
    // it (a mark column, else its header's reference and open-item rows).
    struct Made {
        qint64 named = 0;
        int namedType = 0;
        qint64 naming = 0; // 0 while unsaved
        int namingType = 0;
        qint64 namingNo = 0;
        QString mark;
        std::optional<DocumentPosting> unsaved;
    };
    // A kind of reference: how a case makes one, numbered from n, and a new
    // document of the named kind under a number.
    struct Kind {
        const char* name;
        std::function<Made(qint64 n, bool save)> make;
        std::function<qint64(qint64 docNo)> remake;
        bool settles = false;     // its open-item rows settle the named document
        bool windowMade = false;  // a window makes it (else only a conversion)
    };

    QVariant value(qint64 tran, const QString& column) const
    {
        Sql q(db(), QStringLiteral("SELECT \"%1\" FROM Transactions WHERE TranNo = :t").arg(column));
        q.bind(QStringLiteral(":t"), tran);
        return q.scalar();
    }
    qint64 docNoOf(qint64 tran) const { return value(tran, QStringLiteral("DocNo")).toLongLong(); }
    // The document's own open item (its row's Serial); 0 for none.
    qint64 ownItem(qint64 tran, bool payable) const
    {
        return count(QStringLiteral("SELECT Serial FROM %1 WHERE TranNo = %2 AND TranType IN (%3)")
                         .arg(NamedDocuments::openItemTable(payable))
                         .arg(tran)
                         .arg(NamedDocuments::typeList(NamedDocuments::invoiceSide(payable))));
    }
    StoredDocument stored(int type, qint64 tran) const
    {
        const std::optional<StoredDocument> d = DocumentStore(db(), storeKind(type), 1).load(tran);
        EXPECT_TRUE(d.has_value()) << tran;
        return d.value_or(StoredDocument{});
    }
    // The stored document saved again in this program, as read and then
    // changed by edit; the refusal, or empty.
    QString resave(int type, qint64 tran, const std::function<void(DocumentPosting&)>& edit)
    {
        const StoredDocument d = stored(type, tran);
        DocumentPosting p = postingOf(d);
        if (edit) edit(p);
        return refusalOf([&] { DocumentStore(db(), storeKind(type), 1).save(tran, build::withItemKeys(db(), p), DocumentRead::of(d)); });
    }
    // What is open of the document named, over every row filed under it.
    Amount openOf(qint64 named) const
    {
        Amount open;
        for (const char* table : {"AgingDr", "AgingCr"}) {
            Sql q(db(), QStringLiteral("SELECT COALESCE(SUM(a.TrAmount), 0) - COALESCE(SUM(a.TotPayment), 0) FROM %1 a "
                                       "INNER JOIN Transactions t ON t.TranNo = a.TranNo WHERE t.Cancel = 0 AND a.%2 = :n")
                              .arg(QString::fromLatin1(table), Named));
            q.bind(QStringLiteral(":n"), named);
            open += Amount::fromVariant(q.scalar());
        }
        return open;
    }

    // --- the documents named -------------------------------------------

    qint64 saleInvoice(qint64 n) { return saveInvoice(rodInvoice(n, Abc, "ABC Traders", "4", "100")); }
    qint64 tillSaleNo(qint64 n)
    {
        SaleInvoice sale = rodInvoice(n, Other, "Other Mart", "4", "100", 0);
        sale.kind = SaleInvoice::PointOfSale;
        sale.debitAccount = QString::number(AccCashInHand);
        sale.debitAccountName = QStringLiteral("Cash in Hand");
        sale.received = sale.netTotal;
        sale.balance = Amount();
        return DocumentStore(db(), SaleInvoicesPOS::documentKind(), 1).save(0, build::withItemKeys(db(), POSInvoicePosting::post(sale, context()))).tranNo;
    }
    qint64 purchaseBill(qint64 n) { return saveBill(rodBill(n, Xyz, "XYZ Supplies", QStringLiteral("V-%1").arg(n), "4", "100", day(20))); }
    // A quotation, order, challan or gate pass of four rods, dated day 10.
    qint64 orderLike(int type, qint64 n)
    {
        build::Document d;
        d.type = type;
        d.docNo = n;
        d.date = day(10);
        d.partyCode = d.partyCode2 = isPurchase(type) ? Xyz : Abc;
        d.text1 = isPurchase(type) ? QStringLiteral("XYZ Supplies") : QStringLiteral("ABC Traders");
        d.invLedger = type != TranDeliveryChallan && type != TranOutwardGatePass && type != TranInwardGatePass;
        d.total = A("400");
        const Amount four = A("4");
        d.stock = {{QStringLiteral("ROD"), isPurchase(type) ? std::optional<Amount>(four) : std::nullopt,
                    isPurchase(type) ? std::nullopt : std::optional<Amount>(four), A("400"), 1, QString(), A("100")}};
        return build::document(db(), d);
    }

    // --- conversions -------------------------------------------------------

    DocumentConversion::Context context20() const
    {
        DocumentConversion::Context c;
        c.fyid = 1;
        c.user = 1;
        c.now = QDateTime(day(20), QTime(10, 0));
        c.date = day(20);
        c.location = 1;
        return c;
    }
    using Route = std::function<DocumentConversion::Plan(const StoredDocument&, const DocumentConversion::Context&)>;
    // The source converted by the route, as its window converts it.
    qint64 convert(int sourceType, qint64 source, const Route& route)
    {
        const DocumentConversion::Plan plan = route(stored(sourceType, source), context20());
        return DocumentConversion::write(db(), 1, plan, source, sourceType).tranNo;
    }
    // A sale invoice's conversion as its window gathers it.
    static Route fromInvoice(SaleInvoiceConversion::Route r)
    {
        return [r](const StoredDocument& d, const DocumentConversion::Context& c) {
            const RowValues& h = d.header;
            SaleInvoiceConversion::Source source;
            source.tranNo = d.tranNo();
            source.invoice.partyCode = QString::number(h.integer(Columns::Trade::Party));
            source.invoice.partyName = h.text(Columns::Trade::PartyName);
            source.invoice.d2 = h.text(Columns::SaleInvoice::Challan);
            source.invoice.d2Date = h.text(Columns::SaleInvoice::ChallanDate);
            source.invoice.location = 1;
            source.invoice.netTotal = source.lineTotal = h.amount(QStringLiteral("TrAmount"));
            source.invoice.lines = {rods("4", "100")};
            // The line keeps the item it was filled from, as the window's does.
            if (!d.lines.isEmpty()) source.invoice.lines[0].itemKey = d.lines.first().integer(ItemLineModel::ItemKeyColumn);
            SaleInvoiceConversion::Context ic;
            ic.fyid = c.fyid;
            ic.user = c.user;
            ic.now = c.now;
            ic.date = c.date;
            return SaleInvoiceConversion::plan(r, source, ic);
        };
    }
    static Route toBill()
    {
        return [](const StoredDocument& d, const DocumentConversion::Context& c) {
            return PurchaseChainConversion::toPurchaseBill(d, QString(), c);
        };
    }

    // --- the documents naming them ------------------------------------------

    // Saves the posting of a document naming another, or keeps it unsaved,
    // naming what its window's look-up chose.
    Made naming(Made m, int type, DocumentPosting p, qint64 docNo, bool save)
    {
        m.namingType = type;
        m.namingNo = docNo;
        p = build::withChosenItems(db(), build::withItemKeys(db(), p));
        if (save) m.naming = DocumentStore(db(), storeKind(type), 1).save(0, p).tranNo;
        else m.unsaved = p;
        return m;
    }
    // A voucher settling 100.00 of the document named, as its window fills
    // it from the open item.
    DocumentPosting voucherOf(const CashBankKind& kind, qint64 n, qint64 party, const char* partyName, const AllocationRow& row)
    {
        return OpenItemsLedger::voucherOf(kind, n, party, partyName, row, day(30), AccCashInHand, context());
    }

    QList<Kind> kinds()
    {
        const auto named = [](qint64 tran, int type) {
            Made m;
            m.named = tran;
            m.namedType = type;
            return m;
        };
        QList<Kind> all;
        all << Kind{"credit note of a sale invoice",
                    [=, this](qint64 n, bool save) {
                        const Made m = named(saleInvoice(n), TranSaleInvoice);
                        DocumentPosting p = SaleReturnPosting::post(creditNote(n, Abc, "ABC Traders", n, "1", "100"), context());
                        p.header.set(Named, m.named); // the invoice its window found for the number
                        return naming(m, TranSaleReturn, p, n, save);
                    },
                    [this](qint64 n) { return saleInvoice(n); }, true, true};
        all << Kind{"credit note of a till sale",
                    [=, this](qint64 n, bool save) {
                        const Made m = named(tillSaleNo(n), TranSaleInvoice);
                        DocumentPosting p =
                            SaleReturnPosting::post(creditNote(n, Other, "Other Mart", n, "1", "100", 0, "100"), context());
                        p.header.set(Named, m.named);
                        return naming(m, TranSaleReturn, p, n, save);
                    },
                    [this](qint64 n) { return tillSaleNo(n); }, true, true};
        all << Kind{"debit note of a bill",
                    [=, this](qint64 n, bool save) {
                        const Made m = named(purchaseBill(n), TranPurchaseBill);
                        DocumentPosting p = PurchasePosting::post(
                            debitNote(n, Xyz, "XYZ Supplies", n, QStringLiteral("V-%1").arg(n), day(20), "1", "100"), context());
                        p.header.set(Named, m.named);
                        return naming(m, TranPurchaseReturn, p, n, save);
                    },
                    [this](qint64 n) { return purchaseBill(n); }, true, true};
        all << Kind{"cash receipt of a sale invoice",
                    [=, this](qint64 n, bool save) {
                        const Made m = named(saleInvoice(n), TranSaleInvoice);
                        AllocationRow row;
                        row.invoice = QString::number(n);
                        row.date = day(10);
                        row.payment = row.totPayment = A("100");
                        row.partyCode = Abc;
                        row.named = m.named;
                        row.item = ownItem(m.named, false); // as the window fills it from the open item
                        return naming(m, TranCashReceipt, voucherOf(CashBankKind::cashReceipts(), n, Abc, "ABC Traders", row), n, save);
                    },
                    [this](qint64 n) { return saleInvoice(n); }, true, true};
        all << Kind{"cash payment of a bill",
                    [=, this](qint64 n, bool save) {
                        const Made m = named(purchaseBill(n), TranPurchaseBill);
                        AllocationRow row;
                        row.invoice = QStringLiteral("V-%1").arg(n);
                        row.billDocNo = n;
                        row.date = day(20);
                        row.payment = row.totPayment = A("100");
                        row.partyCode = Xyz;
                        row.named = m.named;
                        row.item = ownItem(m.named, true);
                        return naming(m, TranCashPayment, voucherOf(CashBankKind::cashPayments(), n, Xyz, "XYZ Supplies", row), n, save);
                    },
                    [this](qint64 n) { return purchaseBill(n); }, true, true};
        all << Kind{"bill typed against a purchase order",
                    [=, this](qint64 n, bool save) {
                        const Made m = named(orderLike(TranPurchaseOrder, n), TranPurchaseOrder);
                        PurchaseDocument b = rodBill(n, Xyz, "XYZ Supplies", QStringLiteral("T-%1").arg(n), "4", "100", day(20));
                        b.d2 = QString::number(n);
                        b.d2Date = day(10).toString(QStringLiteral("dd/MM/yyyy"));
                        DocumentPosting p = PurchasePosting::post(b, context());
                        p.header.set(Named, m.named); // the order its window found for the number
                        return naming(m, TranPurchaseBill, p, n, save);
                    },
                    [this](qint64 n) { return orderLike(TranPurchaseOrder, n); }, false, true};

        // The conversion routes: the target's reference names the source,
        // or the document the source names.
        struct RouteCase {
            const char* name;
            QList<int> chain; // the documents made in turn, the first typed
            QList<Route> routes;
            int namedAt;      // which of the chain is named
            int namingAt;     // which names it
            const char* mark; // the mark naming it, or none: its reference
        };
        using namespace Columns::Trade;
        const Route order = SalesChainConversion::toSaleOrder;
        const Route challan = SalesChainConversion::toChallan;
        const Route gatePass = SalesChainConversion::toGatePass;
        const Route invoice = SalesChainConversion::toSaleInvoice;
        const Route inwardPass = PurchaseChainConversion::toGatePass;
        const QList<RouteCase> routes = {
            {"challan made from a sale order", {TranSaleOrder, TranDeliveryChallan}, {challan}, 0, 1, nullptr},
            {"gate pass made from a challan", {TranDeliveryChallan, TranOutwardGatePass}, {gatePass}, 0, 1, nullptr},
            {"invoice made from a challan", {TranDeliveryChallan, TranSaleInvoice}, {invoice}, 0, 1, nullptr},
            {"invoice made from a gate pass names its challan",
             {TranDeliveryChallan, TranOutwardGatePass, TranSaleInvoice}, {gatePass, invoice}, 0, 2, nullptr},
            {"gate pass made from an invoice names its challan",
             {TranDeliveryChallan, TranSaleInvoice, TranOutwardGatePass},
             {invoice, fromInvoice(SaleInvoiceConversion::Route::OutwardGatePass)}, 0, 2, nullptr},
            {"invoice naming the challan made from it", {TranSaleInvoice, TranDeliveryChallan},
             {fromInvoice(SaleInvoiceConversion::Route::DeliveryChallan)}, 1, 0, nullptr},
            {"inward gate pass made from a purchase order", {TranPurchaseOrder, TranInwardGatePass}, {inwardPass}, 0, 1, nullptr},
            {"bill made from a purchase order", {TranPurchaseOrder, TranPurchaseBill}, {toBill()}, 0, 1, nullptr},
            {"bill made from a gate pass names its order", {TranPurchaseOrder, TranInwardGatePass, TranPurchaseBill},
             {inwardPass, toBill()}, 0, 2, nullptr},
            // The marks: the source names its target.
            {"quotation's mark of its sale order", {TranQuotation, TranSaleOrder}, {order}, 1, 0, "Text9"},
            {"quotation's mark of its challan", {TranQuotation, TranDeliveryChallan}, {challan}, 1, 0, "Text10"},
            {"quotation's mark of its invoice", {TranQuotation, TranSaleInvoice}, {invoice}, 1, 0, "Text11"},
            {"sale order's mark of its challan", {TranSaleOrder, TranDeliveryChallan}, {challan}, 1, 0, "Text9"},
            {"sale order's mark of its invoice", {TranSaleOrder, TranSaleInvoice}, {invoice}, 1, 0, "Text10"},
            {"challan's mark of its gate pass", {TranDeliveryChallan, TranOutwardGatePass}, {gatePass}, 1, 0, "Text9"},
            {"challan's mark of its invoice", {TranDeliveryChallan, TranSaleInvoice}, {invoice}, 1, 0, "Text10"},
            {"gate pass's mark of its invoice", {TranOutwardGatePass, TranSaleInvoice}, {invoice}, 1, 0, "Text9"},
            {"invoice's mark of its gate pass", {TranSaleInvoice, TranOutwardGatePass},
             {fromInvoice(SaleInvoiceConversion::Route::OutwardGatePass)}, 1, 0, "Text10"},
            {"purchase order's mark of its gate pass", {TranPurchaseOrder, TranInwardGatePass}, {inwardPass}, 1, 0, "Text9"},
            {"purchase order's mark of its bill", {TranPurchaseOrder, TranPurchaseBill}, {toBill()}, 1, 0, "Text10"},
            {"gate pass's mark of its bill", {TranInwardGatePass, TranPurchaseBill}, {toBill()}, 1, 0, "Text9"},
        };
        for (const RouteCase& r : routes) {
            all << Kind{r.name,
                        [=, this](qint64 n, bool) {
                            QList<qint64> made{r.chain.first() == TranSaleInvoice ? saleInvoice(n) : orderLike(r.chain.first(), n)};
                            for (int i = 0; i < r.routes.size(); ++i) made << convert(r.chain[i], made[i], r.routes[i]);
                            Made m = named(made[r.namedAt], r.chain[r.namedAt]);
                            m.naming = made[r.namingAt];
                            m.namingType = r.chain[r.namingAt];
                            m.namingNo = docNoOf(m.naming);
                            if (r.mark) m.mark = QString::fromLatin1(r.mark);
                            return m;
                        },
                        [=, this](qint64 n) {
                            const int type = r.chain[r.namedAt];
                            return type == TranSaleInvoice ? saleInvoice(n) : orderLike(type, n);
                        }};
        }
        return all;
    }

    // --- the changes --------------------------------------------------------

    static bool ownRow(const RowValues& row, int type) { return row.integer(QStringLiteral("TranType")) == type; }

    // The change made to the document named in its window; the refusal, or
    // empty.
    QString change(Change c, const Made& m, const Kind& k)
    {
        const int type = m.namedType;
        switch (c) {
        case Change::Renumber:
            return resave(type, m.named, [&](DocumentPosting& p) {
                const qint64 no = p.header.integer(QStringLiteral("DocNo")) + 50;
                p.header.set(QStringLiteral("DocNo"), no).set(Columns::SecondNumber, no);
                for (RowValues& r : p.settlements)
                    if (ownRow(r, type)) r.set(QStringLiteral("DocNo"), no).set(QStringLiteral("DocNo2"), no);
            });
        case Change::Redate:
            return resave(type, m.named, [&](DocumentPosting& p) {
                const QDate d = p.header.date(QStringLiteral("TranDate")).addDays(-2);
                p.header.set(QStringLiteral("TranDate"), d);
                for (RowValues& r : p.settlements)
                    if (ownRow(r, type)) r.set(QStringLiteral("TranDate"), d).set(QStringLiteral("TranDate2"), d);
            });
        case Change::MoveParty:
            return resave(type, m.named, [&](DocumentPosting& p) {
                const qint64 was = p.header.integer(Columns::Trade::Party);
                const bool purchase = isPurchase(type);
                const qint64 now = purchase ? (was == Xyz ? Acme : Xyz) : (was == Abc ? Other : Abc);
                const QString nowName = now == Xyz   ? QStringLiteral("XYZ Supplies")
                                      : now == Acme  ? QStringLiteral("Acme Parts")
                                      : now == Abc   ? QStringLiteral("ABC Traders")
                                                     : QStringLiteral("Other Mart");
                p.header.set(Columns::Trade::Party, now).set(Columns::Trade::PartyName, nowName);
                if (p.header.integer(Columns::Trade::Account) == was) p.header.set(Columns::Trade::Account, now);
                for (RowValues& r : p.settlements)
                    if (ownRow(r, type)) r.set(QStringLiteral("PartyCode"), now);
                for (LedgerLine& l : p.ledger) {
                    if (l.accCode != was) continue;
                    l.accCode = now;
                    l.accName = nowName;
                }
            });
        case Change::Cancel:
            return resave(type, m.named, [&](DocumentPosting& p) {
                p.header.set(QStringLiteral("Cancel"), true);
                p.settlements.removeIf([&](const RowValues& r) { return ownRow(r, type); });
            });
        case Change::CancelAndRenumber:
            if (const QString refusal = change(Change::Cancel, m, k); !refusal.isEmpty()) return refusal;
            return change(Change::Renumber, m, k);
        case Change::Delete:
        case Change::DeleteAndReuse: {
            const qint64 no = docNoOf(m.named);
            const QString refusal = refusalOf([&] { DocumentStore(db(), storeKind(type), 1).remove(m.named); });
            if (refusal.isEmpty() && c == Change::DeleteAndReuse) k.remake(no);
            return refusal;
        }
        }
        return {};
    }

    // The naming document cancelled, or its tick taken off again: a voucher
    // keeps its rows, every other document writes none while cancelled.
    QString setCancelled(const Made& m, bool cancelled, const QList<RowValues>& rows)
    {
        return resave(m.namingType, m.naming, [&](DocumentPosting& p) {
            p.header.set(QStringLiteral("Cancel"), cancelled);
            if (isVoucher(m.namingType)) return;
            if (cancelled) {
                p.settlements.clear();
                return;
            }
            p.settlements = rows;
            // A return's open item is written from what its header shows.
            const NamedDocuments::Reference* r = NamedDocuments::referenceOf(m.namingType);
            if (!r || !r->isReturn()) return;
            const std::optional<NamedDocuments::Shown> shown =
                NamedDocuments::shown(*r, p.header.text(r->number), p.header.text(r->date), p.header.text(r->vendor), 0, 0);
            for (RowValues& row : p.settlements) {
                row.set(QStringLiteral("DocNo"), shown->docNo).set(QStringLiteral("TranDate"), shown->date);
                if (r->payable()) row.set(QStringLiteral("VendorInvNo"), shown->vendor);
            }
        });
    }
    QList<RowValues> rowsOf(const Made& m)
    {
        QList<RowValues> rows;
        for (RowValues r : stored(m.namingType, m.naming).settlements) {
            r.remove(QStringLiteral("TranNo"));
            r.remove(QStringLiteral("Serial"));
            rows << r;
        }
        return rows;
    }

    // The naming document names the document by identity, and shows its
    // number as it stands now (a mark: named after its prefix; a deleted
    // target's mark cleared).
    void expectNames(const Made& m, bool gone = false)
    {
        SCOPED_TRACE("what the naming document shows");
        const QString number = gone ? QString() : QString::number(docNoOf(m.named));
        if (!m.mark.isEmpty()) {
            const QString text = value(m.naming, m.mark).toString();
            if (gone) {
                EXPECT_EQ(text, QString());
                EXPECT_TRUE(value(m.naming, NamedDocuments::markNamed(m.mark)).isNull());
            } else {
                EXPECT_TRUE(text.endsWith(QStringLiteral("No. ") + number)) << text.toStdString();
                EXPECT_EQ(value(m.naming, NamedDocuments::markNamed(m.mark)).toLongLong(), m.named);
            }
            return;
        }
        if (const NamedDocuments::Reference* r = NamedDocuments::referenceOf(m.namingType)) {
            EXPECT_EQ(value(m.naming, Named).toLongLong(), m.named);
            EXPECT_EQ(value(m.naming, r->number).toString().trimmed(), number);
            EXPECT_EQ(NamedDocuments::shown(*r, value(m.naming, r->number).toString(), value(m.naming, r->date).toString(), {}, 0, 0)
                          ->date,
                      value(m.named, QStringLiteral("TranDate")).toDate());
        }
        for (const char* table : {"AgingDr", "AgingCr"}) {
            Sql q(db(), QStringLiteral("SELECT DocNo, %1 FROM %2 WHERE TranNo = :t AND %1 <> TranNo").arg(Named, QString::fromLatin1(table)));
            q.bind(QStringLiteral(":t"), m.naming).exec();
            while (q.next()) {
                EXPECT_EQ(q.value(1).toLongLong(), m.named);
                EXPECT_EQ(q.value(0).toString(), number);
            }
        }
        if (isVoucher(m.namingType)) {
            const QString listed = value(m.naming, Columns::CashBank::Invoices).toString();
            const QString expected = isPurchase(m.namingType) ? value(m.named, Columns::Purchase::VendorInvoice).toString() : number;
            EXPECT_EQ(listed, expected + QStringLiteral(", "));
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1 AND \"Desc\" LIKE '%Invoices %2, %'")
                                .arg(m.naming)
                                .arg(expected)),
                      2);
        }
    }

    // A refusal names the document named and the one naming it.
    static void expectNamesBoth(const QString& refusal, const Made& m, qint64 namedNo)
    {
        EXPECT_TRUE(refusal.contains(name(m.namedType == TranSalesTaxInvoice ? TranSaleInvoice : m.namedType, namedNo)))
            << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(name(m.namingType, m.namingNo))) << refusal.toStdString();
    }
};

TEST_F(References, EveryReferenceNamesItsDocumentThroughEveryChangeOfIt)
{
    const QList<Change> changes{Change::Renumber,          Change::Redate, Change::MoveParty, Change::Cancel,
                                Change::CancelAndRenumber, Change::Delete, Change::DeleteAndReuse};
    const QList<State> states{State::Saved, State::Cancelled, State::UnsavedHere, State::UnsavedElsewhere};
    qint64 n = 1000;
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        for (const State state : states) {
            const bool unsaved = state == State::UnsavedHere || state == State::UnsavedElsewhere;
            if (unsaved && !k.windowMade) continue;
            SCOPED_TRACE(nameOf(state));
            for (const Change c : changes) {
                SCOPED_TRACE(nameOf(c));
                n += 100;
                const Made m = k.make(n, !unsaved);
                const qint64 namedNo = docNoOf(m.named);
                const bool mark = !m.mark.isEmpty();
                QList<RowValues> rows;
                if (state == State::Cancelled) {
                    rows = rowsOf(m);
                    ASSERT_EQ(setCancelled(m, true, rows), QString());
                }
                const Amount openBefore = openOf(m.named);
                s.messages.expectNone();

                const QString refusal = change(c, m, k);
                // What a document named by a saved or cancelled one may not
                // do while named (a mark aside): move, be deleted; nor be
                // cancelled while a live one settles it.
                const bool refused = !unsaved && !mark
                                  && (c == Change::MoveParty || c == Change::Delete || c == Change::DeleteAndReuse
                                      || ((c == Change::Cancel || c == Change::CancelAndRenumber) && k.settles
                                          && state == State::Saved));
                if (refused) {
                    EXPECT_FALSE(refusal.isEmpty());
                    expectNamesBoth(refusal, m, namedNo);
                    EXPECT_EQ(docNoOf(m.named), namedNo);
                    expectNames(m);
                    continue;
                }
                ASSERT_EQ(refusal, QString());
                const bool gone = c == Change::Delete || c == Change::DeleteAndReuse;

                if (unsaved) {
                    // The document typed before the change is saved after it.
                    // A new document under the old number changes nothing.
                    if (c == Change::Renumber || c == Change::CancelAndRenumber) k.remake(namedNo);
                    const QSqlDatabase on = state == State::UnsavedHere ? db() : secondLogin().ZELKconn;
                    const QString saved = refusalOf([&] { DocumentStore(on, storeKind(m.namingType), 1).save(0, build::withItemKeys(db(), *m.unsaved)); });
                    const bool followsAnyway = !k.settles && (c == Change::MoveParty || c == Change::Cancel);
                    if (followsAnyway) {
                        EXPECT_EQ(saved, QString());
                        Made now = m;
                        now.naming = count(QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = %1 AND DocNo = %2")
                                               .arg(m.namingType)
                                               .arg(m.namingNo));
                        expectNames(now);
                    } else {
                        EXPECT_FALSE(saved.isEmpty());
                        expectNamesBoth(saved, m, namedNo);
                        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = %1 AND DocNo = %2")
                                            .arg(m.namingType)
                                            .arg(m.namingNo)),
                                  0);
                    }
                    continue;
                }

                // Saved or cancelled: the texts follow.
                expectNames(m, gone);
                if (c == Change::Renumber || c == Change::Redate) {
                    EXPECT_EQ(openOf(m.named), openBefore);
                }
                // The naming document saved again (its tick taken off).
                const QString again = state == State::Cancelled ? setCancelled(m, false, rows) : resave(m.namingType, m.naming, {});
                const bool cancelled = c == Change::Cancel || c == Change::CancelAndRenumber;
                if (cancelled && k.settles) {
                    // Nothing to settle or take back from a cancelled one
                    // (named by the number it holds now).
                    EXPECT_FALSE(again.isEmpty());
                    expectNamesBoth(again, m, docNoOf(m.named));
                    EXPECT_TRUE(again.contains(QStringLiteral(" is cancelled"))) << again.toStdString();
                } else {
                    EXPECT_EQ(again, QString());
                    expectNames(m, gone);
                }
                // A new document under the old number draws nothing.
                if (c == Change::Renumber || c == Change::CancelAndRenumber || c == Change::DeleteAndReuse) {
                    const qint64 fresh = c != Change::DeleteAndReuse ? k.remake(namedNo)
                                                               : count(QStringLiteral("SELECT TranNo FROM Transactions WHERE "
                                                                                      "TranType = %1 AND DocNo = %2")
                                                                           .arg(m.namedType)
                                                                           .arg(namedNo));
                    ASSERT_GT(fresh, 0);
                    EXPECT_EQ(DocumentReferences::namedBy(db(), fresh), QStringList());
                    if (!mark) {
                        EXPECT_EQ(value(m.naming, Named).isNull() ? 0 : value(m.naming, Named).toLongLong(),
                                  NamedDocuments::referenceOf(m.namingType) ? m.named : 0);
                    } else {
                        EXPECT_NE(value(m.naming, NamedDocuments::markNamed(m.mark)).toLongLong(), fresh);
                    }
                }
                s.messages.expectNone();
            }
        }
    }
    expectRuleHolds("every reference through every change");
}

namespace {

// A change typed in the opening grid of one party holding items A and B.
enum class Grid { Renumber, Swap, Redate, MoveParty, Delete, DeleteAndReuse, RenumberAndReuse };

const char* nameOf(Grid g)
{
    switch (g) {
    case Grid::Renumber: return "A renumbered";
    case Grid::Swap: return "A and B swap their numbers";
    case Grid::Redate: return "A re-dated";
    case Grid::MoveParty: return "A moved to another party";
    case Grid::Delete: return "A deleted";
    case Grid::DeleteAndReuse: return "A deleted and its number given to a new row";
    case Grid::RenumberAndReuse: return "A renumbered and its number given to a new row";
    }
    return "";
}

QString typed(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

} // namespace

// Opening unpaid invoices and bills as named documents: each is an item of
// the year's opening balances, told apart from the others by its own row,
// whatever number, date or amount it shows. A receipt or payment settling
// one and a return taken back from one (saved, cancelled, or typed in a
// window here or in another login) name that item through every change
// typed in its grid: renumbered, swapped with another row's number,
// re-dated, or renumbered with its old number given to a new row, it takes
// them along (the new row draws nothing); deleted, or moved to another
// party by a writer of the whole table, it is refused naming them; and a
// window typed before any change is refused naming both.
TEST_F(References, EveryReferenceNamesItsOpeningItemThroughEveryChangeInTheGrid)
{
    const qint64 header = YearHeaders::openingHeader(db(), 1);
    const QList<Grid> changes{Grid::Renumber, Grid::Swap,           Grid::Redate,          Grid::MoveParty,
                              Grid::Delete,   Grid::DeleteAndReuse, Grid::RenumberAndReuse};
    const QList<State> states{State::Saved, State::Cancelled, State::UnsavedHere, State::UnsavedElsewhere};
    int n = 0;
    for (const bool payable : {false, true}) {
        const OpenItemSide& side = payable ? OpenItemSide::billsOf() : OpenItemSide::invoices();
        const QString table = NamedDocuments::openItemTable(payable);
        for (const bool voucher : {true, false}) {
            SCOPED_TRACE(payable ? (voucher ? "cash payment of an opening bill" : "debit note of an opening bill")
                                 : (voucher ? "cash receipt of an opening invoice" : "credit note of an opening invoice"));
            for (const State state : states) {
                const bool unsaved = state == State::UnsavedHere || state == State::UnsavedElsewhere;
                SCOPED_TRACE(nameOf(state));
                for (const Grid change : changes) {
                    SCOPED_TRACE(nameOf(change));
                    ++n;
                    // A party of its own, whose grid holds A and B alone.
                    const qint64 party = (payable ? 21001300 : 12001300) + n;
                    const QString partyName = QStringLiteral("Party %1").arg(n);
                    const QByteArray partyText = partyName.toLatin1();
                    if (payable) build::account(db(), party, partyName);
                    else build::customer(db(), party, partyName);
                    const qint64 a = 1000 + 10 * n;
                    const auto number = [&](qint64 no) { return payable ? QStringLiteral("OB-%1").arg(no) : QString::number(no); };
                    ASSERT_EQ(openingItems(side, party, partyText.constData(),
                                           {{number(a), typed(day(10)), QStringLiteral("500")},
                                            {number(a + 1), typed(day(12)), QStringLiteral("600")}}),
                              QStringLiteral("1100.00"));
                    const auto items = [&] {
                        QList<qint64> serials;
                        Sql q(db(), QStringLiteral("SELECT Serial FROM %1 WHERE TranNo = %2 AND PartyCode = %3 ORDER BY Serial")
                                        .arg(table)
                                        .arg(header)
                                        .arg(party));
                        q.exec();
                        while (q.next()) serials << q.value(0).toLongLong();
                        return serials;
                    };
                    const qint64 itemA = items().value(0);
                    const qint64 itemB = items().value(1);
                    const auto shownOf = [&](qint64 item) {
                        return scalar(QStringLiteral("SELECT %1 || ' ' || TranDate || ' ' || PartyCode FROM %2 WHERE Serial = %3")
                                          .arg(payable ? QStringLiteral("VendorInvNo") : QStringLiteral("DocNo"), table)
                                          .arg(item))
                            .toString();
                    };
                    const QString shownA = shownOf(itemA);
                    const QString itemName =
                        payable ? QStringLiteral("Opening bill ") + number(a) : QStringLiteral("Opening invoice No. ") + number(a);

                    // The document naming A, as its window names it.
                    Made m;
                    m.named = header;
                    m.namedType = TranOpeningBalance;
                    DocumentPosting p;
                    Amount settles;
                    if (voucher) {
                        AllocationRow row;
                        row.invoice = number(a);
                        if (payable) row.billDocNo = 1;
                        row.date = day(10);
                        row.payment = row.totPayment = A("100");
                        row.partyCode = party;
                        row.named = header;
                        row.item = itemA;
                        p = voucherOf(payable ? CashBankKind::cashPayments() : CashBankKind::cashReceipts(), n, party,
                                      partyText.constData(), row);
                        settles = A("100");
                    } else if (payable) {
                        p = PurchasePosting::post(debitNote(n, party, partyText.constData(), 1, number(a), day(10), "1", "100"), context());
                        settles = A("105");
                    } else {
                        p = SaleReturnPosting::post(creditNote(n, party, partyText.constData(), a, "1", "100"), context());
                        settles = A("105");
                    }
                    const int namingType = voucher ? (payable ? TranCashPayment : TranCashReceipt)
                                                   : (payable ? TranPurchaseReturn : TranSaleReturn);
                    m = naming(m, namingType, p, n, !unsaved);
                    const QString namer = name(namingType, n);
                    QList<RowValues> rows;
                    if (state == State::Cancelled) {
                        rows = rowsOf(m);
                        ASSERT_EQ(setCancelled(m, true, rows), QString());
                    }
                    s.messages.expectNone();

                    // The change in the grid (a move: by a writer of the
                    // whole table, as the grid keeps a row to its party).
                    QString refusal;
                    QList<QStringList> typedRows;
                    const QString renumbered = number(a + 50);
                    switch (change) {
                    case Grid::Renumber: typedRows = {{renumbered}}; break;
                    case Grid::Swap: typedRows = {{number(a + 1)}, {number(a)}}; break;
                    case Grid::Redate: typedRows = {{QStringLiteral("*"), typed(day(8))}}; break;
                    case Grid::Delete: typedRows = {{QString()}}; break;
                    case Grid::DeleteAndReuse:
                        typedRows = {{QString()}, {QStringLiteral("*")}, {number(a), typed(day(10)), QStringLiteral("500")}};
                        break;
                    case Grid::RenumberAndReuse:
                        typedRows = {{renumbered}, {QStringLiteral("*")}, {number(a), typed(day(10)), QStringLiteral("500")}};
                        break;
                    case Grid::MoveParty: break;
                    }
                    if (change == Grid::MoveParty) {
                        QList<RowValues> all;
                        Sql q(db(), QStringLiteral("SELECT * FROM %1 WHERE TranNo = %2 ORDER BY Serial").arg(table).arg(header));
                        q.exec();
                        while (q.next()) {
                            RowValues r = RowValues::fromRecord(q.query().record());
                            if (r.integer(QStringLiteral("Serial")) == itemA) r.set(QStringLiteral("PartyCode"), payable ? Acme : Abc);
                            all << r;
                        }
                        refusal = refusalOf([&] {
                            DocumentStore(db(), OpeningHeader::kind(), 1)
                                .saveLines(header, LineScope{payable ? LineScope::Table::Payable : LineScope::Table::Receivable, {}, {}}, all);
                        });
                    } else if (openingItems(side, party, partyText.constData(), typedRows).isEmpty()) {
                        refusal = s.messages.take().text;
                    }
                    s.messages.expectNone();

                    const bool refused = !unsaved && (change == Grid::MoveParty || change == Grid::Delete || change == Grid::DeleteAndReuse);
                    if (refused) {
                        EXPECT_TRUE(refusal.contains(itemName)) << refusal.toStdString();
                        EXPECT_TRUE(refusal.contains(namer)) << refusal.toStdString();
                        EXPECT_EQ(shownOf(itemA), shownA);
                        EXPECT_EQ(items(), (QList<qint64>{itemA, itemB}));
                        continue;
                    }
                    ASSERT_EQ(refusal, QString());

                    if (unsaved) {
                        // The voucher or return typed before the change is
                        // saved after it: refused naming both, writing
                        // nothing.
                        const QSqlDatabase on = state == State::UnsavedHere ? db() : secondLogin().ZELKconn;
                        const QString saved = refusalOf([&] { DocumentStore(on, storeKind(namingType), 1).save(0, *m.unsaved); });
                        EXPECT_TRUE(saved.contains(itemName)) << saved.toStdString();
                        EXPECT_TRUE(saved.contains(namer)) << saved.toStdString();
                        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = %1 AND DocNo = %2")
                                            .arg(namingType)
                                            .arg(n)),
                                  0);
                        continue;
                    }

                    // What names A follows it, and settles A alone: B, and a
                    // new row under A's old number, stay open in full.
                    const QString nowA = shownOf(itemA);
                    const QStringList nowParts = nowA.split(u' ');
                    const auto expectNamesA = [&](bool live) {
                        Sql r(db(), QStringLiteral("SELECT %1, %2, %3, TranDate FROM %4 WHERE TranNo = %5")
                                        .arg(QString(Named), QString(NamedDocuments::Item),
                                             payable ? QStringLiteral("VendorInvNo") : QStringLiteral("DocNo"), table)
                                        .arg(m.naming));
                        r.exec();
                        int rowsNamingA = 0;
                        while (r.next()) {
                            ++rowsNamingA;
                            EXPECT_EQ(r.value(0).toLongLong(), header);
                            EXPECT_EQ(r.value(1).toLongLong(), itemA);
                            EXPECT_EQ(r.value(2).toString() + u' ' + r.value(3).toString(), nowParts[0] + u' ' + nowParts[1]);
                        }
                        EXPECT_EQ(rowsNamingA, voucher || live ? 1 : 0);
                        if (voucher) {
                            EXPECT_EQ(value(m.naming, Columns::CashBank::Invoices).toString(), nowParts[0] + QStringLiteral(", "));
                        } else {
                            const NamedDocuments::Reference* ref = NamedDocuments::referenceOf(namingType);
                            EXPECT_EQ(value(m.naming, Named).toLongLong(), header);
                            EXPECT_EQ(value(m.naming, NamedDocuments::Item).toLongLong(), itemA);
                            const std::optional<NamedDocuments::Shown> texts = NamedDocuments::shown(
                                *ref, value(m.naming, ref->number).toString(), value(m.naming, ref->date).toString(),
                                ref->vendor.isEmpty() ? QString() : value(m.naming, ref->vendor).toString(), 0, 0);
                            ASSERT_TRUE(texts.has_value());
                            EXPECT_EQ(payable ? texts->vendor : QString::number(texts->docNo), nowParts[0]);
                            EXPECT_EQ(Dates::toSql(texts->date), nowParts[1]);
                        }
                        QHash<qint64, Amount> open;
                        for (const OpenItem& i : OpenItems::read(db(), payable ? OpenItemTable::Payable : OpenItemTable::Receivable, party, 1))
                            open.insert(i.serial, i.balance);
                        EXPECT_EQ(open.value(itemA), live ? A("500") - settles : A("500"));
                        EXPECT_EQ(open.value(itemB), A("600"));
                        if (change == Grid::RenumberAndReuse) {
                            const qint64 itemC = items().value(2);
                            EXPECT_EQ(open.value(itemC), A("500"));
                            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(table, NamedDocuments::Item).arg(itemC)), 0);
                        }
                    };
                    EXPECT_EQ(nowA == shownA, false);
                    expectNamesA(state == State::Saved);
                    // Saved again (taken out of cancellation), it still names A.
                    const QString again = state == State::Cancelled ? setCancelled(m, false, rows) : resave(namingType, m.naming, {});
                    EXPECT_EQ(again, QString());
                    expectNamesA(true);
                    s.messages.expectNone();
                }
            }
        }
    }
}

namespace {

// Where other parties' opening items stand beside the one party's: none,
// stored before its items (lower rows), or after them (higher rows).
enum class OtherItems { None, Before, After };

class SettledOpeningItem : public OpenItemsLedger, public ::testing::WithParamInterface<OtherItems> {
protected:
    // The open-item table as it stands, row by row, and the texts of the
    // vouchers that settle its items.
    QString stored(bool payable) const
    {
        QStringList rows;
        Sql q(db(), QStringLiteral("SELECT Serial, TranNo, DocNo, %1, TranDate, PartyCode, TrAmount, COALESCE(RefSerial, 0) "
                                   "FROM %2 ORDER BY Serial")
                        .arg(payable ? QStringLiteral("VendorInvNo") : QStringLiteral("''"), NamedDocuments::openItemTable(payable)));
        q.exec();
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < 8; ++i) row << q.value(i).toString();
            rows << row.join(u'|');
        }
        Sql t(db(), QStringLiteral("SELECT TranNo, COALESCE(Text8, '') FROM Transactions ORDER BY TranNo"));
        t.exec();
        while (t.next()) rows << t.value(0).toString() + u'|' + t.value(1).toString();
        return rows.join(u'\n');
    }
};

} // namespace

// A party's opening item A, settled by a receipt (a payment), is deleted in
// its grid and a new row added in the same save: the new row is an item of
// its own, never A's row under a new number, so the save is refused naming
// what settles A and writes nothing, whatever other parties' items stand in
// the same opening balances. Without A settled, the same edit deletes A and
// adds the new row on a row of its own.
TEST_P(SettledOpeningItem, ADeletedSettledItemIsNotTakenOverByANewRow)
{
    for (const bool payable : {false, true}) {
        SCOPED_TRACE(payable ? "opening bills" : "opening invoices");
        const OpenItemSide& side = payable ? OpenItemSide::billsOf() : OpenItemSide::invoices();
        const qint64 party = payable ? Xyz : Abc;
        const char* partyName = payable ? "XYZ Supplies" : "ABC Traders";
        const auto number = [payable](int n) { return payable ? QStringLiteral("OB-%1").arg(n) : QString::number(100 + n); };
        const auto others = [&] {
            ASSERT_EQ(openingItems(side, payable ? Acme : Other, payable ? "Acme Parts" : "Other Mart",
                                   {{number(9), typed(day(-30)), QStringLiteral("70")}}),
                      QStringLiteral("70.00"));
        };
        if (GetParam() == OtherItems::Before) others();
        ASSERT_EQ(openingItems(side, party, partyName,
                               {{number(1), typed(day(-20)), QStringLiteral("500")}, {number(2), typed(day(-15)), QStringLiteral("600")}}),
                  QStringLiteral("1100.00"));
        if (GetParam() == OtherItems::After) others();
        const QString settler = payable ? QStringLiteral("Cash Payment No. 1") : QStringLiteral("Cash Receipt No. 1");
        ASSERT_NE(voucher(payable ? WindowNames::CashPayments : WindowNames::CashReceipts, party, {{number(1).toLatin1().constData()}}), 0);
        s.messages.expectNone();

        // A emptied, B kept, a new row C of another date.
        const QString before = stored(payable);
        EXPECT_EQ(openingItems(side, party, partyName,
                               {{QString()}, {QStringLiteral("*")}, {number(3), typed(day(-10)), QStringLiteral("500")}}),
                  QString());
        EXPECT_EQ(s.messages.take().text, (payable ? QStringLiteral("Opening bill ") : QStringLiteral("Opening invoice No. ")) + number(1)
                                              + QStringLiteral(" is settled by ") + settler
                                              + QStringLiteral(" and cannot be deleted. Take it off that document first. Nothing was saved."));
        EXPECT_EQ(stored(payable), before);

        // B, which nothing settles, deleted beside a new row D: D is a row
        // of its own.
        const qint64 itemB = count(QStringLiteral("SELECT Serial FROM %1 WHERE PartyCode = %2 AND %3 = '%4'")
                                       .arg(NamedDocuments::openItemTable(payable))
                                       .arg(party)
                                       .arg(payable ? QStringLiteral("VendorInvNo") : QStringLiteral("DocNo"), number(2)));
        const qint64 highest = count(QStringLiteral("SELECT MAX(Serial) FROM %1").arg(NamedDocuments::openItemTable(payable)));
        EXPECT_FALSE(openingItems(side, party, partyName, {{QStringLiteral("*")}, {QString()}, {number(4), typed(day(-10)), QStringLiteral("50")}})
                         .isEmpty());
        s.messages.expectNone();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Serial = %2").arg(NamedDocuments::openItemTable(payable)).arg(itemB)), 0);
        EXPECT_GT(count(QStringLiteral("SELECT Serial FROM %1 WHERE PartyCode = %2 AND %3 = '%4'")
                            .arg(NamedDocuments::openItemTable(payable))
                            .arg(party)
                            .arg(payable ? QStringLiteral("VendorInvNo") : QStringLiteral("DocNo"), number(4))),
                  highest);
    }
}

INSTANTIATE_TEST_SUITE_P(OtherParties, SettledOpeningItem, ::testing::Values(OtherItems::None, OtherItems::Before, OtherItems::After),
                         [](const ::testing::TestParamInfo<OtherItems>& i) {
                             switch (i.param) {
                             case OtherItems::None: return std::string("Alone");
                             case OtherItems::Before: return std::string("OthersBefore");
                             case OtherItems::After: return std::string("OthersAfter");
                             }
                             return std::string();
                         });

// A company file of the version before identities, with returns (one
// cancelled), receipts and payments (one cancelled), conversions and their
// marks, opens with every reference given the document it names today, and
// every report reads as it did.
TEST_F(References, AnOlderCompanyNamesWhatItsReferencesNamedAndKeepsItsReports)
{
    // Invoices 1 and 2 of ABC, a till sale 3 of Other Mart, bills 1 and 2 of
    // XYZ; credit notes 1 (live) and 2 (cancelled), a till refund 3; debit
    // note 1; receipts 1 (live) and 2 (cancelled), payment 1.
    const qint64 invoice1 = saleInvoice(1);
    const qint64 invoice2 = saleInvoice(2);
    const qint64 till3 = tillSaleNo(3);
    const qint64 bill1 = purchaseBill(1);
    const qint64 bill2 = purchaseBill(2);
    const qint64 credit1 = saveCreditNote(creditNote(1, Abc, "ABC Traders", 1, "1", "100"));
    SaleReturn cancelled = creditNote(2, Abc, "ABC Traders", 2, "1", "100");
    cancelled.cancelled = true;
    const qint64 credit2 = saveCreditNote(cancelled);
    const qint64 credit3 = saveCreditNote(creditNote(3, Other, "Other Mart", 3, "1", "100", 0, "100"));
    const qint64 debit1 = saveDebitNote(debitNote(1, Xyz, "XYZ Supplies", 1, QStringLiteral("V-1"), day(20), "1", "100"));
    const auto receipt = [&](qint64 no, qint64 invoiceNo, bool cancelledToo) {
        AllocationRow row;
        row.invoice = QString::number(invoiceNo);
        row.date = day(10);
        row.payment = row.totPayment = A("100");
        row.partyCode = Abc;
        DocumentPosting p = voucherOf(CashBankKind::cashReceipts(), no, Abc, "ABC Traders", row);
        p.header.set(QStringLiteral("Cancel"), cancelledToo);
        return DocumentStore(db(), storeKind(TranCashReceipt), 1).save(0, build::withChosenItems(db(), p)).tranNo;
    };
    const qint64 receipt1 = receipt(1, 1, false);
    const qint64 receipt2 = receipt(2, 2, true);
    AllocationRow paid;
    paid.invoice = QStringLiteral("V-2");
    paid.billDocNo = 2;
    paid.date = day(20);
    paid.payment = paid.totPayment = A("100");
    paid.partyCode = Xyz;
    const qint64 payment1 =
        DocumentStore(db(), storeKind(TranCashPayment), 1)
            .save(0, build::withChosenItems(db(), voucherOf(CashBankKind::cashPayments(), 1, Xyz, "XYZ Supplies", paid)))
            .tranNo;
    // Purchase order 5 into a bill, sale order 6 into a challan and the
    // challan into an invoice, quotation 7 into a sale order.
    const qint64 order5 = orderLike(TranPurchaseOrder, 5);
    const qint64 bill5 = convert(TranPurchaseOrder, order5, toBill());
    const qint64 order6 = orderLike(TranSaleOrder, 6);
    const qint64 challan = convert(TranSaleOrder, order6, SalesChainConversion::toChallan);
    const qint64 invoice = convert(TranDeliveryChallan, challan, SalesChainConversion::toSaleInvoice);
    const qint64 quotation = orderLike(TranQuotation, 7);
    const qint64 order = convert(TranQuotation, quotation, SalesChainConversion::toSaleOrder);
    s.messages.expectNone();

    // What each reference names, and what names nothing.
    const QList<std::tuple<qint64, const char*, qint64>> headers = {
        {credit1, "RefTranNo", invoice1}, {credit2, "RefTranNo", invoice2}, {credit3, "RefTranNo", till3},
        {debit1, "RefTranNo", bill1},     {bill5, "RefTranNo", order5},     {challan, "RefTranNo", order6},
        {invoice, "RefTranNo", challan},  {order5, "Text10TranNo", bill5},  {order6, "Text9TranNo", challan},
        {challan, "Text10TranNo", invoice}, {quotation, "Text9TranNo", order},
    };
    const QList<std::tuple<qint64, const char*, qint64>> rows = {
        {credit1, "AgingDr", invoice1}, {credit3, "AgingDr", till3},  {receipt1, "AgingDr", invoice1},
        {receipt2, "AgingDr", invoice2}, {debit1, "AgingCr", bill1}, {payment1, "AgingCr", bill2},
        {invoice1, "AgingDr", invoice1}, {bill5, "AgingCr", bill5},
    };
    const auto identities = [&] {
        QStringList found;
        for (const auto& [tran, column, named] : headers) {
            const QVariant v = value(tran, QString::fromLatin1(column));
            found << QStringLiteral("%1.%2=%3").arg(tran).arg(QString::fromLatin1(column), v.isNull() ? QStringLiteral("-") : v.toString());
        }
        for (const auto& [tran, table, named] : rows) {
            found << QStringLiteral("%1 %2=%3")
                         .arg(QString::fromLatin1(table))
                         .arg(tran)
                         .arg(count(QStringLiteral("SELECT RefTranNo FROM %1 WHERE TranNo = %2").arg(QString::fromLatin1(table)).arg(tran)));
        }
        return found;
    };
    QStringList expected;
    for (const auto& [tran, column, named] : headers) expected << QStringLiteral("%1.%2=%3").arg(tran).arg(QString::fromLatin1(column)).arg(named);
    for (const auto& [tran, table, named] : rows) expected << QStringLiteral("%1 %2=%3").arg(QString::fromLatin1(table)).arg(tran).arg(named);
    ASSERT_EQ(identities(), expected);

    const auto reports = [&] {
        QStringList lines;
        for (const OpenItemTable side : {OpenItemTable::Receivable, OpenItemTable::Payable}) {
            for (const AgingQuery::Line& l : AgingQuery::read(db(), side, 1, day(60)).lines) {
                lines << QStringLiteral("aging %1 %2 %3 %4 %5")
                             .arg(l.TranNo)
                             .arg(l.DocNo)
                             .arg(l.VendorInvNo, l.TrAmounts.toPlain(), l.BalAmt.toPlain());
            }
            for (const OpenItem& i : OpenItems::read(db(), side, 0, 1))
                lines << QStringLiteral("open %1 %2 %3").arg(i.tranNo).arg(i.docNo).arg(i.balance.toPlain());
        }
        for (const ReportRow& r : OrderTrackingQuery::lines(db(), 1, ReportSide::purchase(), {})) {
            QStringList v;
            for (const QString& f : r.names()) v << f + u'=' + r.value(f).toString();
            lines << QStringLiteral("tracking ") + v.join(u' ');
        }
        lines << check::openItemsAgainstLedger(db());
        return lines;
    };
    const QStringList before = reports();

    // The file as the program before identities left it.
    OlderCompany::takeBack(db(), 12);

    Schema::createOrUpgrade(db());
    EXPECT_EQ(Schema::version(db()), Schema::CurrentVersion);
    EXPECT_EQ(identities(), expected);
    EXPECT_EQ(reports(), before);

    // And they hold from then on: the invoice renumbered takes its
    // cancelled return along, and cannot go while it names it.
    ASSERT_EQ(resave(TranSaleInvoice, invoice2, [](DocumentPosting& p) {
                  p.header.set(QStringLiteral("DocNo"), 12).set(Columns::SecondNumber, 12);
                  for (RowValues& r : p.settlements) r.set(QStringLiteral("DocNo"), 12).set(QStringLiteral("DocNo2"), 12);
              }),
              QString());
    EXPECT_EQ(value(credit2, QStringLiteral("D1")).toString(), QStringLiteral("12"));
    EXPECT_EQ(count(QStringLiteral("SELECT DocNo FROM AgingDr WHERE TranNo = %1").arg(receipt2)), 12);
    EXPECT_EQ(value(receipt2, Columns::CashBank::Invoices).toString(), QStringLiteral("12, "));
    EXPECT_TRUE(DocumentStore(db(), storeKind(TranSaleInvoice), 1).deleteRefusal(invoice2)->contains(QStringLiteral("Sale Return No. 2")));
}

// An invoice cancelled and taken out of cancellation holds its open item on
// a new row: the receipt and the return cancelled meanwhile, taken out of
// cancellation in turn, settle it again, and it follows its number.
TEST_F(References, WhatWasCancelledWithAnInvoiceSettlesItAgainOnceBothStandAgain)
{
    const qint64 invoice = saleInvoice(5);
    AllocationRow row;
    row.invoice = QStringLiteral("5");
    row.date = day(10);
    row.payment = row.totPayment = A("100");
    row.partyCode = Abc;
    row.named = invoice;
    row.item = ownItem(invoice, false);
    Made receipt = naming(Made{invoice, TranSaleInvoice}, TranCashReceipt, voucherOf(CashBankKind::cashReceipts(), 5, Abc, "ABC Traders", row), 5, true);
    DocumentPosting note = SaleReturnPosting::post(creditNote(5, Abc, "ABC Traders", 5, "1", "100"), context());
    note.header.set(Named, invoice);
    Made credit = naming(Made{invoice, TranSaleInvoice}, TranSaleReturn, note, 5, true);
    const QList<RowValues> receiptRows = rowsOf(receipt);
    const QList<RowValues> creditRows = rowsOf(credit);
    ASSERT_EQ(setCancelled(receipt, true, receiptRows), QString());
    ASSERT_EQ(setCancelled(credit, true, creditRows), QString());
    const qint64 item = ownItem(invoice, false);
    ASSERT_EQ(resave(TranSaleInvoice, invoice, [](DocumentPosting& p) {
                  p.header.set(QStringLiteral("Cancel"), true);
                  p.settlements.clear();
              }),
              QString());
    // Taken out of cancellation (its posting writes its open item anew),
    // renumbered at once.
    ASSERT_EQ(resave(TranSaleInvoice, invoice, [&](DocumentPosting& p) {
                  p.header.set(QStringLiteral("Cancel"), false).set(QStringLiteral("DocNo"), 15).set(Columns::SecondNumber, 15);
                  RowValues own = SaleInvoicePosting::post(rodInvoice(15, Abc, "ABC Traders", "4", "100"), context()).settlements.first();
                  p.settlements = {own};
              }),
              QString());
    const qint64 restored = ownItem(invoice, false);
    ASSERT_GT(restored, 0);
    EXPECT_NE(restored, item);
    EXPECT_EQ(setCancelled(receipt, false, receiptRows), QString());
    EXPECT_EQ(setCancelled(credit, false, creditRows), QString());
    for (const Made& m : {receipt, credit}) {
        SCOPED_TRACE(name(m.namingType, m.namingNo).toStdString());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingDr WHERE TranNo = %1 AND %2 = %3 AND %4 = %5 AND DocNo = 15")
                            .arg(m.naming)
                            .arg(QString(Named))
                            .arg(invoice)
                            .arg(QString(NamedDocuments::Item))
                            .arg(restored)),
                  1);
    }
    EXPECT_EQ(value(credit.naming, NamedDocuments::Item).toLongLong(), restored);
    EXPECT_EQ(DocumentRules::openBalance(db(), false, invoice), A("420") - A("100") - A("105"));
    s.messages.expectNone();
}

// A company of the version before identities whose older program deleted
// invoices and bills that returns, receipts and payments (cancelled and not)
// named, and gave the numbers of two of them to new documents: after the
// upgrade none of those names anything, not even the new documents of the
// old numbers, made after them. Each is refused on save and on taking its
// tick off, naming what it named and saying what to do, and may stay
// cancelled; and the new documents under the old numbers, made before the
// upgrade or after, draw nothing.
TEST_F(References, ReferencesAnUpgradeCouldNotPlaceAreRefusedAndDrawNothing)
{
    const qint64 invoice1 = saleInvoice(1);
    const qint64 invoice2 = saleInvoice(2);
    const qint64 bill1 = purchaseBill(1);
    const qint64 bill2 = purchaseBill(2);
    struct Referrer {
        int type;
        qint64 docNo;
        bool cancelled;
        int namedType;
        qint64 namedNo;
        qint64 tranNo = 0;
    };
    QList<Referrer> referrers = {
        {TranSaleReturn, 1, false, TranSaleInvoice, 1},      {TranSaleReturn, 2, true, TranSaleInvoice, 2},
        {TranPurchaseReturn, 1, false, TranPurchaseBill, 1}, {TranPurchaseReturn, 2, true, TranPurchaseBill, 2},
        {TranCashReceipt, 1, false, TranSaleInvoice, 1},     {TranCashReceipt, 2, true, TranSaleInvoice, 2},
        {TranCashPayment, 1, false, TranPurchaseBill, 1},    {TranCashPayment, 2, true, TranPurchaseBill, 2},
    };
    for (Referrer& r : referrers) {
        const bool bill = r.namedType == TranPurchaseBill;
        const qint64 named = bill ? (r.namedNo == 1 ? bill1 : bill2) : (r.namedNo == 1 ? invoice1 : invoice2);
        DocumentPosting p;
        if (r.type == TranSaleReturn) {
            SaleReturn note = creditNote(r.docNo, Abc, "ABC Traders", r.namedNo, "1", "100");
            note.cancelled = r.cancelled;
            p = SaleReturnPosting::post(note, context());
        } else if (r.type == TranPurchaseReturn) {
            PurchaseDocument note = debitNote(r.docNo, Xyz, "XYZ Supplies", r.namedNo, QStringLiteral("V-%1").arg(r.namedNo), day(20), "1", "100");
            note.cancelled = r.cancelled;
            p = PurchasePosting::post(note, context());
        } else {
            AllocationRow row;
            row.invoice = bill ? QStringLiteral("V-%1").arg(r.namedNo) : QString::number(r.namedNo);
            row.billDocNo = bill ? r.namedNo : 0;
            row.date = bill ? day(20) : day(10);
            row.payment = row.totPayment = A("100");
            row.partyCode = bill ? Xyz : Abc;
            row.named = named;
            row.item = ownItem(named, bill);
            p = voucherOf(bill ? CashBankKind::cashPayments() : CashBankKind::cashReceipts(), r.docNo, row.partyCode,
                          bill ? "XYZ Supplies" : "ABC Traders", row);
            p.header.set(QStringLiteral("Cancel"), r.cancelled);
        }
        p.header.set(Named, named);
        r.tranNo = DocumentStore(db(), storeKind(r.type), 1).save(0, build::withItemKeys(db(), p)).tranNo;
        ASSERT_GT(r.tranNo, 0);
    }
    s.messages.expectNone();

    // The older program deleted the invoices and bills, and gave numbers 2
    // to a new invoice and a new bill.
    Sql::run(db(), QStringLiteral("DELETE FROM Transactions WHERE TranNo IN (%1, %2, %3, %4)").arg(invoice1).arg(invoice2).arg(bill1).arg(bill2));
    const qint64 invoice2Again = saleInvoice(2);
    const qint64 bill2Again = purchaseBill(2);
    OlderCompany::takeBack(db(), 12);
    OlderCompany::moveForward(db());

    const auto made = [](const Referrer& r) {
        Made m;
        m.naming = r.tranNo;
        m.namingType = r.type;
        m.namingNo = r.docNo;
        return m;
    };
    for (const Referrer& r : referrers) {
        SCOPED_TRACE(name(r.type, r.docNo).toStdString());
        // It names nothing it can be sure of.
        if (isVoucher(r.type)) {
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TranNo = %2 AND (%3 IS NOT NULL OR %4 IS NOT NULL)")
                                .arg(r.namedType == TranPurchaseBill ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr"))
                                .arg(r.tranNo)
                                .arg(QString(Named), QString(NamedDocuments::Item))),
                      0);
        } else {
            EXPECT_TRUE(value(r.tranNo, Named).isNull());
        }
        // Saved as it stands, or with its tick taken off: refused, naming
        // what it named.
        const Made m = made(r);
        const QList<RowValues> rows = rowsOf(m);
        const QString refusal = r.cancelled ? setCancelled(m, false, rows) : resave(r.type, r.tranNo, {});
        EXPECT_TRUE(refusal.contains(name(r.type, r.docNo))) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(name(r.namedType, r.namedNo))) << refusal.toStdString();
        const QString self = isVoucher(r.type) ? (r.type == TranCashPayment ? QStringLiteral("payment") : QStringLiteral("receipt"))
                                               : QStringLiteral("return");
        EXPECT_TRUE(refusal.contains(QStringLiteral(", which was deleted before this company was upgraded: choose the %1 again, or %2.")
                                         .arg(r.namedType == TranPurchaseBill ? QStringLiteral("bill") : QStringLiteral("invoice"),
                                              r.cancelled ? QStringLiteral("leave the %1 cancelled").arg(self)
                                                          : QStringLiteral("cancel the %1").arg(self))))
            << refusal.toStdString();
        // Left cancelled, it is saved as it is.
        if (r.cancelled) {
            EXPECT_EQ(resave(r.type, r.tranNo, {}), QString());
        }
    }
    EXPECT_EQ(resave(TranSaleReturn, referrers[1].tranNo, [](DocumentPosting& p) { p.header.set(QStringLiteral("Cancel"), false); }),
              QStringLiteral("Sale Return No. 2 names Sale Invoice No. 2 dated %1, which was deleted before this company was upgraded: "
                             "choose the invoice again, or leave the return cancelled. Nothing was saved.")
                  .arg(day(10).toString(QStringLiteral("dd-MM-yyyy"))));
    // Given another returned date without a document chosen again, it is
    // still refused as naming nothing it can be sure of, not looked up.
    EXPECT_EQ(resave(TranSaleReturn, referrers[0].tranNo,
                     [&](DocumentPosting& p) { p.header.set(Columns::SaleReturn::ReturnedInvoiceDate, NamedDocuments::dateText(day(11))); }),
              QStringLiteral("Sale Return No. 1 names Sale Invoice No. 1 dated %1, which was deleted before this company was upgraded: "
                             "choose the invoice again, or cancel the return. Nothing was saved.")
                  .arg(day(11).toString(QStringLiteral("dd-MM-yyyy"))));

    // The cancelled one's invoice taken off instead: it stands naming
    // nothing, and is stored so, not as a reference still unplaced.
    const auto takenOff = [](DocumentPosting& p) {
        p.header.set(Columns::SaleReturn::ReturnedInvoice, QString());
        p.header.set(Columns::SaleReturn::ReturnedInvoiceDate, QString());
    };
    EXPECT_EQ(resave(TranSaleReturn, referrers[1].tranNo, takenOff), QString());
    EXPECT_FALSE(value(referrers[1].tranNo, Named).isNull());
    EXPECT_EQ(value(referrers[1].tranNo, Named).toLongLong(), 0);

    // The documents under the old numbers, made before the upgrade or
    // after, draw nothing: open in full, named by nothing.
    const qint64 invoice1Again = saleInvoice(1);
    const qint64 bill1Again = purchaseBill(1);
    for (const auto& [tran, payable] : {std::pair{invoice1Again, false}, std::pair{invoice2Again, false}, std::pair{bill1Again, true},
                                        std::pair{bill2Again, true}}) {
        EXPECT_EQ(DocumentReferences::namedBy(db(), tran), QStringList());
        EXPECT_EQ(DocumentRules::openBalance(db(), payable, tran), A("420"));
    }
    QStringList aging;
    for (const AgingQuery::Line& l : AgingQuery::read(db(), OpenItemTable::Receivable, 1, day(60)).lines)
        aging << QStringLiteral("%1 %2").arg(l.DocNo).arg(l.BalAmt.toPlain());
    EXPECT_EQ(aging, (QStringList{QStringLiteral("1 420"), QStringLiteral("2 420")}));
}

// Two logins on one company file: a receipt or a credit note is typed in
// one against invoice 1; the other renumbers invoice 1 to 9 and makes a new
// invoice 1 (for less than the receipt) for the same customer and day. The
// first one's save is refused naming both, writes nothing and keeps its
// input: invoice 9 stays open, the new invoice 1 is settled by nothing.
TEST_F(References, AWindowTypedAgainstAnInvoiceThatAnotherLoginRenumbersIsRefusedNamingBoth)
{
    struct Case {
        const char* window;
        std::function<QWidget*(qint64 invoice)> type;
        const char* refusal;
    };
    const QList<Case> cases = {
        {"cash receipt",
         [this](qint64 n) -> QWidget* {
             CashBankVoucherForm* w = open(WindowNames::CashReceipts);
             chooseAccount(w->BankCode, AccCashInHand);
             chooseAccount(w->PartyCode, Abc);
             ui::typeCell(w->AgingGrid, 0, AllocationModel::ColInvoice, QString::number(n));
             ui::typeCell(w->AgingGrid, 0, AllocationModel::ColTotal, QStringLiteral("200"));
             return w;
         },
         "Cash Receipt No. 1: Sale Invoice No. %2 dated %1 on line 1, which it settles, is now Sale Invoice No. %3 dated %1. "
         "Nothing was saved; choose the invoice again."},
        {"credit note",
         [this](qint64 n) -> QWidget* { return saleReturn(n, Abc, "1", "100"); },
         "Sale Return No. 1 names Sale Invoice No. %2 dated %1, which is now Sale Invoice No. %3 dated %1. Its number now "
         "names another invoice. Nothing was saved; choose the invoice again."},
    };
    qint64 n = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const qint64 first = saleInvoice(n);
        QWidget* mine = c.type(n);
        ASSERT_NE(mine, nullptr);

        // The other login renumbers invoice 1 and makes a new one.
        LoginContext& other = secondLogin();
        const DocumentStore theirs(other.ZELKconn, storeKind(TranSaleInvoice), 1);
        const std::optional<StoredDocument> d = theirs.load(first);
        ASSERT_TRUE(d.has_value());
        DocumentPosting p = postingOf(*d);
        p.header.set(QStringLiteral("DocNo"), n + 8).set(Columns::SecondNumber, n + 8);
        for (RowValues& r : p.settlements)
            if (ownRow(r, TranSaleInvoice)) r.set(QStringLiteral("DocNo"), n + 8).set(QStringLiteral("DocNo2"), n + 8);
        ASSERT_EQ(refusalOf([&] { DocumentStore(other.ZELKconn, storeKind(TranSaleInvoice), 1).save(first, build::withItemKeys(db(), p), DocumentRead::of(*d)); }),
                  QString());
        const qint64 second = DocumentStore(other.ZELKconn, SaleInvoicesSimple::documentKind(), 1)
                                  .save(0, build::withItemKeys(db(), SaleInvoicePosting::post(rodInvoice(n, Abc, "ABC Traders", "1", "100"), context())))
                                  .tranNo;
        const Amount open = openOf(first);
        const QList<qint64> counts = rowCounts();

        ASSERT_TRUE(ui::showActive(mine));
        ui::click(mine, QStringLiteral("SaveBttn"));
        s.messages.expectInformation(QString::fromLatin1(c.refusal).arg(day(10).toString(QStringLiteral("dd-MM-yyyy")))
                                         .arg(n)
                                         .arg(n + 8),
                                     QStringLiteral("Cannot Save"));
        EXPECT_EQ(rowCounts(), counts) << "nothing written";
        EXPECT_EQ(openOf(first), open);
        EXPECT_EQ(openOf(second), A("105"));
        EXPECT_EQ(DocumentReferences::namedBy(db(), second), QStringList());
        EXPECT_TRUE(mine->findChild<QPushButton*>(QStringLiteral("SaveBttn"))->isEnabled());
        s.closeAllWindows();
        n += 20;
    }
}

// A receipt or payment filled from an open item and saved after the item's
// document changed (renumbered, moved to another party, deleted) is refused
// naming the item as the document that holds it, a production run's
// outsourcing charge as the run rather than as a bill, and asks for that
// document again; nothing is written.
TEST_F(References, ASettlementRefusedNamesItsItemAsTheDocumentThatHoldsIt)
{
    build::item(db(), QStringLiteral("KIT"), QStringLiteral("Kit")); // what the runs make
    const auto on = [](const QDate& d) { return QStringLiteral(" dated ") + Dates::documentFormat(d); };
    const auto runOf = [this](qint64 n, qint64 party, const char* partyName, qint64 tran = 0) {
        return outsourcedRun(n, party, partyName, "10", tran);
    };
    struct Case {
        const char* name;
        bool payable;
        std::function<qint64()> make;           // the document holding the item
        std::function<void(qint64 tran)> change;
        QString refusal;                        // after "Cash Receipt (Payment) No. 1: "
    };
    const QString again = QStringLiteral(" Nothing was saved; choose the %1 again.");
    const QString gone = QStringLiteral(", which it settles, is no longer in the books: another user or window deleted it.");
    const QList<Case> cases = {
        {"sale invoice renumbered", false, [&] { return saleInvoice(1); },
         [&](qint64 t) { ASSERT_EQ(build::renumber(db(), SaleInvoicesSimple::documentKind(), 1, t, 51), QString()); },
         QStringLiteral("Sale Invoice No. 1%1 on line 1, which it settles, is now Sale Invoice No. 51%1.").arg(on(day(10)))
             + again.arg(u"invoice")},
        {"purchase bill renumbered", true, [&] { return purchaseBill(2); },
         [&](qint64 t) { ASSERT_EQ(build::renumber(db(), PurchaseKind::bill().documentKind(), 1, t, 52, QStringLiteral("V-52")), QString()); },
         QStringLiteral("Purchase Bill No. 2%1 (vendor invoice No. V-2) on line 1, which it settles, is now Purchase Bill No. 52%1 "
                        "(vendor invoice No. V-52).")
                 .arg(on(day(20)))
             + again.arg(u"bill")},
        {"production run renumbered", true, [&] { return runOf(3, Xyz, "XYZ Supplies"); },
         [&](qint64 t) { runOf(53, Xyz, "XYZ Supplies", t); },
         QStringLiteral("Production No. 3%1 on line 1, which it settles, is now Production No. 53%1.").arg(on(day(25)))
             + again.arg(u"production run")},
        {"production run moved to another supplier", true, [&] { return runOf(4, Xyz, "XYZ Supplies"); },
         [&](qint64 t) { runOf(4, Acme, "Acme Parts", t); },
         QStringLiteral("Production No. 4%1 on line 1, which it settles, is now Production No. 4%1 of another party.").arg(on(day(25)))
             + again.arg(u"production run")},
        {"production run deleted", true, [&] { return runOf(5, Xyz, "XYZ Supplies"); },
         [&](qint64 t) { DocumentStore(db(), Production::documentKind(), 1).remove(t); },
         QStringLiteral("Production No. 5%1 on line 1").arg(on(day(25))) + gone + again.arg(u"production run")},
        {"opening bill renumbered", true,
         [&] {
             EXPECT_EQ(openingItems(OpenItemSide::billsOf(), Acme, "Acme Parts", {{QStringLiteral("OB-6"), typed(day(-20)), QStringLiteral("300")}}),
                       QStringLiteral("300.00"));
             return YearHeaders::openingHeader(db(), 1);
         },
         [&](qint64) { EXPECT_EQ(openingItems(OpenItemSide::billsOf(), Acme, "Acme Parts", {{QStringLiteral("OB-56")}}), QStringLiteral("300.00")); },
         QStringLiteral("Opening bill OB-6%1 on line 1, which it settles, is now Opening bill OB-56%1.").arg(on(day(-20))) + again.arg(u"bill")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 named = c.make();
        // The item as the voucher's window fills a row from it.
        Sql q(db(), QStringLiteral("SELECT Serial, DocNo, COALESCE(%1, ''), TranDate, PartyCode FROM %2 WHERE TranNo = %3 ORDER BY Serial DESC LIMIT 1")
                        .arg(c.payable ? QStringLiteral("VendorInvNo") : QStringLiteral("''"), NamedDocuments::openItemTable(c.payable))
                        .arg(named));
        q.exec();
        ASSERT_TRUE(q.next());
        AllocationRow row;
        row.item = q.value(0).toLongLong();
        row.named = named;
        row.billDocNo = q.value(1).toLongLong();
        row.invoice = c.payable ? q.value(2).toString() : q.value(1).toString();
        row.date = q.date(QStringLiteral("TranDate"));
        row.partyCode = q.value(4).toLongLong();
        row.payment = row.totPayment = A("5");
        const CashBankKind& kind = c.payable ? CashBankKind::cashPayments() : CashBankKind::cashReceipts();
        const DocumentPosting voucher = voucherOf(kind, 1, row.partyCode, "Party", row);

        c.change(named);
        s.messages.expectNone();
        const QList<qint64> counts = rowCounts();
        EXPECT_EQ(refusalOf([&] { DocumentStore(db(), kind.document, 1).save(0, voucher); }),
                  tranTypeName(kind.document.tranType) + QStringLiteral(" No. 1: ") + c.refusal);
        EXPECT_EQ(rowCounts(), counts);
    }
}

// A return's number names the document it takes back from: a number that
// names no invoice (bill) of its party is refused, whatever the return
// credits (no line, a line of no quantity, a figure refunded whole or not),
// naming the number; nothing is stored. Cancelled, it is stored (an older
// note of such a number is cancelled so).
TEST_F(References, AReturnWhoseNumberNamesNoDocumentIsRefusedWhateverItCredits)
{
    saleInvoice(1);
    purchaseBill(1);
    struct Case {
        const char* name;
        const char* quantity; // none: no line
        const char* refund;
        bool cancelled = false;
    };
    const QList<Case> cases = {
        {"no line", nullptr, "0"},
        {"a line of no quantity", "0", "0"},
        {"a figure", "1", "0"},
        {"a figure refunded whole", "1", "105"},
        {"a figure, cancelled", "1", "0", true},
    };
    for (const bool payable : {false, true}) {
        const int type = payable ? TranPurchaseReturn : TranSaleReturn;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(payable ? "debit note, " : "credit note, ") + c.name);
            const qint64 docNo = DocumentStore(db(), storeKind(type), 1).nextDocNo();
            const auto noLine = [&](auto& note) {
                if (c.quantity) return;
                note.lines.clear();
                note.grossTotal = note.carriage = note.netTotal = note.received = note.balance = Amount();
            };
            const qint64 before = count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = %1").arg(type));
            const QString refusal = refusalOf([&] {
                if (payable) {
                    PurchaseDocument note = debitNote(docNo, Xyz, "XYZ Supplies", 99, QStringLiteral("V-99"), day(20),
                                                      c.quantity ? c.quantity : "1", "100", c.refund);
                    noLine(note);
                    note.cancelled = c.cancelled;
                    saveDebitNote(note);
                } else {
                    SaleReturn note = creditNote(docNo, Abc, "ABC Traders", 99, c.quantity ? c.quantity : "1", "100", 5, c.refund);
                    noLine(note);
                    note.cancelled = c.cancelled;
                    saveCreditNote(note);
                }
            });
            const qint64 after = count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = %1").arg(type));
            if (c.cancelled) {
                EXPECT_EQ(refusal, QString());
                EXPECT_EQ(after, before + 1);
                continue;
            }
            EXPECT_EQ(refusal, payable ? QStringLiteral("Purchase Return No. %1 names Purchase Bill No. 99, but no bill of this vendor has "
                                                        "that number this year. Nothing was saved; type the number of the bill it returns.")
                                             .arg(docNo)
                                       : QStringLiteral("Sale Return No. %1 names Sale Invoice No. 99, but no invoice of this customer has "
                                                        "that number this year. Nothing was saved; type the number of the invoice it "
                                                        "returns.")
                                             .arg(docNo));
            EXPECT_EQ(after, before);
        }
    }
}
