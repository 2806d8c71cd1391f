#include "production/Production.h"

#include "common/controls/AmountEntryBox.h"
#include "common/controls/BoundList.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/SelectAllOnFocus.h"
#include "core/documents/AmountLimits.h"
#include "common/documents/DocumentLists.h"
#include "common/documents/ItemLineGrid.h"
#include "common/printing/VoucherPrint.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "production/ProductionFindWindows.h"
#include "production/ProductionImport.h"
#include "production/ProductionNote.h"
#include "production/ProductionPosting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

ItemLineConfig componentLines()
{
    ItemLineConfig c = ItemLineConfig::costed(QStringLiteral("StockOut"), QStringLiteral("ValuationCost2"));
    c.lineSlots = 500;
    c.rowsAddable = true;
    c.listPlacement = ItemLineConfig::ListPlacement::Above;
    c.widthsTwips[ItemLineModel::ColItemName] = 5040;
    return c;
}

ItemLineConfig productLine()
{
    ItemLineConfig c = ItemLineConfig::costed(QStringLiteral("StockIn"), QStringLiteral("ValuationCost2"));
    c.lineSlots = 1;
    c.rowsFixed = true;
    c.listPlacement = ItemLineConfig::ListPlacement::Below;
    c.widthsTwips[ItemLineModel::ColItemName] = 5040;
    return c;
}

// Each grid keeps its own item list and serial box under names of its own.
void nameGridParts(ItemLineGrid* grid, const QString& name, const QString& suffix)
{
    grid->setObjectName(name);
    grid->itemList()->setObjectName(QStringLiteral("ItemCodeList") + suffix);
    grid->serialPanel()->setObjectName(QStringLiteral("SerialTxt") + suffix);
    grid->serialBox()->setObjectName(QStringLiteral("SerialBox") + suffix);
}

// A grid's amount sum; none when it is beyond what the program holds.
std::optional<Amount> grossOf(const ItemLineGrid* grid)
{
    const ItemLineModel::Sums s = grid->lines()->sums();
    return s.grossTooLarge ? std::nullopt : std::optional(s.gross);
}

AmountEntryBox* chargeBox(Messages& messages, const char* name, QWidget* parent)
{
    auto* b = new AmountEntryBox(messages, {}, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAlignment(Qt::AlignRight);
    return b;
}

} // namespace

DocumentKind Production::documentKind()
{
    DocumentKind k;
    k.tranType = TranProduction;
    k.viewRight = ViewRight;
    k.entryRight = MenuRight;
    k.lineSlots = 500;
    k.findWindow = ProductionFindWindows::FindProduction;
    k.printsThroughTimer = true;
    // The outsourcing charge's open item: a payable, as a bill's.
    k.openItems = OpenItemTable::Payable;
    return k;
}

