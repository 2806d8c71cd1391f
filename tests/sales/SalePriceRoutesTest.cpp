#include "POSFixture.h"

#include "core/documents/DocumentConversion.h"
#include "core/documents/DocumentStore.h"
#include "common/documents/OpenDocumentWindow.h"
#include "common/session/CompanySettings.h"
#include "purchases/PurchaseDocumentForm.h"
#include "purchases/PurchaseKind.h"
#include "purchases/PurchasesWindows.h"
#include "data/Codes.h"
#include "data/Shares.h"
#include "reports/ItemProfitQuery.h"
#include "reports/RegisterQuery.h"
#include "reports/FilterClauses.h"
#include "sales/SaleReturns.h"
#include "sales/SalesChainConversion.h"
#include "support/StoredRows.h"

#include <QSqlRecord>

namespace {

// An item line as a user types it: the item (its selling price comes as the
// rate), the quantity and a discount rate.
struct Line {
    const char* item;
    const char* quantity;
    const char* discountRate = nullptr;
};

// What the totals boxes show.
struct Totals {
    QString gross;
    QString vat;
    QString net;
    bool operator==(const Totals&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Totals& t)
{
    return os << t.gross.toStdString() << " + " << t.vat.toStdString() << " = " << t.net.toStdString();
}

template <class W>
Totals shownTotals(const W* w)
{
    return {w->GTotal->text(), w->Carriage->text(), w->NetTotal->text()};
}

class SalePriceRoutes : public POSFixture {
protected:
    void SetUp() override
    {
        POSFixture::SetUp();
        const QList<std::pair<const char*, qint64>> items = {
            {"TIN05", 1100}, {"BOX20", 2000}, {"CAP15", 1500}, {"MUG04", 5250}};
        build::Document bill;
        bill.type = TranPurchaseBill;
        for (const auto& [code, cents] : items) {
            build::item(db(), QString::fromLatin1(code), QString::fromLatin1(code) + QStringLiteral(" item"));
            build::sellingPrice(db(), QString::fromLatin1(code), Amount::fromCents(cents));
            bill.stock.append({QString::fromLatin1(code), Amount::fromUnits(100000), std::nullopt, Amount()});
        }
        build::document(db(), bill);
        s.ctx.reloadInvList();
    }

    // Types the lines into a window's grid as a user does.
    template <class W>
    static void typeLines(W* w, const QList<Line>& lines)
    {
        for (int row = 0; row < lines.size(); ++row) {
            cell(w, row, ItemLineModel::ColItemCode, QString::fromLatin1(lines[row].item));
            cell(w, row, ItemLineModel::ColQuantity, QString::fromLatin1(lines[row].quantity));
            if (lines[row].discountRate) cell(w, row, ItemLineModel::ColDiscRate, QString::fromLatin1(lines[row].discountRate));
        }
    }
    template <class W>
    static void typeDiscount(W* w, const char* discount)
    {
        if (!discount) return;
        w->Discount->setFocus();
        w->Discount->selectAll();
        ui::keys(w->Discount, QString::fromLatin1(discount));
    }

    // A quotation of the lines turned into a sale order, the order into a
    // delivery challan and the challan into a sale invoice, as their
    // conversion buttons do; the invoice's TranNo.
    qint64 convertedThroughTheChain(const QList<Line>& lines)
    {
        build::Document q;
        q.type = TranQuotation;
        q.partyCode = Harbour;
        q.partyCode2 = Harbour;
        q.text1 = QStringLiteral("Harbour Stores");
        for (const Line& l : lines) {
            const Amount rate = Amount::fromVariant(
                Sql(db(), QStringLiteral("SELECT SellingPrice FROM StockLevel3 WHERE ItemCode = '%1'").arg(QString::fromLatin1(l.item)))
                    .scalar());
            const Amount quantity = *Amount::parse(QString::fromLatin1(l.quantity));
            q.stock.append({QString::fromLatin1(l.item), std::nullopt, quantity, Shares::atPrice(quantity, rate), 1, QString(), rate});
        }
        qint64 source = build::document(db(), q);
        const auto context = SalesChainConversion::contextOf(s.ctx);
        using Step = std::function<DocumentConversion::Plan(const StoredDocument&)>;
        const QList<std::pair<int, Step>> steps = {
            {TranQuotation, [&](const StoredDocument& d) { return SalesChainConversion::toSaleOrder(d, context); }},
            {TranSaleOrder, [&](const StoredDocument& d) { return SalesChainConversion::toChallan(d, context); }},
            {TranDeliveryChallan, [&](const StoredDocument& d) { return SalesChainConversion::toSaleInvoice(d, context); }},
        };
        for (const auto& [type, step] : steps) {
            DocumentKind kind;
            kind.tranType = type;
            const std::optional<StoredDocument> stored = DocumentStore(db(), kind, s.ctx.FYID).load(source);
            EXPECT_TRUE(stored.has_value());
            if (!stored) return 0;
            const DocumentConversion::Plan plan = step(*stored);
            source = DocumentConversion::write(db(), s.ctx.FYID, plan, source, type).tranNo;
        }
        return source;
    }

