// Every document layout that prints a line's quantity prints it as it was
// sold, bought or moved: 1.5 never prints as 2, nor 0.125 as 0.13. The
// layouts are the catalogue's, built and filled as their windows print them.

#include "data/Amount.h"
#include "pageengine/ReportPaginator.h"
#include "support/LayoutDump.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

Amount A(const char* text) { return *Amount::parse(QString::fromLatin1(text)); }

// The detail fields that hold a line's quantity.
bool isQuantityField(const QString& field)
{
    for (const char* name : {"stockout", "stockin", "qty", "qtyout"})
        if (field.compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The rows as the layout reads them: under each of its groups (none keyed
// by a field here), one group row holding them.
ReportData nestedRows(const ReportLayout& l, const ReportData& lines)
{
    ReportData rows = lines;
    for (int g = l.groupCount(); g >= 1; --g) {
        ReportRow parent;
        parent.children = rows;
        rows = {parent};
    }
    return rows;
}

} // namespace

TEST(PrintedQuantities, EveryDocumentPrintsALinesQuantityWithTheDecimalsItHas)
{
    // Each document layout that prints line quantities; the narrow ones
    // print a whole quantity without decimals.
    const struct {
        const char* entry;
        bool whole;
    } documents[] = {
        {"Invoice", false},
        {"Invoice0", false},
        {"Invoice01", false},
        {"Invoice02", true},
        {"InvoiceReceiptRoll/1/0", true},
        {"TillReceiptRoll/1/0", true},
        {"rptInvoice7", false},
        {"SReturn", false},
        {"PurchaseBill", false},
        {"PReturn", false},
        {"Quotation", false},
        {"SaleOrder", false},
        {"PurchaseOrder", false},
        {"DeliveryChallan", false},
        {"OGP", false},
        {"IGP", false},
        {"StockNote/add", false},
        {"StockNote/reduce", false},
        {"StockNote/transfer", false},
        {"ProdAssembly", false},
        {"InvOB", false},
    };
    // A quantity as typed, and as the layouts print it.
    const struct {
        const char* quantity;
        const char* whole;
        const char* decimals;
    } quantities[] = {
        {"1.5", "1.5", "1.50"},
        {"0.5", "0.5", "0.50"},
        {"2", "2", "2.00"},
        {"0.125", "0.125", "0.125"},
        {"1234.0625", "1234.0625", "1,234.0625"},
        {"-1.25", "(1.25)", "(1.25)"},
    };

    layoutdump::Company company;
    QHash<QString, layoutdump::Entry> catalogue;
    for (const layoutdump::Entry& e : layoutdump::entries()) catalogue.insert(e.name, e);
    for (const auto& d : documents) {
        SCOPED_TRACE(d.entry);
        ASSERT_TRUE(catalogue.contains(QString::fromLatin1(d.entry)));
        const ReportLayout l = layoutdump::built(catalogue.value(QString::fromLatin1(d.entry)), company);
        QStringList items;
        for (const ReportItem& i : l.detail.items)
            if (isQuantityField(i.field)) items << i.name;
        ASSERT_FALSE(items.isEmpty()) << "no quantity column";

        ReportData lines;
        QStringList expected;
        for (const auto& q : quantities) {
            ReportRow r;
            for (const ReportItem& i : l.detail.items)
                if (isQuantityField(i.field)) r.set(i.field, QVariant::fromValue(A(q.quantity)));
            lines.append(r);
            expected << QString::fromLatin1(d.whole ? q.whole : q.decimals);
        }
        const ReportDocument doc = ReportPaginator::paginate(l, nestedRows(l, lines), layoutdump::Day);
        for (const QString& item : items) {
            QStringList printed;
            for (const ReportPage& p : doc.pages)
                for (const PageText* t : p.named(item)) printed << t->text;
            EXPECT_EQ(printed, expected) << item.toStdString();
        }
    }
}
