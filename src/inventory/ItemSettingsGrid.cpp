#include "inventory/ItemSettingsGrid.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/InputRefusal.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/controls/Twips.h"
#include "core/documents/CellRefusal.h"
#include "core/documents/DocumentChecks.h"
#include "common/documents/LineGridEditing.h"
#include "data/DbError.h"
#include "inventory/ItemSettingsModel.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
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

// Enter (or Tab) in a cell's editor takes the value and moves on to the
// next cell (Tab leaves the grid from its last cell). A value the cell refuses stays in its editor with the reason shown
// beside it: also when the focus leaves for another control, so that Save
// finds it there and says why; a click on another cell drops it, saying so.
class EnterMovesOn : public QStyledItemDelegate {
public:
    EnterMovesOn(QTableView* grid, ItemSettingsModel* model)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
        , m_model(model)
    {
    }

    // The value waiting in the open editor that its cell refuses.
    std::optional<RefusedCell> refusedEdit() const
    {
        const QModelIndex index = m_grid->currentIndex();
        auto* editor = qobject_cast<QLineEdit*>(m_grid->indexWidget(index));
        if (!editor || untouched(editor, index)) return std::nullopt;
        const QString why = m_model->refusal(index.column(), editor->text());
        if (why.isEmpty()) return std::nullopt;
        return RefusedCell{editor, index.row(), why};
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (!editor) return QStyledItemDelegate::eventFilter(object, event);
        const QModelIndex index = m_grid->currentIndex();
        const bool changed = !untouched(editor, index);
        const QString why = changed ? m_model->refusal(index.column(), editor->text()) : QString();
        if (isEnter(event) || isTab(event)) {
            if (!why.isEmpty()) {
                showCellRefusal(editor, why);
                return true;
            }
            if (changed) emit commitData(editor);
            if (isEnter(event)) {
                emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
                return true;
            }
            // Tab goes on from the grid as it does where no cell is edited.
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            m_grid->setFocus(Qt::TabFocusReason);
            QKeyEvent tab(QEvent::KeyPress, static_cast<const QKeyEvent*>(event)->key(), static_cast<const QKeyEvent*>(event)->modifiers());
            QCoreApplication::sendEvent(m_grid, &tab);
            return true;
        }
        if (event->type() == QEvent::FocusOut && !why.isEmpty()) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
            const QWidget* to = QApplication::focusWidget();
            if (to && (to == m_grid || m_grid->isAncestorOf(to))) {
                // The value goes with its editor; the note stays on the cell.
                emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
                showInputRefusal(m_grid, index, why + QStringLiteral(" The cell keeps what it held."));
            } else {
                showCellRefusal(editor, why);
            }
            return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    static bool isTab(const QEvent* event)
    {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<const QKeyEvent*>(event)->key();
        return key == Qt::Key_Tab || key == Qt::Key_Backtab;
    }

    QTableView* m_grid;
    ItemSettingsModel* m_model;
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
    Grid->setItemDelegate(new EnterMovesOn(Grid, m_model));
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
    // A refused value still in its cell stops the save and says why.
    if (const auto refused = static_cast<EnterMovesOn*>(Grid->itemDelegate())->refusedEdit()) {
        m_ctx.messages().information(CellRefusal::stopsSave(refused->row, refused->reason), DocumentChecks::CannotSave);
        refused->editor->setFocus(Qt::OtherFocusReason);
        refused->editor->selectAll();
        return;
    }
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
    // Tab moves across the cells as Enter does, and leaves the grid from
    // its last cell.
    if (watched == Grid && event->type() == QEvent::KeyPress && m_model->kind() != ItemSettingsStore::Kind::Valuation) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        const bool back = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        if (plain && (key->key() == Qt::Key_Tab || back) && tabToCell(Grid, !back)) return true;
    }
    return SystemDialog::eventFilter(watched, event);
}
