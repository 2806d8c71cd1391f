/*
 * Builds the pieces that report layouts have in common, placing items by the positions the caller
 * passes in. page() makes the layout; title() or chartHeading(), and pageFooter(), then add bands
 * to it and return the band for further items. The company name and by-line start empty and get
 * their text last, from companyAndByLine().
 */
#include "common/printing/ReportLayoutParts.h"

#include "common/session/LoginContext.h"

namespace ReportLayoutParts {

ReportLayout page(const QString& name, const QString& caption, const Page& p)
{
    ReportLayout l(name, caption);
    l.paper = PaperSize::A4;
    l.orientation = p.orientation;
    l.setMargins(p.left, p.right, p.top, p.bottom);
    l.width = p.width;
    l.font = ReportFont{QStringLiteral("Arial"), p.fontSize, false, false};
    return l;
}

ReportBand& chartHeading(ReportLayout& l, int width, const QString& label)
{
    ReportBand& rh = l.reportHeader.set(QStringLiteral("Section4"), 1000);
    rh.label(QStringLiteral("CoName"), QString(), 0, 0, width, 435).center().size(14.25).bold();
    rh.label(QStringLiteral("RptLbl"), label, 0, 480, width, 360).center().size(14.25).bold();
    l.pageHeader.set(QStringLiteral("Section2"), 0);
    return rh;
}

// Reads the label as Latin-1; a name with other characters has to go through the QString overload.
ReportBand& title(ReportLayout& l, const Title& t) { return title(l, t, QString::fromLatin1(t.label)); }

// Uses `label` and ignores t.label. With the default heights the name fills 0 to 432, the label
// 432 to 720 and the date 720 to 1008, so a band of 1008 holds all three.
ReportBand& title(ReportLayout& l, const Title& t, const QString& label)
{
    ReportBand& rh = l.reportHeader.set(QStringLiteral("Section4"), t.bandHeight);
    rh.label(QStringLiteral("CoName"), QString(), 0, 0, t.width, t.nameHeight).size(14.25).bold();
    rh.label(QStringLiteral("ReportLabel"), label, 0, 432, t.width, t.labelHeight).size(12).bold().italic().grows(t.labelGrows);
    rh.label(QStringLiteral("ReportDate"), QString(), 0, t.dateTop, t.width, t.dateHeight).size(12).bold().italic();
    return rh;
}

ReportBand& pageFooter(ReportLayout& l, const Footer& f)
{
    // With the defaults the rule lies at 100 and the texts run from 144 to 384, inside the band's
    // 390; a changed textTop or textHeight needs a matching height.
    ReportBand& pf = l.pageFooter.set(QString::fromLatin1(f.band), f.height);
    pf.line(QString::fromLatin1(f.line), 0, f.lineTop, f.lineWidth, 0).outline(Grey);
    pf.label(QString::fromLatin1(f.date), QStringLiteral("Date %d"), 0, f.textTop, f.dateWidth, f.textHeight)
        .size(f.size)
        .italic(f.italic);
    pf.label(QString::fromLatin1(f.pageCount), QStringLiteral("Page  %p  of  %P"), f.pageLeft, f.textTop, f.pageWidth,
             f.textHeight)
        .center()
        .size(f.size)
        .italic(f.italic);
    pf.label(QStringLiteral("PrintByLbl"), QString(), f.byLeft, f.textTop, f.byWidth, f.textHeight)
        .right()
        .size(f.size)
        .italic(f.italic)
        .grows(f.byGrows);
    return pf;
}

void companyAndByLine(ReportLayout& l, const LoginContext& ctx)
{
    // Call this after the heading and the page footer are built, since they create the two items
    // looked up here.
    l.item(QStringLiteral("CoName")).text = ctx.BizName;
    l.item(QStringLiteral("PrintByLbl")).text = QStringLiteral("Printed By: ") + ctx.UName;
}

} // namespace ReportLayoutParts
