#include "common/documents/ItemLineGrid.h"

#include "common/session/CompanySettings.h"
#include "common/controls/ColumnFit.h"
#include "common/controls/Controls.h"
#include "common/controls/ShortenedLabel.h"
#include "core/documents/LineAmounts.h"
#include "common/documents/LineGridEditing.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/controls/Twips.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/Dates.h"
#include "data/DocumentRules.h"
#include "data/Sql.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSqlField>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

// The cell editor: a value the cell refuses keeps the editor open, with the
// reason shown beside it, whatever ends the edit (Enter, Tab, the focus
// leaving for another control), so a save finds it there and says why;
// Enter moves on to the next cell.
class ItemLineDelegate : public LineCellDelegate {
public:
    explicit ItemLineDelegate(ItemLineGrid* grid)
        : LineCellDelegate(grid)
        , m_grid(grid)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        LineCellDelegate::paint(painter, option, index);
        if (m_grid->m_model->config().serialButton && index.column() == ItemLineModel::ColItemName
            && index == m_grid->currentIndex()) {
            QStyleOptionButton b;
            b.rect = m_grid->serialButtonRect(index.row());
            b.text = QStringLiteral("...");
            b.state = QStyle::State_Enabled | QStyle::State_Raised;
            m_grid->style()->drawControl(QStyle::CE_PushButton, &b, painter, m_grid);
        }
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        if (event->type() == QEvent::MouseButtonRelease && m_grid->m_model->config().serialButton
            && index.column() == ItemLineModel::ColItemName && index == m_grid->currentIndex()) {
            const auto* me = static_cast<QMouseEvent*>(event);
            if (m_grid->serialButtonRect(index.row()).contains(me->position().toPoint())) {
                m_grid->toggleSerials();
                return true;
            }
        }
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

protected:
    QString cellRefusal(const QModelIndex& index, const QString& text) const override { return m_grid->cellRefusal(index, text); }
    void commitCell(const QModelIndex& index, const QString& text) const override { m_grid->commitCell(index, text); }
    void leaveGrid(bool forward) override { m_grid->leaveGrid(forward); }
    void escapePressed() override
    {
        // Esc ends the edit and closes the item list opened with it.
        m_grid->hideItemList();
        emit m_grid->totalsChanged();
    }
    void deleteLine() override { m_grid->deleteLines(); }
    bool editorKey(const QModelIndex& index, QKeyEvent* event) override
    {
        Q_UNUSED(index);
        return m_grid->editorKey(event);
    }
    void editorKeyReleased(const QModelIndex& index, const QString& text) override
    {
        if (index.column() == ItemLineModel::ColItemCode) m_grid->editorKeyReleased(text);
    }
    bool committing() const override { return m_grid->m_committing; }
    void focusLeft(QLineEdit* editor, const QModelIndex& index) override
    {
        // The item list, which text typed to narrow it leaves for, takes a
        // refused code's place without a word.
        leaveEditor(editor, index, m_grid, QApplication::focusWidget() == m_grid->m_list);
    }
    FloatingCodeList* pickList(const QModelIndex& index) const override
    {
        return index.column() == ItemLineModel::ColItemCode ? m_grid->m_list : nullptr;
    }

private:
    ItemLineGrid* m_grid;
};

namespace {

QLabel* panelLabel(QWidget* parent, const QString& text, const QString& name = {})
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

} // namespace

