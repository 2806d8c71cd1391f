#include "reports/ActivityReportInvoice.h"

#include "common/printing/ReportHandOver.h"
#include "common/reporting/ReportRowsModel.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/DbError.h"
#include "data/RightIds.h"
#include "reports/ActivityInvoice.h"
#include "reports/FrameColumns.h"
#include "reports/OpenItemActivityQuery.h"
#include "reports/TradeFilters.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

using Kind = ReportRowsModel::Kind;
const QString GridAmount = QStringLiteral("0.00;(0.00)");
const QString GridDate = QStringLiteral("dd-MM-yyyy");

QList<ReportRowsModel::Column> masterColumns(const ReportSide& side)
{
    const bool sale = side.isSale();
    const Qt::Alignment right = Qt::AlignRight;
    return {
        {QStringLiteral("   Invoice No."), side.openItemKey, Kind::Text, {}, Qt::AlignHCenter, 1200},
        {QStringLiteral("  Invoice Date"), QStringLiteral("TranDate"), Kind::Date, GridDate, Qt::AlignHCenter, 1305},
        {sale ? QStringLiteral("Customer") : QStringLiteral("Vendor"), QStringLiteral("AccName"), Kind::Text, {}, Qt::AlignLeft, 2295},
        {QStringLiteral("  Invoice Amount"), QStringLiteral("TrAmounts"), Kind::Amount, GridAmount, right, 1500},
        {sale ? QStringLiteral("   Amount Rec.") : QStringLiteral("  Amount Paid"), QStringLiteral("Payments"), Kind::Amount, GridAmount, right, 1305},
        {sale ? QStringLiteral("  Sale Returns") : QStringLiteral("   Pur. Returns"), QStringLiteral("Returns"), Kind::Amount, GridAmount, right, 1305},
        {QStringLiteral("     W.H. Tax"), QStringLiteral("WHTaxs"), Kind::Amount, GridAmount, right, 1305},
        {QStringLiteral("  Adv. Adjusted"), QStringLiteral("AdvAdjs"), Kind::Amount, GridAmount, right, 1305},
        {QStringLiteral("     Discount"), QStringLiteral("Discounts"), Kind::Amount, GridAmount, right, 1305},
        {QStringLiteral("  Balance Amount"), QStringLiteral("BalAmt"), Kind::Amount, GridAmount, right, 1500},
    };
}

QList<ReportRowsModel::Column> detailColumns(const ReportSide& side)
{
    const bool sale = side.isSale();
    const Qt::Alignment right = Qt::AlignRight;
    return {
        {QStringLiteral("Transaction Type"), QStringLiteral("Name"), Kind::Text, {}, Qt::AlignLeft, 2505},
        {QStringLiteral("Voucher No."), QStringLiteral("DocNo2"), Kind::Text, {}, Qt::AlignHCenter, 1305},
        {QStringLiteral("         Date"), QStringLiteral("TranDate2"), Kind::Date, GridDate, Qt::AlignHCenter, 1305},
        {QStringLiteral("   Invoice Amount"), QStringLiteral("TrAmount"), Kind::Amount, GridAmount, right, 1605},
        {sale ? QStringLiteral(" Amount Received") : QStringLiteral("     Amount Paid"), QStringLiteral("Payment"), Kind::Amount, GridAmount, right, 1605},
        {sale ? QStringLiteral("    Sale Returns") : QStringLiteral("Purchase Returns"), QStringLiteral("Return"), Kind::Amount, GridAmount, right, 1500},
        {QStringLiteral(" With-Holding Tax"), QStringLiteral("WHTax"), Kind::Amount, GridAmount, right, 1500},
        {QStringLiteral("Advance Adjusted"), QStringLiteral("AdvAdj"), Kind::Amount, GridAmount, right, 1500},
        {QStringLiteral("       Discount"), QStringLiteral("Discount"), Kind::Amount, GridAmount, right, 1500},
    };
}

} // namespace

