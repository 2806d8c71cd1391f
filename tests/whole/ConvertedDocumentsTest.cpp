// The documents of a conversion chain keep naming each other when one of
// them is given a new number or date: the target's reference to its source
// (a bill's purchase order number and date, a challan's sale order, a gate
// pass's challan, an invoice's challan) and the source's mark naming its
// target ("Invoice No. 5") follow in the same save, the documents that
// follow count as changed from outside, and the purchase orders tracking
// report keeps the receipts with their order.

#include "core/documents/DocumentConversion.h"
#include "core/documents/DocumentRead.h"
#include "core/documents/DocumentStore.h"
#include "common/documents/DocumentEntryForm.h"
#include "common/documents/OpenDocumentWindow.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/NamedDocuments.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "purchases/GatePassesIn.h"
#include "purchases/PurchaseChainConversion.h"
#include "purchases/PurchaseKind.h"
#include "reports/FilterClauses.h"
#include "reports/OrderTrackingQuery.h"
#include "sales/DeliveryChallans.h"
#include "sales/GatePassesOut.h"
#include "sales/SaleInvoiceConversion.h"
#include "sales/SaleInvoicesSimple.h"
#include "sales/SalesChainConversion.h"
#include "support/Builders.h"
#include "support/StoredAgain.h"
#include "support/TestSession.h"
#include "support/Widgets.h"
#include "app/Registrations.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

constexpr qint64 Customer = 12001005;
constexpr qint64 OtherCustomer = 12001006;
constexpr qint64 Vendor = 21001005;
constexpr qint64 OtherVendor = 21001006;

