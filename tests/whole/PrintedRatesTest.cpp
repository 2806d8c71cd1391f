// Every layout that prints a rate, a cost, a price or a quantity prints the
// figure stored, with every decimal it has: a rate of 1.2345 never prints as
// 1.23, nor a quantity of 0.125 as 0.13, so that a line's quantity times its
// rate is the amount printed beside them and a column's sum is the sum of
// what it prints. The layouts are the catalogue's, built and filled as their
// windows print them.

#include "data/Amount.h"
#include "data/Shares.h"
#include "pageengine/ReportPaginator.h"
#include "support/LayoutDump.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

Amount A(const char* text) { return *Amount::parse(QString::fromLatin1(text)); }

// What one layout prints in a line: the field of its quantity, of its rate
// (none: the layout prints no rate) and of the amount that is the two
// multiplied (none: it prints no such amount, or prints it otherwise).
struct Columns {
    const char* entry;
    const char* quantity;
    const char* rate = nullptr;
    const char* amount = nullptr;
};

// The rows as the layout reads them: under each group that takes a level of
// nested rows, one row holding the rows of the next level; a group keyed by
// a field takes the rows of its level as they stand (one run, none of them
// carrying the key).
ReportData nestedRows(const ReportLayout& l, const ReportData& lines)
{
    ReportData rows = lines;
    for (int g = l.groupCount(); g >= 1; --g) {
        if (!l.group(g).keyField.isEmpty()) continue;
        ReportRow parent;
        parent.children = rows;
        rows = {parent};
    }
    return rows;
}

// The items of the layout that print the field, as fields or as sums.
QStringList itemsOf(const ReportLayout& l, const QString& field, ItemKind kind)
{
    QStringList names;
    for (const ReportBand* b : l.bands())
        for (const ReportItem& i : b->items)
            if (i.kind == kind && i.visible && i.field.compare(field, Qt::CaseInsensitive) == 0) names << i.name;
    return names;
}

// The texts an item printed, page after page; each must print whole.
QStringList printed(const ReportDocument& doc, const QString& item)
{
    QStringList texts;
    for (const ReportPage& p : doc.pages)
        for (const PageText* t : p.named(item)) {
            EXPECT_EQ(t->lines, QStringList{t->text}) << item.toStdString() << ": a figure prints whole on one line";
            texts << t->text;
        }
    return texts;
}

// A printed figure as the number it reads as.
Amount readBack(const QString& text)
{
    const std::optional<Amount> a = Amount::parse(text);
    EXPECT_TRUE(a.has_value()) << text.toStdString();
    return a.value_or(Amount());
}

} // namespace

