#include "common/printing/TradeLayoutBands.h"

#include "common/printing/PrintedQuantity.h"
#include "common/printing/PrintedRate.h"
#include "common/session/LoginContext.h"
#include "core/documents/DocumentPosting.h"
#include "data/Columns.h"
#include "pageengine/ReportLayout.h"

namespace TradeLayoutBands {

namespace {

const QColor Grey(0x80, 0x80, 0x80);

} // namespace

void detail(ReportLayout& l, int height, const QString& quantityField)
{
    ReportBand& d = l.detail.set(QStringLiteral("Section1"), height);
    d.field(QStringLiteral("Text1"), QStringLiteral("serial"), 0, 20, 420, 250).center();
    d.field(QStringLiteral("Text18"), QStringLiteral("itemname"), 720, 20, 3015, 250).grows();
    d.field(QStringLiteral("Text29"), quantityField, 3744, 20, 1005, 250).right().number(PrintedQuantity::Decimals);
    d.field(QStringLiteral("Text37"), QStringLiteral("unit"), 4752, 20, 585, 250).center();
    d.field(QStringLiteral("Text30"), QStringLiteral("rate"), 5328, 20, 1005, 250).right().number(PrintedRate::Decimals);
    d.field(QStringLiteral("Text31"), QStringLiteral("grossamt"), 6336, 20, 1440, 250).right().number(LineAmount);
    d.field(QStringLiteral("Text33"), QStringLiteral("discamt"), 7776, 20, 1005, 250).right().number(LineAmount);
    d.field(QStringLiteral("Text36"), QStringLiteral("charged"), 8784, 20, 1305, 250).right().number(LineAmount);
}

void footer(ReportLayout& l, int height)
{
    ReportBand& f = l.reportFooter.set(QStringLiteral("Section7"), height);
    f.line(QStringLiteral("Line2"), 0, 144, 10080, 0);
    f.label(QStringLiteral("TLbl"), QStringLiteral("Totals"), 4608, 288, 1700, 288).right().bold();
    f.sum(QStringLiteral("Function1"), QStringLiteral("grossamt"), 6336, 288, 1440, 285).right().bold().number(LineAmount);
    f.sum(QStringLiteral("Function2"), QStringLiteral("discamt"), 7776, 288, 1005, 285).right().bold().number(LineAmount);
    f.sum(QStringLiteral("Function3"), QStringLiteral("charged"), 8784, 288, 1305, 285).right().bold().number(LineAmount);
    f.shade(QStringLiteral("Shape1"), 0, 648, 10080, 45, Grey);
    f.label(QStringLiteral("Label15"), QStringLiteral("Amount in Words :"), 0, 864, 1875, 285).bold().italic();
    f.label(QStringLiteral("WrdsLbl"), QString(), 0, 1152, 5040, 1155).grows();
    f.box(QStringLiteral("TBox"), 5904, 864, 4182, 2160);
    const int tops[6] = {1008, 1296, 1584, 1872, 2304, 2592};
    for (int i = 0; i < 6; ++i) {
        ReportItem& caption = f.label(QStringLiteral("TLbl%1").arg(i + 1), QString(), 6048, tops[i], 2295, 285).right();
        ReportItem& value = f.label(QStringLiteral("T%1").arg(i + 1), QString(), 8352, tops[i], 1590, 285).right();
        if (i == 3) {
            caption.bold();
            value.bold();
        }
    }
    f.label(QStringLiteral("Label17"), QStringLiteral("Authorized Signatures"), 0, 2736, 2160, 285).italic();
    f.line(QStringLiteral("Line17"), 2160, 3024, 2880, 0);
    f.label(QStringLiteral("PrintByLbl"), QString(), 0, 3168, 5040, 285).italic();
}

bool pricesHoldVat(const StoredDocument& saved)
{
    // A line at its price nets what it charges; prices that hold the VAT
    // leave it out of the line's net. The lines tell so even where the
    // basis cannot be read back from the document's totals (a return's line
    // held to what its invoice charged).
    for (const RowValues& line : saved.lines) {
        const Amount charged = line.amount(QStringLiteral("GrossAmt")) - line.amount(QStringLiteral("DiscAmt"));
        if (line.amount(QStringLiteral("ItemValue")).roundedToCents() != charged) return true;
    }
    return false;
}

FigureRows figureRows(const StoredDocument& saved)
{
    Amount gross;
    Amount discounts;
    for (const RowValues& line : saved.lines) {
        gross += line.amount(QStringLiteral("GrossAmt"));
        discounts += line.amount(QStringLiteral("DiscAmt"));
    }
    const RowValues& h = saved.header;
    return FigureRows::of(gross, discounts, h.amount(Columns::Trade::Vat), h.amount(QStringLiteral("TrAmount")), pricesHoldVat(saved));
}

void fillFooter(ReportLayout& l, const LoginContext& ctx, const StoredDocument& saved, const QString& fifthCaption)
{
    const RowValues& h = saved.header;
    const FigureRows figures = figureRows(saved);
    const QString captions[6] = {QStringLiteral("Additional Discount"), QStringLiteral("Gross Total"),
                                 figures.vatIncluded ? QStringLiteral("VAT 5% incl.") : QStringLiteral("VAT 5%"),
                                 QStringLiteral("Net Total"), fifthCaption, QStringLiteral("Balance")};
    const QString after = QStringLiteral("  ") + ctx.CurrencySymbol;
    l.item(QStringLiteral("TLbl")).text = QStringLiteral("Totals") + after;
    for (int i = 0; i < 6; ++i) l.item(QStringLiteral("TLbl%1").arg(i + 1)).text = captions[i] + after;
    const QString format = QStringLiteral("#,##0.00; (#,##0.00)");
    l.item(QStringLiteral("T5")).text = h.amount(Columns::Trade::Received).format(format);
    l.item(QStringLiteral("T6")).text = h.amount(Columns::Trade::Balance).format(format);
    figures.fillTotalsBox(l, figures.additionalDiscount(), false);
    l.item(QStringLiteral("WrdsLbl")).text = ctx.CurrencyName + u' ' + h.text(Columns::TotalInWords);
}

ReportData lineRows(const QList<RowValues>& lines)
{
    static const QStringList amounts{QStringLiteral("StockIn"), QStringLiteral("StockOut"), QStringLiteral("Rate"),
                                     QStringLiteral("GrossAmt"), QStringLiteral("DiscRate"), QStringLiteral("DiscAmt"),
                                     QStringLiteral("ItemValue")};
    ReportData rows;
    for (const RowValues& line : lines) {
        ReportRow r;
        for (int i = 0; i < line.size(); ++i) {
            const QString& column = line.columns().at(i);
            const QVariant& v = line.values().at(i);
            const bool amount = amounts.contains(column, Qt::CaseInsensitive);
            if (amount && !v.isNull()) r.set(column, QVariant::fromValue(Amount::fromVariant(v)));
            else r.set(column, v);
        }
        rows.append(r);
    }
    return rows;
}

ReportData lineRows(const StoredDocument& saved)
{
    const bool holdVat = pricesHoldVat(saved);
    ReportData rows = lineRows(saved.lines);
    const auto amount = [](const ReportRow& line, const char* column) {
        const QVariant value = line.value(QString::fromLatin1(column));
        return value.metaType() == QMetaType::fromType<Amount>() ? std::optional<Amount>(value.value<Amount>()) : std::nullopt;
    };
    for (ReportRow& line : rows) {
        const std::optional<Amount> charged =
            FigureRows::charged(amount(line, "GrossAmt"), amount(line, "DiscAmt"), amount(line, "ItemValue"), holdVat);
        if (charged) line.set(QStringLiteral("charged"), QVariant::fromValue(*charged));
    }
    return rows;
}

} // namespace TradeLayoutBands