ItemLineGrid::ItemLineGrid(LoginContext& ctx, ItemLineConfig config, QWidget* window)
    : QTableView(window)
    , m_ctx(ctx)
    , m_window(window)
    , m_model(new ItemLineModel(std::move(config), this))
    , m_pricesIncludeVat(UserSettings::priceIncludesVat())
{
    setObjectName(QStringLiteral("Grid"));
    setModel(m_model);
    setItemDelegate(new ItemLineDelegate(this));
    setUpLineEditing(this);
    for (const int c : m_model->config().hiddenColumns) setColumnHidden(c, true);
    const QList<int>& widths = m_model->config().widthsTwips;
    for (int c = 0; c < ItemLineModel::ColumnCount && c < widths.size(); ++c)
        setColumnWidth(c, Twips::toPixels(widths[c], window));
    // The description takes what room the window has, so every other column
    // stays in view on a 1024-pixel screen.
    horizontalHeader()->setSectionResizeMode(ItemLineModel::ColItemName, QHeaderView::Stretch);
    connect(m_model, &ItemLineModel::linesChanged, this, &ItemLineGrid::totalsChanged);

    // The item list and its hide timer.
    m_list = new FloatingCodeList(window);
    m_list->setObjectName(QStringLiteral("ItemCodeList"));
    m_list->installEventFilter(this);
    m_list->closeOnScroll(this);
    // A line picked fills the grid's line with the item; Esc in the list
    // returns to the grid.
    connect(m_list, &FloatingCodeList::picked, this, [this](FloatingCodeList::Pick how) {
        if (m_list->currentIndex().isValid()) {
            takeListItem();
            endLineAfterPick(how == FloatingCodeList::Pick::Click);
        }
        setFocus(Qt::OtherFocusReason);
    });
    connect(m_list, &FloatingCodeList::dismissed, this, [this] { setFocus(Qt::OtherFocusReason); });
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { itemStockBalance(); });
    m_listTimer.setObjectName(QStringLiteral("IListTimer"));
    m_listTimer.setInterval(200);
    connect(&m_listTimer, &QTimer::timeout, this, [this] {
        if (focusInside() || m_list->hasFocus()) return;
        hideItemList();
        m_listTimer.stop();
    });

    // The stock panel beside the list.
    m_stockBox = new QFrame(window);
    m_stockBox->setObjectName(QStringLiteral("StockBox"));
    m_stockBox->setFrameShape(QFrame::Box);
    m_stockBox->setAutoFillBackground(true);
    auto* panel = new QGridLayout(m_stockBox);
    m_priceCaption = panelLabel(m_stockBox,
                                m_model->config().priceCaption + u' ' + ctx.CurrencySymbol + u':', QStringLiteral("PriceCaption"));
    m_price = panelLabel(m_stockBox, QString(), QStringLiteral("SellingPrice"));
    m_stockBalance = panelLabel(m_stockBox, QString(), QStringLiteral("StockBalance"));
    // A long category or party name gives way, cut short, and shows whole
    // on hover: the panel keeps its width for the figures.
    m_category = new ShortenedLabel(m_stockBox);
    m_category->setObjectName(QStringLiteral("ItemCategory"));
    m_description = panelLabel(m_stockBox, QString(), QStringLiteral("ItemDescription"));
    m_description->setWordWrap(true);
    m_hisParty = new ShortenedLabel(m_stockBox);
    m_hisParty->setObjectName(QStringLiteral("HisParty"));
    // The price at the left and the balance at the right share the top row,
    // which leaves the history grid the room for its rows.
    panel->addWidget(m_priceCaption, 0, 0);
    panel->addWidget(m_price, 0, 1);
    panel->addWidget(panelLabel(m_stockBox, QStringLiteral("Balance:"), QStringLiteral("BalanceCaption")), 0, 2);
    panel->addWidget(m_stockBalance, 0, 3);
    panel->addWidget(panelLabel(m_stockBox, QStringLiteral("Category:")), 2, 0);
    panel->addWidget(m_category, 2, 1, 1, 3);
    panel->addWidget(panelLabel(m_stockBox, QStringLiteral("Description:")), 3, 0);
    panel->addWidget(m_description, 3, 1, 1, 3);
    auto* historyCaption = panelLabel(m_stockBox, QStringLiteral("History:"));
    panel->addWidget(historyCaption, 4, 0);
    panel->addWidget(m_hisParty, 4, 1, 1, 3);
    m_history = new QStandardItemModel(0, 6, m_stockBox);
    m_history->setHorizontalHeaderLabels(m_model->config().historyCaptions);
    m_detailGrid = new QTableView(m_stockBox);
    m_detailGrid->setObjectName(QStringLiteral("DetailGrid"));
    m_detailGrid->setModel(m_history);
    m_detailGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_detailGrid->setFocusPolicy(Qt::NoFocus);
    m_detailGrid->verticalHeader()->hide();
    // The history shows its four rows and six columns inside the panel:
    // each column as wide as its caption and figures, the party's name
    // taking the room left (fitHistoryColumns).
    m_detailGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_detailGrid->horizontalHeader()->setSectionResizeMode(HistoryParty, QHeaderView::Stretch);
    m_detailGrid->verticalHeader()->setDefaultSectionSize(m_detailGrid->fontMetrics().height() + 2);
    // Its four rows at most are all in view: no scroll bar takes room from
    // the columns (fitHistoryColumns keeps the grid high enough for them in
    // the rows' height the window's theme gives).
    m_detailGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_detailGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_detailGrid->setMinimumHeight(m_detailGrid->horizontalHeader()->sizeHint().height()
                                   + HistoryRows * m_detailGrid->verticalHeader()->defaultSectionSize() + 4);
    {
        // Wide enough for the number, the date and three figures of a
        // usual size, and a party's name of some twenty letters.
        const QFontMetrics cells(m_detailGrid->font());
        const QString usual[] = {QStringLiteral("999999"), QStringLiteral("00/00/0000"), QString(),
                                 QStringLiteral("999,999.99"), QStringLiteral("999,999.99"), QStringLiteral("999,999.99")};
        int need = 0;
        for (int c = 0; c < m_history->columnCount(); ++c) {
            const int shown = c == HistoryParty ? 22 * cells.averageCharWidth() : cells.horizontalAdvance(usual[c]) + historyCellMargin();
            need += qMax(shown, ColumnFit::captionWidth(m_detailGrid, c));
        }
        m_historyLeastWidth = need + 2 * m_detailGrid->frameWidth() + 2;
        m_detailGrid->setMinimumWidth(m_historyLeastWidth);
    }
    panel->setVerticalSpacing(2);
    panel->setContentsMargins(6, 4, 6, 4);
    panel->addWidget(m_detailGrid, 5, 0, 1, 4);
    panel->setColumnStretch(1, 1);
    panel->setColumnStretch(3, 1);
    if (!m_model->config().panelPrice) {
        m_priceCaption->hide();
        m_price->hide();
    }
    if (!m_model->config().stockHistory) {
        for (QWidget* w : {static_cast<QWidget*>(historyCaption), static_cast<QWidget*>(m_hisParty),
                           static_cast<QWidget*>(m_detailGrid)})
            w->hide();
        panel->setRowStretch(5, 1);
    }
    m_stockBox->hide();

    if (m_model->config().till) {
        m_f4Lbl = new QLabel(QStringLiteral("Press F4 to view items' list."), window);
        m_f4Lbl->setObjectName(QStringLiteral("F4Lbl"));
        m_f4Lbl->hide();
        connect(qApp, &QApplication::focusChanged, this, [this] { m_f4Lbl->setVisible(focusInside()); });
    }

    // The product-serial box of a line.
    m_serialTxt = makeFrame(QStringLiteral("SerialTxt"), QStringLiteral("Product Serials"), window);
    m_serialTxt->setAutoFillBackground(true);
    auto* serialLayout = new QVBoxLayout(m_serialTxt);
    m_serialBox = new QPlainTextEdit(m_serialTxt);
    m_serialBox->setObjectName(QStringLiteral("SerialBox"));
    serialLayout->addWidget(m_serialBox);
    m_serialBox->installEventFilter(this);
    connect(m_serialBox, &QPlainTextEdit::textChanged, this, [this] {
        if (m_serialTxt->isVisible()) m_model->setSerials(m_serialRow, m_serialBox->toPlainText());
    });
    m_serialTxt->hide();
}