QString dated(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

DocumentKind kindOf(int type)
{
    DocumentKind k;
    k.tranType = type;
    if (type == TranSaleInvoice) k.openItems = OpenItemTable::Receivable;
    if (type == TranPurchaseBill) k.openItems = OpenItemTable::Payable;
    return k;
}

bool isPurchase(int type) { return type == TranPurchaseOrder || type == TranInwardGatePass || type == TranPurchaseBill; }
bool isOrderLike(int type)
{
    return type == TranQuotation || type == TranSaleOrder || type == TranPurchaseOrder || type == TranDeliveryChallan
        || type == TranOutwardGatePass || type == TranInwardGatePass;
}

class ConvertedDocuments : public ::testing::Test {
protected:
    void SetUp() override
    {
        build::customer(db(), {Customer, QStringLiteral("Harbour Stores")});
        build::customer(db(), {OtherCustomer, QStringLiteral("Quayside Ltd")});
        build::supplier(db(), {Vendor, QStringLiteral("Acme Supply")});
        build::supplier(db(), {OtherVendor, QStringLiteral("Brook Supply")});
        build::item(db(), QStringLiteral("PEN"), QStringLiteral("Blue Pen"));
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();
    }
    void TearDown() override { s.closeAllWindows(); }

    QSqlDatabase db() const { return s.db(); }
    QDate day(int n) const { return s.ctx.FYStart.addDays(n); }
    QVariant value(qint64 tran, const QString& column) const
    {
        return Sql(db(), QStringLiteral("SELECT \"%1\" FROM Transactions WHERE TranNo = %2").arg(column).arg(tran)).scalar();
    }
    QString text(qint64 tran, const QString& column) const { return value(tran, column).toString(); }
    std::pair<qint64, qint64> versions(qint64 tran) const
    {
        return {value(tran, QStringLiteral("Version")).toLongLong(), value(tran, QStringLiteral("OuterChanges")).toLongLong()};
    }

    // A stored document of type, number and date, of 10 pens (at 6.00) for
    // the party of its side, naming what reference gives in D2 and D2Date.
    qint64 document(int type, qint64 docNo, const QDate& date, std::optional<std::pair<qint64, QDate>> reference = {},
                    std::optional<qint64> party = {})
    {
        build::Document d;
        d.type = type;
        d.docNo = docNo;
        d.date = date;
        d.partyCode = d.partyCode2 = party.value_or(isPurchase(type) ? Vendor : Customer);
        // A bill or an invoice keeps its expense or income account beside
        // the party.
        if (type == TranSaleInvoice || type == TranSaleReturn || type == TranPurchaseBill || type == TranPurchaseReturn)
            d.partyCode = isPurchase(type) ? AccPurchases : AccSales;
        d.text1 = isPurchase(type) ? QStringLiteral("Acme Supply") : QStringLiteral("Harbour Stores");
        d.invLedger = isOrderLike(type) && type != TranDeliveryChallan && type != TranOutwardGatePass && type != TranInwardGatePass;
        d.total = Amount::fromUnits(60);
        const Amount ten = Amount::fromUnits(10);
        d.stock = {{QStringLiteral("PEN"), isPurchase(type) ? std::optional<Amount>(ten) : std::nullopt,
                    isPurchase(type) ? std::nullopt : std::optional<Amount>(ten), Amount::fromUnits(60), 1, QString(),
                    Amount::fromUnits(6)}};
        const qint64 tran = build::document(db(), d);
        if (reference) {
            Sql q(db(), QStringLiteral("UPDATE Transactions SET D2 = :n, D2Date = :d WHERE TranNo = :t"));
            q.bind(QStringLiteral(":n"), QString::number(reference->first))
                .bind(QStringLiteral(":d"), dated(reference->second))
                .bind(QStringLiteral(":t"), tran)
                .exec();
        }
        return tran;
    }

    StoredDocument stored(int type, qint64 tran) const
    {
        const std::optional<StoredDocument> d = DocumentStore(db(), kindOf(type), 1).load(tran);
        EXPECT_TRUE(d.has_value());
        return d.value_or(StoredDocument{});
    }

    // The stored document saved again as read, under a new number and date
    // (its own open item with it), as its window saves it.
    void renumber(int type, qint64 tran, qint64 docNo, const QDate& date)
    {
        const StoredDocument d = stored(type, tran);
        DocumentPosting p = build::postingOf(d);
        p.header.set(QStringLiteral("DocNo"), docNo).set(Columns::SecondNumber, docNo).set(QStringLiteral("TranDate"), date);
        for (RowValues& item : p.settlements) {
            item.set(QStringLiteral("DocNo"), docNo).set(QStringLiteral("DocNo2"), docNo);
            item.set(QStringLiteral("TranDate"), date).set(QStringLiteral("TranDate2"), date);
        }
        const DocumentStore::SaveResult r =
            DocumentStore(db(), kindOf(type), 1).save(tran, p, DocumentRead::of(d));
        ASSERT_FALSE(r.duplicateNumber);
    }

    // The purchase orders tracking report: what was received against the
    // order of a number.
    std::optional<Amount> received(qint64 order) const
    {
        const ReportData rows = OrderTrackingQuery::lines(db(), 1, ReportSide::purchase(), {});
        for (const ReportRow& r : rows) {
            if (r.value(QStringLiteral("Key")).toString() == QString::number(order)) return r.value(QStringLiteral("QtyOut")).value<Amount>();
        }
        return std::nullopt;
    }

    TestSession s;
};

DocumentConversion::Context contextAt(const QDate& date)
{
    DocumentConversion::Context c;
    c.fyid = 1;
    c.user = 1;
    c.now = QDateTime(date, QTime(10, 0));
    c.date = date;
    c.location = 1;
    return c;
}

// A sale invoice's conversion as its window gathers it from the stored one.
DocumentConversion::Plan fromInvoice(SaleInvoiceConversion::Route route, const StoredDocument& d, const DocumentConversion::Context& c)
{
    const RowValues& h = d.header;
    SaleInvoiceConversion::Source source;
    source.tranNo = d.tranNo();
    source.invoice.partyCode = QString::number(h.integer(Columns::Trade::Party));
    source.invoice.partyName = h.text(Columns::Trade::PartyName);
    source.invoice.d2 = h.text(Columns::SaleInvoice::Challan);
    source.invoice.d2Date = h.text(Columns::SaleInvoice::ChallanDate);
    source.invoice.location = 1;
    source.invoice.netTotal = source.lineTotal = Amount::fromUnits(60);
    ItemLine l;
    l.itemCode = QStringLiteral("PEN");
    l.itemKey = d.lines.value(0).integer(ItemLineModel::ItemKeyColumn); // as the invoice's line was read
    l.itemName = QStringLiteral("Blue Pen");
    l.quantity = Amount::fromUnits(10);
    l.rate = Amount::fromUnits(6);
    l.gross = l.net = Amount::fromUnits(60);
    source.invoice.lines = {l};
    SaleInvoiceConversion::Context ic;
    ic.fyid = c.fyid;
    ic.user = c.user;
    ic.now = c.now;
    ic.date = c.date;
    return SaleInvoiceConversion::plan(route, source, ic);
}

} // namespace