    RowValues header(qint64 tranNo) const { return stored::row(db(), QStringLiteral("Transactions"), tranNo); }
    static QString shown(Amount a) { return DocumentTotals::shown(a); }
    qint64 last(int type, const QString& condition = QStringLiteral("1 = 1")) const
    {
        return scalar(QStringLiteral("SELECT COALESCE(MAX(TranNo), 0) FROM Transactions WHERE TranType = %1 AND %2").arg(type).arg(condition))
            .toLongLong();
    }

    // Every figure a document stores: its header's amounts and words, its
    // lines, its entries and its open item.
    QStringList figures(qint64 tranNo) const
    {
        QStringList f;
        const QStringList queries = {
            QStringLiteral("SELECT Discount, Carriage, TrAmount, Received, Balance, WordsAmt FROM Transactions WHERE TranNo = %1"),
            QStringLiteral("SELECT Serial, ItemCode, StockIn, StockOut, Rate, GrossAmt, DiscRate, DiscAmt, ItemValue FROM StockFlow "
                           "WHERE TranNo = %1 ORDER BY Serial"),
            QStringLiteral("SELECT AccCode, AccName, Debit, Credit FROM SubTransactions WHERE TranNo = %1 "
                           "ORDER BY AccCode, Debit, Credit"),
            QStringLiteral("SELECT PartyCode, TrAmount, Payment, TotPayment FROM AgingDr WHERE TranNo = %1"),
        };
        for (const QString& sql : queries) {
            Sql q(db(), sql.arg(tranNo));
            q.exec();
            while (q.next()) {
                QStringList row;
                for (int i = 0; i < q.query().record().count(); ++i) row << q.query().value(i).toString();
                f << row.join(u'|');
            }
        }
        return f;
    }
};

} // namespace

TEST_F(SalePriceRoutes, TheSameLinesCostTheSameTypedIntoAnInvoiceConvertedFromAQuotationOrSoldAtTheTill)
{
    struct Case {
        const char* name;
        QList<Line> lines;
        const char* discount; // the additional discount, where typed
        bool pricesIncludeVat;
        Totals expected;      // the inclusive prices, to the cent
        bool converts;        // a quotation carries such lines (no discount)
        // The till charges the shelf prices under either setting: its VAT is
        // part of the total, never added to it. Without VAT in the prices the
        // additional discount comes off the total as it stands.
        Totals till;
    };
    const QList<Case> cases = {
        {"odd cent", {{"TIN05", "500"}}, nullptr, true, {"5238.10", "261.90", "5500.00"}, true, {"5238.10", "261.90", "5500.00"}},
        {"odd cent", {{"TIN05", "500"}}, nullptr, false, {"5500.00", "275.00", "5775.00"}, true, {"5238.10", "261.90", "5500.00"}},
        {"two items", {{"BOX20", "5"}, {"CAP15", "2"}}, nullptr, true, {"123.81", "6.19", "130.00"}, true, {"123.81", "6.19", "130.00"}},
        {"two items", {{"BOX20", "5"}, {"CAP15", "2"}}, nullptr, false, {"130.00", "6.50", "136.50"}, true, {"123.81", "6.19", "130.00"}},
        {"line discount", {{"MUG04", "2", "10"}, {"TIN05", "3"}}, nullptr, true, {"121.43", "6.07", "127.50"}, false,
         {"121.43", "6.07", "127.50"}},
        {"line discount", {{"MUG04", "2", "10"}, {"TIN05", "3"}}, nullptr, false, {"127.50", "6.38", "133.88"}, false,
         {"121.43", "6.07", "127.50"}},
        {"additional discount", {{"BOX20", "5"}, {"CAP15", "2"}}, "10", true, {"113.81", "5.69", "119.50"}, false,
         {"113.81", "5.69", "119.50"}},
        {"additional discount", {{"BOX20", "5"}, {"CAP15", "2"}}, "10", false, {"120.00", "6.00", "126.00"}, false,
         {"114.29", "5.71", "120.00"}},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.name) + (c.pricesIncludeVat ? ", prices with VAT" : ", prices without VAT");
        UserSettings::setPriceIncludesVat(c.pricesIncludeVat);

        SaleInvoicesSimple* invoice = open();
        chooseCustomer(invoice, Harbour);
        typeLines(invoice, c.lines);
        typeDiscount(invoice, c.discount);
        EXPECT_EQ(shownTotals(invoice), c.expected) << label << ", typed invoice";

        SaleInvoicesPOS* till = openTill();
        typeLines(till, c.lines);
        typeDiscount(till, c.discount);
        EXPECT_EQ(shownTotals(till), c.till) << label << ", till";

        if (c.converts) {
            const qint64 converted = convertedThroughTheChain(c.lines);
            const RowValues h = header(converted);
            const Amount net = h.amount(QStringLiteral("TrAmount"));
            const Amount vat = h.amount(QStringLiteral("Carriage"));
            EXPECT_EQ((Totals{shown(net - vat), shown(vat), shown(net)}), c.expected) << label << ", converted";
            EXPECT_EQ(h.amount(QStringLiteral("Balance")), net) << label;
            EXPECT_EQ(scalar(QStringLiteral("SELECT TrAmount FROM AgingDr WHERE TranNo = %1").arg(converted)).toLongLong(), net.raw());
            EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(COALESCE(Debit, 0)) - SUM(COALESCE(Credit, 0)) FROM SubTransactions "
                                            "WHERE TranNo = %1").arg(converted)).toLongLong(), 0) << label;
            // Opened in the invoice window it shows what it stores.
            s.closeAllWindows();
            auto* reopened = qobject_cast<SaleInvoicesSimple*>(
                OpenDocumentWindow(s.ctx, SaleInvoicesSimple::Name, SaleInvoicesSimple::ViewRight, converted));
            ASSERT_NE(reopened, nullptr);
            EXPECT_EQ(shownTotals(reopened), c.expected) << label << ", converted and opened";
        }
        s.messages.expectNone();
        s.closeAllWindows();
    }
}