void ItemLineGrid::clear()
{
    hideItemList();
    m_serialTxt->hide();
    m_model->clear();
    m_documentStored = false;
    setCurrentIndex(m_model->index(0, ItemLineModel::ColItemCode));
}

void ItemLineGrid::setStored(const QList<RowValues>& lines)
{
    hideItemList();
    m_serialTxt->hide();
    m_model->setStored(lines);
    m_documentStored = m_model->filledLines() > 0;
    setCurrentIndex(m_model->index(0, ItemLineModel::ColItemCode));
}

bool ItemLineGrid::deleteLines()
{
    if (m_model->config().rowsFixed) return false;
    const QList<int> rows = linesToDelete(this, [this](int row) { return m_model->line(row).isBlank(); });
    if (rows.isEmpty()) return false;
    if (!lineDeletionConfirmed(m_ctx.messages(), m_documentStored, m_model->filledLines() - int(rows.size()))) return false;
    hideItemList();
    m_serialTxt->hide();
    const QModelIndex cur = currentIndex();
    m_model->removeLines(rows);
    // The cursor stays where it was, on the line that moved up into place.
    if (cur.isValid()) setCurrentIndex(m_model->index(qMin(cur.row(), m_model->rowCount() - 1), cur.column()));
    return true;
}

bool ItemLineGrid::focusInside() const
{
    const QWidget* f = QApplication::focusWidget();
    return f && (f == this || isAncestorOf(f));
}

void ItemLineGrid::setReadOnly(bool on)
{
    if (on) {
        finishEditing();
        hideItemList();
    }
    m_readOnly = on;
}

bool ItemLineGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Read-only, a cell still gets its events (the serials button) but no editor.
    if (m_readOnly) return QTableView::edit(index, NoEditTriggers, event);
    if (editStarts(this, index, trigger, state() == EditingState)) {
        const ItemLineModel::EditDecision d = m_model->beforeEdit(index.row(), index.column());
        for (const Refusal& r : d.messages) m_ctx.messages().information(r.text, r.title);
        if (!d.allowed) return false;
        if (index.column() == ItemLineModel::ColItemCode) {
            if (currentIndex() != index) setCurrentIndex(index);
            openItemList();
        }
    }
    return QTableView::edit(index, trigger, event);
}

void ItemLineGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Enter in a cell moves to the next cell without opening it. The grid
    // takes the focus back from the closed editor even when a message box
    // (the short-stock warning) had it meanwhile: the window gives it to
    // the grid when it becomes active again.
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem) {
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        // The till's typed code ends its line: Enter goes on from there.
        if (m_endLine && currentIndex().isValid()) setCurrentIndex(m_model->index(currentIndex().row(), ItemLineModel::ColPacking));
        m_endLine = false;
        moveToNextCell();
        setFocus(Qt::OtherFocusReason);
        return;
    }
    m_endLine = false;
    QTableView::closeEditor(editor, hint);
}

void ItemLineGrid::keyboardSearch(const QString& search)
{
    Q_UNUSED(search); // typing never jumps to another row
}

void ItemLineGrid::leaveGrid(bool forward)
{
    // From the grid, also when a message box had the focus meanwhile: on
    // to the next cell, or out of the grid from its last.
    setFocus(Qt::TabFocusReason);
    if (!tabToCell(this, forward)) QTableView::focusNextPrevChild(forward);
}

bool ItemLineGrid::focusNextPrevChild(bool next)
{
    // Tab pressed in the grid moves across its cells, as Enter does.
    if (hasFocus() && tabToCell(this, next)) return true;
    return QTableView::focusNextPrevChild(next);
}

void ItemLineGrid::moveToNextCell()
{
    // Past the last line, a grid that takes more lines opens a new one.
    const QModelIndex next = nextVisibleCell(this, [this] {
        if (!m_model->config().rowsAddable) return false;
        m_model->appendBlank();
        return true;
    });
    if (next.isValid()) setCurrentIndex(next);
}

