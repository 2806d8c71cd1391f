#include "production/ProductionNote.h"

#include "common/printing/DocumentLayoutHeader.h"
#include "common/printing/PrintedQuantity.h"
#include "common/printing/PrintedRate.h"
#include "common/printing/ReportHandOver.h"
#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/Dates.h"
#include "data/Sql.h"

namespace ProductionNote {

namespace {

const QColor Grey(0x80, 0x80, 0x80);
const QColor Band(0xE0, 0xE0, 0xE0);
const QString Number = QStringLiteral("#,##0.00");
const QString Signed = QStringLiteral("#,##0.00;(#,##0.00)");
constexpr int Width = 13245;

} // namespace

Snapshot Snapshot::read(const QSqlDatabase& db, qint64 tranNo)
{
    Sql head(db, QStringLiteral("SELECT t.DocNo, t.TranDate, t.\"%1\", t.Cancel, t.%2, t.%3, t.%4, "
                                "t.%5, l.LocationName FROM Transactions t "
                                "LEFT JOIN StockLocation l ON l.LocationID = t.%6 WHERE t.TranNo = :t")
                     .arg(Columns::Remarks, Columns::Production::Labour, Columns::Production::Overhead,
                          Columns::Production::Outsourcing, Columns::Production::PartyName, Columns::LocationTo));
    head.bind(QStringLiteral(":t"), tranNo).exec();
    if (!head.next())
        throw DbError(DbError::Kind::Other, QStringLiteral("The saved production was not found; nothing was printed."));
    Snapshot s;
    s.readHeading(head, tranNo);
    s.labour = head.amount(Columns::Production::Labour);
    s.overhead = head.amount(Columns::Production::Overhead);
    s.outsourcing = head.amount(Columns::Production::Outsourcing);
    s.party = head.text(Columns::Production::PartyName);
    s.location = head.text(QStringLiteral("LocationName"));

    // The product (no StockOut) sorts first, then the components by the
    // quantity consumed.
    Sql lines(db, QStringLiteral(
                      "SELECT TranNo, FlowId, Serial, ItemCode, ItemName, "
                      "CASE WHEN StockIn IS NULL THEN StockOut END AS Qty, "
                      "CASE WHEN StockIn IS NULL THEN Unit ELSE '' END AS unit, "
                      "CASE WHEN StockIn IS NULL THEN Rate END AS Rate, "
                      "CASE WHEN StockIn IS NULL THEN GrossAmt END AS grossamt, "
                      "CASE WHEN StockIn IS NULL THEN GrossAmt ELSE 0 END AS valueout, "
                      "CASE WHEN StockOut IS NULL THEN StockIn END AS Qtyout, "
                      "CASE WHEN StockOut IS NULL THEN Unit ELSE '' END AS unitout, "
                      "CASE WHEN StockOut IS NULL THEN Rate END AS Rateout, "
                      "CASE WHEN StockOut IS NULL THEN GrossAmt END AS grossamtout, "
                      "CASE WHEN StockOut IS NULL THEN GrossAmt ELSE 0 END AS valuein "
                      "FROM StockFlow WHERE TranNo = :t ORDER BY StockOut, Serial, FlowId"));
    lines.bind(QStringLiteral(":t"), tranNo).exec();
    s.lines = ReportRows::read(lines,
                               {QStringLiteral("Qty"), QStringLiteral("Rate"), QStringLiteral("grossamt"),
                                QStringLiteral("valueout"), QStringLiteral("Qtyout"), QStringLiteral("Rateout"),
                                QStringLiteral("grossamtout"), QStringLiteral("valuein")},
                               ReportRows::NullAmounts::Empty);
    return s;
}

ReportLayout layout()
{
    ReportLayout l = ReportLayoutParts::page(LayoutName, QStringLiteral("Production and Assembly Note"),
                                             {PageOrientation::Portrait, 1800, 1700, 700, 700, Width, 8.25});

    l.reportHeader.set(QStringLiteral("Section6"), 0);

    ReportBand& h = l.pageHeader.set(QStringLiteral("Section2"), 2736);
    h.label(QStringLiteral("CoName"), QString(), 0, 0, Width, 435).center().size(18).bold();
    h.label(QStringLiteral("VLabel"), QStringLiteral("PRODUCTION & ASSEMBLY NOTE"), 3744, 576, 5760, 435)
        .center().size(15.75).bold().italic();
    h.label(QStringLiteral("INo"), QStringLiteral("Serial No."), 0, 1296, 1005, 285).size(9).italic();
    h.label(QStringLiteral("DocNo"), QString(), 1008, 1296, 1725, 285).size(9).bold();
    h.label(QStringLiteral("IDt"), QStringLiteral("Date"), 3168, 1296, 570, 285).size(9).italic();
    h.label(QStringLiteral("TranDate"), QString(), 3744, 1296, 1725, 285).size(9).bold();
    h.label(QStringLiteral("Label3"), QStringLiteral("Location"), 8640, 1296, 864, 285).size(9).italic();
    h.label(QStringLiteral("LocTxt"), QString(), 9504, 1296, 3735, 285).size(9).bold().grows();
    h.label(QStringLiteral("CLbl"), QStringLiteral("CANCELLED"), 0, 1440, Width, 720).center().overprints().size(27.75).bold().italic();
    h.shade(QStringLiteral("Shape5"), 0, 2016, Width, 585, Band);
    h.label(QStringLiteral("Label17"), QStringLiteral("PARTICULARS"), 0, 2016, 4800, 285).bold();
    h.label(QStringLiteral("Label1"), QStringLiteral("INPUTS"), 4896, 2016, 4100, 285).center().bold();
    h.label(QStringLiteral("Label2"), QStringLiteral("PRODUCTION OUTPUT"), 9072, 2016, 4170, 285).center().bold();
    h.label(QStringLiteral("Label10"), QStringLiteral("Item Code"), 0, 2304, 1296, 285).center().bold().italic();
    h.label(QStringLiteral("Label11"), QStringLiteral("Item Name"), 1296, 2304, 3600, 285).bold().italic();
    h.label(QStringLiteral("Label12"), QStringLiteral("Quantity"), 4896, 2304, 1005, 285).right().bold().italic();
    h.label(QStringLiteral("RLbl1"), QStringLiteral("Rate"), 6480, 2304, 1155, 285).right().bold().italic();
    h.label(QStringLiteral("VLbl1"), QStringLiteral("Value"), 7632, 2304, 1400, 285).right().bold().italic();
    h.label(QStringLiteral("Label6"), QStringLiteral("Quantity"), 9072, 2304, 1005, 285).right().bold().italic();
    h.label(QStringLiteral("RLbl2"), QStringLiteral("Rate"), 10656, 2304, 1155, 285).right().bold().italic();
    h.label(QStringLiteral("VLbl2"), QStringLiteral("Value"), 11808, 2304, 1400, 285).right().bold().italic();
    h.line(QStringLiteral("Line1"), 4860, 2016, 0, 585).outline(Grey);
    h.line(QStringLiteral("Line2"), 9036, 2016, 0, 585).outline(Grey);
    h.line(QStringLiteral("Line9"), 0, 2600, Width, 0).outline(Grey);

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 288);
    d.field(QStringLiteral("Text6"), QStringLiteral("ItemCode"), 0, 0, 1296, 285).center();
    d.field(QStringLiteral("Text18"), QStringLiteral("itemname"), 1296, 0, 3600, 285).grows();
    d.field(QStringLiteral("Text20"), QStringLiteral("qty"), 4896, 0, 1005, 285).right().number(PrintedQuantity::Decimals);
    d.field(QStringLiteral("Text23"), QStringLiteral("unit"), 5904, 0, 570, 285).center();
    d.field(QStringLiteral("Text21"), QStringLiteral("rate"), 6480, 0, 1155, 285).right().number(PrintedRate::Decimals);
    d.field(QStringLiteral("Text22"), QStringLiteral("grossamt"), 7632, 0, 1400, 285).right().number(Number);
    d.field(QStringLiteral("Text24"), QStringLiteral("qtyout"), 9072, 0, 1005, 285).right().number(PrintedQuantity::Decimals);
    d.field(QStringLiteral("Text27"), QStringLiteral("unitout"), 10080, 0, 570, 285).center();
    d.field(QStringLiteral("Text25"), QStringLiteral("rateout"), 10656, 0, 1155, 285).right().number(PrintedRate::Decimals);
    d.field(QStringLiteral("Text26"), QStringLiteral("grossamtout"), 11812, 0, 1400, 285).right().number(Number);
    d.line(QStringLiteral("Line4"), 4860, 0, 0, 288).outline(Grey);
    d.line(QStringLiteral("Line5"), 9036, 0, 0, 288).outline(Grey);
    d.line(QStringLiteral("Line11"), 0, 287, Width, 0).outline(Grey);

