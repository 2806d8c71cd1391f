#include "inventory/InvBelowReorder.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/controls/Twips.h"
#include "common/session/WindowNames.h"
#include "data/DbError.h"
#include "inventory/FormParts.h"
#include "inventory/InvBelowReorderRep.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

const QString InvBelowReorder::Caption = QStringLiteral("Inventory Below Re-Order Level");

InvBelowReorder::InvBelowReorder(LoginContext& ctx, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
{
    setObjectName(WindowNames::InvBelowReorder);
    setWindowTitle(Caption);

    TitleLbl = makeTitle(QStringLiteral("Inventory Below Re-Order Quantity"), this);
    m_model = new QStandardItemModel(0, 5, this);
    m_model->setHorizontalHeaderLabels({QStringLiteral("Item Code"), QStringLiteral("Item Name"), QStringLiteral("Unit"),
                                        QStringLiteral("Re-Order Level Quantity"), QStringLiteral("Balance in Hand")});
    DetailGrid = makeGrid(QStringLiteral("DetailGrid"), m_model, this);
    DetailGrid->setColumnWidth(0, Twips::toPixels(1800, this));
    DetailGrid->setColumnWidth(1, Twips::toPixels(4500, this));
    DetailGrid->setColumnWidth(2, Twips::toPixels(900, this));
    DetailGrid->setColumnWidth(3, Twips::toPixels(2200, this));
    DetailGrid->setColumnWidth(4, Twips::toPixels(2000, this));

    AllBttn = makeButton(QStringLiteral("AllBttn"), QStringLiteral("Show All Items"), this);
    NonZeroBttn = makeButton(QStringLiteral("NonZeroBttn"), QStringLiteral("Do Not Show Items With Zero (0) Re-Order Level Quantity"), this);
    PrintBttn = makeButton(QStringLiteral("PrintBttn"), QStringLiteral("Print"), this);
    connect(AllBttn, &QPushButton::clicked, this, [this] { list(true); });
    connect(NonZeroBttn, &QPushButton::clicked, this, [this] { list(false); });
    connect(PrintBttn, &QPushButton::clicked, this, &InvBelowReorder::print);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AllBttn);
    buttons->addWidget(NonZeroBttn);
    buttons->addStretch();
    buttons->addWidget(PrintBttn);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(TitleLbl);
    outer->addWidget(DetailGrid, 1);
    outer->addLayout(buttons);
    resize(Twips::toPixels(12300, this), Twips::toPixels(7200, this));

    ApplyFormTheme(this);
    list(true);
}

InvBelowReorder::~InvBelowReorder() = default;

void InvBelowReorder::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_placed) return;
    m_placed = true;
    FormParts::placeTopLeft(this);
}

void InvBelowReorder::list(bool showAll)
{
    m_showAll = showAll;
    QList<BelowReorderList::Row> rows;
    try {
        rows = BelowReorderList::rows(m_ctx.ZELKconn, m_ctx.FYID, !showAll);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    const Qt::Alignment centre = Qt::AlignCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    m_model->removeRows(0, m_model->rowCount());
    for (const BelowReorderList::Row& r : rows) {
        m_model->appendRow({makeCell(r.ItemCode, centre), makeCell(r.ItemName, left), makeCell(r.Unit, centre),
                            makeCell(r.ReorderLevel.format(u"0.00;(0.00)"), right), makeCell(r.TBal.format(u"0.00;(0.00)"), right)});
    }
}

void InvBelowReorder::print()
{
    // The print lists what the screen lists.
    m_ctx.DetailRepRst.clear();
    try {
        m_ctx.DetailRepRst = BelowReorderList::printData(m_ctx.ZELKconn, m_ctx.FYID, !m_showAll);
    } catch (const DbError& e) {
        m_ctx.DetailRepRst.clear();
        m_ctx.messages().error(e);
        return;
    }
    InvBelowReorderRep::show(m_ctx, m_ctx.DetailRepRst);
}
