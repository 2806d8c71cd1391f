#include "inventory/InvBelowReorderRep.h"

#include "common/printing/PrintedQuantity.h"
#include "common/printing/ReportHandOver.h"
#include "common/printing/ReportLayoutParts.h"

namespace InvBelowReorderRep {

ReportLayout layout()
{
    ReportLayout l = ReportLayoutParts::page(QStringLiteral("InvBelowReorderRep"), QStringLiteral("Inventory Below Re-Order Level"),
                                             {PageOrientation::Portrait, 1000, 800, 700, 700, 10080, 9});

    ReportBand& rh = l.reportHeader.set(QStringLiteral("Section4"), 900);
    rh.label(QStringLiteral("CoName"), QString(), 0, 0, 10080, 400).center().size(14.25).bold();
    rh.label(QStringLiteral("Label5"), QStringLiteral("Inventory Below Re-Order Level Quantity"), 0, 432, 10080, 400).center().size(14.25).bold();

    l.pageHeader.set(QStringLiteral("Section2"), 0);

    // A category: its code and name on a grey band, the column captions below.
    ReportGroup& categories = l.addGroup();
    ReportBand& ch = categories.header.set(QStringLiteral("Section6"), 876);
    ch.shade(QStringLiteral("Shape1"), 0, 144, 10080, 345, QColor(0xE0, 0xE0, 0xE0));
    ch.field(QStringLiteral("Text1"), QStringLiteral("CatID"), 0, 174, 1440, 285).center();
    ch.field(QStringLiteral("Text2"), QStringLiteral("catname"), 1440, 174, 8640, 285).bold();
    ch.label(QStringLiteral("Label6"), QStringLiteral("Item Code"), 0, 576, 1440, 270).center().bold();
    ch.label(QStringLiteral("Label7"), QStringLiteral("Item Name"), 1440, 576, 4020, 270).bold();
    ch.label(QStringLiteral("Label8"), QStringLiteral("Unit"), 6624, 576, 570, 270).center().bold();
    ch.label(QStringLiteral("Label9"), QStringLiteral("Re-Order Level"), 7200, 576, 1440, 270).right().bold();
    ch.label(QStringLiteral("Label10"), QStringLiteral("Balance in Hand"), 8640, 576, 1440, 270).right().bold();
    categories.footer.set(QStringLiteral("Section7"), 0);

    // An item.
    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 285);
    d.field(QStringLiteral("Text3"), QStringLiteral("itemcode"), 0, 15, 1440, 255).center();
    d.field(QStringLiteral("Text4"), QStringLiteral("itemname"), 1440, 15, 5184, 255);
    d.field(QStringLiteral("Text5"), QStringLiteral("unit"), 6624, 15, 585, 255).center();
    d.field(QStringLiteral("Text6"), QStringLiteral("reorderlevel"), 7200, 15, 1440, 255).right().number(PrintedQuantity::Decimals);
    d.field(QStringLiteral("Text7"), QStringLiteral("tbal"), 8640, 15, 1440, 255).right().bold().number(PrintedQuantity::Decimals);

    ReportBand& pf = l.pageFooter.set(QStringLiteral("Section3"), 480);
    pf.line(QStringLiteral("Line1"), 0, 144, 10080, 0);
    pf.label(QStringLiteral("Label2"), QStringLiteral("Date %d"), 0, 190, 2500, 285).size(8.25).italic();
    pf.label(QStringLiteral("Label1"), QStringLiteral("Page  %p  of  %P"), 3456, 190, 2016, 285).size(8.25).italic().center();
    pf.label(QStringLiteral("PrintByLbl"), QString(), 5472, 190, 4605, 285).size(8.25).italic().right().grows();

    l.reportFooter.set(QStringLiteral("Section5"), 0);
    // An item name too long for its column is shortened: the code beside it
    // names the item.
    l.item(QStringLiteral("Text4")).shortensBeside(QStringLiteral("Text3"));
    return l;
}

void show(LoginContext& ctx, ReportData& member) { ReportHandOver::show(ctx, layout(), member, ReportHandOver::ByLine::PrintedBy); }

} // namespace InvBelowReorderRep
