#include "reports/VoucherReport.h"

#include "common/printing/ReportHandOver.h"
#include "common/reporting/ReportRowsModel.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/RightIds.h"
#include "reports/FrameColumns.h"
#include "reports/SalePurch.h"
#include "reports/TradeFilters.h"
#include "reports/VoucherReportLayout.h"
#include "reports/VoucherReportQuery.h"

#include <QDateEdit>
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
        {QStringLiteral("       Date"), QStringLiteral("TranDate"), Kind::Date, QStringLiteral("dd-MM-yyyy"), Qt::AlignHCenter, 1095},
        {QStringLiteral("   Tran No."), QStringLiteral("TranRefShort"), Kind::Text, {}, Qt::AlignHCenter, 1095},
        {sale ? QStringLiteral("Customer") : QStringLiteral("Vendor"), Columns::CashBank::PartyName, Kind::Text, {}, Qt::AlignLeft, 2505},
        {QStringLiteral("Cash / Bank"), Columns::CashBank::AccountName, Kind::Text, {}, Qt::AlignLeft, 2115},
        {sale ? QStringLiteral("    Cheque No.") : QStringLiteral("     Cheque No."), Columns::CashBank::ChequeNo, Kind::Text, {}, Qt::AlignHCenter, 1500},
        {sale ? QStringLiteral(" Amount Received") : QStringLiteral("    Amount Paid"), Columns::CashBank::Payment, Kind::Amount, f, right, 1500},
        {QStringLiteral(" With-Holding Tax"), Columns::CashBank::WithholdingTax, Kind::Amount, f, right, 1500},
        {QStringLiteral(" Advance Adjusted"), Columns::CashBank::AdvanceAdjusted, Kind::Amount, f, right, 1500},
        {QStringLiteral("       Discount"), Columns::CashBank::Discount, Kind::Amount, f, right, 1500},
    };
}

} // namespace

ReportWindowFrame::Description VoucherReport::description(const ReportSide& side)
{
    namespace W = WindowNames;
    Description d;
    const bool sale = side.isSale();
    d.name = sale ? W::ReceiptReport : W::PaymentReport;
    d.caption = sale ? QStringLiteral("Receovery / Receipt Report") : QStringLiteral("Payment Report");
    d.filters = TradeFilters::fourBoxes(side);
    d.checkOrder = TradeFilters::fourBoxesOrder();
    d.columns = frameColumns(columns(side));
    const QString total = QStringLiteral("#,##0.00; (#,##0.00)");
    d.totals = {{QStringLiteral("TRec"), 5, total}, {QStringLiteral("TWH"), 6, total}, {QStringLiteral("TAdv"), 7, total},
                {QStringLiteral("TDis"), 8, total}};
    d.excel = false;
    if (sale) {
        d.drill = {{TranBankReceipt, RightViewBankReceipts, W::BankReceipts}, {TranCashReceipt, RightViewCashReceipts, W::CashReceipts}};
    } else {
        d.drill = {{TranBankPayment, RightViewBankPayments, W::BankPayments}, {TranCashPayment, RightViewCashPayments, W::CashPayments}};
    }
    return d;
}

VoucherReport::VoucherReport(LoginContext& ctx, const ReportSide& side, QWidget* parent)
    : ReportWindowFrame(ctx, description(side), new ReportRowsModel(columns(side)), parent)
    , m_side(side)
    , m_model(static_cast<ReportRowsModel*>(DetailGrid->model()))
{
    // The receipts window's heading reads apart from its caption.
    if (side.isSale()) Label5->setText(QStringLiteral("Recovery / Receipt Report"));
    load();
}

bool VoucherReport::ShowReport()
{
    try {
        m_model->setRows(VoucherReportQuery::vouchers(m_ctx.ZELKconn, m_ctx.FYID, m_side, TradeFilters::values(*Filters)));
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return false;
    }
    return true;
}

std::pair<qint64, int> VoucherReport::rowDocument(int row) const
{
    if (row < 0 || row >= m_model->rowCount()) return {0, 0};
    const ReportRow& r = m_model->rows().at(row);
    return {r.value(QStringLiteral("TranNo")).toLongLong(), r.value(QStringLiteral("TranType")).toInt()};
}

QString VoucherReport::periodLine(const QDate& today) const
{
    using TradeFilters::Period;
    return SalePurch::periodLine(Filters->ticked(Period), Filters->dateFrom(Period)->date(), Filters->dateTo(Period)->date(), today);
}

void VoucherReport::PrintReport()
{
    const ReportLayout layout = VoucherReportLayout::prepared(m_ctx, m_side, periodLine(QDate::currentDate()));
    ReportData rows = m_model->rows();
    ReportHandOver::show(m_ctx, layout, rows, ReportHandOver::ByLine::PrintedBy);
}