void ItemLineGrid::keyPressEvent(QKeyEvent* event)
{
    if (m_readOnly) {
        // Only the keys that move about (no list, no new line, no deletion).
        if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_F4) return;
        QTableView::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        hideItemList();
        emit totalsChanged();
        return;
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (m_list->isVisible()) {
            enterItemList(event->key());
            return;
        }
        // Down on the last row opens a new one where the grid takes more.
        if (event->key() == Qt::Key_Down && m_model->config().rowsAddable && currentIndex().isValid()
            && currentIndex().row() + 1 == m_model->rowCount()) {
            m_model->appendBlank();
            setCurrentIndex(m_model->index(currentIndex().row() + 1, currentIndex().column()));
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_model->config().till && currentIndex().column() == ItemLineModel::ColItemName
            && m_model->line(currentIndex().row()).isBlank()) {
            emit printRequested();
            return;
        }
        moveToNextCell();
        return;
    case Qt::Key_F4:
        if (m_model->config().till && isListKey(event)) {
            const QModelIndex cur = currentIndex();
            showListByKey(cur.isValid() ? m_model->line(cur.row()).itemCode : QString());
            m_listOrigin = ListOrigin::F4InGrid;
            return;
        }
        break;
    case Qt::Key_Delete:
        if (!(event->modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier))) {
            deleteLines();
            return;
        }
        break;
    default: break;
    }
    QTableView::keyPressEvent(event);
}

void ItemLineGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (previous.isValid() && previous.column() == ItemLineModel::ColItemCode) {
        hideItemList();
        if (m_itemListFocus) refreshItemList(QString());
    }
    if (current.isValid() && (!previous.isValid() || current.row() != previous.row())) rowStockBalance();
    viewport()->update();
}

void ItemLineGrid::focusInEvent(QFocusEvent* event)
{
    m_itemListFocus = true;
    QTableView::focusInEvent(event);
    // Back from another control while a refused value waits in its editor:
    // the editor takes the keys.
    if (state() == EditingState) {
        if (QWidget* editor = indexWidget(currentIndex())) editor->setFocus(event->reason());
    }
}


void ItemLineGrid::focusOutEvent(QFocusEvent* event)
{
    m_itemListFocus = false;
    // Gone to a control outside the grid and its list, the list closes at
    // once rather than lie over that control until the timer.
    if (const QWidget* now = QApplication::focusWidget(); now && now != m_list && !focusInside() && !m_list->isAncestorOf(now)) {
        hideItemList();
        m_listTimer.stop();
    } else {
        m_listTimer.start();
    }
    QTableView::focusOutEvent(event);
}

bool ItemLineGrid::cellAccepts(const QModelIndex& index, const QString& text) const
{
    return index.isValid() && cellRefusal(index, text).isEmpty();
}

QString ItemLineGrid::cellRefusal(const QModelIndex& index, const QString& text) const
{
    if (!index.isValid()) return QStringLiteral("No cell is being typed into.");
    const QString why = m_model->refusal(index.row(), index.column(), text, m_ctx.InvListRst);
    if (why.isEmpty() || index.column() != ItemLineModel::ColItemCode || text.trimmed().isEmpty()) return why;
    // A code the item cache does not know may be an item another login has
    // added since the cache was read: the cache is read again before the
    // code is refused.
    try {
        m_ctx.reloadInvList();
    } catch (const DbError&) {
        return why;
    }
    return m_model->refusal(index.row(), index.column(), text, m_ctx.InvListRst);
}

void ItemLineGrid::commitCell(const QModelIndex& index, const QString& text)
{
    if (!cellAccepts(index, text)) return;
    m_committing = true;
    const int row = index.row();
    // The quantity is weighed against the item's stock as it stands now at
    // the document's location, which may have been chosen or changed since
    // the line's item was.
    if (index.column() == ItemLineModel::ColQuantity && m_model->config().shortStockWarning && !holdsService(row)
        && m_model->exceedsStock(row, text, availableNow(row))) {
        m_ctx.messages().information(QStringLiteral("You do not have required balance of this item in hand."),
                                     QStringLiteral("Short Item Balance"));
    }
    const QString before = m_model->line(row).itemCode;
    bool taken = true;
    // A typed or scanned code fills the line from the item as stored now:
    // the item cache only finds the code, its prices may be older than a
    // change saved since by this program or another.
    if (index.column() == ItemLineModel::ColItemCode)
        m_model->fillFromItem(row, currentItem(*m_ctx.InvListRst.findLike(text.trimmed())), m_pricesIncludeVat);
    else
        taken = m_model->apply(row, index.column(), text, m_ctx.InvListRst, m_pricesIncludeVat);
    if (taken && index.column() == ItemLineModel::ColItemCode && m_model->config().till) m_endLine = true;
    if (row == currentIndex().row() && m_model->line(row).itemCode != before) rowStockBalance();
    m_committing = false;
}

bool ItemLineGrid::holdsService(int row) const
{
    // A service keeps no stock: its lines are never short of it.
    const QSqlRecord* item = m_ctx.InvListRst.find(m_model->line(row).itemCode);
    return item && item->value(QStringLiteral("CatID")).toString().compare(ServiceCategory, Qt::CaseInsensitive) == 0;
}