Production::Production(LoginContext& ctx, QWidget* parent)
    : DocumentEntryForm(ctx, documentKind(), parent)
{
    // Each show puts the window back at the work area's top-left corner.
    backToTopLeft = true;
    setObjectName(Name);
    setWindowTitle(QStringLiteral("Production & Assembly"));

    Label2 = makeHeading(QStringLiteral("Label2"), QStringLiteral("PRODUCTION & ASSEMBLY"), this, 14);
    LocationList = makeChoiceList(QStringLiteral("LocationList"), this);
    JobList = makeChoiceList(QStringLiteral("JobList"), this);
    EmpList = makeChoiceList(QStringLiteral("EmpList"), this);
    Desc = makeBox(QStringLiteral("Desc"), this);
    SelectAllOnFocus(Desc);

    FrameOut = makeFrame(QStringLiteral("FrameOut"), QStringLiteral("FINISHED PRODUCT"), this);
    FrameIn = makeFrame(QStringLiteral("FrameIn"), QStringLiteral("PROCESS COMPONENTS"), this);
    IHead[0] = makeChoiceList(QStringLiteral("IHead0"), FrameIn);
    IHead[1] = makeChoiceList(QStringLiteral("IHead1"), FrameOut);
    PartyList = makeChoiceList(QStringLiteral("PartyList"), FrameIn);

    GridOut = new ItemLineGrid(ctx, productLine(), this);
    nameGridParts(GridOut, QStringLiteral("GridOut"), QStringLiteral("2"));
    GridIn = new ItemLineGrid(ctx, componentLines(), this);
    nameGridParts(GridIn, QStringLiteral("GridIn"), QStringLiteral("1"));
    for (ItemLineGrid* g : {GridIn, GridOut}) connect(g, &ItemLineGrid::totalsChanged, this, [this] { DocumentTotals(); });

    TotM = makeAmountBox(QStringLiteral("TotM"), FrameIn);
    TotL = chargeBox(ctx.messages(), "TotL", FrameIn);
    TotFOH = chargeBox(ctx.messages(), "TotFOH", FrameIn);
    TotOS = chargeBox(ctx.messages(), "TotOS", FrameIn);
    for (AmountEntryBox* b : {TotL, TotFOH, TotOS}) b->onChange = [this] { DocumentTotals(); };
    TotCOP = makeAmountBox(QStringLiteral("TotCOP"), FrameIn);
    TotCGM = makeAmountBox(QStringLiteral("TotCGM"), FrameOut);
    for (QLineEdit* b : {TotCOP, TotCGM}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    // Three lines kept for the words: the boxes around them stay where they
    // are however far the words wrap.
    AmtWords = makeWordsLabel(QStringLiteral("AmtWords"), FrameIn);

    ImportBttn = makeButton(QStringLiteral("ImportBttn"), QStringLiteral("Import Components"), FrameOut);
    connect(ImportBttn, &QPushButton::clicked, this, [this] { importComponents(); });

    CI = makeButton(QStringLiteral("CI"), QStringLiteral("New Item"), this);
    addCommandButton(CI);
    connect(CI, &QPushButton::clicked, this, [this] {
        if (this->ctx().hasWindows())
            this->ctx().windows().open(WindowNames::ModifyInventory, OpenMode::Modal, RightChartOfInventory);
    });
    // Ctrl+P anywhere in the window (the grids included) is "Print", once
    // per press, while "Print" can be pressed.
    auto* print = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    print->setContext(Qt::WidgetWithChildrenShortcut);
    connect(print, &QShortcut::activated, this, [this] { commandKey(PrintBill[0], [this] { PrintBill[0]->click(); }); });

    buildLayout();
    ApplyFormTheme(this);
    fillLists();
    // The unit costs the item lists offer are brought up to date.
    ctx.CostTimer.start();
    startWindow();
}

QSize Production::sizeHint() const { return QSize(990, 660); }

void Production::buildLayout()
{
    const auto caption = [](QWidget* parent, const char* text) { return new QLabel(QString::fromUtf8(text), parent); };
    auto* root = new QVBoxLayout(this);
    root->addWidget(Label2);

    auto* header = new QGridLayout;
    header->addWidget(caption(this, "Serial No"), 0, 0);
    header->addWidget(DocNo, 0, 1);
    header->addWidget(caption(this, "Date"), 0, 2);
    header->addWidget(TrDate, 0, 3);
    header->addWidget(caption(this, "Inventory Location"), 0, 4);
    header->addWidget(LocationList, 0, 5);
    header->addWidget(caption(this, "Job No & Description"), 1, 0);
    header->addWidget(JobList, 1, 1, 1, 3);
    header->addWidget(caption(this, "Employee Reference "), 1, 4);
    header->addWidget(EmpList, 1, 5);
    header->addWidget(caption(this, "Remarks "), 2, 0);
    header->addWidget(Desc, 2, 1, 1, 3);
    header->addWidget(CancelOption, 2, 4);
    header->setColumnStretch(1, 1);
    header->setColumnStretch(3, 1);
    header->setColumnStretch(5, 2);
    root->addLayout(header);

    // The product above the components.
    auto* out = new QGridLayout(FrameOut);
    out->addWidget(caption(FrameOut, "Output Account to be Debited "), 0, 0);
    out->addWidget(IHead[1], 0, 1);
    out->addWidget(ImportBttn, 0, 2, Qt::AlignRight);
    out->addWidget(TotCGM, 0, 3);
    out->setColumnStretch(2, 1);
    GridOut->setParent(FrameOut);
    out->addWidget(GridOut, 1, 0, 1, 4);
    root->addWidget(FrameOut);

    auto* in = new QGridLayout(FrameIn);
    in->addWidget(caption(FrameIn, "Input Account to be Credited"), 0, 0);
    in->addWidget(IHead[0], 0, 1);
    in->addWidget(caption(FrameIn, "Production Outsource to Party"), 0, 2);
    in->addWidget(PartyList, 0, 3, 1, 3);
    GridIn->setParent(FrameIn);
    in->addWidget(GridIn, 1, 0, 1, 6);
    int column = 0;
    for (auto [text, box] : {std::pair<const char*, QLineEdit*>{"Material Cost ", TotM}, {"Labour Cost", TotL},
                             {"Factory Overhead", TotFOH}}) {
        in->addWidget(caption(FrameIn, text), 2, column);
        in->addWidget(box, 2, column + 1);
        column += 2;
    }
    in->addWidget(caption(FrameIn, "Outsourcing Charges "), 3, 0);
    in->addWidget(TotOS, 3, 1);
    in->addWidget(caption(FrameIn, "Total Cost of Production "), 3, 2);
    in->addWidget(TotCOP, 3, 3);
    in->addWidget(caption(FrameIn, "Amount in Words:"), 4, 0, Qt::AlignTop);
    in->addWidget(AmtWords, 4, 1, 1, 5);
    for (int c : {1, 3, 5}) in->setColumnStretch(c, 1);
    root->addWidget(FrameIn, 1);

    auto* commands = new QGridLayout;
    column = 0;
    for (QPushButton* b : {CI, AddBttn, SaveBttn, CancelBttn, DelBttn, EditBttn, RetBttn, PrintBill[0], PrintBill[1],
                           PrevBttn, NextBttn}) {
        commands->addWidget(b, column / 6, column % 6);
        ++column;
    }
    root->addLayout(commands);
}

void Production::fillLists()
{
    try {
        fillDocumentLists(ctx().ZELKconn, JobList, EmpList, LocationList);
        for (QComboBox* list : IHead) fillBoundList(list, ctx().ZELKconn, AccountsQuery);
        fillBoundList(PartyList, ctx().ZELKconn, PartiesQuery);
    } catch (const DbError& e) {
        ctx().messages().error(e);
    }
}

void Production::showEvent(QShowEvent* event)
{
    DocumentEntryForm::showEvent(event);
    // The product grid shows its one line and no more.
    GridOut->setFixedHeight(GridOut->horizontalHeader()->height() + GridOut->rowHeight(0) + 2 * GridOut->frameWidth()
                            + (GridOut->horizontalScrollBar()->isVisible() ? GridOut->horizontalScrollBar()->height() : 0));
}

void Production::clearDocument()
{
    GridIn->clear();
    GridOut->clear();
    selectById(LocationList, ctx().SLocation);
    for (QComboBox* list : {JobList, EmpList, PartyList}) selectById(list, 0);
    selectById(IHead[0], AccPurchases);
    selectById(IHead[1], AccProductionOutput);
    Desc->clear();
    m_inTotals = true;
    for (AmountEntryBox* b : {TotL, TotFOH, TotOS}) b->setText(QStringLiteral("0.00"));
    m_inTotals = false;
}

void Production::showDocument(const StoredDocument& doc)
{
    const RowValues& h = doc.header;
    GridIn->setStored(ProductionPosting::components(doc.lines));
    GridOut->setStored(ProductionPosting::product(doc.lines));
    selectById(JobList, h.integer(Columns::JobFrom));
    selectById(LocationList, h.integer(Columns::LocationTo));
    selectById(EmpList, h.integer(Columns::Employee));
    selectById(IHead[0], h.integer(Columns::Production::InputAccount));
    selectById(IHead[1], h.integer(Columns::Production::OutputAccount));
    selectById(PartyList, h.text(Columns::Production::Party).toLongLong());
    m_inTotals = true;
    TotL->setText(h.amount(Columns::Production::Labour).format(u"#0.00; (#0.00)"));
    TotFOH->setText(h.amount(Columns::Production::Overhead).format(u"#0.00; (#0.00)"));
    TotOS->setText(h.amount(Columns::Production::Outsourcing).format(u"#0.00; (#0.00)"));
    m_inTotals = false;
    Desc->setText(h.text(Columns::Remarks));
}

void Production::DocumentTotals()
{
    if (m_inTotals) return;
    m_inTotals = true;
    const ProductionCosts::Boxes b =
        ProductionCosts::compute(grossOf(GridIn), grossOf(GridOut), TotL->text(),
                                 TotFOH->text(), TotOS->text(), ctx().CurrencyName);
    for (auto [box, text] : {std::pair<QLineEdit*, QString>{TotM, b.TotM}, {TotL, b.TotL}, {TotFOH, b.TotFOH},
                             {TotOS, b.TotOS}, {TotCOP, b.TotCOP}, {TotCGM, b.TotCGM}}) {
        if (box->text() != text) box->setText(text);
    }
    AmtWords->setText(b.AmtWords);
    m_costs = b.figures;
    m_inTotals = false;
}

void Production::finishEntry()
{
    GridIn->finishEditing();
    GridOut->finishEditing();
}

ProductionRun Production::run() const
{
    ProductionRun r;
    r.docNo = DocNo->text();
    r.date = TrDate->date();
    r.location = boundId(LocationList);
    r.job = boundId(JobList);
    r.employee = boundId(EmpList);
    r.remarks = Desc->text();
    r.cancelled = CancelOption->isChecked();
    r.inputAccount = boundId(IHead[0]);
    r.inputName = IHead[0]->currentText();
    r.outputAccount = boundId(IHead[1]);
    r.outputName = IHead[1]->currentText();
    r.party = boundId(PartyList);
    r.partyName = PartyList->currentText();
    r.material = m_costs.material.value_or(Amount());
    r.labour = m_costs.labour;
    r.overhead = m_costs.overhead;
    r.outsourcing = m_costs.outsourcing;
    r.goods = m_costs.goods.value_or(Amount());
    r.components = GridIn->lines()->lines();
    r.product = GridOut->lines()->lines();
    return r;
}

std::optional<Refusal> Production::checkDocument()
{
    const auto choice = [](const QComboBox* list) { return DocumentChecks::Choice{list->currentText(), entryTexts(list)}; };
    ProductionChecks::Input in;
    in.location = choice(LocationList);
    in.job = choice(JobList);
    in.employee = choice(EmpList);
    in.inputAccount = choice(IHead[0]);
    in.outputAccount = choice(IHead[1]);
    in.party = choice(PartyList);
    in.outsourcing = m_costs.outsourcing;
    in.costOfProduction = m_costs.cost.value_or(Amount());
    in.goods = m_costs.goods.value_or(Amount());
    return ProductionChecks::validate(in);
}

DocumentPosting Production::postDocument()
{
    PostingContext pc;
    pc.fyid = ctx().FYID;
    pc.user = ctx().ZELKUser;
    pc.now = QDateTime::currentDateTime();
    return ProductionPosting::post(run(), pc);
}

void Production::printVoucher() { VoucherPrint::print(ctx(), VoucherTranNo, TranProduction); }

void Production::printDocument()
{
    try {
        ProductionNote::print(ctx(), ProductionNote::Snapshot::read(ctx().ZELKconn, VoucherTranNo));
    } catch (const DbError& e) {
        ctx().messages().error(e);
    }
    NewDocument();
}

void Production::importComponents()
{
    GridIn->finishEditing();
    GridOut->finishEditing();
    const ItemLine product = GridOut->lines()->line(0);
    if (auto r = ProductionImport::refusal(product.itemCode, product.quantity)) {
        ctx().messages().information(r->text, r->title);
        return;
    }
    const Amount quantity = *product.quantity;
    ProductionImport::Plan plan;
    try {
        plan = ProductionImport::read(ctx().ZELKconn, product.itemCode, quantity);
    } catch (const DbError& e) {
        ctx().messages().error(e);
        return;
    } catch (const AmountOverflow&) {
        ctx().messages().information(QStringLiteral("The components of this quantity are too large for the program. "
                                                    "The largest amount of a line is %1. Nothing was imported.")
                                         .arg(AmountLimits::lineLimitText()),
                                     ProductionImport::RefusalTitle);
        return;
    }
    if (plan.lines.isEmpty()) return;

    // Every bill line finds a row: rows are added past the last when the
    // grid has fewer left.
    ItemLineModel* in = GridIn->lines();
    const int first = std::max(0, GridIn->currentIndex().row());
    while (in->rowCount() < first + plan.lines.size()) in->appendBlank();
    m_inTotals = true;
    TotL->setText(plan.labour.format(u"#0.00; (#0.00)"));
    TotFOH->setText(plan.overhead.format(u"#0.00; (#0.00)"));
    m_inTotals = false;
    for (int i = 0; i < plan.lines.size(); ++i) in->placeLine(first + i, plan.lines[i]);
    DocumentTotals();

    // The product at the cost of production.
    const Amount cost = m_costs.cost.value_or(Amount());
    GridOut->lines()->priceLine(0, ProductionImport::productRate(cost, quantity), cost);
    DocumentTotals();
    GridIn->setCurrentIndex(in->index(0, GridIn->currentIndex().isValid() ? GridIn->currentIndex().column() : 0));
}
