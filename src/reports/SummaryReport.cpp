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

namespace {

using namespace TradeFilters;

enum SaleBox { Sector = 4, Department = 5, MainRegion = 6, SubRegion = 7 };

} // namespace

ReportWindowFrame::Description SummaryReport::description(const ReportSide& side)
{
    Description d;
    const bool sale = side.isSale();
    d.name = sale ? WindowNames::SaleReport : WindowNames::PurchaseReport;
    d.caption = sale ? QStringLiteral("Sale Report") : QStringLiteral("Purchase Report");
    if (sale) {
        const QString region = QStringLiteral("Select a valid region to view report");
        Filter sub = list(SubRegion, QStringLiteral("Sub Region"), QStringLiteral("RegionList2"),
                             QStringLiteral("SELECT Region2ID, Region2Name FROM Regions2 WHERE Region1ID = :parent ORDER BY Region2Name"),
                             region, region, QStringLiteral("Invalid Region"));
        sub.parent = MainRegion;
        sub.enabled = false;
        d.filters = {
            party(side, true),
            employee(),
            partyType(side),
            period(),
            list(Sector, QStringLiteral("Business Sector"), QStringLiteral("SectorList"),
                    QStringLiteral("SELECT SectorID, SectorName FROM bizsectors ORDER BY SectorName"),
                    QStringLiteral("Select a valid sector to view report"), QStringLiteral("Select a valid sector to view report"),
                    QStringLiteral("Invalid Sector")),
            list(Department, QStringLiteral("Department"), QStringLiteral("EmpDeptt"),
                    QStringLiteral("SELECT Department, Department FROM Employees WHERE Department IS NOT NULL AND Department <> '' "
                                   "GROUP BY Department ORDER BY Department"),
                    QStringLiteral("Select a valid department to view report"), QStringLiteral("Select a valid department to view report"),
                    QStringLiteral("Invalid Department")),
            list(MainRegion, QStringLiteral("Main Region"), QStringLiteral("RegionList1"),
                    QStringLiteral("SELECT Region1ID, Region1Name FROM Regions1 ORDER BY Region1Name"), region, region,
                    QStringLiteral("Invalid Region")),
            sub,
        };
        d.checkOrder = {PartyType, Party, MainRegion, SubRegion, Sector, Department, Employee};
        d.drill = {{TranSaleInvoice, RightViewSaleInvoices, WindowNames::SaleInvoicesSimple, true},
                   {TranSaleReturn, RightViewSaleReturns, WindowNames::SaleReturns, true}};
    } else {
        d.filters = {partyType(side), party(side, true), employee(), period()};
        d.checkOrder = fourBoxesOrder();
        d.drill = {{TranPurchaseBill, RightViewPurchases, WindowNames::PurchaseBillsSimple, true},
                   {TranPurchaseReturn, RightViewPurchaseReturns, WindowNames::PurchaseReturns, true}};
    }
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

FilterValues SummaryReport::filterValues() const
{
    FilterValues v = TradeFilters::values(*Filters);
    const auto id = [this](int box) -> std::optional<qint64> {
        const auto value = Filters->value(box);
        return value ? std::optional<qint64>(value->toLongLong()) : std::nullopt;
    };
    if (m_side.isSale()) {
        v.region1 = id(MainRegion);
        v.region2 = id(SubRegion);
        v.sector = id(Sector);
        if (const auto dept = Filters->value(Department)) v.department = dept->toString();
    }
    return v;
}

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

QString SummaryReport::periodLine(const QDate& today) const
{
    return SalePurch::periodLine(Filters->ticked(Period), Filters->dateFrom(Period)->date(), Filters->dateTo(Period)->date(), today);
}

void SummaryReport::PrintReport()
{
    m_ctx.SaleOrPurchase = m_side.isSale() ? 3 : 1;
    ReportLayout layout = SalePurch::layout();
    SalePurch::initialize(layout, m_ctx,
                          {m_side.isSale(), m_side.isSale() ? QStringLiteral("Sale Report") : QStringLiteral("Purchase Report"),
                           periodLine(QDate::currentDate())});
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
