#include "reports/ActivityReportParty.h"

#include "common/printing/ReportHandOver.h"
#include "common/reporting/ReportRowsModel.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "data/DbError.h"
#include "reports/ActivityParty.h"
#include "reports/FrameColumns.h"
#include "reports/PartyActivityQuery.h"
#include "reports/TradeFilters.h"

#include <QLabel>
#include <QTableView>

namespace {

using Kind = ReportRowsModel::Kind;

QList<ReportRowsModel::Column> columns(const ReportSide& side)
{
    const bool sale = side.isSale();
    const QString f = QStringLiteral("0.00;(0.00)");
    const Qt::Alignment right = Qt::AlignRight;
    return {
        {sale ? QStringLiteral("Customer") : QStringLiteral("Vendor"), QStringLiteral("AccName"), Kind::Text, {}, Qt::AlignLeft, 3090},
        {QStringLiteral("Employee"), QStringLiteral("EmpName"), Kind::Text, {}, Qt::AlignLeft, 1995},
        {sale ? QStringLiteral("   Total Sales") : QStringLiteral("Total Purchase"), QStringLiteral("TrAmounts"), Kind::Amount, f, right, 1305},
        {sale ? QStringLiteral(" Amt. Received") : QStringLiteral("     Amt. Paid"), QStringLiteral("Payments"), Kind::Amount, f, right, 1305},
        {sale ? QStringLiteral("Sale Return") : QStringLiteral("Pur. Return"), QStringLiteral("Returns"), Kind::Amount, f, right, 1005},
        {QStringLiteral("  W.H. Tax"), QStringLiteral("WHTaxs"), Kind::Amount, f, right, 1005},
        {QStringLiteral("   Adv. Adj."), QStringLiteral("AdvAdjs"), Kind::Amount, f, right, 1005},
        {QStringLiteral("  Discount"), QStringLiteral("Discounts"), Kind::Amount, f, right, 1005},
        {QStringLiteral(" Total Realized"), QStringLiteral("TotPayments"), Kind::Amount, f, right, 1305},
        {QStringLiteral("      Balance"), QStringLiteral("TotBalance"), Kind::Amount, f, right, 1305},
    };
}

} // namespace

ReportWindowFrame::Description ActivityReportParty::description(const ReportSide& side)
{
    Description d;
    const bool sale = side.isSale();
    d.name = sale ? WindowNames::SaleActivityReportParty : WindowNames::PurchaseActivityReportParty;
    d.caption = sale ? QStringLiteral("Sale Activity Report - Customer Wise") : QStringLiteral("Purchase Activity Report - Party Wise");
    // Customer, employee, type and period from the top.
    d.filters = {TradeFilters::party(side), TradeFilters::employee(), TradeFilters::partyType(side), TradeFilters::period()};
    d.checkOrder = TradeFilters::fourBoxesOrder();
    d.columns = frameColumns(columns(side));
    const QString total = QStringLiteral("0.00; (0.00)");
    d.totals = {{QStringLiteral("InvTxt"), 2, total}, {QStringLiteral("RecTxt"), 3, total}, {QStringLiteral("RetTxt"), 4, total},
                {QStringLiteral("WHTxt"), 5, total},  {QStringLiteral("AdvTxt"), 6, total}, {QStringLiteral("DisTxt"), 7, total},
                {QStringLiteral("CrTxt"), 8, total},  {QStringLiteral("BalTxt"), 9, total}};
    d.excel = false;
    return d;
}

ActivityReportParty::ActivityReportParty(LoginContext& ctx, const ReportSide& side, QWidget* parent)
    : ReportWindowFrame(ctx, description(side), new ReportRowsModel(columns(side)), parent)
    , m_side(side)
    , m_model(static_cast<ReportRowsModel*>(DetailGrid->model()))
{
    DetailTotals->caption()->setObjectName(QStringLiteral("MLbl"));
    DetailTotals->caption()->setText(QStringLiteral("Totals ") + ctx.CurrencySymbol);
    load();
}

bool ActivityReportParty::ShowReport()
{
    try {
        m_model->setRows(PartyActivityQuery::parties(m_ctx.ZELKconn, m_ctx.FYID, m_side, TradeFilters::values(*Filters)));
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return false;
    }
    return true;
}

std::pair<qint64, int> ActivityReportParty::rowDocument(int) const { return {0, 0}; }

void ActivityReportParty::PrintReport()
{
    const ReportLayout layout = ActivityParty::prepared(m_ctx, m_side, QDate::currentDate());
    ReportData rows = m_model->rows();
    ReportHandOver::show(m_ctx, layout, rows, ReportHandOver::ByLine::PrintedBy);
}