TEST_F(SalePriceRoutes, AStoredSaleKeepsEveryFigureWhenOpenedAndSavedAgainUnderTheOtherSetting)
{
    // The kinds whose lines and totals read "Price IncludeVAT": each saves a
    // new document, and saves an opened one again.
    struct Kind {
        const char* window;
        int viewRight;
        int tranType;
        std::function<void(SaleInvoiceForm*)> prepare; // what the kind asks for beyond the lines
        std::function<void(SaleInvoiceForm*)> save;
    };
    const auto click = [](SaleInvoiceForm* w) { ui::click(w, QStringLiteral("SaveBttn")); };
    // A note refunded in full settles nothing of the invoice it names.
    const auto refund = [](SaleInvoiceForm* w) {
        ui::type(w, QStringLiteral("Received"), w->NetTotal->text());
        ui::leave(w->Received);
        ui::click(w, QStringLiteral("SaveBttn"));
    };
    const auto tender = [](SaleInvoiceForm* w) {
        ui::click(w, QStringLiteral("SaveBttn"));
        w->Received->selectAll();
        ui::keys(w->Received, w->NetTotal->text());
        ui::key(w->Received, Qt::Key_Return);
    };
    const QList<Line> lines = {{"TIN05", "500"}, {"MUG04", "2", "10"}};
    // Harbour's invoice of the tins and mugs a note takes back, typed and
    // paid in full in its window under the setting in effect; its number.
    const auto soldToHarbour = [&] {
        auto* sold = qobject_cast<SaleInvoiceForm*>(s.host->open(SaleInvoicesSimple::Name, OpenMode::Child, SaleInvoicesSimple::ViewRight));
        EXPECT_TRUE(sold && ui::showActive(sold));
        if (!sold) return QString();
        chooseCustomer(sold, Harbour);
        typeLines(sold, lines);
        ui::type(sold, QStringLiteral("Received"), sold->NetTotal->text());
        ui::leave(sold->Received);
        ui::click(sold, QStringLiteral("SaveBttn"));
        sold->close();
        return scalar(QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = (SELECT MAX(TranNo) FROM Transactions WHERE "
                                     "TranType = %1)")
                          .arg(TranSaleInvoice))
            .toString();
    };
    const QList<Kind> kinds = {
        {"SaleInvoicesSimple", SaleInvoicesSimple::ViewRight, TranSaleInvoice, [](SaleInvoiceForm*) {}, click},
        {"SaleInvoicesPOS", SaleInvoicesPOS::ViewRight, TranSaleInvoice, [](SaleInvoiceForm*) {}, tender},
        {"SaleReturns", SaleReturns::ViewRight, TranSaleReturn,
         [&](SaleInvoiceForm* w) {
             const QString invoiceNo = soldToHarbour();
             ASSERT_TRUE(ui::showActive(w));
             ui::type(w, QStringLiteral("D1"), invoiceNo);
             chooseCustomer(w, Harbour);
         },
         refund},
    };
    for (const Kind& k : kinds) {
        for (const bool savedWithVatInPrices : {true, false}) {
            const std::string label = std::string(k.window) + (savedWithVatInPrices ? ", saved with VAT in prices" : ", saved without");
            UserSettings::setPriceIncludesVat(savedWithVatInPrices);
            auto* w = qobject_cast<SaleInvoiceForm*>(s.host->open(QString::fromLatin1(k.window), OpenMode::Child, k.viewRight));
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(ui::showActive(w));
            k.prepare(w);
            typeLines(w, lines);
            typeDiscount(w, "7.25");
            const Totals typed = shownTotals(w);
            k.save(w);
            s.messages.expectNone();
            const qint64 tran = last(k.tranType);
            const QStringList saved = figures(tran);
            ASSERT_FALSE(saved.isEmpty()) << label;
            EXPECT_EQ(header(tran).amount(QStringLiteral("TrAmount")), *Amount::parse(typed.net)) << label;
            s.closeAllWindows();

            // Under the other setting it opens showing what it stores, and a
            // remark saved with it moves no figure.
            UserSettings::setPriceIncludesVat(!savedWithVatInPrices);
            auto* again = qobject_cast<SaleInvoiceForm*>(OpenDocumentWindow(s.ctx, QString::fromLatin1(k.window), k.viewRight, tran));
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(shownTotals(again), typed) << label;
            again->Desc->setPlainText(QStringLiteral("Checked by the manager"));
            k.save(again);
            s.messages.expectNone();
            EXPECT_EQ(figures(tran), saved) << label;

            // What the user changes is worked out under the sale's own rule:
            // one tin less comes off at the price it was sold at.
            s.closeAllWindows();
            again = qobject_cast<SaleInvoiceForm*>(OpenDocumentWindow(s.ctx, QString::fromLatin1(k.window), k.viewRight, tran));
            ASSERT_NE(again, nullptr);
            cell(again, 0, ItemLineModel::ColQuantity, QStringLiteral("499"));
            // The till charges the tin's shelf price under either setting.
            const bool tillSale = QString::fromLatin1(k.window) == SaleInvoicesPOS::Name;
            const Amount oneTin = savedWithVatInPrices || tillSale ? Amount::fromUnits(11) : Amount::fromCents(1155);
            EXPECT_EQ(*Amount::parse(again->NetTotal->text()), *Amount::parse(typed.net) - oneTin) << label;
            s.messages.expectNone();
            s.closeAllWindows();
        }
    }
}

