#include "reports/OrdersTracking.h"

#include "common/controls/CodeLookupBox.h"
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
#include "reports/OrderTrackingLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using Kind = ReportRowsModel::Kind;
enum Box { Party = 0, Order = 1 };

QList<ReportRowsModel::Column> orderColumns()
{
    const QString f = QStringLiteral("#,##0.00;(#,##0.00)");
    return {
        {QStringLiteral("Order No."), QStringLiteral("Key"), Kind::Text, {}, Qt::AlignHCenter, 1395},
        {QStringLiteral("Date"), QStringLiteral("TranDate"), Kind::Date, QStringLiteral("dd-MM-yyyy"), Qt::AlignHCenter, 1200},
        {QStringLiteral("Party"), Columns::Trade::PartyName, Kind::Text, {}, Qt::AlignLeft, 2505},
        {QStringLiteral("Item Code"), QStringLiteral("ItemCode"), Kind::Text, {}, Qt::AlignHCenter, 1200},
        {QStringLiteral("Item Name"), QStringLiteral("ItemName"), Kind::Text, {}, Qt::AlignLeft, 3210},
        {QStringLiteral("Quantity Ordered"), QStringLiteral("QtyOrder"), Kind::Amount, f, Qt::AlignRight, 1605},
        {QStringLiteral("Quantity Supplied"), QStringLiteral("QtyOut"), Kind::Amount, f, Qt::AlignRight, 1605},
        {QStringLiteral("Balance"), QStringLiteral("Bal"), Kind::Amount, f, Qt::AlignRight, 1605},
    };
}

QList<ReportRowsModel::Column> supplyColumns(const ReportSide& side)
{
    const QString f = QStringLiteral("0.00;(0.00)");
    return {
        {QStringLiteral("Voucher No."), QStringLiteral("TranRefShort"), Kind::Text, {}, Qt::AlignHCenter, 1605},
        {QStringLiteral("Date"), QStringLiteral("TranDate"), Kind::Date, QStringLiteral("dd/MM/yyyy"), Qt::AlignHCenter, 1500},
        {QStringLiteral("Quantity"), side.quantityColumn, Kind::Amount, f, Qt::AlignHCenter, 1800},
        {QStringLiteral("Unit"), QStringLiteral("Unit"), Kind::Text, {}, Qt::AlignHCenter, 1005},
        {QStringLiteral("Rate"), QStringLiteral("Rate"), Kind::Amount, f, Qt::AlignRight, 1605},
        {QStringLiteral("Gross Amount"), QStringLiteral("GrossAmt"), Kind::Amount, f, Qt::AlignRight, 1995},
        // The rate as stored: a line without one shows nothing.
        {QStringLiteral("Discount %"), QStringLiteral("DiscRate"), Kind::Amount, QStringLiteral("0.00"), Qt::AlignHCenter, 1200, true},
        {QStringLiteral("Discount Amount"), QStringLiteral("DiscAmt"), Kind::Amount, f, Qt::AlignRight, 1605},
        {QStringLiteral("Net Total"), QStringLiteral("ItemValue"), Kind::Amount, f, Qt::AlignRight, 1995},
    };
}

} // namespace

ReportWindowFrame::Description OrdersTracking::description(const ReportSide& side)
{
    namespace W = WindowNames;
    const bool sale = side.isSale();
    Description d;
    d.name = sale ? W::SaleOrdersTracking : W::PurchaseOrdersTracking;
    d.caption = sale ? QStringLiteral("Sale Orders Tracking") : QStringLiteral("Purchase Orders Tracking");
    ReportFilterBoxes::Filter order;
    order.index = Order;
    order.caption = sale ? QStringLiteral("Sale Order No. && Date") : QStringLiteral("Purchase Order No. && Date");
    order.listName = QStringLiteral("OrderList");
    // The orders of the year are filled by the window (they need the year).
    order.rowsSql = QStringLiteral("SELECT NULL, NULL WHERE 0 = 1");
    order.message = sale ? QStringLiteral("Select correct Sale Order No.") : QStringLiteral("Select correct Purchase Order No.");
    order.title = sale ? QStringLiteral("Select Sale Order") : QStringLiteral("Select Purchase Order");
    ReportFilterBoxes::Filter party;
    party.index = Party;
    party.caption = sale ? QStringLiteral("Customer") : QStringLiteral("Vendor");
    party.input = ReportFilterBoxes::Input::Party;
    party.partyTypes = {int(side.partyType)};
    party.message = QStringLiteral("Select a valid party to view report");
    party.title = QStringLiteral("Invalid Party");
    d.filters = {order, party};
    d.checkOrder = {Party, Order};
    d.columns = frameColumns(orderColumns());
    d.excel = false;
    d.runAtLoad = false;
    d.keyBoxes = {QStringLiteral("PartyTxt"), QStringLiteral("POTxt"), QStringLiteral("ItemCodeTxt")};
    d.detailColumns = frameColumns(supplyColumns(side));
    return d;
}

