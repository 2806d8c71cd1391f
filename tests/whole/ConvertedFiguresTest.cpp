// A document made by a conversion shows in its window the very total and
// words it stores, on every route into a window that shows them (a sale
// order, a sale invoice, a purchase bill), under both settings of "Price
// IncludeVAT", and shows them again when it is reopened. Every route's
// target, made from its source's window, is saved again by its own window
// unchanged in total and words, and is never dated before its source.

#include "app/Registrations.h"
#include "common/documents/DocumentConversionSteps.h"
#include "core/documents/DocumentStore.h"
#include "common/documents/OpenDocumentWindow.h"
#include "common/session/CompanySettings.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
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
#include "support/TestSession.h"
#include "support/Widgets.h"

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
    QString text(qint64 tran, const char* column) const
    {
        return Sql(db(), QStringLiteral("SELECT %1 FROM Transactions WHERE TranNo = %2").arg(QString::fromLatin1(column)).arg(tran))
            .scalar()
            .toString();
    }

    // A stored document of its type: 2 pens at 25.04 and 3 pots of ink at
    // 1.005 (3.02), 53.10 in all, and the total its own window stores for
    // them (rounded to a whole amount but on a sale order).
    qint64 source(int type, const QDate& date = QDate::currentDate())
    {
        const bool purchase = type == TranPurchaseOrder || type == TranInwardGatePass;
        build::Document d;
        d.type = type;
        d.date = date;
        d.partyCode = d.partyCode2 = purchase ? Vendor : Customer;
        d.text1 = purchase ? QStringLiteral("Acme Supply") : QStringLiteral("Harbour Stores");
        d.invLedger = type != TranDeliveryChallan && type != TranOutwardGatePass && type != TranInwardGatePass;
        d.total = type == TranSaleOrder ? Amount::fromCents(5310) : Amount::fromUnits(53);
        if (type == TranSaleOrder) d.d1 = QStringLiteral("PO-1"); // the customer's reference its window requires
        if (type == TranSaleInvoice) d.partyCode = AccSales;      // sold on the income account
        const auto line = [&](const char* item, qint64 units, Amount rate, Amount value) {
            const Amount q = Amount::fromUnits(units);
            return build::StockLine{QString::fromLatin1(item), purchase ? std::optional(q) : std::nullopt,
                                    purchase ? std::nullopt : std::optional(q), value, 1, QString(), rate};
        };
        d.stock = {line("PEN", 2, Amount::fromCents(2504), Amount::fromCents(5008)),
                   line("INK", 3, *Amount::parse(QStringLiteral("1.005")), Amount::fromCents(302))};
        return build::document(db(), d);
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

namespace {

// The one-shot timer of a conversion button, on the window that has it.
template <class W>
std::function<QTimer*(QWidget*)> timerOf(QTimer W::*timer)
{
    return [timer](QWidget* w) { return &(qobject_cast<W*>(w)->*timer); };
}

} // namespace

// Every route, with the program's date before the login year's first day
// and the source dated after it: the source is converted from its window,
// the target is dated on its source's day (never on the year's first day
// before it), stores the total its own window works out for its lines and
// shows, and its window saves it again without moving the total or words.
TEST_F(ConvertedFigures, EveryRoutesTargetIsSavedAgainUnchangedAndNeverDatedBeforeItsSource)
{
    // The login year is next year's: today lies before it.
    const int year = QDate::currentDate().year() + 1;
    Sql(db(), QStringLiteral("UPDATE FinancialYear SET FinancialYearStart = '%1-01-01', FinancialYearEnd = '%1-12-31' "
                             "WHERE FYID = 1")
                  .arg(year))
        .exec();
    s.ctx.FYStart = QDate(year, 1, 1);
    s.ctx.FYEnd = QDate(year, 12, 31);
    const QDate sourceDate(year, 1, 5);
    // Stock for the outward windows' own checks.
    build::Document stock;
    stock.type = TranPurchaseBill;
    stock.date = s.ctx.FYStart;
    stock.stock = {{QStringLiteral("PEN"), Amount::fromUnits(100), std::nullopt, Amount::fromUnits(100), 1},
                   {QStringLiteral("INK"), Amount::fromUnits(100), std::nullopt, Amount::fromUnits(100), 1}};
    build::document(db(), stock);

    struct Route {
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
    const QString bills = PurchaseKind::bill().windowName;
    const QList<Route> routes = {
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
        {"challan to gate pass", TranDeliveryChallan, WindowNames::DeliveryChallans, RightViewDeliveryChallans, "ConvertBttn5",
         timerOf(&DeliveryChallans::ConvertTimerOGP), TranOutwardGatePass, WindowNames::GatePassesOut, "TExc"},
        {"challan to invoice", TranDeliveryChallan, WindowNames::DeliveryChallans, RightViewDeliveryChallans, "ConvertBttn4",
         timerOf(&DeliveryChallans::ConvertTimerInvoice2), TranSaleInvoice, WindowNames::SaleInvoicesSimple, "NetTotal"},
        {"gate pass to invoice", TranOutwardGatePass, WindowNames::GatePassesOut, RightViewOutwardGatePasses, "ConvertBttn4",
         timerOf(&GatePassesOut::ConvertTimerInvoice2), TranSaleInvoice, WindowNames::SaleInvoicesSimple, "NetTotal"},
        {"invoice to challan", TranSaleInvoice, WindowNames::SaleInvoicesSimple, RightViewSaleInvoices, "ConvertBttn2",
         timerOf(&SaleInvoicesSimple::ConvertTimerDC), TranDeliveryChallan, WindowNames::DeliveryChallans, "TExc"},
        {"invoice to gate pass", TranSaleInvoice, WindowNames::SaleInvoicesSimple, RightViewSaleInvoices, "ConvertBttn3",
         timerOf(&SaleInvoicesSimple::ConvertTimerOGP), TranOutwardGatePass, WindowNames::GatePassesOut, "TExc"},
        {"purchase order to gate pass", TranPurchaseOrder, WindowNames::PurchaseOrders, RightViewPurchaseOrders, "ConvertBttn2",
         timerOf(&PurchaseOrders::ConvertTimerIGP), TranInwardGatePass, WindowNames::GatePassesIn, "TExc"},
        {"purchase order to bill", TranPurchaseOrder, WindowNames::PurchaseOrders, RightViewPurchaseOrders, "ConvertBttn3",
         timerOf(&PurchaseOrders::ConvertTimer2), TranPurchaseBill, bills, "NetTotal"},
        {"gate pass to bill", TranInwardGatePass, WindowNames::GatePassesIn, RightViewInwardGatePasses, "ConvertBttn4",
         timerOf(&GatePassesIn::ConvertTimerInvoice2), TranPurchaseBill, bills, "NetTotal"},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.name);
        const qint64 from = source(r.source, sourceDate);
        QWidget* w = OpenDocumentWindow(s.ctx, r.sourceWindow, r.sourceRight, from);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(ui::showActive(w));
        QTimer* timer = r.timer(w);
        ui::click(w, QString::fromLatin1(r.button));
        s.messages.expectNone();
        ASSERT_TRUE(timer->isActive());
        timer->start(0); // the conversion's work now, not a second later
        ASSERT_TRUE(ui::waitFor([timer] { return !timer->isActive(); }));
        ui::settle();
        s.messages.expectNone();

        const qint64 made = Sql(db(), QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = %1").arg(r.target))
                                .scalar()
                                .toLongLong();
        ASSERT_GT(made, from);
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
