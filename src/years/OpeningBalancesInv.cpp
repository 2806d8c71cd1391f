#include "years/OpeningBalancesInv.h"

#include "common/controls/BoundList.h"
#include "common/controls/Controls.h"
#include "common/controls/FigureWidth.h"
#include "common/controls/FormTheme.h"
#include "common/controls/WindowPlacement.h"
#include "core/documents/AmountLimits.h"
#include "core/documents/DocumentStore.h"
#include "common/documents/ItemLineGrid.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/DbError.h"
#include "data/RightIds.h"
#include "years/OpeningStock.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    : OpeningBalanceForm(ctx, parent)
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
    connectCommands();
    connect(ImportBttn, &QPushButton::clicked, this, [this] { onImportItems(); });
    connect(CI, &QPushButton::clicked, this, [this] {
        if (m_ctx.hasWindows()) m_ctx.windows().open(WindowNames::ModifyInventory, OpenMode::Modal, RightChartOfInventory);
    });
    connect(ImportBal, &QPushButton::clicked, this, [this] {
        if (m_ctx.hasWindows()) m_ctx.windows().open(WindowNames::OpeningFYInv, OpenMode::Modal);
    });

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

QTableView* OpeningBalancesInv::lineView() const { return Grid; }

void OpeningBalancesInv::finishGridEditing() { Grid->finishEditing(); }

QList<RowValues> OpeningBalancesInv::shownRows() const { return OpeningStock::rows(Grid->lines()->lines()); }

QList<QPushButton*> OpeningBalancesInv::saveCommands() const { return {CI, SaveBttn, CancelBttn, PrintBill, ImportBttn, ImportBal}; }

QList<QPushButton*> OpeningBalancesInv::printCommands() const { return {CI, SaveBttn, CancelBttn, PrintBill}; }

void OpeningBalancesInv::TotalValue()
{
    const ItemLineModel::Sums sums = Grid->lines()->sums();
    TInc->setText(sums.grossTooLarge ? AmountLimits::TooLargeText : sums.gross.format(u"0.00; (0.00)"));
}

QList<RowValues> OpeningBalancesInv::readStored(qint64 tranNo, std::optional<QByteArray>& stamp)
{
    stamp.reset();
    if (m_location == 0) return {};
    stamp = OpeningStock::stamp(m_ctx.ZELKconn, tranNo, m_location);
    return OpeningStock::lines(m_ctx.ZELKconn, tranNo, m_location);
}

void OpeningBalancesInv::storeLines(qint64 tranNo, const std::optional<QByteArray>& read)
{
    OpeningStock::save(m_ctx.ZELKconn, m_ctx.FYID, tranNo, m_location, Grid->lines()->lines(), read);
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

bool OpeningBalancesInv::readyToSave()
{
    if (boundId(LocationList) != 0 && m_location != 0) return true;
    m_ctx.messages().information(QStringLiteral("Select a correct location of inventory."), QStringLiteral("Cannot Save"));
    return false;
}

void OpeningBalancesInv::onCancel()
{
    OpeningBalanceForm::onCancel();
    ImportBttn->setEnabled(true);
    ImportBal->setEnabled(true);
}

void OpeningBalancesInv::showPrint()
{
    IOB.clear();
    IOB = OpeningStock::printData(m_ctx.ZELKconn, m_tranNo.value_or(0), m_location);
    ReportHandOver::show(m_ctx, OpeningStock::layout(m_ctx, LocationList->currentText()), IOB,
                         ReportHandOver::ByLine::PrintedBy);
}

void OpeningBalancesInv::onImportItems()
{
    Grid->finishEditing();
    if (!m_ctx.messages().question(ImportQuestion, QStringLiteral("Import Confirmation"))) return;
    enable(saveCommands(), false);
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
    enable(saveCommands(), true);
}

QStringList OpeningBalancesInv::lineNames() const
{
    QStringList names;
    for (const ItemLine& line : Grid->lines()->lines()) names.append(line.isBlank() ? QString() : line.itemName);
    return names;
}

QModelIndex OpeningBalancesInv::foundCell(int row) const { return Grid->lines()->index(row, ItemLineModel::ColItemCode); }
