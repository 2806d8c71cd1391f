// A document made by a conversion shows in its window the very total and
// words it stores, on every route into a window that shows them (a sale
// order, a sale invoice, a purchase bill), under both settings of "Price
// IncludeVAT", and shows them again when it is reopened. Every route's
// target, made from its source's window, is saved again by its own window
// unchanged in total and words, and is never dated before its source. An
// invoice made for the walk-in customer is received in full as its window
// shows it, and every converted invoice and bill saves again unchanged; a
// bill for the retail purchase vendor is refused as its window refuses it,
// and so is an invoice or bill whose total would be below zero.

#include "app/Registrations.h"
#include "common/documents/DocumentConversionSteps.h"
#include "core/documents/DocumentStore.h"
#include "common/documents/OpenDocumentWindow.h"
#include "common/session/CompanySettings.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/DbError.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "purchases/GatePassesIn.h"
#include "purchases/PurchaseChainConversion.h"
#include "purchases/PurchaseKind.h"
#include "purchases/PurchaseOrders.h"
#include "sales/DeliveryChallans.h"
#include "sales/GatePassesOut.h"
#include "sales/Quotations.h"
#include "sales/SaleInvoicesSimple.h"
#include "sales/SaleOrders.h"
#include "sales/SalesChainConversion.h"
#include "support/Builders.h"
#include "support/OpenItemsLedger.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <functional>