ReportWindowFrame::Description ActivityReportInvoice::description(const ReportSide& side)
{
    namespace W = WindowNames;
    Description d;
    const bool sale = side.isSale();
    d.name = sale ? W::SaleActivityReportInvoice : W::PurchaseActivityReportInvoice;
    d.caption = sale ? QStringLiteral("Sale Activity Report - Invoice Wise") : QStringLiteral("Purchase Activity Report - Invoice Wise");
    d.filters = TradeFilters::fourBoxes(side);
    d.checkOrder = TradeFilters::fourBoxesOrder();
    d.columns = frameColumns(masterColumns(side));
    const QString total = QStringLiteral("0.00; (0.00)");
    d.totals = {{QStringLiteral("InvTxt"), 3, total}, {QStringLiteral("RecTxt"), 4, total}, {QStringLiteral("RetTxt"), 5, total},
                {QStringLiteral("WHTxt"), 6, total},  {QStringLiteral("AdvTxt"), 7, total}, {QStringLiteral("DisTxt"), 8, total},
                {QStringLiteral("BalTxt"), 9, total}};
    d.excel = false;
    // The item itself beside what it shows: two invoices alike are two.
    d.keyBoxes = {QStringLiteral("DocNoTxt"), QStringLiteral("DateTxt"), QStringLiteral("PartyTxt"), QStringLiteral("ItemTxt")};
    d.detailColumns = frameColumns(detailColumns(side));
    d.detailTotals = {{QStringLiteral("InvTxt2"), 3, total}, {QStringLiteral("RecTxt2"), 4, total}, {QStringLiteral("RetTxt2"), 5, total},
                      {QStringLiteral("WHTxt2"), 6, total},  {QStringLiteral("AdvTxt2"), 7, total}, {QStringLiteral("DisTxt2"), 8, total}};
    // The documents that write open-item rows of invoices and bills (a
    // production run its outsourcing charge's); a brought-forward row only
    // brings up the opening balances.
    d.detailDrill = {
        {TranOpeningBalance, RightAccountsOpening, W::OpeningBalancesAcc, false},
        {TranPurchaseBill, RightViewPurchases, W::PurchaseBillsSimple},
        {TranProduction, RightViewProduction, W::Production},
        {TranPurchaseReturn, RightViewPurchaseReturns, W::PurchaseReturns},
        {TranBankPayment, RightViewBankPayments, W::BankPayments},
        {TranCashPayment, RightViewCashPayments, W::CashPayments},
        {TranSaleInvoice, RightViewSaleInvoices, W::SaleInvoicesSimple},
        {TranSaleReturn, RightViewSaleReturns, W::SaleReturns},
        {TranBankReceipt, RightViewBankReceipts, W::BankReceipts},
        {TranCashReceipt, RightViewCashReceipts, W::CashReceipts},
        {TranGeneralJournal, RightViewGeneralJournal, W::GeneralJournal},
    };
    return d;
}

ActivityReportInvoice::ActivityReportInvoice(LoginContext& ctx, const ReportSide& side, QWidget* parent)
    : ReportWindowFrame(ctx, description(side), new ReportRowsModel(masterColumns(side)), new ReportRowsModel(detailColumns(side)), parent)
    , m_side(side)
    , m_model(static_cast<ReportRowsModel*>(DetailGrid->model()))
    , m_detail(static_cast<ReportRowsModel*>(DetailGrid2->model()))
{
    const QString totals = QStringLiteral("Totals ") + ctx.CurrencySymbol;
    DetailTotals->caption()->setObjectName(QStringLiteral("MLbl"));
    DetailTotals->caption()->setText(totals);
    Frame1->caption()->setObjectName(QStringLiteral("MLbl2"));
    Frame1->caption()->setText(totals);
    load();
}

bool ActivityReportInvoice::ShowReport()
{
    try {
        m_model->setRows(OpenItemActivityQuery::invoices(m_ctx.ZELKconn, m_ctx.FYID, m_side, TradeFilters::values(*Filters)));
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return false;
    }
    return true;
}

std::pair<qint64, int> ActivityReportInvoice::rowDocument(int row) const
{
    if (row < 0 || row >= m_model->rowCount()) return {0, 0};
    const ReportRow& r = m_model->rows().at(row);
    return {r.value(QStringLiteral("TranNo")).toLongLong(), r.value(QStringLiteral("TranType")).toInt()};
}

QStringList ActivityReportInvoice::masterKey(int row) const
{
    if (row < 0 || row >= m_model->rowCount()) return {};
    const OpenItemActivityQuery::Key k = OpenItemActivityQuery::keyOf(m_side, m_model->rows().at(row));
    return {k.number.toString(), k.date.isValid() ? k.date.toString(Qt::ISODate) : QString(), k.party ? QString::number(k.party) : QString(),
            k.item ? QString::number(k.item) : QString()};
}

bool ActivityReportInvoice::ShowDetail(const QStringList& key)
{
    if (key.size() != 4) {
        m_detail->setRows({});
        return true;
    }
    OpenItemActivityQuery::Key k;
    k.number = key[0];
    k.date = QDate::fromString(key[1], Qt::ISODate);
    k.party = key[2].toLongLong();
    k.item = key[3].toLongLong();
    try {
        m_detail->setRows(OpenItemActivityQuery::settlements(m_ctx.ZELKconn, m_ctx.FYID, m_side, k));
    } catch (const DbError& e) {
        m_detail->setRows({});
        m_ctx.messages().error(e);
        return false;
    }
    return true;
}

std::pair<qint64, int> ActivityReportInvoice::detailDocument(int row) const
{
    if (row < 0 || row >= m_detail->rowCount()) return {0, 0};
    const ReportRow& r = m_detail->rows().at(row);
    return {r.value(QStringLiteral("TranNo")).toLongLong(), r.value(QStringLiteral("TranType")).toInt()};
}

void ActivityReportInvoice::PrintReport()
{
    const ReportLayout layout = ActivityInvoice::prepared(m_ctx, m_side, QDate::currentDate());
    // The layout reads the window's own rows; the hand-over empties only
    // this copy.
    ReportData rows = m_model->rows();
    ReportHandOver::show(m_ctx, layout, rows, ReportHandOver::ByLine::PrintedBy);
}