// Every conversion route: the source renumbered and re-dated, then the
// target. What names the changed document by number and date follows and
// is raised in version; what names something else is left alone, and so
// are documents of another party, of another type and of another year
// naming the same number.
TEST_F(ConvertedDocuments, WhatNamesADocumentFollowsItsNewNumberAndDateOnEveryRoute)
{
    using Plan = std::function<DocumentConversion::Plan(const StoredDocument&, const DocumentConversion::Context&)>;
    using Name = std::optional<std::pair<Columns::Name, Columns::Name>>;
    struct Route {
        const char* name;
        int source;
        int target;
        Plan plan;
        Name targetNamesSource; // the target's columns naming its source
        Columns::Name markColumn; // the source's mark ...
        const char* markPrefix;   // ... and its text, or
        Name sourceNamesTarget;   // the source's columns naming its target
        int sourceReference = 0;  // the kind of document the source names in D2
    };
    const Name dispatch{{Columns::Dispatch::Source, Columns::Dispatch::SourceDate}};
    const Name ordered{{Columns::Purchase::Source, Columns::Purchase::SourceDate}};
    const Name challan{{Columns::SaleInvoice::Challan, Columns::SaleInvoice::ChallanDate}};
    using namespace Columns::Trade;
    const QList<Route> routes = {
        {"quotation to sale order", TranQuotation, TranSaleOrder, SalesChainConversion::toSaleOrder, {}, FirstMark, "Order No. "},
        {"quotation to challan", TranQuotation, TranDeliveryChallan, SalesChainConversion::toChallan, {}, SecondMark, "D.C. No. "},
        {"quotation to invoice", TranQuotation, TranSaleInvoice, SalesChainConversion::toSaleInvoice, {}, ThirdMark, "Invoice No. "},
        {"sale order to challan", TranSaleOrder, TranDeliveryChallan, SalesChainConversion::toChallan, dispatch, FirstMark, "D.C. No. "},
        {"sale order to invoice", TranSaleOrder, TranSaleInvoice, SalesChainConversion::toSaleInvoice, {}, SecondMark, "Invoice No. "},
        {"challan to gate pass", TranDeliveryChallan, TranOutwardGatePass, SalesChainConversion::toGatePass, dispatch, FirstMark,
         "O.G.P. No. "},
        {"challan to invoice", TranDeliveryChallan, TranSaleInvoice, SalesChainConversion::toSaleInvoice, challan, SecondMark,
         "Invoice No. "},
        {"gate pass to invoice", TranOutwardGatePass, TranSaleInvoice, SalesChainConversion::toSaleInvoice, {}, FirstMark,
         "Invoice No. ", {}, TranDeliveryChallan},
        {"invoice to challan", TranSaleInvoice, TranDeliveryChallan,
         [](const StoredDocument& d, const DocumentConversion::Context& c) {
             return fromInvoice(SaleInvoiceConversion::Route::DeliveryChallan, d, c);
         },
         {}, {}, nullptr, challan},
        {"invoice to gate pass", TranSaleInvoice, TranOutwardGatePass,
         [](const StoredDocument& d, const DocumentConversion::Context& c) {
             return fromInvoice(SaleInvoiceConversion::Route::OutwardGatePass, d, c);
         },
         {}, SecondMark, "O.G.P. No. ", {}, TranDeliveryChallan},
        {"purchase order to gate pass", TranPurchaseOrder, TranInwardGatePass, PurchaseChainConversion::toGatePass, ordered,
         FirstMark, "I.G.P. No. "},
        {"purchase order to bill", TranPurchaseOrder, TranPurchaseBill,
         [](const StoredDocument& d, const DocumentConversion::Context& c) {
             return PurchaseChainConversion::toPurchaseBill(d, QString(), c);
         },
         ordered, SecondMark, "Purchase No. "},
        {"gate pass to bill", TranInwardGatePass, TranPurchaseBill,
         [](const StoredDocument& d, const DocumentConversion::Context& c) {
             return PurchaseChainConversion::toPurchaseBill(d, QString(), c);
         },
         {}, FirstMark, "Purchase No. ", {}, TranPurchaseOrder},
    };

    qint64 next = 1;
    for (const Route& r : routes) {
        SCOPED_TRACE(r.name);
        const qint64 sourceNo = next;
        next += 10;
        const QDate sourceDate = day(10);
        // What the source names (a gate pass its challan or order, an
        // invoice its challan), itself named by nothing that changes here.
        std::optional<std::pair<qint64, QDate>> reference;
        if (r.sourceReference) reference = std::pair<qint64, QDate>{sourceNo + 500, day(5)};
        const qint64 source = document(r.source, sourceNo, sourceDate, reference);

        const DocumentConversion::Plan plan = r.plan(stored(r.source, source), contextAt(day(20)));
        const DocumentConversion::Result made =
            DocumentConversion::write(db(), 1, plan, source, r.source);
        ASSERT_GT(made.tranNo, 0);
        const qint64 target = made.tranNo;
        const QString markText = r.markPrefix ? QString::fromLatin1(r.markPrefix) + QString::number(made.docNo) : QString();
        if (r.markPrefix) {
            ASSERT_EQ(text(source, r.markColumn), markText);
            // As the one table of marks names them, for this source.
            const NamedDocuments::Mark* mark = NamedDocuments::markOf(r.target);
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->prefix, QString::fromLatin1(r.markPrefix));
            EXPECT_TRUE(mark->sources.contains(r.source));
        }
        if (r.targetNamesSource) {
            ASSERT_EQ(text(target, r.targetNamesSource->first), QString::number(sourceNo));
            ASSERT_EQ(text(target, r.targetNamesSource->second), dated(sourceDate));
        }
        const QString targetReference = reference ? text(target, QStringLiteral("D2")) : QString();

        // Documents naming the same number and date that are not the
        // target: another party's, another year's, a return's.
        QList<std::pair<qint64, QString>> decoys;
        if (r.targetNamesSource) {
            const auto decoy = [&](int type, std::optional<qint64> party, int fyid) {
                const qint64 t = document(type, 900 + next++, day(15), std::pair<qint64, QDate>{sourceNo, sourceDate}, party);
                Sql(db(), QStringLiteral("UPDATE Transactions SET FYID = %1 WHERE TranNo = %2").arg(fyid).arg(t)).exec();
                decoys << std::pair<qint64, QString>{t, text(t, QStringLiteral("D2")) + text(t, QStringLiteral("D2Date"))};
            };
            const bool purchase = isPurchase(r.target);
            decoy(r.target, purchase ? OtherVendor : OtherCustomer, 1);
            decoy(r.target, std::nullopt, 2);
            decoy(purchase ? TranPurchaseReturn : TranSaleReturn, std::nullopt, 1);
        }

        // The source renumbered and re-dated.
        const std::optional<Amount> receivedBefore = r.source == TranPurchaseOrder ? received(sourceNo) : std::nullopt;
        if (r.source == TranPurchaseOrder) {
            ASSERT_EQ(receivedBefore, Amount::fromUnits(10));
        }
        auto targetVersion = versions(target);
        const qint64 newSourceNo = sourceNo + 100;
        const QDate newSourceDate = day(12);
        renumber(r.source, source, newSourceNo, newSourceDate);
        if (r.targetNamesSource) {
            EXPECT_EQ(text(target, r.targetNamesSource->first), QString::number(newSourceNo));
            EXPECT_EQ(text(target, r.targetNamesSource->second), dated(newSourceDate));
            EXPECT_GT(versions(target).first, targetVersion.first);
            EXPECT_EQ(versions(target).second, targetVersion.second + 1);
        } else {
            EXPECT_EQ(versions(target), targetVersion);
        }
        if (reference) {
            EXPECT_EQ(text(target, QStringLiteral("D2")), targetReference);
        }
        for (const auto& [t, named] : decoys)
            EXPECT_EQ(text(t, QStringLiteral("D2")) + text(t, QStringLiteral("D2Date")), named) << "decoy " << t;
        if (r.source == TranPurchaseOrder) {
            // The receipts stay with the order under its new number; a new
            // order under the old number draws none.
            EXPECT_EQ(received(newSourceNo), receivedBefore);
            document(TranPurchaseOrder, sourceNo, sourceDate);
            EXPECT_EQ(received(sourceNo), Amount());
        }

        // The target renumbered and re-dated: the source's mark follows.
        auto sourceVersion = versions(source);
        const qint64 newTargetNo = made.docNo + 200;
        const QDate newTargetDate = day(25);
        renumber(r.target, target, newTargetNo, newTargetDate);
        if (r.markPrefix) {
            EXPECT_EQ(text(source, r.markColumn), QString::fromLatin1(r.markPrefix) + QString::number(newTargetNo));
        }
        if (r.sourceNamesTarget) {
            EXPECT_EQ(text(source, r.sourceNamesTarget->first), QString::number(newTargetNo));
            EXPECT_EQ(text(source, r.sourceNamesTarget->second), dated(newTargetDate));
        }
        EXPECT_GT(versions(source).first, sourceVersion.first);
        EXPECT_EQ(versions(source).second, sourceVersion.second + 1);
        // The target still names its source as it did.
        if (r.targetNamesSource) {
            EXPECT_EQ(text(target, r.targetNamesSource->first), QString::number(newSourceNo));
        }
    }
}