namespace {

constexpr qint64 Customer = 12001005;
constexpr qint64 Vendor = 21001005;

class ConvertedFigures : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAllWindows(*s.host);
        build::customer(db(), {Customer, QStringLiteral("Harbour Stores")});
        build::supplier(db(), {Vendor, QStringLiteral("Acme Supply")});
        build::item(db(), QStringLiteral("PEN"), QStringLiteral("Blue Pen"));
        build::item(db(), QStringLiteral("INK"), QStringLiteral("Ink Pot"));
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();
    }
    void TearDown() override
    {
        UserSettings::setPriceIncludesVat(true);
        s.closeAllWindows();
    }

    QSqlDatabase db() const { return s.db(); }
    Amount amount(qint64 tran, const char* column) const { return Amount::fromVariant(QVariant(text(tran, column)).toLongLong()); }
    // What a save of an invoice (a bill) writes and a save of it unchanged
    // must not move: its figures and words, its ledger lines and its
    // open-item rows.
    QStringList written(qint64 tran, const char* openItems = "AgingDr") const
    {
        QStringList out;
        for (const QString& query :
             {QStringLiteral("SELECT Discount || '|' || Carriage || '|' || TrAmount || '|' || Received || '|' || Balance || '|' || "
                             "WordsAmt FROM Transactions WHERE TranNo = %1"),
              QStringLiteral("SELECT AccCode || '|' || AccName || '|' || \"Desc\" || '|' || COALESCE(Debit, '') || '|' || "
                             "COALESCE(Credit, '') FROM SubTransactions WHERE TranNo = %1 ORDER BY Serial"),
              QStringLiteral("SELECT DocNo || '|' || TranDate || '|' || PartyCode || '|' || TrAmount || '|' || Payment || '|' || "
                             "TotPayment FROM %2 WHERE TranNo = %1 ORDER BY Serial")}) {
            Sql q(db(), query.arg(tran).arg(QString::fromLatin1(openItems)));
            q.exec();
            while (q.next()) out << q.value(0).toString();
        }
        return out;
    }
    // What a document's open-item rows in the table leave open.
    Amount leftOpen(qint64 tran, const char* openItems) const
    {
        return Amount::fromVariant(Sql(db(), QStringLiteral("SELECT SUM(TrAmount - TotPayment) FROM %1 WHERE TranNo = %2")
                                                 .arg(QString::fromLatin1(openItems))
                                                 .arg(tran))
                                       .scalar());
    }
    // The totals boxes of a trade document's window show what it stores.
    void expectTotalsShown(QWidget* w, qint64 tran) const
    {
        for (const auto& [box, column] : {std::pair{"NetTotal", "TrAmount"},
                                          {"Discount", "Discount"},
                                          {"Carriage", "Carriage"},
                                          {"Received", "Received"},
                                          {"Balance", "Balance"}})
            EXPECT_EQ(ui::child<QLineEdit>(w, QString::fromLatin1(box))->text().trimmed(),
                      amount(tran, column).format(u"0.00; (0.00)").trimmed())
                << box;
    }
    QString text(qint64 tran, const char* column) const
    {
        return Sql(db(), QStringLiteral("SELECT %1 FROM Transactions WHERE TranNo = %2").arg(QString::fromLatin1(column)).arg(tran))
            .scalar()
            .toString();
    }

    // A line of a stored source: units of an item at a rate.
    struct Line {
        const char* item;
        qint64 units;
        Amount rate;
    };
    // 2 pens at 25.04 and 3 pots of ink at 1.005 (3.02), 53.10 in all.
    static QList<Line> standardLines()
    {
        return {{"PEN", 2, Amount::fromCents(2504)}, {"INK", 3, *Amount::parse(QStringLiteral("1.005"))}};
    }

    // A stored document of its type with the lines given, and the total its
    // own window stores for them (rounded to a whole amount but on a sale
    // order); for the party given (0: Harbour Stores on the sale side, Acme
    // Supply on the purchase side).
    qint64 source(int type, const QDate& date = QDate::currentDate(), qint64 party = 0, const QString& partyName = {},
                  const QList<Line>& lines = standardLines())
    {
        const bool purchase = type == TranPurchaseOrder || type == TranInwardGatePass;
        build::Document d;
        d.type = type;
        d.date = date;
        d.partyCode = d.partyCode2 = party != 0 ? party : purchase ? Vendor : Customer;
        d.text1 = party != 0 ? partyName : purchase ? QStringLiteral("Acme Supply") : QStringLiteral("Harbour Stores");
        d.invLedger = type != TranDeliveryChallan && type != TranOutwardGatePass && type != TranInwardGatePass;
        if (type == TranSaleOrder) d.d1 = QStringLiteral("PO-1"); // the customer's reference its window requires
        if (type == TranSaleInvoice) d.partyCode = AccSales;      // sold on the income account
        for (const Line& l : lines) {
            const Amount q = Amount::fromUnits(l.units);
            const Amount value = (q * l.rate).roundedToCents();
            d.total += value;
            d.stock.append(build::StockLine{QString::fromLatin1(l.item), purchase ? std::optional(q) : std::nullopt,
                                            purchase ? std::nullopt : std::optional(q), value, 1, QString(), l.rate});
        }
        if (type != TranSaleOrder) d.total = d.total.rounded(0);
        return build::document(db(), d);
    }

    // Stock of both items at the login year's first day, for the outward
    // windows' own checks.
    void stockUp()
    {
        build::Document stock;
        stock.type = TranPurchaseBill;
        stock.date = s.ctx.FYStart;
        stock.stock = {{QStringLiteral("PEN"), Amount::fromUnits(100), std::nullopt, Amount::fromUnits(100), 1},
                       {QStringLiteral("INK"), Amount::fromUnits(100), std::nullopt, Amount::fromUnits(100), 1}};
        build::document(db(), stock);
    }

    // One conversion button of a source window: the source's type, window
    // and view right, the button and its one-shot timer, and the target's
    // type, window and total box.
    struct WindowRoute {
        const char* name;
        int source;
        QString sourceWindow;
        int sourceRight;
        const char* button;
        std::function<QTimer*(QWidget*)> timer;
        int target;
        QString targetWindow;
        const char* totalBox;
    };
    // The route's button on its stored source, opened in its window, is
    // refused with the text given: no conversion is started and the source
    // is not saved again.
    void expectRefusedAtItsButton(const WindowRoute& r, qint64 from, const QString& refusal)
    {
        const QString version = text(from, "Version");
        QWidget* w = OpenDocumentWindow(s.ctx, r.sourceWindow, r.sourceRight, from);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(ui::showActive(w));
        ui::click(w, QString::fromLatin1(r.button));
        s.messages.expectInformation(refusal, QStringLiteral("Cannot Save"));
        EXPECT_FALSE(r.timer(w)->isActive());
        EXPECT_EQ(text(from, "Version"), version);
    }
    template <class W>
    static std::function<QTimer*(QWidget*)> timerOf(QTimer W::*timer)
    {
        return [timer](QWidget* w) { return &(qobject_cast<W*>(w)->*timer); };
    }
    static QList<WindowRoute> windowRoutes()
    {
        const QString bills = PurchaseKind::bill().windowName;
        return {
            {"quotation to sale order", TranQuotation, WindowNames::Quotations, RightViewQuotations, "ConvertBttn",
             timerOf(&Quotations::ConvertTimerOrder), TranSaleOrder, WindowNames::SaleOrders, "TExc"},
            {"quotation to challan", TranQuotation, WindowNames::Quotations, RightViewQuotations, "ConvertBttn2",
             timerOf(&Quotations::ConvertTimerDC), TranDeliveryChallan, WindowNames::DeliveryChallans, "TExc"},
            {"quotation to invoice", TranQuotation, WindowNames::Quotations, RightViewQuotations, "ConvertBttn4",
             timerOf(&Quotations::ConvertTimerInvoiceSimple), TranSaleInvoice, WindowNames::SaleInvoicesSimple, "NetTotal"},
            {"sale order to challan", TranSaleOrder, WindowNames::SaleOrders, RightViewSaleOrders, "ConvertBttn2",
             timerOf(&SaleOrders::ConvertTimerDC), TranDeliveryChallan, WindowNames::DeliveryChallans, "TExc"},
            {"sale order to invoice", TranSaleOrder, WindowNames::SaleOrders, RightViewSaleOrders, "ConvertBttn4",
             timerOf(&SaleOrders::ConvertTimerInvoiceSimple), TranSaleInvoice, WindowNames::SaleInvoicesSimple, "NetTotal"},
            {"challan to gate pass", TranDeliveryChallan, WindowNames::DeliveryChallans, RightViewDeliveryChallans,
             "ConvertBttn5", timerOf(&DeliveryChallans::ConvertTimerOGP), TranOutwardGatePass, WindowNames::GatePassesOut,
             "TExc"},
            {"challan to invoice", TranDeliveryChallan, WindowNames::DeliveryChallans, RightViewDeliveryChallans,
             "ConvertBttn4", timerOf(&DeliveryChallans::ConvertTimerInvoice2), TranSaleInvoice,
             WindowNames::SaleInvoicesSimple, "NetTotal"},
            {"gate pass to invoice", TranOutwardGatePass, WindowNames::GatePassesOut, RightViewOutwardGatePasses,
             "ConvertBttn4", timerOf(&GatePassesOut::ConvertTimerInvoice2), TranSaleInvoice, WindowNames::SaleInvoicesSimple,
             "NetTotal"},
            {"invoice to challan", TranSaleInvoice, WindowNames::SaleInvoicesSimple, RightViewSaleInvoices, "ConvertBttn2",
             timerOf(&SaleInvoicesSimple::ConvertTimerDC), TranDeliveryChallan, WindowNames::DeliveryChallans, "TExc"},
            {"invoice to gate pass", TranSaleInvoice, WindowNames::SaleInvoicesSimple, RightViewSaleInvoices, "ConvertBttn3",
             timerOf(&SaleInvoicesSimple::ConvertTimerOGP), TranOutwardGatePass, WindowNames::GatePassesOut, "TExc"},
            {"purchase order to gate pass", TranPurchaseOrder, WindowNames::PurchaseOrders, RightViewPurchaseOrders,
             "ConvertBttn2", timerOf(&PurchaseOrders::ConvertTimerIGP), TranInwardGatePass, WindowNames::GatePassesIn, "TExc"},
            {"purchase order to bill", TranPurchaseOrder, WindowNames::PurchaseOrders, RightViewPurchaseOrders, "ConvertBttn3",
             timerOf(&PurchaseOrders::ConvertTimer2), TranPurchaseBill, bills, "NetTotal"},
            {"gate pass to bill", TranInwardGatePass, WindowNames::GatePassesIn, RightViewInwardGatePasses, "ConvertBttn4",
             timerOf(&GatePassesIn::ConvertTimerInvoice2), TranPurchaseBill, bills, "NetTotal"},
        };
    }

    // The stored source converted from its window by the route's button, the
    // timer's work done at once: the target's TranNo (0 when none was
    // made), its window left open on it.
    qint64 convertInWindow(const WindowRoute& r, qint64 from)
    {
        QWidget* w = OpenDocumentWindow(s.ctx, r.sourceWindow, r.sourceRight, from);
        EXPECT_NE(w, nullptr);
        if (!w || !ui::showActive(w)) return 0;
        QTimer* timer = r.timer(w);
        ui::click(w, QString::fromLatin1(r.button));
        s.messages.expectNone();
        EXPECT_TRUE(timer->isActive());
        timer->start(0); // the conversion's work now, not a second later
        EXPECT_TRUE(ui::waitFor([timer] { return !timer->isActive(); }));
        ui::settle();
        s.messages.expectNone();
        const qint64 made = Sql(db(), QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = %1").arg(r.target))
                                .scalar()
                                .toLongLong();
        return made > from ? made : 0;
    }

    TestSession s;
};

} // namespace

