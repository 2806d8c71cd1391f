#include "inventory/SearchItem.h"

#include "common/controls/FormTheme.h"
#include "common/session/KeyboardReturn.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/controls/Twips.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/DbError.h"
#include "inventory/InventoryCodes.h"
#include "inventory/ModifyInventory.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

const QString SearchItem::Caption = QStringLiteral("Search Item");
const QString SearchItem::WindowName = QStringLiteral("SearchItem");

namespace {

const QString AmountFormat = QStringLiteral("#,##0.00;(#,##0.00)");

QStandardItem* cell(const QString& text, bool right = false)
{
    auto* item = new QStandardItem(text);
    if (right) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

SearchItem::SearchItem(LoginContext& ctx, QWidget* parent)
    : PickerDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(WindowName);
    setWindowTitle(Caption);

    m_model = new QStandardItemModel(0, 9, this);
    m_model->setHorizontalHeaderLabels({QStringLiteral("   Item Code"), QStringLiteral("Item Name"), QStringLiteral("Category Name"),
                                        QStringLiteral("Sub Category Name"), QStringLiteral("Brand Name"), QStringLiteral("     Rack No."),
                                        QStringLiteral("  Selling Price"), QStringLiteral("      Balance"), QStringLiteral("  Unit")});
    ItemGrid = new QTableView(this);
    ItemGrid->setObjectName(QStringLiteral("ItemGrid"));
    ItemGrid->setModel(m_model);
    ItemGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ItemGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ItemGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ItemGrid->verticalHeader()->hide();
    ItemGrid->setColumnWidth(1, Twips::toPixels(3600, this));
    ItemGrid->installEventFilter(this);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(ItemGrid);
    resize(Twips::toPixels(15000, this), Twips::toPixels(6000, this));

    connect(ItemGrid, &QTableView::clicked, this, &SearchItem::choose);

    ApplyFormTheme(this);
    load();
}

SearchItem::~SearchItem() = default;

void SearchItem::load()
{
    try {
        m_rows = InventoryFindList::search(m_ctx.ZELKconn, m_ctx.FYID, m_ctx.ItemSearchText);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    for (const InventoryFindList::Row& r : std::as_const(m_rows)) {
        m_model->appendRow({cell(r.ItemCode), cell(r.ItemName), cell(r.CatName), cell(r.SubCatName), cell(r.BrandName), cell(r.Rack),
                            cell(r.SellingPrice.format(AmountFormat), true),
                            cell(r.SumOfBal ? r.SumOfBal->format(AmountFormat) : QString(), true), cell(r.Unit)});
    }
    if (m_model->rowCount() > 0) ItemGrid->setCurrentIndex(m_model->index(0, 0));
}

void SearchItem::choose()
{
    const QModelIndex index = ItemGrid->currentIndex();
    if (!index.isValid() || index.row() >= m_rows.size()) return;
    const InventoryFindList::Row row = m_rows.at(index.row());
    // Services are kept by the services window: the goods window has no
    // place for them.
    if (InventoryCodes::isServiceCategory(row.CatID)) return;
    if (m_ctx.hasWindows()) {
        if (auto* goods = qobject_cast<ModifyInventory*>(m_ctx.windows().find(WindowNames::ModifyInventory))) {
            goods->showItem(row.CatID, row.SubCatID, row.ItemCode);
            // The user goes on in the goods window, on the item.
            KeyboardReturn::handTo(this, goods->L3List);
        }
    }
    close();
}

bool SearchItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ItemGrid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose();
            return true;
        }
    }
    return PickerDialog::eventFilter(watched, event);
}
