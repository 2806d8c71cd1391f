/*
 * Sets up the item summary window for sales or purchases and its spreadsheet copy. The base class
 * gets a description of the window, a model and the functions that read the rows, read the print
 * data and prepare the print layout; the constructor then loads the window. The side chosen at
 * construction decides names, captions and titles, while columns and totals are the same for both.
 */
#include "reports/ItemReport.h"

#include "common/printing/ExcelExport.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "reports/ItemModel.h"
#include "reports/SalePurchItems.h"
#include "reports/TradeFilters.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>

// Static because the constructor needs the result as an argument for the base class, before the
// object itself exists.
ReportWindowFrame::Description ItemReport::description(const ReportSide& side)
{
    Description d;
    const bool sale = side.isSale();
    d.name = sale ? WindowNames::SaleReportItem : WindowNames::PurchaseReportItem;
    d.caption = sale ? QStringLiteral("Item Sale Summary") : QStringLiteral("Item Purchase Summary");
    TradeFilters::Options o;
    o.taxNumberInPartyList = false;
    o.itemCategories = true;
    TradeFilters::describe(d, side, o);
    d.columns = {{{}, 1620, Qt::AlignHCenter}, {{}, 4305, Qt::AlignLeft},  {{}, 1500, Qt::AlignRight}, {{}, 795, Qt::AlignHCenter},
                 {{}, 1605, Qt::AlignRight},   {{}, 1500, Qt::AlignRight}, {{}, 1500, Qt::AlignRight}, {{}, 1500, Qt::AlignRight}};
    // Counted from zero, so the 4305 wide, left-aligned column takes up the spare width.
    d.stretchColumn = 1;
    // ExportToExcel() asks for this total by the same name, "Tot", so the two must change
    // together.
    d.totals = {{QStringLiteral("Tot"), ItemModel::ColAmount, QStringLiteral("#,##0.00; (#,##0.00)")}};
    return d;
}

ItemReport::ItemReport(LoginContext& ctx, const ReportSide& side, QWidget* parent)
    : TradeRowsReport(ctx, description(side), new ItemModel, side,
                      {ItemQuery::read, ItemQuery::printData, SalePurchItems::prepared}, parent)
{
    // Called in the body, once the base class holds the model and the query functions passed to
    // it.
    load();
}

void ItemReport::ExportToExcel()
{
    ExcelExport::Sheet s;
    s.title = m_side.isSale() ? QStringLiteral("ITEM SALE REPORT") : QStringLiteral("ITEM PURCHASE REPORT");
    s.periodLine = TradeFilters::periodLine(*Filters, QDate::currentDate());
    // The third entry of a column is the key its values are stored under in the rows below; both
    // spellings must match.
    s.columns = {
        {15, QStringLiteral("Item Code"), QStringLiteral("itemcode")},
        {30, QStringLiteral("Item Name"), QStringLiteral("itemname")},
        {15, QStringLiteral("Quantity"), QStringLiteral("quantity"), ExcelExport::Decimals::Held},
        {8, QStringLiteral("Unit"), QStringLiteral("unit")},
        {15, QStringLiteral("Amount"), QStringLiteral("itemvalues")},
        {15, QStringLiteral("Minimum Rate"), QStringLiteral("minrate"), ExcelExport::Decimals::Held},
        {15, QStringLiteral("Maximum Rate"), QStringLiteral("maxrate"), ExcelExport::Decimals::Held},
        {15, QStringLiteral("Average Rate"), QStringLiteral("avgrate"), ExcelExport::Decimals::Held},
    };
    // The rows come from the model, not from a new query, so the sheet holds the items the grid
    // has loaded.
    for (const ItemQuery::Row& r : m_model->rows()) {
        ReportRow row;
        row.set(QStringLiteral("itemcode"), r.ItemCode)
            .set(QStringLiteral("itemname"), r.ItemName)
            .set(QStringLiteral("quantity"), QVariant::fromValue(r.Quantity))
            .set(QStringLiteral("unit"), r.Unit)
            .set(QStringLiteral("itemvalues"), QVariant::fromValue(r.ItemValues))
            .set(QStringLiteral("minrate"), QVariant::fromValue(r.MinRate))
            .set(QStringLiteral("maxrate"), QVariant::fromValue(r.MaxRate))
            .set(QStringLiteral("avgrate"), QVariant::fromValue(r.AvgRate));
        s.rows.append(row);
    }
    // The total is the text already shown under the grid, not a second sum. Without rows the sheet
    // gets no total line.
    if (!s.rows.isEmpty()) s.totals = {{QStringLiteral("itemvalues"), DetailTotals->box(QStringLiteral("Tot"))->text()}};
    ExcelExport::run(m_ctx.messages(), s, m_side.isSale() ? QStringLiteral("ItemSaleReport") : QStringLiteral("ItemPurchaseReport"), WaitPic);
}