TEST_F(ConvertedFigures, AConvertedDocumentShowsTheTotalAndWordsItStoresOnEveryRoute)
{
    using Plan = std::function<DocumentConversion::Plan(const StoredDocument&, const DocumentConversion::Context&)>;
    struct Route {
        const char* name;
        int source;
        int target;
        Plan plan;
        QString window;
        int viewRight;
        const char* totalBox;
    };
    const auto toBill = [](const StoredDocument& d, const DocumentConversion::Context& c) {
        return PurchaseChainConversion::toPurchaseBill(d, QString(), c);
    };
    const QString bills = PurchaseKind::bill().windowName;
    const int billRight = PurchaseKind::bill().openRight;
    const QList<Route> routes = {
        {"quotation to sale order", TranQuotation, TranSaleOrder, SalesChainConversion::toSaleOrder, WindowNames::SaleOrders,
         RightViewSaleOrders, "TExc"},
        {"quotation to invoice", TranQuotation, TranSaleInvoice, SalesChainConversion::toSaleInvoice,
         WindowNames::SaleInvoicesSimple, RightViewSaleInvoices, "NetTotal"},
        {"sale order to invoice", TranSaleOrder, TranSaleInvoice, SalesChainConversion::toSaleInvoice,
         WindowNames::SaleInvoicesSimple, RightViewSaleInvoices, "NetTotal"},
        {"challan to invoice", TranDeliveryChallan, TranSaleInvoice, SalesChainConversion::toSaleInvoice,
         WindowNames::SaleInvoicesSimple, RightViewSaleInvoices, "NetTotal"},
        {"gate pass to invoice", TranOutwardGatePass, TranSaleInvoice, SalesChainConversion::toSaleInvoice,
         WindowNames::SaleInvoicesSimple, RightViewSaleInvoices, "NetTotal"},
        {"purchase order to bill", TranPurchaseOrder, TranPurchaseBill, toBill, bills, billRight, "NetTotal"},
        {"gate pass to bill", TranInwardGatePass, TranPurchaseBill, toBill, bills, billRight, "NetTotal"},
    };
    for (const bool included : {true, false}) {
        UserSettings::setPriceIncludesVat(included);
        for (const Route& r : routes) {
            SCOPED_TRACE(std::string(r.name) + (included ? ", VAT in prices" : ", VAT not in prices"));
            const qint64 from = source(r.source);
            DocumentKind kind;
            kind.tranType = r.source;
            const std::optional<StoredDocument> stored = DocumentStore(db(), kind, 1).load(from);
            ASSERT_TRUE(stored.has_value());
            const DocumentConversion::Plan plan = r.plan(*stored, DocumentConversion::contextOf(s.ctx));
            const qint64 made = DocumentConversion::write(db(), 1, plan, from, r.source).tranNo;

            const QString total = Amount::fromVariant(Sql(db(), QStringLiteral("SELECT TrAmount FROM Transactions WHERE TranNo = %1")
                                                                    .arg(made))
                                                          .scalar())
                                      .format(u"0.00; (0.00)")
                                      .trimmed();
            const QString words = s.ctx.CurrencyName + u' ' + text(made, "WordsAmt");
            // Opened as the conversion opens it, then once more.
            for (int opening = 0; opening < 2; ++opening) {
                SCOPED_TRACE(opening);
                QWidget* w = OpenDocumentWindow(s.ctx, r.window, r.viewRight, made);
                ASSERT_NE(w, nullptr);
                ASSERT_TRUE(ui::showActive(w));
                EXPECT_EQ(ui::child<QLineEdit>(w, QString::fromLatin1(r.totalBox))->text().trimmed(), total);
                EXPECT_EQ(ui::child<QLabel>(w, QStringLiteral("AmtWords"))->text(), words);
                s.messages.expectNone();
                s.closeAllWindows();
            }
        }
    }
}

