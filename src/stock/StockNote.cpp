#include "stock/StockNote.h"

#include "common/printing/DocumentLayoutHeader.h"
#include "common/printing/PrintedQuantity.h"
#include "common/printing/PrintedRate.h"
#include "common/printing/ReportHandOver.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/Dates.h"
#include "data/Sql.h"

namespace StockNote {

namespace {

const QColor Grey(0x80, 0x80, 0x80);
const QString AmountFormat = QStringLiteral("#,##0.00;(#,##0.00)");

} // namespace

const Kind& addAdjustment()
{
    static const Kind k{QStringLiteral("AddInvAdjustment"), QStringLiteral("Add Inventory Adjustment"),
                        QStringLiteral("ADD INVENTORY ADJUSTMENT"), QStringLiteral("stockin"), false};
    return k;
}

const Kind& reduceAdjustment()
{
    static const Kind k{QStringLiteral("RedInvAdjustment"), QStringLiteral("Reduce Inventory Adjustment"),
                        QStringLiteral("REDUCE INVENTORY ADJUSTMENT"), QStringLiteral("stockout"), false};
    return k;
}

const Kind& transfer()
{
    static const Kind k{QStringLiteral("InvTransfer"), QStringLiteral("Inventory Transfer"),
                        QStringLiteral("INVENTORY TRANSFER"), QStringLiteral("stockout"), true};
    return k;
}

Snapshot Snapshot::read(const QSqlDatabase& db, qint64 tranNo, const Kind& kind, const QString& words)
{
    Sql head(db, QStringLiteral("SELECT t.DocNo, t.TranDate, t.\"%1\", t.Cancel, lf.LocationName AS FromName, "
                                "lt.LocationName AS ToName FROM Transactions t "
                                "LEFT JOIN StockLocation lf ON lf.LocationID = t.%2 "
                                "LEFT JOIN StockLocation lt ON lt.LocationID = t.%3 WHERE t.TranNo = :t")
                     .arg(Columns::Remarks, Columns::LocationFrom, Columns::LocationTo));
    head.bind(QStringLiteral(":t"), tranNo).exec();
    if (!head.next())
        throw DbError(DbError::Kind::Other, QStringLiteral("The saved document was not found; nothing was printed."));
    Snapshot s;
    s.readHeading(head, tranNo);
    // An adjustment's one location is written to both columns.
    s.location = kind.transfer ? head.text(QStringLiteral("FromName")) : head.text(QStringLiteral("ToName"));
    s.locationTo = kind.transfer ? head.text(QStringLiteral("ToName")) : QString();
    s.words = words;

    // The quantity column comes from the kind, never from input.
    Sql lines(db, QStringLiteral("SELECT Serial, ItemName, StockIn, StockOut, Unit, Rate, GrossAmt FROM StockFlow "
                                 "WHERE TranNo = :t AND %1 IS NOT NULL ORDER BY Serial, FlowId")
                      .arg(kind.quantityField));
    lines.bind(QStringLiteral(":t"), tranNo).exec();
    s.lines = ReportRows::read(lines, {QStringLiteral("StockIn"), QStringLiteral("StockOut"), QStringLiteral("Rate"),
                                       QStringLiteral("GrossAmt")},
                               ReportRows::NullAmounts::Empty);
    return s;
}

ReportLayout layout(const Kind& kind)
{
    ReportLayout l = ReportLayoutParts::page(kind.name, kind.caption,
                                             {PageOrientation::Portrait, 1000, 700, 700, 700, 10080, 8.25});

    l.reportHeader.set(QStringLiteral("Section4"), 0);

    ReportBand& h = l.pageHeader.set(QStringLiteral("Section2"), 3600);
    h.image(QStringLiteral("Logo"), 0, 0, 2580, 1575);
    h.label(QStringLiteral("CoName"), QString(), 2592, 0, 7485, 435).right().size(18).bold();
    h.label(QStringLiteral("CoAdd"), QString(), 2592, 432, 7485, 285).right().size(9.75);
    h.label(QStringLiteral("CoTel"), QString(), 2592, 672, 7485, 285).right().size(9.75);
    h.label(QStringLiteral("CoEMail"), QString(), 2592, 912, 7485, 285).right().size(9.75);
    h.shade(QStringLiteral("HeadLine"), 0, 1584, 10080, 45, Grey);
    const int titleLeft = kind.transfer ? 5616 : 4320;
    // The title in a grey-bordered box.
    h.box(QStringLiteral("VBox"), titleLeft, 1800, 10080 - titleLeft, 435).outline(Grey);
    h.label(QStringLiteral("VLabel"), kind.title, titleLeft, 1800, 10080 - titleLeft, 435)
        .center().grows().size(15.75).bold().italic();
    // Number and date: beside the title on a transfer, under it on an
    // adjustment, whose location stands on the same row.
    const int numberTop = kind.transfer ? 1872 : 2448;
    h.label(QStringLiteral("INo"), QStringLiteral("Serial No."), 0, numberTop, 1005, 285).size(9).italic();
    h.label(QStringLiteral("DocNo"), QString(), kind.transfer ? 1296 : 1008, numberTop, 1725, 285).size(9).bold();
    h.label(QStringLiteral("IDt"), QStringLiteral("Date"), 3168, numberTop, 570, 285).size(9).italic();
    h.label(QStringLiteral("TranDate"), QString(), 3744, numberTop, 1725, 285).size(9).bold();
    if (kind.transfer) {
        h.label(QStringLiteral("Label6"), QStringLiteral("Transfer From"), 0, 2448, 1296, 285).size(9).italic();
        h.label(QStringLiteral("LocTxtFrom"), QString(), 1296, 2448, 3315, 285).size(9).bold().grows();
        h.label(QStringLiteral("Label1"), QStringLiteral("Transfer To"), 5616, 2448, 1164, 285).size(9).italic();
        h.label(QStringLiteral("LocTxtTo"), QString(), 6768, 2448, 3315, 285).size(9).bold().grows();
    } else {
        h.label(QStringLiteral("Label1"), QStringLiteral("Location"), 5904, 2448, 864, 285).size(9).italic();
        h.label(QStringLiteral("LocTxt"), QString(), 6768, 2448, 3315, 285).size(9).bold().grows();
    }
    h.label(QStringLiteral("CLbl"), QStringLiteral("CANCELLED"), 0, 2592, 10080, 720).center().overprints().size(27.75).bold().italic();
    h.shade(QStringLiteral("Shape5"), 0, 3024, 10080, 45, Grey);
    h.label(QStringLiteral("Label2"), QStringLiteral("Serial"), 0, 3168, 720, 285).center().bold().italic();
    h.label(QStringLiteral("Label13"), QStringLiteral("Particulars"), 864, 3168, 2886, 285).bold().italic();
    h.label(QStringLiteral("Label3"), QStringLiteral("Quantity"), 5760, 3168, 1020, 285).right().bold().italic();
    h.label(QStringLiteral("Lbl5"), QStringLiteral("Rate"), 7056, 3168, 1440, 285).right().bold().italic();
    h.label(QStringLiteral("Lbl1"), QStringLiteral("Amount"), 8496, 3168, 1590, 285).right().bold().italic();
    h.line(QStringLiteral("Line1"), 0, 3456, 10080, 0).outline(Grey);

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 285);
    d.field(QStringLiteral("Text1"), QStringLiteral("serial"), 0, 0, 720, 285).center().grows();
    d.field(QStringLiteral("Text18"), QStringLiteral("itemname"), 864, 0, 4455, 285).grows();
    d.field(QStringLiteral("Text29"), kind.quantityField, 5328, 0, 1155, 285).right().number(PrintedQuantity::Decimals);
    d.field(QStringLiteral("Text37"), QStringLiteral("unit"), 6480, 0, 570, 285).center();
    d.field(QStringLiteral("Text30"), QStringLiteral("rate"), 7056, 0, 1440, 285).right().number(PrintedRate::Decimals);
    d.field(QStringLiteral("Text31"), QStringLiteral("grossamt"), 8496, 0, 1590, 285).right().number(AmountFormat);