// Two logins: the other shows a bill made from a purchase order while the
// order is renumbered in its window here. The bill names the new number at
// once, and the other login's save of the bill as it showed it (naming the
// old number) is refused as stale, writing nothing.
TEST_F(ConvertedDocuments, TwoLoginsAWindowStillShowingTheOldNumberIsRefusedAtItsSave)
{
    registerAllWindows(*s.host);
    SecondLogin other(s, 1);
    registerAllWindows(*other.host);
    const qint64 order = document(TranPurchaseOrder, 3, day(10));
    const DocumentConversion::Plan plan =
        PurchaseChainConversion::toPurchaseBill(stored(TranPurchaseOrder, order), QString(), contextAt(day(20)));
    const DocumentConversion::Result bill = DocumentConversion::write(db(), 1, plan, order, TranPurchaseOrder);

    QWidget* theirs = OpenDocumentWindow(other.ctx, PurchaseKind::bill().windowName, PurchaseKind::bill().openRight, bill.tranNo);
    ASSERT_NE(theirs, nullptr);
    ASSERT_EQ(ui::child<QLineEdit>(theirs, QStringLiteral("D2"))->text(), QStringLiteral("3"));

    QWidget* mine = OpenDocumentWindow(s.ctx, WindowNames::PurchaseOrders, RightViewPurchaseOrders, order);
    ASSERT_NE(mine, nullptr);
    ASSERT_TRUE(ui::showActive(mine));
    ui::type(mine, QStringLiteral("DocNo"), QStringLiteral("13"));
    ui::click(mine, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    ASSERT_EQ(value(order, QStringLiteral("DocNo")).toLongLong(), 13);
    EXPECT_EQ(text(bill.tranNo, Columns::Purchase::Source), QStringLiteral("13"));
    EXPECT_EQ(received(13), Amount::fromUnits(10));

    const auto before = versions(bill.tranNo);
    ASSERT_TRUE(ui::showActive(theirs));
    ui::type(theirs, QStringLiteral("D1"), QStringLiteral("INV-77"));
    ui::click(theirs, QStringLiteral("SaveBttn"));
    other.messages.expectInformation(QStringLiteral("Purchase Bill No. %1 was changed by another user or window after you opened "
                                                    "it: an item, account or document it names was given a new code or number. "
                                                    "Nothing was saved; open it again to see the change.")
                                         .arg(bill.docNo),
                                     QStringLiteral("Cannot Save"));
    EXPECT_EQ(versions(bill.tranNo), before);
    EXPECT_EQ(text(bill.tranNo, Columns::Purchase::Source), QStringLiteral("13"));
    EXPECT_EQ(text(bill.tranNo, Columns::Purchase::VendorInvoice), QString());
    theirs->close();
}

// A document that others name by its number and date is not deleted: a
// later document given its number would be taken for it there (the orders
// tracking report would count the old bill's receipts against a new order).
// The refusal names them; cancelled, the document keeps its number. Marks
// naming a deleted target are cleared as before.
TEST_F(ConvertedDocuments, ADocumentOthersNameByNumberIsNotDeletedButMayBeCancelled)
{
    struct Case {
        const char* name;
        int named;
        int naming;
        QString refusal;
    };
    const QList<Case> cases = {
        {"purchase order named by a bill", TranPurchaseOrder, TranPurchaseBill,
         QStringLiteral("Purchase Order No. 4 is named by Purchase Bill No. 7 and cannot be deleted")},
        {"purchase order named by a gate pass", TranPurchaseOrder, TranInwardGatePass,
         QStringLiteral("Purchase Order No. 4 is named by Inward Gate Pass No. 7 and cannot be deleted")},
        {"sale order named by a challan", TranSaleOrder, TranDeliveryChallan, QString()},
        {"challan named by a gate pass", TranDeliveryChallan, TranOutwardGatePass, QString()},
        {"challan named by an invoice", TranDeliveryChallan, TranSaleInvoice, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sql(db(), QStringLiteral("DELETE FROM Transactions")).exec();
        const qint64 named = document(c.named, 4, day(10));
        const qint64 naming = document(c.naming, 7, day(12), std::pair<qint64, QDate>{4, day(10)});
        // Named as a conversion names it: by the document's identity.
        Sql(db(), QStringLiteral("UPDATE Transactions SET RefTranNo = %1 WHERE TranNo = %2").arg(named).arg(naming)).exec();
        const QString expected = tranTypeName(c.named) + QStringLiteral(" No. 4 is named by ") + tranTypeName(c.naming)
                               + QStringLiteral(" No. 7 and cannot be deleted: a document given its number later would be "
                                                "taken for it. Cancel it instead, or take its number off that document first.");
        if (!c.refusal.isEmpty()) {
            EXPECT_TRUE(expected.startsWith(c.refusal));
        }
        DocumentStore store(db(), kindOf(c.named), 1);
        EXPECT_EQ(store.deleteRefusal(named), expected);
        try {
            store.remove(named);
            ADD_FAILURE() << "deleted";
        } catch (const DbError& e) {
            EXPECT_EQ(e.message(), expected);
        }
        EXPECT_EQ(value(named, QStringLiteral("DocNo")).toLongLong(), 4);
        store.cancel(named);
        EXPECT_EQ(value(named, QStringLiteral("Cancel")).toInt(), 1);

        // Once the number is off the naming document (saved without it), the
        // delete goes.
        const StoredDocument d = stored(c.naming, naming);
        DocumentPosting p = build::postingOf(d);
        p.header.set(QStringLiteral("D2"), QString()).set(QStringLiteral("D2Date"), QString());
        DocumentStore(db(), kindOf(c.naming), 1).save(naming, p, DocumentRead::of(d));
        EXPECT_FALSE(value(naming, QStringLiteral("RefTranNo")).isNull());
        EXPECT_EQ(value(naming, QStringLiteral("RefTranNo")).toLongLong(), 0);
        EXPECT_EQ(store.deleteRefusal(named), std::nullopt);
        store.remove(named);
        EXPECT_FALSE(value(named, QStringLiteral("DocNo")).isValid());
    }
}

namespace {

// A conversion button of a window and the one-shot timer it starts.
struct Onward {
    const char* button = nullptr;
    std::function<QTimer*(QWidget*)> timer;
};

template <class W>
std::function<QTimer*(QWidget*)> timerOf(QTimer W::*timer)
{
    return [timer](QWidget* w) { return &(qobject_cast<W*>(w)->*timer); };
}

} // namespace

// A converted document saved again from its own window, by each save a user
// makes of it (a remark, another date, another party, a conversion onward),
// still names the document it was made from, and its source keeps the mark
// naming it: that document can be neither deleted nor moved to another
// party from under it, and a new date of it reaches the converted one.
TEST_F(ConvertedDocuments, ATargetSavedInItsOwnWindowKeepsItsSourceNamedAndMarkedByEverySave)
{
    registerAllWindows(*s.host);
    // Stock for every outward window's own check of what it takes.
    build::Document stock;
    stock.type = TranPurchaseBill;
    stock.stock = {{QStringLiteral("PEN"), Amount::fromUnits(1000), std::nullopt, Amount::fromUnits(6000), 1}};
    build::document(db(), stock);

    using Plan = std::function<DocumentConversion::Plan(const StoredDocument&, const DocumentConversion::Context&)>;
    const auto toBill = [](const StoredDocument& d, const DocumentConversion::Context& c) {
        return PurchaseChainConversion::toPurchaseBill(d, QString(), c);
    };
    const auto invoiceTo = [](SaleInvoiceConversion::Route route) {
        return [route](const StoredDocument& d, const DocumentConversion::Context& c) { return fromInvoice(route, d, c); };
    };
    struct Route {
        const char* name;
        int source;
        int target;
        Plan plan;
        QString window;
        int viewRight;
        // The source's mark and its prefix; none: the source names the
        // target in its own reference (D2) instead.
        Columns::Name markColumn;
        const char* markPrefix;
        // What the source names in D2, which the target names in turn (0:
        // the target names the source itself).
        int sourceReference;
        Onward onward;
    };
    using namespace Columns::Trade;
    const QList<Route> routes = {
        {"sale order to challan", TranSaleOrder, TranDeliveryChallan, SalesChainConversion::toChallan, WindowNames::DeliveryChallans,
         RightViewDeliveryChallans, FirstMark, "D.C. No. ", 0, {"ConvertBttn5", timerOf(&DeliveryChallans::ConvertTimerOGP)}},
        {"challan to gate pass", TranDeliveryChallan, TranOutwardGatePass, SalesChainConversion::toGatePass,
         WindowNames::GatePassesOut, RightViewOutwardGatePasses, FirstMark, "O.G.P. No. ", 0,
         {"ConvertBttn4", timerOf(&GatePassesOut::ConvertTimerInvoice2)}},
        {"challan to invoice", TranDeliveryChallan, TranSaleInvoice, SalesChainConversion::toSaleInvoice,
         WindowNames::SaleInvoicesSimple, RightViewSaleInvoices, SecondMark, "Invoice No. ", 0,
         {"ConvertBttn3", timerOf(&SaleInvoicesSimple::ConvertTimerOGP)}},
        {"gate pass to invoice", TranOutwardGatePass, TranSaleInvoice, SalesChainConversion::toSaleInvoice,
         WindowNames::SaleInvoicesSimple, RightViewSaleInvoices, FirstMark, "Invoice No. ", TranDeliveryChallan,
         {"ConvertBttn3", timerOf(&SaleInvoicesSimple::ConvertTimerOGP)}},
        {"invoice to gate pass", TranSaleInvoice, TranOutwardGatePass, invoiceTo(SaleInvoiceConversion::Route::OutwardGatePass),
         WindowNames::GatePassesOut, RightViewOutwardGatePasses, SecondMark, "O.G.P. No. ", TranDeliveryChallan,
         {"ConvertBttn4", timerOf(&GatePassesOut::ConvertTimerInvoice2)}},
        {"invoice to challan", TranSaleInvoice, TranDeliveryChallan, invoiceTo(SaleInvoiceConversion::Route::DeliveryChallan),
         WindowNames::DeliveryChallans, RightViewDeliveryChallans, {}, nullptr, 0,
         {"ConvertBttn5", timerOf(&DeliveryChallans::ConvertTimerOGP)}},
        {"purchase order to gate pass", TranPurchaseOrder, TranInwardGatePass, PurchaseChainConversion::toGatePass,
         WindowNames::GatePassesIn, RightViewInwardGatePasses, FirstMark, "I.G.P. No. ", 0,
         {"ConvertBttn4", timerOf(&GatePassesIn::ConvertTimerInvoice2)}},
        {"purchase order to bill", TranPurchaseOrder, TranPurchaseBill, toBill, PurchaseKind::bill().windowName,
         PurchaseKind::bill().openRight, SecondMark, "Purchase No. ", 0, {}},
        {"gate pass to bill", TranInwardGatePass, TranPurchaseBill, toBill, PurchaseKind::bill().windowName,
         PurchaseKind::bill().openRight, FirstMark, "Purchase No. ", TranPurchaseOrder, {}},
    };
    enum class Save { Remark, Date, Party, Onward };

    qint64 next = 1;
    for (const Route& r : routes) {
        SCOPED_TRACE(r.name);
        const qint64 sourceNo = next;
        next += 10;
        // What the source names (a challan, a purchase order), as a
        // conversion made it name it.
        std::optional<std::pair<qint64, QDate>> reference;
        qint64 referenced = 0;
        if (r.sourceReference) {
            referenced = document(r.sourceReference, sourceNo + 5, day(5));
            reference = std::pair<qint64, QDate>{sourceNo + 5, day(5)};
        }
        const qint64 source = document(r.source, sourceNo, day(10), reference);
        if (referenced)
            Sql(db(), QStringLiteral("UPDATE Transactions SET RefTranNo = %1 WHERE TranNo = %2").arg(referenced).arg(source)).exec();
        const DocumentConversion::Result made =
            DocumentConversion::write(db(), 1, r.plan(stored(r.source, source), contextAt(day(20))), source, r.source);
        const qint64 target = made.tranNo;
        ASSERT_GT(target, 0);
        // The document the target names (or that names the target), and
        // how the reference reads.
        const qint64 named = r.markPrefix ? (referenced ? referenced : source) : target;
        const qint64 naming = r.markPrefix ? target : source;
        const int namedType = r.markPrefix ? (referenced ? r.sourceReference : r.source) : r.target;
        const QString reads = text(naming, QStringLiteral("D2"));
        ASSERT_FALSE(reads.isEmpty());
        ASSERT_EQ(value(naming, QStringLiteral("RefTranNo")).toLongLong(), named);

        const auto expectNamedAndMarked = [&](const char* after) {
            SCOPED_TRACE(after);
            EXPECT_EQ(value(naming, QStringLiteral("RefTranNo")).toLongLong(), named);
            EXPECT_EQ(text(naming, QStringLiteral("D2")), QString::number(value(named, QStringLiteral("DocNo")).toLongLong()));
            EXPECT_EQ(text(naming, QStringLiteral("D2Date")), dated(value(named, QStringLiteral("TranDate")).toDate()));
            if (r.markPrefix) {
                EXPECT_EQ(text(source, r.markColumn), QString::fromLatin1(r.markPrefix) + QString::number(made.docNo));
                EXPECT_EQ(value(source, NamedDocuments::markNamed(r.markColumn)).toLongLong(), target);
            }
            // Neither deleted nor moved to another party from under it.
            DocumentStore store(db(), kindOf(namedType), 1);
            EXPECT_TRUE(store.deleteRefusal(named).has_value());
            EXPECT_THROW(store.remove(named), DbError);
            const StoredDocument d = stored(namedType, named);
            DocumentPosting moved = build::postingOf(d);
            moved.header.set(Columns::Trade::Party, isPurchase(namedType) ? OtherVendor : OtherCustomer);
            EXPECT_THROW(store.save(named, moved, DocumentRead::of(d)), DbError);
            EXPECT_EQ(value(named, Columns::Trade::Party).toLongLong(), isPurchase(namedType) ? Vendor : Customer);
        };

        for (const Save save : {Save::Remark, Save::Date, Save::Party, Save::Onward}) {
            SCOPED_TRACE(int(save));
            if (save == Save::Onward && !r.onward.button) continue;
            QWidget* w = OpenDocumentWindow(s.ctx, r.window, r.viewRight, target);
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(ui::showActive(w));
            // A bill is saved with its supplier's invoice number.
            if (r.target == TranPurchaseBill) ui::type(w, QStringLiteral("D1"), QStringLiteral("INV-%1").arg(sourceNo));
            switch (save) {
            case Save::Remark:
            {
                auto* desc = ui::child<QPlainTextEdit>(w, QStringLiteral("Desc"));
                desc->setFocus();
                ui::keys(desc, QStringLiteral("Left at the gate"));
            }
                ui::key(w, Qt::Key_S, Qt::ControlModifier);
                break;
            case Save::Date:
                ui::child<QDateEdit>(w, QStringLiteral("TrDate"))->setDate(day(40));
                ui::click(w, QStringLiteral("SaveBttn"));
                break;
            case Save::Party:
                ui::type(w, QStringLiteral("PartyCodeTxt"), QString::number(isPurchase(r.target) ? OtherVendor : OtherCustomer));
                ui::leave(w->findChild<QWidget*>(QStringLiteral("PartyCodeTxt")));
                ui::click(w, QStringLiteral("SaveBttn"));
                break;
            case Save::Onward: {
                QTimer& timer = *r.onward.timer(w);
                ui::click(w, QString::fromLatin1(r.onward.button));
                ASSERT_TRUE(timer.isActive());
                timer.start(0); // its work now, not a second later
                ASSERT_TRUE(ui::waitFor([&timer] { return !timer.isActive(); }));
                ui::settle();
                break;
            }
            }
            // A challan named by the invoice it was made from stays with
            // that invoice's customer.
            if (save == Save::Party && !r.markPrefix) {
                s.messages.expectInformation(tranTypeName(r.target) + QStringLiteral(" No. %1 is named by ").arg(made.docNo)
                                                 + tranTypeName(r.source)
                                                 + QStringLiteral(" No. %1 and cannot move to another party: that document "
                                                                  "would name a document of another party. Take its number "
                                                                  "off it first. Nothing was saved.")
                                                       .arg(sourceNo),
                                             QStringLiteral("Cannot Save"));
            }
            s.messages.expectNone();
            expectNamedAndMarked(save == Save::Remark ? "remark" : save == Save::Date ? "date" : save == Save::Party ? "party" : "onward");
            s.closeAllWindows();
        }

        // A new date of the named document reaches the converted one.
        renumber(namedType, named, value(named, QStringLiteral("DocNo")).toLongLong(), day(8));
        EXPECT_EQ(text(naming, QStringLiteral("D2Date")), dated(day(8)));
    }
}

// Two logins: this one has a challan made from a sale order open while the
// other re-dates the order and then tries to delete it. The new date
// reaches the challan at once, the delete is refused, and this window's
// save of the challan as it showed it is refused as stale; opened again
// and saved, the challan still names the order under its new date.
TEST_F(ConvertedDocuments, TwoLoginsAChallanOpenHereKeepsTheOrderTheOtherLoginRedates)
{
    registerAllWindows(*s.host);
    SecondLogin other(s, 1);
    const qint64 order = document(TranSaleOrder, 4, day(10));
    const DocumentConversion::Result challan = DocumentConversion::write(
        db(), 1, SalesChainConversion::toChallan(stored(TranSaleOrder, order), contextAt(day(20))), order, TranSaleOrder);

    QWidget* mine = OpenDocumentWindow(s.ctx, WindowNames::DeliveryChallans, RightViewDeliveryChallans, challan.tranNo);
    ASSERT_NE(mine, nullptr);
    ASSERT_TRUE(ui::showActive(mine));
    auto* desc = ui::child<QPlainTextEdit>(mine, QStringLiteral("Desc"));
    desc->setFocus();
    ui::keys(desc, QStringLiteral("Left at the gate"));

    // The other login re-dates the order, then tries to delete it.
    DocumentKind orders = kindOf(TranSaleOrder);
    {
        const std::optional<StoredDocument> d = DocumentStore(other.db(), orders, 1).load(order);
        ASSERT_TRUE(d.has_value());
        DocumentPosting p = build::postingOf(*d);
        p.header.set(QStringLiteral("TranDate"), day(8));
        DocumentStore(other.db(), orders, 1).save(order, p, DocumentRead::of(*d));
    }
    EXPECT_EQ(text(challan.tranNo, QStringLiteral("D2Date")), dated(day(8)));
    EXPECT_THROW(DocumentStore(other.db(), orders, 1).remove(order), DbError);

    ui::key(mine, Qt::Key_S, Qt::ControlModifier);
    s.messages.expectInformation(QStringLiteral("Delivery Challan No. %1 was changed by another user or window after you opened "
                                                "it: an item, account or document it names was given a new code or number. "
                                                "Nothing was saved; open it again to see the change.")
                                     .arg(challan.docNo),
                                 QStringLiteral("Cannot Save"));
    EXPECT_EQ(text(challan.tranNo, Columns::Remarks), QString());

    // Opened again, letting the typed remark go.
    s.messages.answerYes();
    mine = OpenDocumentWindow(s.ctx, WindowNames::DeliveryChallans, RightViewDeliveryChallans, challan.tranNo);
    s.messages.expectQuestion(QStringLiteral("The changes made in Delivery Challans, Serial No. %1, have not been saved. Are you "
                                             "sure, you want to discard them?")
                                  .arg(challan.docNo));
    ASSERT_NE(mine, nullptr);
    desc = ui::child<QPlainTextEdit>(mine, QStringLiteral("Desc"));
    desc->setFocus();
    ui::keys(desc, QStringLiteral("Left at the gate"));
    ui::key(mine, Qt::Key_S, Qt::ControlModifier);
    s.messages.expectNone();
    EXPECT_EQ(text(challan.tranNo, Columns::Remarks), QStringLiteral("Left at the gate"));
    EXPECT_EQ(value(challan.tranNo, QStringLiteral("RefTranNo")).toLongLong(), order);
    EXPECT_EQ(text(challan.tranNo, QStringLiteral("D2")), QStringLiteral("4"));
    EXPECT_EQ(text(challan.tranNo, QStringLiteral("D2Date")), dated(day(8)));
    EXPECT_EQ(text(order, Columns::Trade::FirstMark), QStringLiteral("D.C. No. %1").arg(challan.docNo));
}