// Every route, with the program's date before the login year's first day
// and the source dated after it: the source is converted from its window,
// the target is dated on its source's day (never on the year's first day
// before it), stores the total its own window works out for its lines and
// shows, and its window saves it again without moving the total or words.
TEST_F(ConvertedFigures, EveryRoutesTargetIsSavedAgainUnchangedAndNeverDatedBeforeItsSource)
{
    // The login year is next year's: today lies before it.
    const int year = QDate::currentDate().year() + 1;
    s.moveLoginYearTo(year);
    const QDate sourceDate(year, 1, 5);
    stockUp();

    for (const WindowRoute& r : windowRoutes()) {
        SCOPED_TRACE(r.name);
        const qint64 from = source(r.source, sourceDate);
        const qint64 made = convertInWindow(r, from);
        ASSERT_GT(made, 0);
        const auto stored = [&] {
            return std::tuple{Amount::fromVariant(Sql(db(), QStringLiteral("SELECT TrAmount FROM Transactions WHERE TranNo = %1")
                                                                .arg(made))
                                                      .scalar()),
                              text(made, "WordsAmt"), text(made, "TranDate")};
        };
        const auto [total, words, date] = stored();
        EXPECT_EQ(date, sourceDate.toString(Qt::ISODate));

        // The target's window, opened by the conversion, shows it.
        QWidget* t = s.host->find(r.targetWindow);
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(ui::showActive(t));
        EXPECT_EQ(ui::child<QLineEdit>(t, QString::fromLatin1(r.totalBox))->text().trimmed(), total.format(u"0.00; (0.00)").trimmed());
        // Saved again as it stands, with the reference its window requires
        // and a conversion leaves empty: a bill's supplier's number, a sale
        // order's customer reference.
        if (r.target == TranPurchaseBill || r.target == TranSaleOrder) ui::type(t, QStringLiteral("D1"), QStringLiteral("V-1"));
        ui::key(t, Qt::Key_S, Qt::ControlModifier);
        s.messages.expectNone();
        EXPECT_EQ(stored(), std::tuple(total, words, date));
        s.closeAllWindows();
    }
}

