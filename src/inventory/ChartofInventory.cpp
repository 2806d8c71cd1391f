#include "inventory/ChartofInventory.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/controls/Twips.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/DbError.h"
#include "inventory/ModifyInventory.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

const QString ChartofInventory::Caption = QStringLiteral("Chart of Inventory");
const QString ChartofInventory::WindowName = QStringLiteral("ChartofInventory");

namespace {

enum Column { CodeCol, NameCol, CatIdCol, CatNameCol, SubCatIdCol, SubCatNameCol, BrandCol, ColumnCount };

} // namespace

ChartofInventory::ChartofInventory(LoginContext& ctx, QWidget* parent)
    : PickerDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(WindowName);
    setWindowTitle(Caption);

    auto* heading = makeHeading(QStringLiteral("TitleLbl"), QStringLiteral("Chart of Inventory"), this, 16);
    auto* searchLabel = makeHeading(QString(), QStringLiteral("Search Item"), this, 10);
    SearchBox = makeBox(QStringLiteral("SearchBox"), this, 250);
    RefBttn = makeButton(QStringLiteral("RefBttn"), QStringLiteral("Refresh"), this);
    InvCode = makeBox(QStringLiteral("InvCode"), this);
    InvCode->hide();

    m_model = new QStandardItemModel(0, ColumnCount, this);
    m_model->setHorizontalHeaderLabels({QStringLiteral("       Item Code"), QStringLiteral("Item Name"), QStringLiteral("CatID"),
                                        QStringLiteral("Category Name"), QStringLiteral("SubCatID"), QStringLiteral("Sub Category Name"),
                                        QStringLiteral("Brand Name")});
    InvGrid = makeGrid(QStringLiteral("InvGrid"), m_model, this);
    InvGrid->setSortingEnabled(false);
    InvGrid->horizontalHeader()->setSectionsClickable(true);
    InvGrid->setColumnHidden(CatIdCol, true);
    InvGrid->setColumnHidden(SubCatIdCol, true);
    InvGrid->setColumnWidth(CodeCol, Twips::toPixels(1800, this));
    InvGrid->setColumnWidth(NameCol, Twips::toPixels(4200, this));
    InvGrid->setColumnWidth(CatNameCol, Twips::toPixels(2400, this));
    InvGrid->setColumnWidth(SubCatNameCol, Twips::toPixels(2400, this));
    InvGrid->setColumnWidth(BrandCol, Twips::toPixels(2000, this));
    InvGrid->installEventFilter(this);

    layOutSearchWindow(this, heading, searchLabel, SearchBox, RefBttn, InvGrid);
    resize(Twips::toPixels(13800, this), Twips::toPixels(7200, this));

    connect(SearchBox, &QLineEdit::textEdited, this, &ChartofInventory::search);
    connect(RefBttn, &QPushButton::clicked, this, &ChartofInventory::refresh);
    connect(InvGrid, &QTableView::doubleClicked, this, &ChartofInventory::choose);
    connect(InvGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, &ChartofInventory::sortBy);
    connect(InvGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, &ChartofInventory::currentRowChanged);

    ApplyFormTheme(this);
    reload();
}

ChartofInventory::~ChartofInventory() = default;

void ChartofInventory::reload()
{
    QList<InventoryFindList::Row> fresh;
    try {
        fresh = InventoryFindList::goods(m_ctx.ZELKconn);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    m_all = fresh;
    m_search.clear();
    m_sort.reset();
    showRows();
}

void ChartofInventory::search(const QString& text)
{
    // An emptied box shows every item again, read afresh in code order.
    if (text.isEmpty()) {
        reload();
        return;
    }
    // Each text filters the whole list, so a text that matched nothing
    // does not stop the next one.
    m_search = text;
    showRows();
}

void ChartofInventory::refresh()
{
    SearchBox->clear();
    reload();
}

void ChartofInventory::sortBy(int column)
{
    switch (column) {
    case CodeCol:
        m_sort = InventoryFindList::SortBy::ItemCode;
        break;
    case NameCol:
        m_sort = InventoryFindList::SortBy::ItemName;
        break;
    case CatNameCol:
        m_sort = InventoryFindList::SortBy::CategoryThenCode;
        break;
    default:
        return;
    }
    showRows();
}

void ChartofInventory::showRows()
{
    m_shown.clear();
    for (const InventoryFindList::Row& r : std::as_const(m_all)) {
        if (InventoryFindList::matches(r, m_search)) m_shown.append(r);
    }
    if (m_sort) InventoryFindList::sort(m_shown, *m_sort);
    m_model->removeRows(0, m_model->rowCount());
    for (const InventoryFindList::Row& r : std::as_const(m_shown)) {
        QList<QStandardItem*> cells;
        for (const QString& text : {r.ItemCode, r.ItemName, r.CatID, r.CatName, r.SubCatID, r.SubCatName, r.BrandName}) {
            cells << new QStandardItem(text);
        }
        m_model->appendRow(cells);
    }
    if (m_model->rowCount() > 0) InvGrid->setCurrentIndex(m_model->index(0, CodeCol));
    currentRowChanged();
}

void ChartofInventory::currentRowChanged()
{
    const QModelIndex index = InvGrid->currentIndex();
    const bool valid = index.isValid() && index.row() < m_shown.size();
    InvCode->setText(valid ? m_shown.at(index.row()).ItemCode : QString());
}

void ChartofInventory::choose()
{
    const QModelIndex index = InvGrid->currentIndex();
    if (InvCode->text().isEmpty() || !index.isValid() || index.row() >= m_shown.size()) return;
    const InventoryFindList::Row row = m_shown.at(index.row());
    ModifyInventory* target = m_target;
    if (!target && m_ctx.hasWindows()) target = qobject_cast<ModifyInventory*>(m_ctx.windows().find(WindowNames::ModifyInventory));
    if (target) target->showItem(row.CatID, row.SubCatID, row.ItemCode);
    close();
}

bool ChartofInventory::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == InvGrid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose();
            return true;
        }
    }
    return PickerDialog::eventFilter(watched, event);
}
