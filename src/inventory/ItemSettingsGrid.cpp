#include "inventory/ItemSettingsGrid.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/controls/Twips.h"
#include "data/DbError.h"
#include "inventory/ItemSettingsModel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

bool isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Enter in a cell's editor takes the value and moves on as Tab does.
class EnterMovesOn : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && isEnter(event)) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
            return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }
};

} // namespace

ItemSettingsGrid::ItemSettingsGrid(LoginContext& ctx, ItemSettingsStore::Kind kind, const Design& design, QWidget* parent)
    : SystemDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(design.windowName);
    setWindowTitle(design.caption);

    TitleLbl = makeTitle(design.heading, this);

    OptFrame = makeFrame(QStringLiteral("OptFrame"), QString(), this);
    const char* const captions[] = {"All Inventory Items", "Category", "Brand"};
    for (int i = 0; i < 3; ++i) {
        ItemOpt[i] = new QRadioButton(QString::fromLatin1(captions[i]), OptFrame);
        ItemOpt[i]->setObjectName(QStringLiteral("ItemOpt%1").arg(i));
        connect(ItemOpt[i], &QRadioButton::clicked, this, [this, i] { chooseOption(i); });
    }
    CatList = new QComboBox(OptFrame);
    CatList->setObjectName(QStringLiteral("CatList"));
    BrandList = new QComboBox(OptFrame);
    BrandList->setObjectName(QStringLiteral("BrandList"));
    auto* options = new QGridLayout(OptFrame);
    options->addWidget(ItemOpt[0], 0, 0, 1, 2);
    options->addWidget(ItemOpt[1], 1, 0);
    options->addWidget(CatList, 1, 1);
    options->addWidget(ItemOpt[2], 2, 0);
    options->addWidget(BrandList, 2, 1);
    options->setColumnStretch(1, 1);

    m_model = new ItemSettingsModel(kind, this);
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(m_model);
    Grid->setItemDelegate(new EnterMovesOn(Grid));
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    Grid->setTabKeyNavigation(false);
    Grid->verticalHeader()->hide();
    Grid->setEditTriggers(kind == ItemSettingsStore::Kind::Valuation
                              ? QAbstractItemView::NoEditTriggers
                              : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    Grid->setColumnWidth(0, Twips::toPixels(1800, this));
    Grid->setColumnWidth(1, Twips::toPixels(4200, this));
    Grid->setColumnWidth(2, Twips::toPixels(kind == ItemSettingsStore::Kind::Valuation ? 3000 : 900, this));
    for (int c = 3; c < m_model->columnCount(); ++c) Grid->setColumnWidth(c, Twips::toPixels(2000, this));
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->installEventFilter(this);

    SaveBttn = makeButton(QStringLiteral("SaveBttn"), QStringLiteral("Save"), this);
    CancelBttn = makeButton(QStringLiteral("CancelBttn"), QStringLiteral("Cancel"), this);
    connect(SaveBttn, &QPushButton::clicked, this, &ItemSettingsGrid::save);
    connect(CancelBttn, &QPushButton::clicked, this, [this] { requery(m_selection); });
    connect(CatList, &QComboBox::currentIndexChanged, this, &ItemSettingsGrid::categoryPicked);
    connect(BrandList, &QComboBox::currentIndexChanged, this, &ItemSettingsGrid::brandPicked);

    m_side = new QVBoxLayout;
    m_side->addWidget(OptFrame);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SaveBttn);
    buttons->addWidget(CancelBttn);
    buttons->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(Grid, 1);
    body->addLayout(m_side);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(TitleLbl);
    outer->addLayout(body, 1);
    outer->addLayout(buttons);
    resize(Twips::toPixels(14400, this), Twips::toPixels(7800, this));
}

ItemSettingsGrid::~ItemSettingsGrid() = default;

void ItemSettingsGrid::load()
{
    ApplyFormTheme(this);
    ItemOpt[0]->setChecked(true);
    CatList->setEnabled(false);
    BrandList->setEnabled(false);
    try {
        const auto categories = ItemSettingsStore::categories(m_ctx.ZELKconn);
        const auto brands = ItemSettingsStore::brands(m_ctx.ZELKconn);
        QSignalBlocker blockCategories(CatList);
        QSignalBlocker blockBrands(BrandList);
        for (const auto& [id, name] : categories) CatList->addItem(name, id);
        for (const auto& [id, name] : brands) BrandList->addItem(name, id);
        // Nothing is picked until the user picks.
        CatList->setCurrentIndex(-1);
        BrandList->setCurrentIndex(-1);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
    requery({});
}

void ItemSettingsGrid::chooseOption(int option)
{
    using By = ItemSettingsStore::Selection::By;
    CatList->setEnabled(option == 1);
    BrandList->setEnabled(option == 2);
    switch (option) {
    case 0:
        requery({});
        break;
    case 1:
        // Without a category picked the grid keeps its rows.
        if (CatList->currentIndex() >= 0) requery({By::Category, CatList->currentData().toString(), 0});
        break;
    case 2:
        if (BrandList->currentIndex() >= 0) requery({By::Brand, QString(), BrandList->currentData().toLongLong()});
        break;
    }
}

void ItemSettingsGrid::categoryPicked()
{
    if (ItemOpt[1]->isChecked() && CatList->currentIndex() >= 0) chooseOption(1);
}

void ItemSettingsGrid::brandPicked()
{
    if (ItemOpt[2]->isChecked() && BrandList->currentIndex() >= 0) chooseOption(2);
}

void ItemSettingsGrid::requery(const ItemSettingsStore::Selection& selection)
{
    QList<ItemSettingsStore::Row> rows;
    try {
        rows = ItemSettingsStore::read(m_ctx.ZELKconn, m_model->kind(), selection);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    m_selection = selection;
    m_model->setRows(rows);
    if (!rows.isEmpty()) Grid->setCurrentIndex(m_model->index(0, 0));
}

void ItemSettingsGrid::save()
{
    const auto changes = m_model->changes();
    if (changes.isEmpty()) return;
    try {
        ItemSettingsStore::save(m_ctx.ZELKconn, m_model->kind(), changes);
    } catch (const DbError& e) {
        // Nothing was stored; the changes stay in the grid.
        m_ctx.messages().error(e);
        return;
    }
    m_model->markSaved();
}

void ItemSettingsGrid::moveToNextCell()
{
    const int rows = m_model->rowCount();
    const int columns = m_model->columnCount();
    if (rows == 0) return;
    const QModelIndex at = Grid->currentIndex();
    int row = at.isValid() ? at.row() : 0;
    int column = at.isValid() ? at.column() + 1 : 0;
    if (column >= columns) {
        column = 0;
        ++row;
    }
    if (row >= rows) return;
    Grid->setCurrentIndex(m_model->index(row, column));
}

bool ItemSettingsGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Keys reach the grid itself only while no cell is being edited (an
    // editor takes its own keys). A grid where nothing is typed keeps Enter
    // as it is.
    if (watched == Grid && isEnter(event) && m_model->kind() != ItemSettingsStore::Kind::Valuation) {
        moveToNextCell();
        return true;
    }
    return SystemDialog::eventFilter(watched, event);
}
