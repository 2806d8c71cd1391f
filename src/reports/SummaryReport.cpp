#include "reports/SummaryReport.h"

#include "common/controls/CodeLookupBox.h"
#include "common/printing/ExcelExport.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/DbError.h"
#include "data/RightIds.h"
#include "reports/SalePurch.h"
#include "reports/SummaryModel.h"
#include "reports/TradeFilters.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

ReportWindowFrame::Description SummaryReport::description(const ReportSide& side)
{
    Description d;
    const bool sale = side.isSale();
    d.name = sale ? WindowNames::SaleReport : WindowNames::PurchaseReport;
    d.caption = sale ? QStringLiteral("Sale Report") : QStringLiteral("Purchase Report");
    TradeFilters::describe(d, side);
    d.drill = TradeFilters::documentDrill(side);
    d.columns = {{{}, 1500, Qt::AlignHCenter}, {{}, 1500, Qt::AlignHCenter}, {{}, 2805, Qt::AlignLeft}, {{}, 2100, Qt::AlignLeft},
                 {{}, 1605, Qt::AlignRight},   {{}, 1605, Qt::AlignRight},   {{}, 1605, Qt::AlignRight}, {{}, 1605, Qt::AlignRight}};
    const QString total = QStringLiteral("#,##0.00; (#,##0.00)");
    d.totals = {{QStringLiteral("TGr"), 4, total},
                {QStringLiteral("TD"), 5, total},
                {QStringLiteral("TFr"), 6, total},
                {QStringLiteral("TIn"), 7, total},
                {QStringLiteral("TEx"), SummaryModel::ColTotExTax, total}};
    return d;
}

SummaryReport::SummaryReport(LoginContext& ctx, const ReportSide& side, QWidget* parent)
    : ReportWindowFrame(ctx, description(side), new SummaryModel(side), parent)
    , m_side(side)
    , m_model(static_cast<SummaryModel*>(DetailGrid->model()))
{
    DetailGrid->setColumnHidden(SummaryModel::ColTotExTax, true);
    DetailTotals->box(QStringLiteral("TEx"))->hide();
    load();
}

FilterValues SummaryReport::filterValues() const { return TradeFilters::values(*Filters, m_side); }

bool SummaryReport::ShowReport()
{
    try {
        SummaryQuery::Summary s = SummaryQuery::read(m_ctx.ZELKconn, m_ctx.FYID, m_side, filterValues());
        m_model->setRows(std::move(s.rows));
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return false;
    }
    return true;
}

std::pair<qint64, int> SummaryReport::rowDocument(int row) const
{
    if (row < 0 || row >= m_model->rowCount()) return {0, 0};
    const SummaryQuery::Row& r = m_model->rows().at(row);
    return {r.TranNo, r.TranType};
}

QString SummaryReport::periodLine(const QDate& today) const { return TradeFilters::periodLine(*Filters, today); }

void SummaryReport::PrintReport()
{
    const ReportLayout layout = SalePurch::prepared(m_ctx, SalePurch::wording(m_side.isSale(), periodLine(QDate::currentDate())));
    m_ctx.DetailRepRst = SalePurch::data(m_side, m_model->rows());
    ReportHandOver::show(m_ctx, layout, m_ctx.DetailRepRst, ReportHandOver::ByLine::PrintedBy);
}

void SummaryReport::ExportToExcel()
{
    ExcelExport::Sheet s;
    s.title = m_side.isSale() ? QStringLiteral("SALE REPORT") : QStringLiteral("PURCHASE REPORT");
    s.periodLine = periodLine(QDate::currentDate());
    s.columns = {
        {15, QStringLiteral("Invoice No"), QStringLiteral("number")},
        {10, QStringLiteral("Date"), QStringLiteral("trandate")},
        {30, QStringLiteral("Party Name"), QStringLiteral("text1")},
        {15, QStringLiteral("Gross Total"), QStringLiteral("totgross")},
        {15, QStringLiteral("Discount"), QStringLiteral("totdiscount")},
        {15, QStringLiteral("Total"), QStringLiteral("totextax")},
        {15, m_side.isSale() ? QStringLiteral("VAT") : QStringLiteral("Carriage"), QStringLiteral("totcarriage")},
        {15, QStringLiteral("Net Total"), QStringLiteral("totamount")},
    };
    for (const SummaryQuery::Row& r : m_model->rows()) {
        ReportRow row;
        row.set(QStringLiteral("number"), m_side.isSale() ? r.TranRefShort : r.D1)
            .set(QStringLiteral("trandate"), r.TranDate)
            .set(QStringLiteral("text1"), r.Text1)
            .set(QStringLiteral("totgross"), QVariant::fromValue(r.TotGross))
            .set(QStringLiteral("totdiscount"), QVariant::fromValue(r.TotDiscount))
            .set(QStringLiteral("totextax"), QVariant::fromValue(r.TotExTax))
            .set(QStringLiteral("totcarriage"), QVariant::fromValue(r.TotCarriage))
            .set(QStringLiteral("totamount"), QVariant::fromValue(r.TotAmount));
        s.rows.append(row);
    }
    if (!s.rows.isEmpty()) {
        s.totals = {{QStringLiteral("totgross"), DetailTotals->box(QStringLiteral("TGr"))->text()},
                    {QStringLiteral("totdiscount"), DetailTotals->box(QStringLiteral("TD"))->text()},
                    {QStringLiteral("totextax"), DetailTotals->box(QStringLiteral("TEx"))->text()},
                    {QStringLiteral("totcarriage"), DetailTotals->box(QStringLiteral("TFr"))->text()},
                    {QStringLiteral("totamount"), DetailTotals->box(QStringLiteral("TIn"))->text()}};
    }
    ExcelExport::run(m_ctx.messages(), s, m_side.isSale() ? QStringLiteral("SaleReport") : QStringLiteral("PurchaseReport"), WaitPic);
}