// Every route into a sale invoice, for the walk-in customer and for a
// customer on account: the invoice stores the figures its window shows when
// the conversion opens it (the walk-in customer's received in full into
// cash in hand, the debit account its window proposes, nothing left open;
// the other customer's all left to pay), a plain save there moves none of
// its figures, ledger lines or open item, and every party's open items
// equal its ledger before and after.
TEST_F(ConvertedFigures, AnInvoiceConvertedForTheWalkInOrAnotherCustomerStoresWhatItsWindowShowsAndSavesAgainUnchanged)
{
    stockUp();
    const QString cash = QString::number(AccCashInHand);
    for (const auto& [customer, name] : {std::pair{qint64(AccWalkInCustomer), "Counter Sale"}, std::pair{Customer, "Harbour Stores"}}) {
        const bool walkIn = customer == AccWalkInCustomer;
        for (const WindowRoute& r : windowRoutes()) {
            if (r.target != TranSaleInvoice) continue;
            SCOPED_TRACE(std::string(r.name) + (walkIn ? ", walk-in customer" : ", customer on account"));
            const qint64 from = source(r.source, QDate::currentDate(), customer, QString::fromLatin1(name));
            const qint64 made = convertInWindow(r, from);
            ASSERT_GT(made, 0);

            const Amount total = amount(made, "TrAmount");
            EXPECT_GT(total, Amount());
            EXPECT_EQ(amount(made, "Received").toString2(), (walkIn ? total : Amount()).toString2());
            EXPECT_EQ(amount(made, "Balance").toString2(), (walkIn ? Amount() : total).toString2());
            EXPECT_EQ(text(made, "Text4"), walkIn ? cash : QString());
            EXPECT_EQ(Sql(db(), QStringLiteral("SELECT group_concat(AccCode) FROM SubTransactions WHERE TranNo = %1 AND Debit > 0")
                                    .arg(made))
                          .scalar()
                          .toString(),
                      walkIn ? cash : QString::number(customer));
            EXPECT_EQ(leftOpen(made, "AgingDr").toString2(), (walkIn ? Amount() : total).toString2());
            EXPECT_THAT(check::openItemsAgainstLedger(db()), ::testing::IsEmpty());

            // The invoice window the conversion opened shows what is stored.
            auto* w = qobject_cast<SaleInvoicesSimple*>(s.host->find(WindowNames::SaleInvoicesSimple));
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(ui::showActive(w));
            expectTotalsShown(w, made);

            // Saved there again as it stands: it is written, and nothing moves.
            const QStringList before = written(made);
            const QString version = text(made, "Version");
            ui::key(w, Qt::Key_S, Qt::ControlModifier);
            s.messages.expectNone();
            EXPECT_NE(text(made, "Version"), version);
            EXPECT_EQ(written(made), before);
            EXPECT_THAT(check::openItemsAgainstLedger(db()), ::testing::IsEmpty());
            s.closeAllWindows();
        }
    }
}