QSqlRecord ItemLineGrid::currentItem(const QSqlRecord& cached) const
{
    // The item's row as it stands now; the cache's copy when it cannot be
    // read (the failure is shown).
    try {
        Sql q(m_ctx.ZELKconn, QStringLiteral("SELECT * FROM StockLevel3 WHERE ItemCode = :code"));
        q.bind(QStringLiteral(":code"), cached.value(QStringLiteral("ItemCode"))).exec();
        if (q.next()) return q.query().record();
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
    return cached;
}

bool ItemLineGrid::editorKey(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) && m_list->isVisible()) {
        enterItemList(event->key());
        return true;
    }
    if (isListKey(event) && m_model->config().till) {
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // The list serves the cell it was asked for in, whichever it is.
        if (editor) m_list->follow(editor);
        showListByKey(editor ? editor->text() : QString());
        m_listOrigin = ListOrigin::F4InCell;
        return true;
    }
    return false;
}

void ItemLineGrid::editorKeyReleased(const QString& text) { refreshItemList(text); }

void ItemLineGrid::enterItemList(int key)
{
    m_list->setFocus(Qt::OtherFocusReason);
    // The till's F4 list opens on its first entry, highlighted: the first
    // arrow key already moves on from it.
    if (m_model->config().till && m_listOrigin != ListOrigin::Editing) {
        const int row = m_list->currentIndex().row() + (key == Qt::Key_Down ? 1 : -1);
        if (row >= 0 && row < m_list->count()) m_list->setCurrentIndex(m_list->model()->index(row, 0));
    }
}

bool ItemLineGrid::moveToLineForPick()
{
    // An item picked from the till's F4 list, opened on a line that holds
    // an item, goes on a further line: the first blank one after it.
    if (!m_model->config().till || m_listOrigin != ListOrigin::F4InGrid) return true;
    const QModelIndex cur = currentIndex();
    if (!cur.isValid() || m_model->line(cur.row()).isBlank()) return true;
    int row = cur.row() + 1;
    while (row < m_model->rowCount() && !m_model->line(row).isBlank()) ++row;
    if (row >= m_model->rowCount()) {
        if (m_model->config().rowsAddable) {
            m_model->appendBlank();
        } else {
            row = 0;
            while (row < m_model->rowCount() && !m_model->line(row).isBlank()) ++row;
            if (row >= m_model->rowCount()) return false; // every slot holds an item
        }
    }
    setCurrentIndex(m_model->index(row, ItemLineModel::ColItemCode));
    return true;
}

void ItemLineGrid::openItemList()
{
    m_listOrigin = ListOrigin::Editing;
    if (m_list->count() == 0) refreshItemList(QString());
    else m_list->setCurrentIndex(m_list->model()->index(0, 0));
    placeItemList();
}

void ItemLineGrid::showListByKey(const QString& cellText)
{
    // F4 shows the list under the current line; in the Item Code column it
    // lists what the cell's text names (every item for an empty cell).
    placeItemList();
    if (currentIndex().column() == ItemLineModel::ColItemCode) refreshItemList(cellText);
}

void ItemLineGrid::endLineAfterPick(bool byMouse)
{
    if (!m_model->config().till) return;
    const QModelIndex cur = currentIndex();
    if (!cur.isValid()) return;
    // A pick by the mouse, or with the barcode scanner in use, ends the
    // line; otherwise the cursor waits just before Description.
    const bool end = byMouse || UserSettings::useBarcodeScanner();
    setCurrentIndex(m_model->index(cur.row(), end ? ItemLineModel::ColPacking : ItemLineModel::ColFlowId));
}

void ItemLineGrid::placeItemList()
{
    // The panel is filled first, so that it is placed as wide as what it
    // shows.
    itemStockBalance();
    placeListAndPanel();
}

void ItemLineGrid::placeListAndPanel()
{
    const int row = qMax(0, currentIndex().row());
    const ItemLineConfig& config = m_model->config();
    int width = Twips::toPixels(config.listWidthTwips, m_window);
    const int height = Twips::toPixels(config.listHeightTwips, m_window);
    // The list fits under a row near the top; lower down it opens over the
    // row so that it stays inside the window.
    const int firstVisible = qMax(0, rowAt(0));
    const bool above = config.listPlacement == ItemLineConfig::ListPlacement::Above
                       || (config.listPlacement == ItemLineConfig::ListPlacement::BelowUpperRows && row - firstVisible >= config.listUpperRows);
    const int top = above ? rowViewportPosition(row) - height : rowViewportPosition(row) + rowHeight(row);
    QPoint at = viewport()->mapTo(m_window, QPoint(columnViewportPosition(ItemLineModel::ColItemCode), top));
    const bool panel = config.stockPanel;
    int panelWidth = 0;
    if (panel) {
        m_stockBox->adjustSize();
        m_panelPlacedFor = panelWish();
        // As wide as it wishes, but never so wide that the list beside it
        // goes below half its width, nor narrower than its figures need:
        // a name longer than the room left gives way.
        const int designed = Twips::toPixels(config.panelWidthTwips, m_window);
        panelWidth = std::max({designed, m_stockBox->minimumSizeHint().width(),
                               qMin(qMax(m_panelPlacedFor, designed), m_window->width() - width / 2)});
    }
    // List and panel stay inside the window: moved left as far as needed,
    // and the list narrower where the two are wider than the window.
    if (width + panelWidth > m_window->width()) width = qMax(width / 2, m_window->width() - panelWidth);
    if (at.x() + width + panelWidth > m_window->width()) at.setX(qMax(0, m_window->width() - width - panelWidth));
    m_list->showAt(at, width, height);
    if (panel) {
        m_description->setMinimumHeight(0);
        m_stockBox->setGeometry(QRect(at + QPoint(width, 0), QSize(panelWidth, qMax(height, m_stockBox->minimumSizeHint().height()))));
        m_stockBox->show();
        m_stockBox->raise();
        // A long description wraps onto more lines at the panel's width: it
        // keeps them all, and the panel grows to hold them.
        m_stockBox->layout()->activate();
        m_description->setMinimumHeight(descriptionHeight());
        m_stockBox->resize(panelWidth, qMax(height, m_stockBox->minimumSizeHint().height()));
    }
}

