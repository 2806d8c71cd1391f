#include "years/OpeningStock.h"

#include "core/documents/AmountLimits.h"
#include "core/documents/DocumentStore.h"
#include "common/printing/PrintedQuantity.h"
#include "common/printing/PrintedRate.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "data/Dates.h"
#include "data/DbError.h"
#include "data/DocumentRules.h"
#include "data/Sql.h"
#include "years/OpeningHeader.h"

namespace OpeningStock {

int itemCount(const QSqlDatabase& db)
{
    return Sql(db, QStringLiteral("SELECT COUNT(ItemCode) FROM StockLevel3")).scalar().toInt();
}

QList<RowValues> lines(const QSqlDatabase& db, qint64 tranNo, qint64 location)
{
    // Each line with the key of the item its code names as it is read: the
    // save refuses it when the code has come to name another item since.
    Sql q(db, QStringLiteral("SELECT f.*, (SELECT i.ItemKey FROM StockLevel3 i WHERE i.ItemCode = f.ItemCode COLLATE NOCASE) AS %1 "
                             "FROM StockFlow f WHERE f.TranNo = :tran AND f.LocationID = :loc ORDER BY f.Serial, f.FlowId")
                  .arg(ItemLineModel::ItemKeyColumn));
    q.bind(QStringLiteral(":tran"), tranNo).bind(QStringLiteral(":loc"), location).exec();
    QList<RowValues> out;
    while (q.next()) out.append(RowValues::fromRecord(q.query().record()));
    return out;
}

QList<RowValues> importLines(const QSqlDatabase& db)
{
    Sql q(db, QStringLiteral("SELECT ItemCode, ItemKey, ItemName, Unit, purchaseprice FROM StockLevel3 s WHERE ")
                  + DocumentRules::Filter::notService(QStringLiteral("s")) + QStringLiteral(" ORDER BY ItemCode"));
    q.exec();
    QList<RowValues> out;
    while (q.next()) {
        RowValues r;
        r.set(QStringLiteral("ItemCode"), q.text(QStringLiteral("ItemCode")))
            .set(ItemLineModel::ItemKeyColumn, q.value(QStringLiteral("ItemKey")).toLongLong())
            .set(QStringLiteral("ItemName"), q.text(QStringLiteral("ItemName")))
            .set(QStringLiteral("StockIn"), Amount())
            .set(QStringLiteral("Unit"), q.text(QStringLiteral("Unit")))
            .set(QStringLiteral("Rate"), Amount::fromVariant(q.value(QStringLiteral("purchaseprice"))))
            .set(QStringLiteral("GrossAmt"), Amount())
            .set(QStringLiteral("DiscRate"), Amount())
            .set(QStringLiteral("DiscAmt"), Amount())
            .set(QStringLiteral("ItemValue"), Amount());
        out.append(r);
    }
    return out;
}

QList<RowValues> rows(const QList<ItemLine>& lines)
{
    QList<RowValues> out;
    int serial = 0;
    for (const ItemLine& l : lines) {
        if (l.isBlank()) continue;
        RowValues r;
        if (l.flowId > 0) r.set(QStringLiteral("FlowId"), l.flowId);
        const Amount gross = l.gross.value_or(Amount());
        r.set(QStringLiteral("Serial"), ++serial).set(QStringLiteral("ItemCode"), l.itemCode);
        r.set(ItemLineModel::ItemKeyColumn, l.itemKey)
            .set(QStringLiteral("ItemName"), l.itemName)
            .set(QStringLiteral("ProductSerials"), l.serials)
            .set(QStringLiteral("Packs"), 1)
            .set(QStringLiteral("PackPcs"), 1)
            .set(QStringLiteral("Packing"), l.packing)
            .set(QStringLiteral("StockIn"), l.quantity.value_or(Amount()))
            .set(QStringLiteral("Unit"), l.unit)
            .set(QStringLiteral("Rate"), l.rate.value_or(Amount()))
            .set(QStringLiteral("GrossAmt"), gross)
            .set(QStringLiteral("DiscAmt"), Amount())
            .set(QStringLiteral("ItemValue"), gross)
            .set(QStringLiteral("JobID"), 0);
        if (l.discountRate) r.set(QStringLiteral("DiscRate"), *l.discountRate);
        else r.setNull(QStringLiteral("DiscRate"));
        out.append(r);
    }
    return out;
}

QByteArray stamp(const QSqlDatabase& db, qint64 tranNo, qint64 location)
{
    return DocumentStore::linesStamp(db, tranNo, LineScope::stockAt(location));
}

void save(const QSqlDatabase& db, int fyid, qint64 tranNo, qint64 location, const QList<ItemLine>& lines,
          const std::optional<QByteArray>& asRead)
{
    // A line whose quantity × rate the program cannot hold has no amount
    // to store; the store refuses the others beyond the line limit.
    for (int row = 0; row < lines.size(); ++row) {
        if (!lines[row].isBlank() && lines[row].tooLarge)
            throw DbError(DbError::Kind::Refused,
                          AmountLimits::lineTooLarge(AmountLimits::itemLine(row, lines[row].itemCode)).text
                              + QStringLiteral(" Nothing was saved."));
    }
    DocumentStore(db, OpeningHeader::kind(), fyid).saveLines(tranNo, LineScope::stockAt(location), rows(lines), asRead);
}

ReportData printData(const QSqlDatabase& db, qint64 tranNo, qint64 location)
{
    Sql cats(db, QStringLiteral("SELECT s3.CatID, s1.CatName FROM StockFlow f "
                                "JOIN StockLevel3 s3 ON s3.ItemCode = f.ItemCode "
                                "JOIN StockLevel1 s1 ON s1.CatID = s3.CatID "
                                "WHERE f.TranNo = :tran AND f.LocationID = :loc "
                                "GROUP BY s3.CatID, s1.CatName ORDER BY s3.CatID"));
    cats.bind(QStringLiteral(":tran"), tranNo).bind(QStringLiteral(":loc"), location).exec();
    ReportData categories = ReportRows::read(cats);

    Sql items(db, QStringLiteral("SELECT f.ItemCode, f.ItemName, f.StockIn, f.Unit, f.Rate, f.ItemValue, s3.CatID "
                                 "FROM StockFlow f JOIN StockLevel3 s3 ON s3.ItemCode = f.ItemCode "
                                 "WHERE f.TranNo = :tran AND f.LocationID = :loc ORDER BY f.ItemCode, f.Serial"));
    items.bind(QStringLiteral(":tran"), tranNo).bind(QStringLiteral(":loc"), location).exec();
    const ReportData lines = ReportRows::read(items, {QStringLiteral("StockIn"), QStringLiteral("Rate"), QStringLiteral("ItemValue")});
    ReportRows::relate(categories, lines, QStringLiteral("CatID"), QStringLiteral("CatID"));
    return categories;
}

ReportLayout layout(const LoginContext& ctx, const QString& locationName)
{
    const QString amounts = QStringLiteral("#,##0.00;(#,##0.00)");
    const QColor grey(0xE0, 0xE0, 0xE0);
    ReportLayout l = ReportLayoutParts::page(QStringLiteral("InvOB"), QStringLiteral("Inventory Opening Balances"),
                                             {PageOrientation::Portrait, 1000, 700, 700, 700, 10080, 9});

    ReportBand& rh = l.reportHeader.set(QStringLiteral("Section4"), 1300);
    rh.label(QStringLiteral("CoName"), QString(), 0, 0, 10080, 435).center().size(15.75).bold();
    rh.label(QStringLiteral("ReportLabel"), QStringLiteral("Inventory Opening Balances"), 0, 450, 10080, 360)
        .center().size(12).bold();
    rh.label(QStringLiteral("ReportDate"), QString(), 0, 900, 5000, 285).bold();
    rh.label(QStringLiteral("LocLbl"), QString(), 5080, 900, 5000, 285).right().bold();

    l.pageHeader.set(QStringLiteral("Section2"), 0);

    ReportGroup& categories = l.addGroup();
    ReportBand& gh = categories.header.set(QStringLiteral("Section6"), 720);
    gh.shade(QStringLiteral("Shape1"), 0, 30, 10080, 330, grey);
    gh.field(QStringLiteral("CatName"), QStringLiteral("catname"), 100, 60, 9800, 285).bold();
    gh.shade(QStringLiteral("Shape3"), 0, 390, 10080, 300, grey);
    gh.label(QStringLiteral("Label1"), QStringLiteral("Item Code"), 0, 405, 1500, 285).center().bold();
    gh.label(QStringLiteral("Label2"), QStringLiteral("Item Name"), 1560, 405, 3800, 285).bold();
    gh.label(QStringLiteral("Label3"), QStringLiteral("Quantity"), 5400, 405, 1300, 285).right().bold();
    gh.label(QStringLiteral("CLbl"), QStringLiteral("Cost"), 7300, 405, 1300, 285).right().bold();
    gh.label(QStringLiteral("VLbl"), QStringLiteral("Amount"), 8620, 405, 1460, 285).right().bold();

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 285);
    d.field(QStringLiteral("itemcode"), QStringLiteral("itemcode"), 0, 0, 1500, 285).center();
    d.field(QStringLiteral("itemname"), QStringLiteral("itemname"), 1560, 0, 3800, 285);
    d.field(QStringLiteral("stockin"), QStringLiteral("stockin"), 5400, 0, 1300, 285).right().number(PrintedQuantity::Decimals);
    d.field(QStringLiteral("unit"), QStringLiteral("unit"), 6720, 0, 560, 285).center();
    d.field(QStringLiteral("rate"), QStringLiteral("rate"), 7300, 0, 1300, 285).right().number(PrintedRate::Decimals);
    d.field(QStringLiteral("itemvalue"), QStringLiteral("itemvalue"), 8620, 0, 1460, 285).right().number(amounts);

