// A document made by a conversion shows in its window the very total and
// words it stores, on every route into a window that shows them (a sale
// order, a sale invoice, a purchase bill), under both settings of "Price
// IncludeVAT", and shows them again when it is reopened.

#include "app/Registrations.h"
#include "common/documents/DocumentConversionSteps.h"
#include "core/documents/DocumentStore.h"
#include "common/documents/OpenDocumentWindow.h"
#include "common/session/CompanySettings.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "purchases/PurchaseChainConversion.h"
#include "purchases/PurchaseKind.h"
#include "sales/SalesChainConversion.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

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
    qint64 source(int type)
    {
        const bool purchase = type == TranPurchaseOrder || type == TranInwardGatePass;
        build::Document d;
        d.type = type;
        d.partyCode = d.partyCode2 = purchase ? Vendor : Customer;
        d.text1 = purchase ? QStringLiteral("Acme Supply") : QStringLiteral("Harbour Stores");
        d.invLedger = type != TranDeliveryChallan && type != TranOutwardGatePass && type != TranInwardGatePass;
        d.total = type == TranSaleOrder ? Amount::fromCents(5310) : Amount::fromUnits(53);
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