TEST(PrintedRates, EveryLayoutPrintsRatesCostsAndQuantitiesAsStoredAndItsLinesAddAcross)
{
    const Columns layouts[] = {
        // Documents: the quantity as moved, the rate and the gross amount.
        {"Invoice", "stockout", "rate", "grossamt"},
        {"Invoice0", "stockout", "rate", "grossamt"},
        {"Invoice01", "stockout", "rate", "grossamt"},
        {"Invoice02", "stockout", "rate", "grossamt"},
        {"InvoiceReceiptRoll/1/0", "stockout", "rate", "grossamt"},
        {"TillReceiptRoll/1/0", "stockout", "rate", "grossamt"},
        {"rptInvoice7", "StockOut", "Rate", "GrossAmt"},
        {"SReturn", "stockin", "rate", "grossamt"},
        {"PurchaseBill", "stockin", "rate", "grossamt"},
        {"PReturn", "stockout", "rate", "grossamt"},
        {"Quotation", "stockout", "rate", "grossamt"},
        {"SaleOrder", "stockout", "rate", "grossamt"},
        {"PurchaseOrder", "stockin", "rate", "grossamt"},
        {"DeliveryChallan", "stockout"},
        {"OGP", "stockout"},
        {"IGP", "stockin"},
        {"StockNote/add", "stockin", "rate", "grossamt"},
        {"StockNote/reduce", "stockout", "rate", "grossamt"},
        {"StockNote/transfer", "stockout", "rate", "grossamt"},
        {"ProdAssembly", "qty", "rate", "grossamt"},
        {"ProdAssembly", "qtyout", "rateout", "grossamtout"},
        {"InvOB", "stockin", "rate", "itemvalue"},
        // Reports: what was sold or bought at what rate, the cost of what
        // was sold and of what is held, the price lists.
        {"SalePurchDetail/sale", "TotQty", "Rate"},
        {"SalePurchDetail/purchase", "TotQty", "Rate"},
        {"SalePurchItems/sale", "Quantity", "MinRate"},
        {"SalePurchItems/sale", "Quantity", "MaxRate"},
        {"SalePurchItems/purchase", "Quantity", "AvgRate"},
        {"PurchSaleAnalysis/1", "Quantity", "Rate", "GrossAmount"},
        {"PurchSaleAnalysis/3", "Quantity", "Rate", "GrossAmount"},
        {"PurchSaleAnalysis/5", "Quantity", "Rate", "GrossAmount"},
        {"ItemProfits", "QtySold", "ValuationCost2", "TtlCost"},
        {"StockBalRpt2", "clbal", "valuationcost2", "itemvalues"},
        {"StockBalRptRange2", "clbal", "valuationcost2", "itemvalues"},
        {"ChartPriceList", nullptr, "Sellingprice"},
        {"BrandPriceList", nullptr, "Sellingprice"},
        {"ServiceRateList", nullptr, "Sellingprice"},
        // Reports of quantities alone.
        {"StockBalRpt", "opbal"},
        {"StockBalRpt", "qtyin"},
        {"StockBalRpt", "qtyout"},
        {"StockBalRptRange", "clbal"},
        {"StockBinRpt/year", "stockin"},
        {"StockBinRpt/period", "stockout"},
        {"StockBinRpt/period", "balance"},
        {"StockBinRptMulti/year", "stockin"},
        {"StockBinRptMulti/period", "stockout"},
        {"StockBinRptMulti/period", "balance"},
        {"OrderTracking/sale", "qtyorder"},
        {"OrderTracking/sale", "qtyout"},
        {"OrderTracking/purchase", "bal"},
        {"InvBelowReorderRep", "reorderlevel"},
        {"InvBelowReorderRep", "tbal"},
    };
    // Lines of four-decimal rates and quantities of up to four decimals:
    // 999,999.50 at 1.2345 is 1,234,499.38, not 1,229,999.39 (at 1.23);
    // 1.50 at 15,432.1234 is 23,148.19, not 23,148.18 (at 15,432.12).
    const struct {
        const char* quantity;
        const char* rate;
    } lines[] = {
        {"999999.5", "1.2345"},
        {"12345.6789", "12345.6789"},
        {"0.125", "1.2345"},
        {"1.5", "15432.1234"},
        {"2", "1.5"},
    };

    layoutdump::Company company;
    QHash<QString, layoutdump::Entry> catalogue;
    for (const layoutdump::Entry& e : layoutdump::entries()) catalogue.insert(e.name, e);
    for (const Columns& c : layouts) {
        SCOPED_TRACE(std::string(c.entry) + " " + (c.quantity ? c.quantity : "") + " " + (c.rate ? c.rate : ""));
        ASSERT_TRUE(catalogue.contains(QString::fromLatin1(c.entry)));
        const ReportLayout l = layoutdump::built(catalogue.value(QString::fromLatin1(c.entry)), company);
        const auto field = [](const char* name) { return name ? QString::fromLatin1(name) : QString(); };
        const QString quantity = field(c.quantity);
        const QString rate = field(c.rate);
        const QString amount = field(c.amount);

        ReportData rows;
        Amount quantities;
        for (const auto& line : lines) {
            const Amount q = A(line.quantity);
            const Amount r = A(line.rate);
            ReportRow row;
            if (!quantity.isEmpty()) row.set(quantity, QVariant::fromValue(q));
            if (!rate.isEmpty()) row.set(rate, QVariant::fromValue(r));
            if (!amount.isEmpty()) row.set(amount, QVariant::fromValue(Shares::atPrice(q, r)));
            rows.append(row);
            quantities += q;
        }
        const ReportDocument doc = ReportPaginator::paginate(l, nestedRows(l, rows), layoutdump::Day);

        // Each figure reads back as the one stored; a rate shows two
        // decimals at least.
        const auto column = [&](const QString& f) {
            QList<QStringList> texts;
            const QStringList items = itemsOf(l, f, ItemKind::Field);
            EXPECT_FALSE(items.isEmpty()) << f.toStdString() << ": no column";
            for (const QString& item : items) texts << printed(doc, item);
            return texts;
        };
        if (!quantity.isEmpty())
            for (const QStringList& texts : column(quantity)) {
                ASSERT_EQ(texts.size(), qsizetype(std::size(lines)));
                for (qsizetype i = 0; i < texts.size(); ++i) EXPECT_EQ(readBack(texts[i]), A(lines[i].quantity)) << texts[i].toStdString();
            }
        if (!rate.isEmpty())
            for (const QStringList& texts : column(rate)) {
                ASSERT_EQ(texts.size(), qsizetype(std::size(lines)));
                for (qsizetype i = 0; i < texts.size(); ++i) {
                    EXPECT_EQ(readBack(texts[i]), A(lines[i].rate)) << texts[i].toStdString();
                    EXPECT_GE(texts[i].size() - texts[i].indexOf(u'.') - 1, 2) << texts[i].toStdString();
                }
            }
        // The printed quantity times the printed rate is the printed amount.
        if (!amount.isEmpty()) {
            const QStringList q = column(quantity).value(0);
            const QStringList r = column(rate).value(0);
            const QStringList a = column(amount).value(0);
            ASSERT_EQ(a.size(), qsizetype(std::size(lines)));
            for (qsizetype i = 0; i < a.size(); ++i)
                EXPECT_EQ(readBack(a[i]), Shares::atPrice(readBack(q[i]), readBack(r[i])))
                    << q[i].toStdString() << " x " << r[i].toStdString() << " printed " << a[i].toStdString();
        }
        // A sum of quantities is the sum of those printed above it.
        if (!quantity.isEmpty())
            for (const QString& sum : itemsOf(l, quantity, ItemKind::Sum))
                for (const QString& text : printed(doc, sum)) EXPECT_EQ(readBack(text), quantities) << sum.toStdString();
    }
}
