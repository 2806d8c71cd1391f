#include "years/OpeningBalancesInv.h"

#include "common/controls/BoundList.h"
#include "common/controls/Controls.h"
#include "common/controls/FigureWidth.h"
#include "common/controls/FormTheme.h"
#include "common/controls/WindowPlacement.h"
#include "core/documents/AmountLimits.h"
#include "core/documents/DocumentStore.h"
#include "common/documents/ItemLineGrid.h"
#include "common/documents/LineGridEditing.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/DbError.h"
#include "data/RightIds.h"
#include "years/OpeningHeader.h"
#include "years/OpeningStock.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Six columns of the item grid: code, description, quantity received,
// unit, rate at the item's unit cost, amount.
ItemLineConfig gridConfig()
{
    ItemLineConfig c = ItemLineConfig::costed(QStringLiteral("StockIn"), QStringLiteral("ValuationCost2"));
    // The hidden columns' captions as this grid names them.
    c.captions[ItemLineModel::ColDiscount] = QStringLiteral("Discount");
    c.captions[ItemLineModel::ColPacking] = QStringLiteral("Packing Detail");
    c.listUpperRows = 10;
    c.listHeightTwips = 3420;
    return c;
}

const QString ImportQuestion = QStringLiteral(
    "This will import all items created in your chart of inventory in your list of opening balances so that you "
    "don'd have to enter them manually. Are you sure, you want to import all items from your chart of inventory? "
    "This will import all items irrespective of whether their opening balance has already been entered or not. In "
    "any case you can cancel the import if you do not require.");

} // namespace

OpeningBalancesInv::OpeningBalancesInv(LoginContext& ctx, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
{
    setObjectName(WindowNames::OpeningBalancesInv);
    setWindowTitle(QStringLiteral("Inventory Opening Balances"));

    Label2 = makeHeading(QStringLiteral("Label2"), QStringLiteral("INVENTORY OPENING BALANCES"), this, 14);
    TranNo = makeHiddenBox(QStringLiteral("TranNo"), this);
    LocationList = makeChoiceList(QStringLiteral("LocationList"), this);
    Grid = new ItemLineGrid(ctx, gridConfig(), this);
    SearchBox = makeBox(QStringLiteral("SearchBox"), this);
    FindBttn = makeButton(QStringLiteral("FindBttn"), QStringLiteral("Find Next"), this);
    Frame1 = makeFrame(QStringLiteral("Frame1"), QStringLiteral("Totals "), this);
    TInc = makeAmountBox(QStringLiteral("TInc"), Frame1);
    ImportBttn = makeButton(QStringLiteral("ImportBttn"), QStringLiteral("Import Items"), this);
    ImportBal = makeButton(QStringLiteral("ImportBal"), QStringLiteral("Import Balances"), this);
    CI = makeButton(QStringLiteral("CI"), QStringLiteral("New Item"), this);
    SaveBttn = makeButton(QStringLiteral("SaveBttn"), QStringLiteral("Save (Ctrl+S)"), this);
    CancelBttn = makeButton(QStringLiteral("CancelBttn"), QStringLiteral("Cancel"), this);
    PrintBill = makeButton(QStringLiteral("PrintBill"), QStringLiteral("Print"), this);
    buildLayout();
    ApplyFormTheme(this);
    // Its totals show the largest total a document may hold whole.
    holdWidestFigures(this, AmountLimits::widestTotalText());

    connect(Grid, &ItemLineGrid::totalsChanged, this, [this] { TotalValue(); });
    connect(LocationList, &QComboBox::currentTextChanged, this, [this] { locationChosen(); });
    connect(SearchBox, &QLineEdit::textEdited, this, [this](const QString& text) { onSearch(text); });
    connect(FindBttn, &QPushButton::clicked, this, [this] { onFindNext(); });
    connect(SaveBttn, &QPushButton::clicked, this, [this] { onSave(); });
    connect(CancelBttn, &QPushButton::clicked, this, [this] { onCancel(); });
    connect(PrintBill, &QPushButton::clicked, this, [this] { onPrint(); });
    connect(ImportBttn, &QPushButton::clicked, this, [this] { onImportItems(); });
    connect(CI, &QPushButton::clicked, this, [this] {
        if (m_ctx.hasWindows()) m_ctx.windows().open(WindowNames::ModifyInventory, OpenMode::Modal, RightChartOfInventory);
    });
    connect(ImportBal, &QPushButton::clicked, this, [this] {
        if (m_ctx.hasWindows()) m_ctx.windows().open(WindowNames::OpeningFYInv, OpenMode::Modal);
    });

    // Ctrl+S anywhere in the window (the grid included) saves.
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    save->setContext(Qt::WidgetWithChildrenShortcut);
    save->setAutoRepeat(false);
    connect(save, &QShortcut::activated, this, [this] {
        if (SaveBttn->isEnabled()) onSave();
    });

    PrintTimer.setSingleShot(true);
    PrintTimer.setInterval(1000);
    connect(&PrintTimer, &QTimer::timeout, this, [this] { onPrintTimer(); });

    // The grid holds a row for every item of the chart and 500 more.
    try {
        ItemCount = OpeningStock::itemCount(m_ctx.ZELKconn);
        m_filling = true;
        fillBoundList(LocationList, m_ctx.ZELKconn, BoundListQueries::Locations);
        selectById(LocationList, m_ctx.SLocation);
        // A default location that is not a location: the first by name.
        if (boundId(LocationList) == 0 && LocationList->count() > 0) LocationList->setCurrentIndex(0);
        m_filling = false;
        m_location = boundId(LocationList);
    } catch (const DbError& e) {
        m_filling = false;
        m_ctx.messages().error(e);
    }
    Grid->lines()->setLineSlots(ItemCount + OpeningStock::SpareRows);
    readLines();
    // The unit costs the item list offers are brought up to date.
    m_ctx.CostTimer.start();
}

QSize OpeningBalancesInv::sizeHint() const
{
    // Room for the grid's six columns, within a 1024 × 768 screen.
    return QSize(990, 640);
}

void OpeningBalancesInv::buildLayout()
{
    auto* root = new QVBoxLayout(this);
    root->addWidget(Label2, 0, Qt::AlignHCenter);
    TranNo->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Inventory Location"), this));
    top->addWidget(LocationList, 2);
    top->addSpacing(20);
    top->addWidget(new QLabel(QStringLiteral("Search Item"), this));
    top->addWidget(SearchBox, 3);
    top->addWidget(FindBttn);
    root->addLayout(top);
    root->addWidget(Grid, 1);

    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : {ImportBttn, ImportBal, CI, SaveBttn, CancelBttn, PrintBill}) bottom->addWidget(b);
    bottom->addStretch(1);
    auto* totals = new QHBoxLayout(Frame1);
    totals->addWidget(TInc);
    bottom->addWidget(Frame1);
    root->addLayout(bottom);
}

