#include "production/JobCardRpt.h"

#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"

namespace JobCardRpt {

namespace {

const QColor Grey(0x80, 0x80, 0x80);
const QColor LightGrey(0xE0, 0xE0, 0xE0);
constexpr int Width = 9936;
constexpr int ValueLeft = 1700;
constexpr int ValueWidth = 3200;
constexpr int BoxLeft = 5340;
constexpr int BoxWidth = Width - BoxLeft;

void caption(ReportBand& b, const QString& name, const QString& text, int left, int top, int width = ValueLeft - 60)
{
    b.label(name, text, left, top, width, 240).size(9).italic();
}

ReportItem& value(ReportBand& b, const QString& name, const QString& field, int left, int top, int width = ValueWidth)
{
    return b.field(name, field, left, top, width, 240).size(9).bold();
}

} // namespace

ReportLayout layout()
{
    ReportLayout l = ReportLayoutParts::page(Name, QStringLiteral("Job Card"),
                                             {PageOrientation::Portrait, 1000, 900, 720, 720, Width, 9});

    ReportBand& rh = l.reportHeader.set(QStringLiteral("Section4"), 1450);
    rh.label(QStringLiteral("CoName"), QString(), 0, 0, 6600, 435).family(QStringLiteral("Century")).size(18).bold();
    rh.label(QStringLiteral("CoAdd"), QString(), 0, 480, 6600, 255).size(9.75);
    rh.label(QStringLiteral("CoTel"), QString(), 0, 735, 6600, 255).size(9.75);
    rh.label(QStringLiteral("CoEMail"), QString(), 0, 990, 6600, 255).size(9.75);
    rh.shade(QStringLiteral("Shape1"), 6840, 240, 3096, 570, LightGrey);
    rh.label(QStringLiteral("Label1"), QStringLiteral("JOB CARD"), 6840, 300, 3096, 450).center().size(18).bold().italic();
    rh.shade(QStringLiteral("Line1"), 0, 1350, Width, 30, Grey);

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 7580);
    int top = 120;
    const auto row = [&](const QString& capName, const QString& text, const QString& valName, const QString& field) -> ReportItem& {
        caption(d, capName, text, 0, top);
        ReportItem& v = value(d, valName, field, ValueLeft, top);
        top += 360;
        return v;
    };
    row(QStringLiteral("Label2"), QStringLiteral("Job No."), QStringLiteral("Text1"), QStringLiteral("JobNo"));
    row(QStringLiteral("Label3"), QStringLiteral("Date"), QStringLiteral("Text2"), QStringLiteral("JobDate")).date(QStringLiteral("dd/MM/yyyy"));
    row(QStringLiteral("Label4"), QStringLiteral("Order No & Date"), QStringLiteral("Text3"), QStringLiteral("orderrefdate"));
    row(QStringLiteral("Label5"), QStringLiteral("Exp. Delivery Date"), QStringLiteral("Text4"), QStringLiteral("ExpDeliverydate"));
    caption(d, QStringLiteral("Label6"), QStringLiteral("Job Incharge"), 0, top);
    d.label(QStringLiteral("InchLbl"), QString(), ValueLeft, top, ValueWidth, 480).size(9).bold().grows();
    top += 600;
    row(QStringLiteral("Label7"), QStringLiteral("Estimated Cost"), QStringLiteral("Text5"), QStringLiteral("EstimatedCost"));
    row(QStringLiteral("Label8"), QStringLiteral("Value of Job"), QStringLiteral("Text6"), QStringLiteral("ValueofWork"));
    caption(d, QStringLiteral("Label9"), QStringLiteral("Job Status"), 0, top);
    value(d, QStringLiteral("Text7"), QStringLiteral("Status"), ValueLeft, top, 900);
    caption(d, QStringLiteral("Label10"), QStringLiteral("Completion Date"), 2700, top, 1300);
    value(d, QStringLiteral("Text8"), QStringLiteral("CompletionDate"), 4060, top, BoxLeft - 4120).grows();
    // Under the two boxes, across the page.
    top = 4260;
    caption(d, QStringLiteral("Label11"), QStringLiteral("Delivery Ref. No. & Date"), 0, top, 2400);
    value(d, QStringLiteral("Text9"), QStringLiteral("DeliveryRefdate"), 2460, top, Width - 2460).grows();

    // The description box and the customer box at the right.
    d.box(QStringLiteral("Shape2"), BoxLeft, 60, BoxWidth, 1500).outline(Grey);
    caption(d, QStringLiteral("Label12"), QStringLiteral("Job Description"), BoxLeft + 90, 120, 2000);
    value(d, QStringLiteral("Text10"), QStringLiteral("JobDesc"), BoxLeft + 90, 390, BoxWidth - 180).grows();
    d.box(QStringLiteral("Shape3"), BoxLeft, 1680, BoxWidth, 2400).outline(Grey);
    caption(d, QStringLiteral("Label13"), QStringLiteral("Party Name"), BoxLeft + 90, 1740, 1400);
    value(d, QStringLiteral("Text11"), QStringLiteral("CustomerName"), BoxLeft + 1500, 1740, BoxWidth - 1590);
    caption(d, QStringLiteral("Label14"), QStringLiteral("Contact Person"), BoxLeft + 90, 2100, 1400);
    value(d, QStringLiteral("Text12"), QStringLiteral("Contact"), BoxLeft + 1500, 2100, BoxWidth - 1590);
    caption(d, QStringLiteral("Label15"), QStringLiteral("Address"), BoxLeft + 90, 2460, 1400);
    d.field(QStringLiteral("Text13"), QStringLiteral("Address"), BoxLeft + 1500, 2460, BoxWidth - 1590, 720).size(9).bold();
    caption(d, QStringLiteral("Label16"), QStringLiteral("Telephone"), BoxLeft + 90, 3300, 1400);
    value(d, QStringLiteral("Text14"), QStringLiteral("Telephone"), BoxLeft + 1500, 3300, BoxWidth - 1590);

    // The remarks across the page at the bottom.
    d.box(QStringLiteral("Shape4"), 0, 4800, Width, 2700).outline(Grey);
    caption(d, QStringLiteral("Label17"), QStringLiteral("Remarks"), 90, 4860, 2000);
    value(d, QStringLiteral("Text15"), QStringLiteral("Remarks"), 90, 5130, Width - 180).grows();

    ReportBand& rf = l.reportFooter.set(QStringLiteral("Section5"), 390);
    rf.label(QStringLiteral("Label18"), QStringLiteral("Date %d"), 0, 90, 2880, 240).size(8.25).italic();
    rf.label(QStringLiteral("PrintByLbl"), QString(), 4320, 90, Width - 4320, 240).right().size(8.25).italic();
    return l;
}

void initialize(ReportLayout& l, const LoginContext& ctx, const QString& incharge)
{
    l.item(QStringLiteral("CoName")).text = ctx.BizName;
    l.item(QStringLiteral("CoAdd")).text = ctx.BizAdd;
    l.item(QStringLiteral("CoTel")).text = ctx.BizTel;
    l.item(QStringLiteral("CoEMail")).text = ctx.BizEMail;
    l.item(QStringLiteral("InchLbl")).text = incharge;
}

ReportLayout prepared(const LoginContext& ctx, const QString& incharge)
{
    ReportLayout l = layout();
    initialize(l, ctx, incharge);
    return l;
}

} // namespace JobCardRpt
