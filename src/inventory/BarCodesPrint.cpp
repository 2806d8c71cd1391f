#include "inventory/BarCodesPrint.h"

#include "common/printing/ReportHandOver.h"
#include "inventory/Code39.h"

#include <algorithm>

namespace BarCodesPrint {

ReportLayout layout()
{
    ReportLayout l(QStringLiteral("BarCodesPrint"), QStringLiteral("Bar Codes"));
    // A label printer feeds one label after another.
    l.paper = PaperSize::Roll80mm;
    l.setMargins(50, 50, 100, 100);
    l.width = LabelWidth;
    l.font = ReportFont{QStringLiteral("Arial"), 8.25, false, false};

    ReportBand& d = l.detail.set(QStringLiteral("Section1"), LabelHeight);
    d.field(QStringLiteral("BarCodeText"), QStringLiteral("itembarcode"), 0, 0, LabelWidth, BarsHeight).center().size(12).bold().hide();
    d.field(QStringLiteral("ItemCodeTxt"), QStringLiteral("itemcode"), 0, 420, LabelWidth, 240).center();
    // The label keeps its size: a name too long for it is shortened, the
    // code and bars above it naming the item.
    d.field(QStringLiteral("ItemNameTxt"), QStringLiteral("itemname"), 0, 660, LabelWidth, 240)
        .center()
        .shortensBeside(QStringLiteral("ItemCodeTxt"));
    d.field(QStringLiteral("SPriceTxt"), QStringLiteral("SPrice"), 0, 900, LabelWidth, 240).center();
    return l;
}

bool drawBars(ReportBand& band, const QString& itemName, const QString& text, int left, int top, int width, int height)
{
    const auto elements = Code39::elements(text);
    if (!elements || elements->isEmpty()) return false;
    const int units = Code39::units(text);
    const int narrow = std::min(MaxNarrow, width / units);
    if (narrow < 1) return false;
    int x = left + (width - units * narrow) / 2;
    bool bar = true;
    for (const int e : *elements) {
        if (bar) band.shade(itemName, x, top, e * narrow, height, Qt::black);
        x += e * narrow;
        bar = !bar;
    }
    return true;
}

void initialize(ReportLayout& l, const QString& barCode)
{
    if (!drawBars(l.detail, QStringLiteral("BarCode"), barCode, 0, 0, LabelWidth, BarsHeight)) l.item(QStringLiteral("BarCodeText")).visible = true;
}

void show(LoginContext& ctx, ReportData& member)
{
    const QString barCode = member.isEmpty() ? QString() : member.first().value(QStringLiteral("ItemBarCode")).toString();
    ReportHandOver::show(ctx, prepared(barCode), member, ReportHandOver::ByLine::PrintedBy);
}

ReportLayout prepared(const QString& barCode)
{
    ReportLayout l = layout();
    initialize(l, barCode);
    return l;
}

} // namespace BarCodesPrint