TEST_F(SalePriceRoutes, ATillSaleStoresOnItsLinesWhatItCreditsToSalesUnderEitherSetting)
{
    struct Case {
        const char* name;
        QList<Line> lines;
        QList<const char*> values; // each line's stored value
        const char* sales;         // what the sale credits to sales
    };
    // The shelf price holds the VAT under either setting: 105.00 is 100.00 of
    // sales and 5.00 of VAT. Each line's VAT is taken out to the cent, so the
    // lines add up to the sales even where the VAT of their sum would be a
    // cent more (1.57 of 33.00 against three times 0.52).
    const QList<Case> cases = {
        {"one line of 105.00", {{"MUG04", "2"}}, {"100.00"}, "100.00"},
        {"three tins", {{"TIN05", "1"}, {"TIN05", "1"}, {"TIN05", "1"}}, {"10.48", "10.48", "10.48"}, "31.44"},
        {"a line discount", {{"MUG04", "2", "10"}, {"CAP15", "1"}}, {"90.00", "14.29"}, "104.29"},
    };
    for (const bool pricesIncludeVat : {true, false}) {
        for (const Case& c : cases) {
            const std::string label = std::string(c.name) + (pricesIncludeVat ? ", prices with VAT" : ", prices without VAT");
            UserSettings::setPriceIncludesVat(pricesIncludeVat);
            SaleInvoicesPOS* till = openTill();
            typeLines(till, c.lines);
            ui::click(till, QStringLiteral("SaveBttn"));
            tenderInFull(till);
            ui::key(till->Received, Qt::Key_Return);
            s.messages.expectNone();
            s.closeAllWindows();

            const qint64 sale = last(TranSaleInvoice);
            const Amount sales = Amount::fromRaw(
                scalar(QStringLiteral("SELECT SUM(COALESCE(Credit, 0)) FROM SubTransactions WHERE TranNo = %1 AND AccCode = %2")
                           .arg(sale)
                           .arg(AccSales))
                    .toLongLong());
            EXPECT_EQ(shown(sales), QString::fromLatin1(c.sales)) << label;
            QStringList values;
            Amount lineTotal;
            Sql lines(db(), QStringLiteral("SELECT ItemValue FROM StockFlow WHERE TranNo = :t ORDER BY Serial"));
            lines.bind(QStringLiteral(":t"), sale).exec();
            while (lines.next()) {
                const Amount value = Amount::fromVariant(lines.value(0));
                values << shown(value);
                lineTotal += value;
            }
            QStringList expected;
            for (const char* v : c.values) expected << QString::fromLatin1(v);
            EXPECT_EQ(values, expected) << label;
            EXPECT_EQ(shown(lineTotal), shown(sales)) << label;

            // The sale register and the item profit read the lines.
            RegisterQuery::Cursor registerLines(db(), s.ctx.FYID, ReportSide{}, FilterValues{});
            EXPECT_EQ(shown(registerLines.totals().TIn), shown(sales)) << label;
            ItemProfitQuery::Selection all;
            all.fyid = s.ctx.FYID;
            Amount profitSales;
            for (const ReportRow& row : ItemProfitQuery::read(db(), all))
                profitSales += row.value(QStringLiteral("SaleValue")).value<Amount>();
            EXPECT_EQ(shown(profitSales), shown(sales)) << label;

            // The next round starts from no sales.
            Sql(db(), QStringLiteral("DELETE FROM Transactions WHERE TranType = %1").arg(TranSaleInvoice)).exec();
        }
    }
}