int ItemLineGrid::descriptionHeight() const
{
    // A label without text to wrap has no height for a width (-1).
    return qMax(0, m_description->heightForWidth(m_description->width()));
}

void ItemLineGrid::hideItemList()
{
    m_list->hide();
    m_stockBox->hide();
}

void ItemLineGrid::refreshItemList(const QString& text)
{
    QList<FloatingCodeList::Entry> entries;
    try {
        const QString price = m_model->config().priceColumn;
        // Grids with the stock panel list the items that sit in a category
        // and sub-category (the panel shows them); the others read the
        // items alone, so an item without category rows is offered too.
        const bool alone = m_model->config().listItemsAlone;
        QString sql = QStringLiteral(
                          "SELECT s.ItemCode, s.ItemName, s.%1 AS Price, s.Description, s.Unit, "
                          "COALESCE(c.CatName, '') || ' (' || COALESCE(sc.SubCatName, '') || ')' AS ItemCategory "
                          "FROM StockLevel3 s %2 JOIN StockLevel2 sc ON sc.SubCatID = s.SubCatID "
                          "%2 JOIN StockLevel1 c ON c.CatID = sc.CatID WHERE s.Status = 0")
                          .arg(price, alone ? QStringLiteral("LEFT") : QStringLiteral("INNER"));
        // The typed text is the pattern: its % and _ act as wildcards.
        if (!text.isEmpty())
            sql += QStringLiteral(" AND (s.ItemCode || '  (' || COALESCE(s.ItemName, '') || ')') LIKE :pattern");
        sql += QStringLiteral(" ORDER BY s.ItemCode");
        Sql q(m_ctx.ZELKconn, sql);
        if (!text.isEmpty()) q.bind(QStringLiteral(":pattern"), u'%' + text + u'%');
        q.exec();
        while (q.next()) {
            const QString code = q.text(QStringLiteral("ItemCode"));
            const QString name = q.text(QStringLiteral("ItemName"));
            QVariantMap data;
            data.insert(QStringLiteral("ItemCode"), code);
            data.insert(QStringLiteral("ItemName"), name);
            data.insert(price, q.value(QStringLiteral("Price")));
            data.insert(QStringLiteral("Description"), q.text(QStringLiteral("Description")));
            data.insert(QStringLiteral("Unit"), q.text(QStringLiteral("Unit")));
            data.insert(QStringLiteral("ItemCategory"), q.text(QStringLiteral("ItemCategory")));
            entries.append({code, code + QStringLiteral("  (") + name + u')', data});
        }
    } catch (const DbError&) {
        return; // the list keeps what it showed
    }
    m_list->setEntries(entries);
    itemStockBalance();
}

void ItemLineGrid::takeListItem()
{
    const QVariantMap data = m_list->currentData();
    if (data.isEmpty()) return;
    if (!moveToLineForPick()) return;
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    QSqlRecord item;
    for (auto it = data.constBegin(); it != data.constEnd(); ++it) {
        QSqlField f(it.key(), it.value().metaType());
        f.setValue(it.value());
        item.append(f);
    }
    // The list was read when it was last filtered; the line takes the item
    // as stored now.
    m_model->fillFromItem(row, currentItem(item), m_pricesIncludeVat);
    if (row == currentIndex().row()) rowStockBalance();
}