OrdersTracking::OrdersTracking(LoginContext& ctx, const ReportSide& side, QWidget* parent)
    : ReportWindowFrame(ctx, description(side), new ReportRowsModel(orderColumns()), new ReportRowsModel(supplyColumns(side)), parent)
    , OrderGrid(DetailGrid)
    , m_side(side)
    , m_model(static_cast<ReportRowsModel*>(DetailGrid->model()))
    , m_detail(static_cast<ReportRowsModel*>(DetailGrid2->model()))
{
    // This window names its grids after the orders and their supplies.
    OrderGrid->setObjectName(QStringLiteral("OrderGrid"));
    DetailGrid2->setObjectName(QStringLiteral("DetailGrid"));
    for (const int b : {Party, Order}) Filters->box(b)->setObjectName(QStringLiteral("POOpt%1").arg(b));
    DetailTotals->hide();
    Frame1->hide();

    // The item box under the order and party boxes.
    POOpt2 = new QCheckBox(QStringLiteral("Inventory Item"), this);
    POOpt2->setObjectName(QStringLiteral("POOpt2"));
    CodeLookupBox::Config ic = CodeLookupBox::stockItem();
    ic.maxLength = 25;
    Item = new CodeLookupBox(ctx, ic, this);
    Item->codeBox()->setEnabled(false);
    Item->nameBox()->setEnabled(false);
    connect(POOpt2, &QCheckBox::toggled, this, [this](bool on) {
        Item->codeBox()->setEnabled(on);
        Item->nameBox()->setEnabled(on);
    });
    auto* line = new QHBoxLayout;
    line->addWidget(POOpt2);
    line->addWidget(Item->codeBox());
    line->addWidget(Item->nameBox(), 1);
    line->addStretch(1);
    if (auto* root = qobject_cast<QVBoxLayout*>(layout())) root->insertLayout(2, line);

    connect(DetailGrid2, &QTableView::clicked, this, &OrdersTracking::openSupply);
    load();
    loadOrders();
}

void OrdersTracking::loadOrders()
{
    QComboBox* list = Filters->list(Order);
    list->clear();
    try {
        for (const ReportRow& r : OrderTrackingQuery::orders(m_ctx.ZELKconn, m_ctx.FYID, m_side))
            list->addItem(r.value(QStringLiteral("PODesc")).toString(), r.value(QStringLiteral("Key")).toString());
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
    list->setCurrentIndex(-1);
    list->setEditText(QString());
}

OrderTrackingQuery::Selection OrdersTracking::selection() const
{
    OrderTrackingQuery::Selection s;
    if (const auto party = Filters->value(Party)) s.party = party->toLongLong();
    if (const auto order = Filters->value(Order)) s.order = order->toString();
    if (POOpt2->isChecked()) s.item = Item->code();
    return s;
}

bool OrdersTracking::ShowReport()
{
    // The item is checked after the party and the order.
    if (POOpt2->isChecked() && Item->name().isEmpty()) {
        m_ctx.messages().information(QStringLiteral("Select a valid item to view report"), QStringLiteral("Invalid Item"));
        Item->codeBox()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    try {
        m_model->setRows(OrderTrackingQuery::lines(m_ctx.ZELKconn, m_ctx.FYID, m_side, selection()));
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return false;
    }
    return true;
}

std::pair<qint64, int> OrdersTracking::rowDocument(int) const { return {0, 0}; }

QStringList OrdersTracking::masterKey(int row) const
{
    if (row < 0 || row >= m_model->rowCount()) return {};
    const ReportRow& r = m_model->rows().at(row);
    return {r.value(Columns::Trade::Party).toString(), r.value(QStringLiteral("Key")).toString(), r.value(QStringLiteral("ItemCode")).toString()};
}

bool OrdersTracking::ShowDetail(const QStringList& key)
{
    // A run without rows leaves the supplies as they were.
    if (key.size() != 3) return true;
    try {
        m_detail->setRows(OrderTrackingQuery::supplies(m_ctx.ZELKconn, m_ctx.FYID, m_side, key[1], key[0].toLongLong(), key[2]));
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return false;
    }
    return true;
}

std::pair<qint64, int> OrdersTracking::detailDocument(int row) const
{
    if (row < 0 || row >= m_detail->rowCount()) return {0, 0};
    const ReportRow& r = m_detail->rows().at(row);
    return {r.value(QStringLiteral("TranNo")).toLongLong(), r.value(QStringLiteral("TranType")).toInt()};
}

void OrdersTracking::openSupply()
{
    namespace W = WindowNames;
    static const QList<DrillTarget> sale = {{TranOutwardGatePass, RightViewOutwardGatePasses, W::GatePassesOut},
                                            {TranSaleInvoice, RightViewSaleInvoices, W::SaleInvoicesSimple},
                                            {TranDeliveryChallan, RightViewDeliveryChallans, W::DeliveryChallans}};
    static const QList<DrillTarget> purchase = {{TranInwardGatePass, RightViewInwardGatePasses, W::GatePassesIn},
                                                {TranPurchaseBill, RightViewPurchases, W::PurchaseBillsSimple}};
    OpenDocumentByTranType(m_ctx, m_side.isSale() ? sale : purchase, LTranNo->text(), LTranType->text());
}

void OrdersTracking::PrintReport()
{
    const ReportLayout layout = OrderTrackingLayout::prepared(m_ctx, m_side);
    // The layout names the order's number d1 (sale) or doc2 (purchase).
    ReportData rows = m_model->rows();
    for (ReportRow& r : rows) r.set(m_side.isSale() ? QStringLiteral("d1") : QStringLiteral("doc2"), r.value(QStringLiteral("Key")));
    ReportHandOver::show(m_ctx, layout, rows, ReportHandOver::ByLine::PrintedBy);
}