void OpeningBalancesInv::setCommandsEnabled(bool enabled)
{
    for (QPushButton* b : {CI, SaveBttn, CancelBttn, PrintBill, ImportBttn, ImportBal}) b->setEnabled(enabled);
}

QString OpeningBalancesInv::headerNumberText() const { return TranNo->text(); }

bool OpeningBalancesInv::hasUnsavedEdits() const { return OpeningStock::rows(Grid->lines()->lines()) != m_asRead; }

void OpeningBalancesInv::beginImport()
{
    Grid->finishEditing();
    setCommandsEnabled(false);
    Grid->setEnabled(false);
}

void OpeningBalancesInv::endImport()
{
    // The imported lines are stored: the location's lines are read again
    // (unsaved edits dropped).
    Grid->setEnabled(true);
    readLines();
    setCommandsEnabled(true);
}

void OpeningBalancesInv::importFailed()
{
    Grid->setEnabled(true);
    setCommandsEnabled(true);
}

void OpeningBalancesInv::TotalValue()
{
    const ItemLineModel::Sums sums = Grid->lines()->sums();
    TInc->setText(sums.grossTooLarge ? AmountLimits::TooLargeText : sums.gross.format(u"0.00; (0.00)"));
}

void OpeningBalancesInv::readLines()
{
    QList<RowValues> lines;
    try {
        // The header is looked up on every read: a cleared year has a new one.
        m_tranNo = OpeningHeader::find(m_ctx.ZELKconn, m_ctx.FYID);
        TranNo->setText(m_tranNo ? QString::number(*m_tranNo) : QString());
        if (!m_tranNo) throw DocumentStore::goneError();
        m_read.reset();
        if (m_location != 0) {
            m_read = OpeningStock::stamp(m_ctx.ZELKconn, *m_tranNo, m_location);
            lines = OpeningStock::lines(m_ctx.ZELKconn, *m_tranNo, m_location);
        }
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
    showLines(lines);
    m_asRead = OpeningStock::rows(Grid->lines()->lines());
}

void OpeningBalancesInv::showLines(const QList<RowValues>& lines)
{
    Grid->setStored(lines);
    TotalValue();
    if (Grid->lines()->rowCount() > 0) Grid->setCurrentIndex(Grid->lines()->index(0, ItemLineModel::ColItemCode));
}

void OpeningBalancesInv::locationChosen()
{
    if (m_filling) return;
    // Only a text that names a location changes what is shown.
    const qint64 id = boundId(LocationList);
    if (id == 0 || id == m_location) return;
    m_location = id;
    readLines();
}

bool OpeningBalancesInv::locationValid()
{
    if (boundId(LocationList) != 0 && m_location != 0) return true;
    m_ctx.messages().information(QStringLiteral("Select a correct location of inventory."), QStringLiteral("Cannot Save"));
    return false;
}

bool OpeningBalancesInv::saveOpeningStock()
{
    setCommandsEnabled(false);
    try {
        if (!m_tranNo) throw DocumentStore::goneError();
        // Refused when another login changed the lines since they were read.
        OpeningStock::save(m_ctx.ZELKconn, m_ctx.FYID, *m_tranNo, m_location, Grid->lines()->lines(), m_read);
        // Read back, so that every stored line carries its key and number.
        m_read = OpeningStock::stamp(m_ctx.ZELKconn, *m_tranNo, m_location);
        showLines(OpeningStock::lines(m_ctx.ZELKconn, *m_tranNo, m_location));
        m_asRead = OpeningStock::rows(Grid->lines()->lines());
        return true;
    } catch (const DbError& e) {
        setCommandsEnabled(true);
        m_ctx.messages().error(e);
        return false;
    }
}

void OpeningBalancesInv::onSave()
{
    // A refused value still in its cell stops the save and says why.
    if (refusedCellStopsSave(m_ctx.messages(), this)) return;
    Grid->finishEditing();
    if (!locationValid()) return;
    if (saveOpeningStock()) setCommandsEnabled(true);
}

void OpeningBalancesInv::onCancel()
{
    Grid->finishEditing();
    readLines();
    ImportBttn->setEnabled(true);
    ImportBal->setEnabled(true);
}

void OpeningBalancesInv::onPrint()
{
    if (refusedCellStopsSave(m_ctx.messages(), this)) return;
    Grid->finishEditing();
    if (!locationValid()) return;
    // The buttons stay off until the print has been shown.
    if (saveOpeningStock()) PrintTimer.start();
}

void OpeningBalancesInv::onPrintTimer()
{
    try {
        IOB.clear();
        IOB = OpeningStock::printData(m_ctx.ZELKconn, m_tranNo.value_or(0), m_location);
        ReportHandOver::show(m_ctx, OpeningStock::layout(m_ctx, LocationList->currentText()), IOB,
                             ReportHandOver::ByLine::PrintedBy);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
    // The imports wait for the next Save or Cancel.
    for (QPushButton* b : {CI, SaveBttn, CancelBttn, PrintBill}) b->setEnabled(true);
}

void OpeningBalancesInv::onImportItems()
{
    Grid->finishEditing();
    if (!m_ctx.messages().question(ImportQuestion, QStringLiteral("Import Confirmation"))) return;
    setCommandsEnabled(false);
    try {
        // The lines held so far, then one zero line per item; nothing is
        // stored until Save.
        QList<RowValues> lines = OpeningStock::rows(Grid->lines()->lines());
        lines += OpeningStock::importLines(m_ctx.ZELKconn);
        ItemCount = int(lines.size());
        Grid->lines()->setLineSlots(ItemCount + OpeningStock::SpareRows);
        showLines(lines);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
    setCommandsEnabled(true);
}

void OpeningBalancesInv::onSearch(const QString& text)
{
    if (text.isEmpty()) {
        readLines();
        return;
    }
    findFrom(0);
}

void OpeningBalancesInv::onFindNext()
{
    if (SearchBox->text().isEmpty()) {
        readLines();
        return;
    }
    const QModelIndex current = Grid->currentIndex();
    findFrom(current.isValid() ? current.row() + 1 : 0);
    Grid->setFocus(Qt::OtherFocusReason);
}

void OpeningBalancesInv::findFrom(int from)
{
    // The typed text is matched as it stands, % and _ included.
    const QString text = SearchBox->text();
    const QList<ItemLine>& lines = Grid->lines()->lines();
    for (int r = qMax(0, from); r < lines.size(); ++r) {
        if (!lines[r].isBlank() && lines[r].itemName.contains(text, Qt::CaseInsensitive)) {
            const QModelIndex at = Grid->lines()->index(r, ItemLineModel::ColItemCode);
            Grid->setCurrentIndex(at);
            Grid->scrollTo(at);
            return;
        }
    }
    Grid->setCurrentIndex(QModelIndex());
}

void OpeningBalancesInv::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // At the top left corner of the main window's work area.
    WindowPlacement::toTopLeft(this);
}

void OpeningBalancesInv::closeEvent(QCloseEvent* event)
{
    PrintTimer.stop();
    m_ctx.TodayTimer.start();
    QWidget::closeEvent(event);
}