void ItemLineGrid::itemStockBalance()
{
    if (!m_model->config().stockPanel) return;
    const QVariantMap data = m_list->currentData();
    const QString code = data.value(QStringLiteral("ItemCode")).toString();
    m_history->removeRows(0, m_history->rowCount());
    fitHistoryColumns();
    if (code.isEmpty()) {
        m_price->clear();
        m_stockBalance->clear();
        m_category->clear();
        m_description->clear();
        m_hisParty->clear();
        return;
    }
    const QString unit = data.value(QStringLiteral("Unit")).toString();
    m_price->setText(Amount::fromVariant(data.value(m_model->config().priceColumn)).format(u"#,##0.00;(#,##0.00)"));
    m_category->setText(data.value(QStringLiteral("ItemCategory")).toString());
    m_description->setText(data.value(QStringLiteral("Description")).toString());
    // The panel shown is placed again for a description of more or fewer
    // lines.
    if (m_stockBox->isVisible() && descriptionHeight() != m_description->minimumHeight())
        placeListAndPanel();
    const QString party = partyCode ? partyCode() : QString();
    m_hisParty->setText(party.isEmpty() ? QStringLiteral("All Parties") : (partyName ? partyName() : QString()));
    try {
        m_stockBalance->setText(panelBalance(code).toPlain() + u' ' + unit);
        if (!m_model->config().stockHistory) return;

        const QList<int>& types = m_model->config().historyTypes;
        QStringList typeHolders;
        for (int i = 0; i < types.size(); ++i) typeHolders << QStringLiteral(":type%1").arg(i);
        // The quantity column is one of two fixed names, never typed text.
        const QString quantity =
            m_model->config().historyQuantityField == u"StockIn" ? QStringLiteral("StockIn") : QStringLiteral("StockOut");
        QString sql = QStringLiteral("SELECT t.DocNo, t.TranDate, t.%3 AS PartyName, f.%2 AS Quantity, f.Rate, f.GrossAmt "
                                     "FROM Transactions t INNER JOIN StockFlow f ON t.TranNo = f.TranNo "
                                     "WHERE f.ItemCode = :item AND t.TranType IN (%1) AND t.Cancel = 0 AND t.FYID = :fyid")
                          .arg(typeHolders.join(u", "), quantity, Columns::Trade::PartyName);
        if (!party.isEmpty()) sql += QStringLiteral(" AND t.%1 = :party").arg(Columns::Trade::Party);
        sql += QStringLiteral(" ORDER BY t.TranDate DESC, t.DocNo LIMIT %1").arg(HistoryRows);
        Sql q(m_ctx.ZELKconn, sql);
        q.bind(QStringLiteral(":item"), code).bind(QStringLiteral(":fyid"), m_ctx.FYID);
        for (int i = 0; i < types.size(); ++i) q.bind(typeHolders[i], types[i]);
        if (!party.isEmpty()) q.bind(QStringLiteral(":party"), party.trimmed());
        q.exec();
        while (q.next()) {
            const auto amount = [&q](const char* c) {
                return q.isNull(QString::fromLatin1(c)) ? QString()
                                                       : q.amount(QString::fromLatin1(c)).format(u"0.00;(0.00)");
            };
            const auto cell = [](const QString& text, Qt::Alignment alignment) {
                auto* item = new QStandardItem(text);
                item->setTextAlignment(alignment | Qt::AlignVCenter);
                return item;
            };
            // Numbers on the right, the number and date in the middle.
            m_history->appendRow({cell(q.text(QStringLiteral("DocNo")), Qt::AlignHCenter),
                                  cell(Dates::format(q.date(QStringLiteral("TranDate")), QStringLiteral("dd/MM/yyyy")), Qt::AlignHCenter),
                                  cell(q.text(QStringLiteral("PartyName")), Qt::AlignLeft), cell(amount("Quantity"), Qt::AlignRight),
                                  cell(amount("Rate"), Qt::AlignRight), cell(amount("GrossAmt"), Qt::AlignRight)});
        }
        fitHistoryColumns();
    } catch (const DbError&) {
        // The panel keeps what it could show.
    }
}

int ItemLineGrid::historyCellMargin() const
{
    return 2 * (m_detailGrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_detailGrid) + 1) + 2;
}

void ItemLineGrid::fitHistoryColumns()
{
    // Every column but the party's is as wide as its caption and its widest
    // figure; the party's name takes the rest of the grid and, where it is
    // longer, gives way as a name does in every grid (cut short, whole on
    // hover). The grid is made wide enough for the figures; the panel asks
    // for the names whole too, which the window may not have room for. A
    // panel already shown is placed again when what it asks for grows.
    const int frame = 2 * m_detailGrid->frameWidth() + 2;
    int names = ColumnFit::columnNeed(m_detailGrid, HistoryParty);
    for (int c = 0; c < m_history->columnCount(); ++c)
        if (c != HistoryParty) m_detailGrid->setColumnWidth(c, ColumnFit::columnNeed(m_detailGrid, c));
    for (int r = 0; r < m_history->rowCount(); ++r)
        names = qMax(names, m_detailGrid->fontMetrics().horizontalAdvance(m_history->index(r, HistoryParty).data().toString())
                                + historyCellMargin());
    const int least = ColumnFit::neededWidth(m_detailGrid);
    m_detailGrid->setMinimumWidth(qMax(m_historyLeastWidth, least + frame));
    m_historyWish = least - ColumnFit::columnNeed(m_detailGrid, HistoryParty) + names + frame;
    m_detailGrid->setMinimumHeight(m_detailGrid->horizontalHeader()->sizeHint().height()
                                   + HistoryRows * m_detailGrid->verticalHeader()->defaultSectionSize() + 2 * m_detailGrid->frameWidth());
    if (m_stockBox->isVisible() && panelWish() > m_panelPlacedFor) placeListAndPanel();
}

int ItemLineGrid::panelWish() const
{
    // Its labels whole, and the history's names whole beside its figures.
    const int names = qMax(0, m_historyWish - m_detailGrid->minimumWidth());
    return qMax(m_stockBox->sizeHint().width(), m_stockBox->minimumSizeHint().width() + names);
}

Amount ItemLineGrid::panelBalance(const QString& code) const
{
    return DocumentRules::lineStockBalance(m_ctx.ZELKconn, code, m_ctx.FYID);
}