    ReportBand& gf = categories.footer.set(QStringLiteral("Section7"), 400);
    gf.line(QStringLiteral("Line2"), 5400, 30, 4680, 0);
    gf.label(QStringLiteral("Label4"), QStringLiteral("Totals"), 1560, 60, 3800, 285).bold();
    gf.sum(QStringLiteral("QtyTotal"), QStringLiteral("stockin"), 5400, 60, 1300, 285).right().bold().number(PrintedQuantity::Decimals);
    gf.sum(QStringLiteral("ValueTotal"), QStringLiteral("itemvalue"), 8620, 60, 1460, 285).right().bold().number(amounts);

    ReportBand& pf = l.pageFooter.set(QStringLiteral("Section3"), 480);
    pf.line(QStringLiteral("Line1"), 0, 60, 10080, 0);
    pf.label(QStringLiteral("Label5"), QStringLiteral("Page  %p  of  %P"), 0, 150, 3000, 285).size(8.25).italic();
    pf.label(QStringLiteral("Label6"), QStringLiteral("Date %d"), 3500, 150, 3000, 285).size(8.25).italic().center();
    pf.label(QStringLiteral("PrintByLbl"), QString(), 6580, 150, 3500, 285).size(8.25).italic().right();

    ReportBand& rf = l.reportFooter.set(QStringLiteral("Section5"), 480);
    rf.shade(QStringLiteral("Shape2"), 0, 60, 10080, 360, grey);
    rf.label(QStringLiteral("TtlLbl"), QString(), 100, 100, 6000, 285).bold();
    rf.sum(QStringLiteral("GrandTotal"), QStringLiteral("itemvalue"), 7300, 100, 2780, 285).right().bold().number(amounts);

    // The texts the layout sets when it opens.
    l.item(QStringLiteral("CoName")).text = ctx.BizName;
    l.item(QStringLiteral("ReportDate")).text = QStringLiteral("As On ") + Dates::format(ctx.FYStart, QStringLiteral("MMM dd, yyyy"));
    l.item(QStringLiteral("LocLbl")).text = QStringLiteral("Inventory Location: ") + locationName;
    l.item(QStringLiteral("VLbl")).text = QStringLiteral("Amount ") + ctx.CurrencySymbol;
    l.item(QStringLiteral("CLbl")).text = QStringLiteral("Cost ") + ctx.CurrencySymbol;
    l.item(QStringLiteral("TtlLbl")).text = QStringLiteral("Total Value of Opening Inventory  ") + ctx.CurrencySymbol;
    // An item name too long for its column is shortened: the code beside it
    // names the item.
    l.item(QStringLiteral("itemname")).shortensBeside(QStringLiteral("itemcode"));
    return l;
}

} // namespace OpeningStock