// Every route into a purchase bill, for a vendor on account and for the
// retail purchase vendor (21001001), whose bills the bill window saves only
// paid in full and never fills the amount paid itself. The vendor's bill
// stores the figures its window shows when the conversion opens it (all of
// it left to pay), a plain save there (with the supplier's number it
// requires) moves none of its figures, ledger lines or open item, and every
// party's open items equal its ledger. The retail vendor's is refused at the
// button with the bill window's own message, before the source is saved or
// anything is converted, and its plan is refused so too.
TEST_F(ConvertedFigures, ABillConvertedForAVendorStoresWhatItsWindowShowsAndTheRetailVendorsIsRefused)
{
    const QString retailRefusal = QStringLiteral("Select a correct vendor to give credit for balance amount. Credit cannot be "
                                                 "given to a Retail / Cash Purchase Account.");
    for (const auto& [vendor, name] : {std::pair{Vendor, "Acme Supply"}, std::pair{qint64(AccRetailPurchase), "Retail Purchase Vendor"}}) {
        const bool retail = vendor == AccRetailPurchase;
        for (const WindowRoute& r : windowRoutes()) {
            if (r.target != TranPurchaseBill) continue;
            SCOPED_TRACE(std::string(r.name) + (retail ? ", retail vendor" : ", vendor on account"));
            const qint64 from = source(r.source, QDate::currentDate(), vendor, QString::fromLatin1(name));

            if (retail) {
                DocumentKind kind;
                kind.tranType = r.source;
                const std::optional<StoredDocument> stored = DocumentStore(db(), kind, 1).load(from);
                ASSERT_TRUE(stored.has_value());
                try {
                    PurchaseChainConversion::toPurchaseBill(*stored, QString(), DocumentConversion::contextOf(s.ctx));
                    ADD_FAILURE() << "the retail vendor's bill was planned";
                } catch (const DbError& e) {
                    EXPECT_EQ(e.kind(), DbError::Kind::Refused);
                    EXPECT_EQ(e.message(), retailRefusal);
                }

                expectRefusedAtItsButton(r, from, retailRefusal);
                EXPECT_EQ(Sql(db(), QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = %1 AND PartyCode2 = %2")
                                        .arg(TranPurchaseBill)
                                        .arg(vendor))
                              .scalar()
                              .toLongLong(),
                          0);
                s.closeAllWindows();
                continue;
            }

            const qint64 made = convertInWindow(r, from);
            ASSERT_GT(made, 0);
            const Amount total = amount(made, "TrAmount");
            EXPECT_GT(amount(made, "Carriage"), Amount());
            EXPECT_EQ(amount(made, "Received").toString2(), Amount().toString2());
            EXPECT_EQ(amount(made, "Balance").toString2(), total.toString2());
            EXPECT_EQ(leftOpen(made, "AgingCr").toString2(), total.toString2());
            EXPECT_THAT(check::openItemsAgainstLedger(db()), ::testing::IsEmpty());

            // The bill window the conversion opened shows what is stored.
            QWidget* w = s.host->find(r.targetWindow);
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(ui::showActive(w));
            expectTotalsShown(w, made);

            // Saved there again as it stands, with the supplier's number: it
            // is written, and nothing moves.
            const QStringList before = written(made, "AgingCr");
            const QString version = text(made, "Version");
            ui::type(w, QStringLiteral("D1"), QStringLiteral("V-1"));
            ui::key(w, Qt::Key_S, Qt::ControlModifier);
            s.messages.expectNone();
            EXPECT_NE(text(made, "Version"), version);
            EXPECT_EQ(written(made, "AgingCr"), before);
            EXPECT_THAT(check::openItemsAgainstLedger(db()), ::testing::IsEmpty());
            s.closeAllWindows();
        }
    }
}

