#include "reports/RegisterReport.h"

#include "common/printing/ExcelExport.h"
#include "common/printing/ReportHandOver.h"
#include "common/controls/Twips.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "data/DbError.h"
#include "reports/RegisterModel.h"
#include "reports/SalePurchDetail.h"
#include "reports/TradeFilters.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

ReportWindowFrame::Description RegisterReport::description(const ReportSide& side)
{
    Description d;
    const bool sale = side.isSale();
    d.name = sale ? WindowNames::SaleReportRegister : WindowNames::PurchaseReportRegister;
    d.caption = sale ? QStringLiteral("Sale Register") : QStringLiteral("Purchase Register");
    TradeFilters::Options o;
    o.taxNumberInPartyList = false;
    TradeFilters::describe(d, side, o);
    d.drill = TradeFilters::documentDrill(side);
    d.columns = {{{}, 1095, Qt::AlignHCenter}, {{}, 900, Qt::AlignHCenter}, {{}, 2220, Qt::AlignLeft}, {{}, 1095, Qt::AlignLeft},
                 {{}, 3000, Qt::AlignLeft},    {{}, 1005, Qt::AlignRight},  {{}, 600, Qt::AlignHCenter}, {{}, 1005, Qt::AlignRight},
                 {{}, 1200, Qt::AlignRight},   {{}, 1005, Qt::AlignRight},  {{}, 1200, Qt::AlignRight}};
    const QString total = QStringLiteral("#,##0.00; (#,##0.00)");
    d.stretchColumn = 4;
    d.totals = {{QStringLiteral("TEx"), 8, total}, {QStringLiteral("TDisc"), 9, total}, {QStringLiteral("TIn"), 10, total}};
    return d;
}

RegisterReport::RegisterReport(LoginContext& ctx, const ReportSide& side, QWidget* parent)
    : ReportWindowFrame(ctx, description(side), new RegisterModel(side), parent)
    , m_side(side)
    , m_model(static_cast<RegisterModel*>(DetailGrid->model()))
{
    m_model->setFailureHandler([this](const DbError& e) { m_ctx.messages().error(e); });
    // The date needs its whole "dd-MM-yy"; the customer's name gives up
    // some room so that eleven columns fit the window at 1024 × 768.
    QFont bold = DetailGrid->font();
    bold.setBold(true);
    DetailGrid->setColumnWidth(1, std::max(DetailGrid->columnWidth(1), QFontMetrics(bold).horizontalAdvance(QStringLiteral("00-00-00")) + 16));
    DetailGrid->setColumnWidth(2, Twips::toPixels(1900, this));
    load();
}

FilterValues RegisterReport::filterValues() const { return TradeFilters::values(*Filters, m_side); }

bool RegisterReport::ShowReport()
{
    try {
        m_model->setCursor(std::make_unique<RegisterQuery::Cursor>(m_ctx.ZELKconn, m_ctx.FYID, m_side, filterValues()));
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return false;
    }
    return true;
}

// The grid holds only the rows read so far; the totals are the ones the
// query summed over all of them.
void RegisterReport::FillTotals()
{
    const RegisterQuery::Totals t = m_model->totals();
    DetailTotals->setTotal(QStringLiteral("TEx"), t.TEx);
    DetailTotals->setTotal(QStringLiteral("TDisc"), t.TDisc);
    DetailTotals->setTotal(QStringLiteral("TIn"), t.TIn);
}

std::pair<qint64, int> RegisterReport::rowDocument(int row) const
{
    if (row < 0 || row >= m_model->rowCount()) return {0, 0};
    const RegisterQuery::Row& r = m_model->rows().at(row);
    return {r.TranNo, r.TranType};
}

void RegisterReport::PrintReport()
{
    m_model->fetchAll();
    const ReportLayout layout =
        SalePurchDetail::prepared(m_ctx, SalePurch::wording(m_side.isSale(), TradeFilters::periodLine(*Filters, QDate::currentDate())));
    m_ctx.DetailRepRst = SalePurchDetail::data(m_side, m_model->rows());
    ReportHandOver::show(m_ctx, layout, m_ctx.DetailRepRst, ReportHandOver::ByLine::PrintedBy);
}

void RegisterReport::ExportToExcel()
{
    m_model->fetchAll();
    ExcelExport::Sheet s;
    s.title = m_side.isSale() ? QStringLiteral("REGISTER OF SUPPLIES AND SALES") : QStringLiteral("REGISTER OF PURCHASES");
    s.periodLine = TradeFilters::periodLine(*Filters, QDate::currentDate());
    s.columns = {
        {12, QStringLiteral("Date"), QStringLiteral("trandate")},
        {10, QStringLiteral("Invoice No"), QStringLiteral("number")},
        {30, QStringLiteral("Party Name"), QStringLiteral("text1")},
        {35, QStringLiteral("Item Description"), QStringLiteral("itemname")},
        {10, QStringLiteral("Quantity"), QStringLiteral("totqty"), ExcelExport::Decimals::Held},
        {6, QStringLiteral("Unit"), QStringLiteral("unit")},
        {10, QStringLiteral("Rate"), QStringLiteral("rate"), ExcelExport::Decimals::Held},
        {15, QStringLiteral("Gross Amount"), QStringLiteral("totexamt")},
        {15, QStringLiteral("Discount"), QStringLiteral("totdiscount")},
        {15, QStringLiteral("Net Amount"), QStringLiteral("totinamt")},
    };
    for (const RegisterQuery::Row& r : m_model->rows()) {
        ReportRow row;
        row.set(QStringLiteral("trandate"), r.TranDate)
            .set(QStringLiteral("number"), m_side.isSale() ? QVariant(r.DocNo) : QVariant(r.D1))
            .set(QStringLiteral("text1"), r.Text1)
            .set(QStringLiteral("itemname"), r.ItemName)
            .set(QStringLiteral("totqty"), QVariant::fromValue(r.TotQty))
            .set(QStringLiteral("unit"), r.Unit)
            .set(QStringLiteral("rate"), QVariant::fromValue(r.Rate))
            .set(QStringLiteral("totexamt"), QVariant::fromValue(r.TotExAmt))
            .set(QStringLiteral("totdiscount"), QVariant::fromValue(r.TotDiscount))
            .set(QStringLiteral("totinamt"), QVariant::fromValue(r.TotInAmt));
        s.rows.append(row);
    }
    if (!s.rows.isEmpty()) {
        s.totals = {{QStringLiteral("totexamt"), DetailTotals->box(QStringLiteral("TEx"))->text()},
                    {QStringLiteral("totdiscount"), DetailTotals->box(QStringLiteral("TDisc"))->text()},
                    {QStringLiteral("totinamt"), DetailTotals->box(QStringLiteral("TIn"))->text()}};
    }
    ExcelExport::run(m_ctx.messages(), s, m_side.isSale() ? QStringLiteral("SaleRegister") : QStringLiteral("PurchaseRegister"), WaitPic);
}