    l.pageFooter.set(QStringLiteral("Section3"), 0);

    ReportBand& f = l.reportFooter.set(QStringLiteral("Section7"), 3741);
    f.label(QStringLiteral("MLbl"), QStringLiteral("Material Cost"), 1296, 144, 3600, 285).size(9);
    f.sum(QStringLiteral("Function1"), QStringLiteral("valueout"), 7200, 144, 1830, 285).right().size(9).number(Signed);
    f.label(QStringLiteral("LLbl"), QStringLiteral("Factory Labour"), 1296, 432, 3600, 285).size(9);
    f.label(QStringLiteral("LabLbl"), QString(), 7200, 432, 1830, 285).right().size(9);
    f.label(QStringLiteral("FLbl"), QStringLiteral("Factory Overheads"), 1296, 720, 3600, 285).size(9);
    f.label(QStringLiteral("FOHLbl"), QString(), 7200, 720, 1830, 285).right().size(9);
    f.label(QStringLiteral("Label13"), QStringLiteral("Outsourcing Party: "), 1296, 1008, 1725, 285).size(9);
    f.label(QStringLiteral("OSParty"), QString(), 3024, 1008, 4100, 285).size(9);
    f.label(QStringLiteral("OSLbl"), QString(), 7200, 1008, 1830, 285).right().size(9);
    f.line(QStringLiteral("Line6"), 7200, 1368, 1830, 0).outline(Grey);
    f.shade(QStringLiteral("Shape2"), 0, 1440, Width, 285, Band);
    f.label(QStringLiteral("PLbl"), QStringLiteral("Total Value of Goods Manufactured"), 1296, 1440, 5800, 285).size(9).bold();
    f.sum(QStringLiteral("Function2"), QStringLiteral("valuein"), 7200, 1440, 1830, 285).right().size(9).bold().number(Signed);
    f.line(QStringLiteral("Line7"), 0, 1800, Width, 0).outline(Grey);
    f.label(QStringLiteral("Label9"), QStringLiteral("Remarks :"), 0, 2016, 1005, 285).size(9).italic();
    f.label(QStringLiteral("RemLbl"), QString(), 1008, 2016, 12240, 285).size(9).grows();
    f.line(QStringLiteral("Line13"), 0, 2592, Width, 0).outline(Grey);
    f.line(QStringLiteral("Line16"), 0, 3168, 1725, 0).outline(Grey);
    f.label(QStringLiteral("Label5"), QStringLiteral("Prepared By"), 0, 3168, 1155, 285).size(9).bold().italic();
    f.line(QStringLiteral("Line3"), 5760, 3168, 1725, 0).outline(Grey);
    f.label(QStringLiteral("Label8"), QStringLiteral("Verified By"), 5760, 3168, 1155, 285).size(9).bold().italic();
    f.line(QStringLiteral("Line17"), 11520, 3168, 1725, 0).outline(Grey);
    f.label(QStringLiteral("Label7"), QStringLiteral("Approved By"), 11520, 3168, 1290, 285).size(9).bold().italic();
    f.label(QStringLiteral("PrintByLbl"), QString(), 0, 3456, 3750, 285).size(9).italic();
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const Snapshot& run)
{
    // The company's name only: no logo, address or contact lines.
    l.item(QStringLiteral("CoName")).text = ctx.BizName;
    l.item(QStringLiteral("DocNo")).text = run.docNo;
    l.item(QStringLiteral("TranDate")).text = Dates::documentFormat(run.date);
    l.item(QStringLiteral("LocTxt")).text = run.location;
    l.item(QStringLiteral("RemLbl")).text = run.remarks;
    l.item(QStringLiteral("LabLbl")).text = run.labour.format(Number);
    l.item(QStringLiteral("FOHLbl")).text = run.overhead.format(Number);
    l.item(QStringLiteral("OSLbl")).text = run.outsourcing.format(Number);
    l.item(QStringLiteral("OSParty")).text = run.party;
    DocumentLayoutHeader::cancelledStamp(l, run.cancelled);
    l.item(QStringLiteral("PLbl")).text = QStringLiteral("Total Value of Goods Manufactured  ") + ctx.CurrencySymbol;
}

ReportLayout prepared(const LoginContext& ctx, const Snapshot& run)
{
    ReportLayout l = layout();
    initialize(l, ctx, run);
    return l;
}

void print(LoginContext& ctx, const Snapshot& run)
{
    ReportData lines = run.lines;
    ReportHandOver::show(ctx, prepared(ctx, run), lines, ReportHandOver::ByLine::UserName);
}

} // namespace ProductionNote