// Every route into a sale invoice or a purchase bill, from a source whose
// lines total below zero (two pens taken back) and from one whose lines
// total exactly zero (two pens sold, two taken back). Below zero the
// invoice or bill, which its own window would refuse to save, is not made:
// the button refuses it with a message that says the source's total is
// below zero, before the source is saved, and the route's plan is refused
// with the same message. At zero the target is made, its entries balance
// and nothing stays open.
TEST_F(ConvertedFigures, ASourceTotallingBelowZeroIsRefusedOnEveryRouteIntoAnInvoiceOrABill)
{
    stockUp();
    const Amount rate = Amount::fromCents(2504);
    for (const WindowRoute& r : windowRoutes()) {
        if (r.target != TranSaleInvoice && r.target != TranPurchaseBill) continue;
        for (const bool belowZero : {true, false}) {
            SCOPED_TRACE(std::string(r.name) + (belowZero ? ", below zero" : ", zero"));
            const QList<Line> lines =
                belowZero ? QList<Line>{{"PEN", -2, rate}} : QList<Line>{{"PEN", 2, rate}, {"PEN", -2, rate}};
            const qint64 from = source(r.source, QDate::currentDate(), 0, {}, lines);
            const bool invoice = r.target == TranSaleInvoice;
            if (!belowZero) {
                const qint64 made = convertInWindow(r, from);
                ASSERT_GT(made, 0);
                EXPECT_EQ(amount(made, "TrAmount").toString2(), QStringLiteral("0.00"));
                EXPECT_EQ(Sql(db(), QStringLiteral("SELECT COALESCE(SUM(Debit), 0) = COALESCE(SUM(Credit), 0) "
                                                   "FROM SubTransactions WHERE TranNo = %1")
                                        .arg(made))
                              .scalar()
                              .toInt(),
                          1);
                EXPECT_EQ(leftOpen(made, invoice ? "AgingDr" : "AgingCr").toString2(), QStringLiteral("0.00"));
                EXPECT_THAT(check::openItemsAgainstLedger(db()), ::testing::IsEmpty());
                s.closeAllWindows();
                continue;
            }

            // The invoice would come to the pens' -50.08 (VAT in the
            // prices); the bill to their whole amount, -50, and its VAT.
            const QString refusal = QStringLiteral("This %1's total is below zero: the %2 made from it would have a net total of "
                                                   "%3. A net total cannot be less than zero.")
                                        .arg(tranTypeName(r.source).toLower(), tranTypeName(r.target).toLower(),
                                             invoice ? QStringLiteral("-50.08") : QStringLiteral("-52.50"));
            DocumentKind kind;
            kind.tranType = r.source;
            const std::optional<StoredDocument> stored = DocumentStore(db(), kind, 1).load(from);
            ASSERT_TRUE(stored.has_value());
            try {
                if (invoice) SalesChainConversion::toSaleInvoice(*stored, DocumentConversion::contextOf(s.ctx));
                else PurchaseChainConversion::toPurchaseBill(*stored, QString(), DocumentConversion::contextOf(s.ctx));
                ADD_FAILURE() << "a target below zero was planned";
            } catch (const DbError& e) {
                EXPECT_EQ(e.kind(), DbError::Kind::Refused);
                EXPECT_EQ(e.message(), refusal);
            }

            const auto targets = [&] {
                return Sql(db(), QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = %1").arg(r.target))
                    .scalar()
                    .toLongLong();
            };
            const qint64 targetsBefore = targets();
            expectRefusedAtItsButton(r, from, refusal);
            EXPECT_EQ(targets(), targetsBefore);
            s.closeAllWindows();
        }
    }
}
