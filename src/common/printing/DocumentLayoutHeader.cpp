#include "common/printing/DocumentLayoutHeader.h"

#include "common/session/LoginContext.h"
#include "common/printing/ReportHandOver.h"
#include "pageengine/ReportLayout.h"

void DocumentLayoutHeader::apply(ReportLayout& layout, const LoginContext& ctx, int layoutCode, bool cancelled) const
{
    if (logo) logoOrCentred(layout, ctx);
    cancelledStamp(layout, cancelled);
    heading(layout, ctx, layoutCode);
}

bool DocumentLayoutHeader::logoOrCentred(ReportLayout& layout, const LoginContext& ctx) const
{
    // A logo file that is there but cannot be read prints as no logo: the
    // lines are centred rather than left beside an empty box.
    ReportItem* picture = layout.findItem(QStringLiteral("Logo"));
    if (picture && picture->loadImage(ReportHandOver::logoFile(ctx))) return true;
    QStringList present;
    for (const QString& name : companyLines) {
        if (layout.hasItem(name)) present.append(name);
    }
    layout.centreAcross(present, fullWidth);
    return false;
}

void DocumentLayoutHeader::heading(ReportLayout& layout, const LoginContext& ctx, int layoutCode) const
{
    if (letterheadCodes.contains(layoutCode)) {
        layout.topMargin = letterheadTopMargin;
        for (const QString& name : letterheadItems) {
            if (ReportItem* it = layout.findItem(name)) it->visible = false;
        }
        return;
    }
    if (!printedCodes.contains(layoutCode)) return;
    for (const QString& name : letterheadItems) {
        if (ReportItem* it = layout.findItem(name)) it->visible = true;
    }
    for (const QString& name : companyLines) {
        if (ReportItem* it = layout.findItem(name)) it->text = companyText(ctx, name);
    }
    if (!trnItem.isEmpty()) {
        if (ReportItem* it = layout.findItem(trnItem)) it->text = trnLine(ctx);
    }
}

void DocumentLayoutHeader::cancelledStamp(ReportLayout& layout, bool cancelled)
{
    if (ReportItem* stamp = layout.findItem(QStringLiteral("CLbl"))) stamp->visible = cancelled;
}

QString DocumentLayoutHeader::companyText(const LoginContext& ctx, const QString& itemName)
{
    if (itemName.compare(u"CoName", Qt::CaseInsensitive) == 0) return ctx.BizName;
    if (itemName.compare(u"CoAdd", Qt::CaseInsensitive) == 0) return ctx.BizAdd;
    if (itemName.compare(u"CoTel", Qt::CaseInsensitive) == 0) return ctx.BizTel;
    if (itemName.compare(u"CoEMail", Qt::CaseInsensitive) == 0) return ctx.BizEMail;
    return QString();
}

QString DocumentLayoutHeader::trnLine(const LoginContext& ctx) { return QStringLiteral("TRN : ") + ctx.trn; }