TEST_F(SalePriceRoutes, AReturnCreditsWhatItsInvoiceChargedAndTheReportsAgreeWithTheLedgerOnNetSales)
{
    const QList<Line> sold = {{"TIN05", "3"}, {"MUG04", "2", "10"}, {"BOX20", "1"}};
    for (const bool invoicedWithVatInPrices : {true, false}) {
        const std::string label = invoicedWithVatInPrices ? "invoiced with VAT in prices" : "invoiced without";
        // Two single tins and an invoice of three lines, the last returned
        // whole after the setting changed.
        UserSettings::setPriceIncludesVat(invoicedWithVatInPrices);
        for (const QList<Line>& invoiceLines : {QList<Line>{{"TIN05", "1"}}, QList<Line>{{"TIN05", "1"}}, sold}) {
            SaleInvoicesSimple* w = open();
            chooseCustomer(w, Harbour);
            typeLines(w, invoiceLines);
            ui::click(w, QStringLiteral("SaveBttn"));
            s.messages.expectNone();
            s.closeAllWindows();
        }
        const qint64 invoice = last(TranSaleInvoice);
        const RowValues invoiced = header(invoice);

        UserSettings::setPriceIncludesVat(!invoicedWithVatInPrices);
        auto* r = qobject_cast<SaleReturns*>(s.host->open(SaleReturns::Name, OpenMode::Child, RightSaleReturns));
        ASSERT_NE(r, nullptr);
        ASSERT_TRUE(ui::showActive(r));
        ui::type(r, QStringLiteral("D1"), invoiced.text(QStringLiteral("DocNo")));
        ui::leave(r->D1);
        EXPECT_EQ(r->D1Date->date(), invoiced.date(QStringLiteral("TranDate")));
        chooseCustomer(r, Harbour);
        typeLines(r, sold);
        EXPECT_EQ(*Amount::parse(r->NetTotal->text()), invoiced.amount(QStringLiteral("TrAmount"))) << label;
        EXPECT_EQ(*Amount::parse(r->Carriage->text()), invoiced.amount(QStringLiteral("Carriage"))) << label;
        ui::click(r, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        s.closeAllWindows();

        // Net sales: the two tins. The register and the item profit read the
        // lines, the ledger the postings; all three agree to the cent.
        const Amount tin = invoicedWithVatInPrices ? Amount::fromCents(1048) : Amount::fromUnits(11);
        const Amount ledger = Amount::fromRaw(
            scalar(QStringLiteral("SELECT COALESCE(SUM(COALESCE(Credit, 0) - COALESCE(Debit, 0)), 0) FROM SubTransactions "
                                  "WHERE AccCode IN (%1, %2)").arg(AccSales).arg(AccSaleReturns))
                .toLongLong());
        EXPECT_EQ(ledger, tin * 2) << label;
        RegisterQuery::Cursor registerLines(db(), s.ctx.FYID, ReportSide{}, FilterValues{});
        EXPECT_EQ(registerLines.totals().TIn, tin * 2) << label;
        ItemProfitQuery::Selection all;
        all.fyid = s.ctx.FYID;
        Amount profitSales;
        for (const ReportRow& row : ItemProfitQuery::read(db(), all))
            profitSales += row.value(QStringLiteral("SaleValue")).value<Amount>();
        EXPECT_EQ(profitSales, tin * 2) << label;

        // The next round starts from no sales.
        Sql(db(), QStringLiteral("DELETE FROM Transactions WHERE TranType IN (%1, %2)").arg(TranSaleInvoice).arg(TranSaleReturn)).exec();
    }

    // The other return kind: a debit note returning every line of a bill
    // takes back exactly what the bill charged (bill and note share the
    // purchase totals, a whole-unit gross total with the VAT on top).
    registerPurchasesWindows(*s.host);
    const QList<std::tuple<const char*, const char*, const char*>> bought = {
        {"TIN05", "3", "10.40"}, {"MUG04", "2", "52.45"}, {"BOX20", "1", "19.99"}};
    for (const PurchaseKind* kind : {&PurchaseKind::bill(), &PurchaseKind::purchaseReturn()}) {
        auto* w = qobject_cast<PurchaseDocumentForm*>(s.host->open(kind->windowName, OpenMode::Child, kind->menuRight));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(ui::showActive(w));
        ui::type(w, QStringLiteral("PartyCodeTxt"), QString::number(Supplier));
        ui::leave(w->PartyCodeTxt);
        // The returned bill's number first: finding a bill it proposes that
        // bill's vendor invoice number.
        if (!kind->isBill()) ui::type(w, QStringLiteral("D2"), header(last(TranPurchaseBill)).text(QStringLiteral("DocNo")));
        ui::type(w, QStringLiteral("D1"), QStringLiteral("INV-204"));
        for (int row = 0; row < bought.size(); ++row) {
            const auto& [item, quantity, rate] = bought[row];
            cell(w, row, ItemLineModel::ColItemCode, QString::fromLatin1(item));
            cell(w, row, ItemLineModel::ColQuantity, QString::fromLatin1(quantity));
            cell(w, row, ItemLineModel::ColRate, QString::fromLatin1(rate));
        }
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        s.closeAllWindows();
    }
    const RowValues bill = header(last(TranPurchaseBill));
    const RowValues debitNote = header(last(TranPurchaseReturn));
    EXPECT_EQ(bill.amount(QStringLiteral("TrAmount")), Amount::fromCents(16380)); // 156.09 to 156.00, and 7.80
    EXPECT_EQ(debitNote.amount(QStringLiteral("TrAmount")), bill.amount(QStringLiteral("TrAmount")));
    EXPECT_EQ(debitNote.amount(QStringLiteral("Carriage")), bill.amount(QStringLiteral("Carriage")));
}