    l.pageFooter.set(QStringLiteral("Section3"), 0);

    ReportBand& f = l.reportFooter.set(QStringLiteral("Section7"), 3165);
    f.line(QStringLiteral("Line2"), 0, 288, 10080, 0).outline(Grey);
    f.label(QStringLiteral("TLbl"), QStringLiteral("Total"), 6768, 288, 1440, 285).right().size(9).bold().italic();
    f.sum(QStringLiteral("Function1"), QStringLiteral("grossamt"), 8352, 288, 1725, 285).right().size(9).bold().number(AmountFormat);
    f.shade(QStringLiteral("Shape1"), 0, 576, 10080, 45, Grey);
    f.label(QStringLiteral("Label15"), QStringLiteral("Amount in Words :"), 0, 864, 1728, 285).size(9).italic();
    f.label(QStringLiteral("WrdsLbl"), QString(), 1728, 864, 8364, 570).size(9);
    f.label(QStringLiteral("Label5"), QStringLiteral("Remarks :"), 0, 1440, 1005, 285).size(9).italic();
    f.label(QStringLiteral("RemLbl"), QString(), 1728, 1440, 8349, 285).size(9).grows();
    f.line(QStringLiteral("Line16"), 0, 2592, 1725, 0).outline(Grey);
    f.label(QStringLiteral("Label10"), QStringLiteral("Prepared By"), 0, 2592, 1155, 285).size(9).bold().italic();
    f.line(QStringLiteral("Line3"), 4176, 2592, 1725, 0).outline(Grey);
    f.label(QStringLiteral("Label4"), QStringLiteral("Verified By"), 4176, 2592, 1155, 285).size(9).bold().italic();
    f.line(QStringLiteral("Line17"), 8352, 2592, 1725, 0).outline(Grey);
    f.label(QStringLiteral("Label11"), QStringLiteral("Approved By"), 8352, 2592, 1290, 285).size(9).bold().italic();
    f.label(QStringLiteral("PrintByLbl"), QString(), 0, 2880, 3750, 285).size(9).italic();
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const Kind& kind, const Snapshot& doc)
{
    // The company heading always prints: the logo beside the lines, or the
    // lines centred across the page.
    DocumentLayoutHeader heading;
    heading.logoOrCentred(l, ctx);
    for (const QString& name : heading.companyLines) l.item(name).text = DocumentLayoutHeader::companyText(ctx, name);
    l.item(QStringLiteral("DocNo")).text = doc.docNo;
    l.item(QStringLiteral("TranDate")).text = Dates::documentFormat(doc.date);
    if (kind.transfer) {
        l.item(QStringLiteral("LocTxtFrom")).text = doc.location;
        l.item(QStringLiteral("LocTxtTo")).text = doc.locationTo;
    } else {
        l.item(QStringLiteral("LocTxt")).text = doc.location;
    }
    l.item(QStringLiteral("RemLbl")).text = doc.remarks;
    l.item(QStringLiteral("WrdsLbl")).text = doc.words;
    DocumentLayoutHeader::cancelledStamp(l, doc.cancelled);
    l.item(QStringLiteral("TLbl")).text = QStringLiteral("Total  ") + ctx.CurrencySymbol;
}

ReportLayout prepared(const LoginContext& ctx, const Kind& kind, const Snapshot& document)
{
    ReportLayout l = layout(kind);
    initialize(l, ctx, kind, document);
    return l;
}

void print(LoginContext& ctx, const Kind& kind, const Snapshot& document)
{
    ReportData lines = document.lines;
    ReportHandOver::show(ctx, prepared(ctx, kind, document), lines, ReportHandOver::ByLine::UserName);
}

} // namespace StockNote
