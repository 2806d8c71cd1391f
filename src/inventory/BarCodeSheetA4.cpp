// The layout "BarCodesPrint2": an A4 sheet of 24 bar code labels of one item.
#include "inventory/BarCodeSheetA4.h"

#include "common/printing/ReportHandOver.h"
#include "common/printing/ReportLayoutParts.h"
#include "inventory/BarCodesPrint.h"

#include <array>

namespace BarCodeSheetA4 {

namespace {

constexpr std::array<int, Columns> ColumnLeft = {0, 3888, 7776};
constexpr std::array<int, Columns> ColumnWidth = {3450, 3465, 3450};

QString numbered(const char* name, int label) { return QString::fromLatin1(name) + QString::number(label); }

} // namespace

ReportLayout layout()
{
    ReportLayout l = ReportLayoutParts::page(QStringLiteral("BarCodesPrint2"), QStringLiteral("Bar Codes"),
                                             {PageOrientation::Portrait, 300, 300, 800, 800, 11226, 8.25});

    // One sheet per row. The sheet is as high as A4 leaves between the
    // margins; the last row's price line reaches a little into the bottom
    // margin, as it was drawn.
    ReportBand& d = l.detail.set(QStringLiteral("Section1"), l.pageHeight() - l.topMargin - l.bottomMargin);
    int label = 0;
    for (int row = 0; row < Rows; ++row) {
        const int top = row * RowPitch;
        for (int column = 0; column < Columns; ++column) {
            ++label;
            const int left = ColumnLeft[column];
            const int width = ColumnWidth[column];
            d.field(numbered("BarCodeText", label), QStringLiteral("itembarcode"), left, top, width, BarCodesPrint::BarsHeight)
                .center().size(12).bold().hide();
            d.field(numbered("ItemCode", label), QStringLiteral("itemcode"), left, top + 420, width, 240).center();
            // A label keeps its size: a name too long for it is shortened
            // under the code that names the item.
            d.field(numbered("ItemName", label), QStringLiteral("itemname"), left, top + 660, width, 240)
                .center()
                .shortensBeside(numbered("ItemCode", label));
            d.field(numbered("SPrice", label), QStringLiteral("SPrice"), left, top + 900, width, 240).center();
        }
    }
    return l;
}

void initialize(ReportLayout& l, const QString& barCode)
{
    int label = 0;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            ++label;
            const bool drawn = BarCodesPrint::drawBars(l.detail, numbered("BarCode", label), barCode, ColumnLeft[column],
                                                       row * RowPitch, ColumnWidth[column], BarCodesPrint::BarsHeight);
            if (!drawn) l.item(numbered("BarCodeText", label)).visible = true;
        }
    }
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

} // namespace BarCodeSheetA4