std::optional<Amount> ItemLineGrid::countedBalance(const QString& code, std::optional<qint64> location) const
{
    // Every counted line of the item in the year (at the location), services
    // included; none when the item has no such line.
    Sql q(m_ctx.ZELKconn, QStringLiteral("SELECT COUNT(*) AS Lines, "
                                         "COALESCE(SUM(COALESCE(f.StockIn, 0)), 0) - COALESCE(SUM(COALESCE(f.StockOut, 0)), 0) AS Counted "
                                         "FROM Transactions t INNER JOIN StockFlow f ON t.TranNo = f.TranNo "
                                         "WHERE f.ItemCode = :item COLLATE NOCASE AND t.FYID = :fyid AND ")
                              + DocumentRules::Filter::notCancelled(QStringLiteral("t")) + QStringLiteral(" AND ")
                              + DocumentRules::Filter::movesStock(QStringLiteral("t"))
                              + (location ? QStringLiteral(" AND f.LocationID = :location") : QString()));
    q.bind(QStringLiteral(":item"), code).bind(QStringLiteral(":fyid"), m_ctx.FYID);
    if (location) q.bind(QStringLiteral(":location"), *location);
    q.exec();
    if (!q.next() || q.value(QStringLiteral("Lines")).toLongLong() == 0) return std::nullopt;
    return q.amount(QStringLiteral("Counted"));
}

std::optional<qint64> ItemLineGrid::warnedLocation() const
{
    const qint64 location = stockLocation ? stockLocation() : 0;
    return location > 0 ? std::optional<qint64>(location) : std::nullopt;
}

Amount ItemLineGrid::availableTo(int row) const
{
    const ItemLine& l = m_model->line(row);
    const std::optional<qint64> location = warnedLocation();
    // The line's stored quantity is inside the balance only where it was
    // taken from: the same item, at the location weighed (or at any).
    const bool ownStored = l.storedItem.compare(l.itemCode, Qt::CaseInsensitive) == 0
                        && (!location || l.storedLocation == *location);
    const std::optional<Amount> counted = countedBalance(l.itemCode, location);
    // An item with no counted line has nothing available, where the panel's
    // count rules the line's.
    if (m_model->config().rowBalanceAsPanel && !counted) return Amount();
    return counted.value_or(Amount()) + (ownStored ? l.storedQuantity : Amount());
}

Amount ItemLineGrid::availableNow(int row)
{
    try {
        const Amount available = availableTo(row);
        if (row == currentIndex().row()) m_rowAvailable = available;
        return available;
    } catch (const DbError&) {
        // The figure last read stands.
        return m_rowAvailable;
    }
}

void ItemLineGrid::rowStockBalance()
{
    const QModelIndex cur = currentIndex();
    if (!cur.isValid()) return;
    if (m_model->line(cur.row()).itemCode.isEmpty()) return;
    try {
        m_rowAvailable = availableTo(cur.row());
    } catch (const DbError&) {
        // RowAvailable keeps its value.
    }
}

QRect ItemLineGrid::serialButtonRect(int row) const
{
    const int x = columnViewportPosition(ItemLineModel::ColItemName) + columnWidth(ItemLineModel::ColItemName);
    const int h = rowHeight(row);
    const int w = qMin(h, 24);
    return QRect(x - w, rowViewportPosition(row), w, h);
}

void ItemLineGrid::toggleSerials()
{
    const QModelIndex cur = currentIndex();
    if (cur.isValid() && !m_model->line(cur.row()).isBlank() && !m_serialTxt->isVisible()) {
        m_serialRow = cur.row();
        const QPoint at = viewport()->mapTo(m_window, QPoint(columnViewportPosition(ItemLineModel::ColItemName),
                                                             rowViewportPosition(m_serialRow) + rowHeight(m_serialRow)));
        m_serialBox->setPlainText(m_model->line(m_serialRow).serials);
        m_serialTxt->setGeometry(QRect(at, QSize(Twips::toPixels(4215, m_window), Twips::toPixels(1800, m_window))));
        m_serialTxt->show();
        m_serialTxt->raise();
        m_serialBox->setFocus(Qt::OtherFocusReason);
    } else if (m_serialTxt->isVisible()) {
        m_serialTxt->hide();
        setFocus(Qt::OtherFocusReason);
    }
}

bool ItemLineGrid::finishEditing()
{
    if (state() != EditingState) return true;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor) editor = QApplication::focusWidget();
    auto* e = qobject_cast<QLineEdit*>(editor);
    if (!e || !isAncestorOf(e)) return true;
    if (const QString why = cellRefusal(currentIndex(), e->text()); !why.isEmpty()) {
        // A cell opened and left as it was closes as it was.
        if (untouched(e, currentIndex())) {
            QTableView::closeEditor(e, QAbstractItemDelegate::NoHint);
            return true;
        }
        // The value stays for the user to correct, with the reason beside it.
        e->setFocus(Qt::OtherFocusReason);
        e->selectAll();
        showCellRefusal(e, why);
        return false;
    }
    commitCell(currentIndex(), e->text());
    QTableView::closeEditor(e, QAbstractItemDelegate::NoHint);
    return true;
}

bool ItemLineGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list) {
        switch (event->type()) {
        case QEvent::FocusIn: m_itemListFocus = true; break;
        case QEvent::FocusOut: m_itemListFocus = false; break;
        // The stock panel beside the list closes with it, whatever closed it.
        case QEvent::Hide: m_stockBox->hide(); break;
        default: break;
        }
    } else if (watched == m_serialBox && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) m_serialTxt->hide();
    }
    return QTableView::eventFilter(watched, event);
}
