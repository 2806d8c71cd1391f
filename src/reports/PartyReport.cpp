#include "reports/PartyReport.h"

#include "common/printing/ExcelExport.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "reports/PartyModel.h"
#include "reports/SalePurchParty.h"
#include "reports/TradeFilters.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>

ReportWindowFrame::Description PartyReport::description(const ReportSide& side)
{
    Description d;
    const bool sale = side.isSale();
    d.name = sale ? WindowNames::SaleReportParty : WindowNames::PurchaseReportParty;
    d.caption = sale ? QStringLiteral("Party Sale Summary") : QStringLiteral("Party Purchase Summary");
    TradeFilters::describe(d, side);
    d.columns = {{{}, 1395, Qt::AlignHCenter}, {{}, 4125, Qt::AlignLeft},  {{}, 1305, Qt::AlignHCenter}, {{}, 1500, Qt::AlignRight},
                 {{}, 1500, Qt::AlignRight},   {{}, 1500, Qt::AlignRight}, {{}, 1500, Qt::AlignRight},    {{}, 1500, Qt::AlignRight}};
    d.stretchColumn = 1;
    const QString total = QStringLiteral("#,##0.00; (#,##0.00)");
    d.totals = {{QStringLiteral("TotInv"), 2, QStringLiteral("#,##0; (#,##0)")},
                {QStringLiteral("TotGr"), 3, total},
                {QStringLiteral("TotDisc"), 4, total},
                {QStringLiteral("TotExc"), 5, total},
                {QStringLiteral("TotFr"), 6, total},
                {QStringLiteral("TotInc"), 7, total}};
    return d;
}

PartyReport::PartyReport(LoginContext& ctx, const ReportSide& side, QWidget* parent)
    : TradeRowsReport(ctx, description(side), new PartyModel(side), side,
                      {PartyQuery::read, PartyQuery::printData, SalePurchParty::prepared}, parent)
{
    load();
}

void PartyReport::ExportToExcel()
{
    ExcelExport::Sheet s;
    s.title = m_side.isSale() ? QStringLiteral("PARTY SALE SUMMARY") : QStringLiteral("PARTY PURCHASE SUMMARY");
    s.periodLine = TradeFilters::periodLine(*Filters, QDate::currentDate());
    s.columns = {
        {15, QStringLiteral("Party Code"), QStringLiteral("partycode2")},
        {30, QStringLiteral("Party Name"), QStringLiteral("text1")},
        {30, QStringLiteral("Address"), QStringLiteral("text2")},
        {15, QStringLiteral("No. of Invoices"), QStringLiteral("totinvoices")},
        {15, QStringLiteral("Gross Total"), QStringLiteral("totgross")},
        {15, QStringLiteral("Discount"), QStringLiteral("totdiscount")},
        {15, QStringLiteral("Total"), QStringLiteral("totextax")},
        {15, QStringLiteral("Carriage"), QStringLiteral("totcarriage")},
        {15, QStringLiteral("Net Total"), QStringLiteral("tottramount")},
    };
    for (const PartyQuery::Row& r : m_model->rows()) {
        ReportRow row;
        row.set(QStringLiteral("partycode2"), r.PartyCode2)
            .set(QStringLiteral("text1"), r.Text1)
            .set(QStringLiteral("text2"), r.Text2)
            .set(QStringLiteral("totinvoices"), r.TotInvoices)
            .set(QStringLiteral("totgross"), QVariant::fromValue(r.TotGross))
            .set(QStringLiteral("totdiscount"), QVariant::fromValue(r.TotDiscount))
            .set(QStringLiteral("totextax"), QVariant::fromValue(r.TotExTax))
            .set(QStringLiteral("totcarriage"), QVariant::fromValue(r.TotCarriage))
            .set(QStringLiteral("tottramount"), QVariant::fromValue(r.TotTrAmount));
        s.rows.append(row);
    }
    if (!s.rows.isEmpty()) {
        const auto text = [this](const char* box) { return DetailTotals->box(QString::fromLatin1(box))->text(); };
        s.totals = {{QStringLiteral("totinvoices"), text("TotInv")}, {QStringLiteral("totgross"), text("TotGr")},
                    {QStringLiteral("totdiscount"), text("TotDisc")}, {QStringLiteral("totextax"), text("TotExc")},
                    {QStringLiteral("totcarriage"), text("TotFr")},   {QStringLiteral("tottramount"), text("TotInc")}};
    }
    ExcelExport::run(m_ctx.messages(), s, m_side.isSale() ? QStringLiteral("PartySaleSummary") : QStringLiteral("PartyPurchaseSummary"),
                     WaitPic);
}
