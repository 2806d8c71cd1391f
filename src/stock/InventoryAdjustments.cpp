#include "stock/InventoryAdjustments.h"

#include "common/controls/BoundList.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/documents/DocumentTotals.h"
#include "common/documents/ItemLineGrid.h"
#include "common/printing/VoucherPrint.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/DbError.h"
#include "stock/AdjustmentPosting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

DocumentKind InventoryAdjustments::documentKind(const AdjustmentKind& kind)
{
    DocumentKind k;
    k.tranType = kind.tranType;
    k.viewRight = ViewRight;
    k.lineSlots = 200;
    k.findWindow = kind.findWindow;
    return k;
}

ItemLineConfig InventoryAdjustments::gridConfig(const QString& quantityField)
{
    ItemLineConfig c;
    c.quantityField = quantityField;
    c.priceColumn = QStringLiteral("ValuationCost2");
    c.captions = {QStringLiteral("           Item Code"), QStringLiteral("flowid"),
                  QStringLiteral("  Description"),       QStringLiteral("           Quantity"),
                  QStringLiteral("  Unit"),              QStringLiteral("               Rate"),
                  QStringLiteral("             Amount"), QStringLiteral("Disc %"),
                  QStringLiteral("  Discount"),          QStringLiteral("Value Excl. Tax"),
                  QStringLiteral("                           Packing Detail")};
    c.hiddenColumns = {ItemLineModel::ColFlowId, ItemLineModel::ColDiscRate, ItemLineModel::ColDiscount,
                       ItemLineModel::ColNet, ItemLineModel::ColPacking};
    c.widthsTwips = {1995, 1515, 5640, 1800, 600, 1800, 1995, 705, 1005, 1305, 3795};
    c.lineSlots = 200;
    c.stockPanel = false;
    c.shortStockWarning = false;
    c.vatInclusive = false;
    c.listPlacement = ItemLineConfig::ListPlacement::BelowUpperRows;
    c.listHeightTwips = 3210;
    c.typedPriceFromDatabase = true;
    return c;
}

InventoryAdjustments::InventoryAdjustments(LoginContext& ctx, const AdjustmentKind& kind, QWidget* parent)
    : DocumentEntryForm(ctx, documentKind(kind), parent)
    , m_kind(kind)
{
    setObjectName(kind.windowName);
    setWindowTitle(kind.caption);

    Label2 = makeHeading(QStringLiteral("Label2"), kind.heading, this, 14);
    LocationList = makeChoiceList(QStringLiteral("LocationList"), this);
    JobList = makeChoiceList(QStringLiteral("JobList"), this);
    EmpList = makeChoiceList(QStringLiteral("EmpList"), this);
    Desc = makeBox(QStringLiteral("Desc"), this);
    SelectAllOnFocus(Desc);

    Grid = new ItemLineGrid(ctx, gridConfig(kind.quantityField), this);
    connect(Grid, &ItemLineGrid::totalsChanged, this, [this] { DocumentTotals(); });

    Frame1 = makeFrame(QStringLiteral("Frame1"), QStringLiteral("Totals "), this);
    TInc = makeAmountBox(QStringLiteral("TInc"), Frame1);
    AmtWords = new QLabel(this);
    AmtWords->setObjectName(QStringLiteral("AmtWords"));
    AmtWords->setWordWrap(true);

    CI = makeButton(QStringLiteral("CI"), QStringLiteral("New Item"), this);
    addCommandButton(CI);
    // The items window reloads the item cache when it closes.
    connect(CI, &QPushButton::clicked, this, [this] {
        if (this->ctx().hasWindows())
            this->ctx().windows().open(WindowNames::ModifyInventory, OpenMode::Modal, RightChartOfInventory);
    });

    buildLayout();
    ApplyFormTheme(this);
    fillLists();
    // The unit costs the item list offers are brought up to date.
    ctx.CostTimer.start();
    startWindow();
}

void InventoryAdjustments::buildLayout()
{
    auto* root = new QVBoxLayout(this);
    root->addWidget(Label2);

    const auto caption = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
    auto* header = new QGridLayout;
    header->addWidget(caption("Serial No"), 0, 0);
    header->addWidget(DocNo, 0, 1);
    header->addWidget(caption("Date"), 0, 2);
    header->addWidget(TrDate, 0, 3);
    header->addWidget(caption("Inventory Location"), 0, 4);
    header->addWidget(LocationList, 0, 5);
    header->addWidget(caption("Job No & Description"), 1, 0);
    header->addWidget(JobList, 1, 1, 1, 3);
    header->addWidget(caption("Employee Reference"), 1, 4);
    header->addWidget(EmpList, 1, 5);
    header->addWidget(caption("Remarks"), 2, 0);
    header->addWidget(Desc, 2, 1, 1, 3);
    header->addWidget(CancelOption, 2, 4);
    header->setColumnStretch(1, 1);
    header->setColumnStretch(3, 1);
    header->setColumnStretch(5, 2);
    root->addLayout(header);

    root->addWidget(Grid, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(caption("Amount in Words:"));
    bottom->addWidget(AmtWords, 1);
    auto* totals = new QHBoxLayout(Frame1);
    totals->addWidget(TInc);
    bottom->addWidget(Frame1);
    root->addLayout(bottom);

    auto* buttons = new QGridLayout;
    int column = 0;
    for (QPushButton* b : {CI, AddBttn, SaveBttn, CancelBttn, DelBttn, EditBttn, RetBttn, PrintBill[0], PrintBill[1],
                           PrevBttn, NextBttn}) {
        buttons->addWidget(b, column / 6, column % 6);
        ++column;
    }
    root->addLayout(buttons);
}

void InventoryAdjustments::fillLists()
{
    try {
        fillBoundList(JobList, ctx().ZELKconn, BoundListQueries::ActiveJobs);
        fillBoundList(EmpList, ctx().ZELKconn, BoundListQueries::ActiveEmployees);
        fillBoundList(LocationList, ctx().ZELKconn, BoundListQueries::Locations);
    } catch (const DbError& e) {
        ctx().messages().error(e);
    }
}

QSize InventoryAdjustments::sizeHint() const
{
    // Room for the grid's six columns, within a 1024 × 768 screen.
    return QSize(990, 640);
}

void InventoryAdjustments::showEvent(QShowEvent* event)
{
    DocumentEntryForm::showEvent(event);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->move(0, 0);
}

void InventoryAdjustments::clearDocument()
{
    Grid->clear();
    selectById(LocationList, ctx().SLocation);
    selectById(JobList, 0);
    selectById(EmpList, 0);
    Desc->clear();
}

void InventoryAdjustments::showDocument(const StoredDocument& doc)
{
    const RowValues& h = doc.header;
    Grid->setStored(doc.lines);
    selectById(JobList, h.integer(QStringLiteral("JobIDFrom")));
    selectById(LocationList, h.integer(QStringLiteral("LocationTo")));
    selectById(EmpList, h.integer(QStringLiteral("EmpID")));
    Desc->setText(h.text(QStringLiteral("Desc")));
}

void InventoryAdjustments::DocumentTotals()
{
    ::DocumentTotals::Rule rule;
    rule.summed = ::DocumentTotals::Rule::Summed::Gross;
    rule.rounding = ::DocumentTotals::Rule::Rounding::None;
    rule.vat = false;
    rule.wordsOfSize = true;
    const ::DocumentTotals::Boxes b =
        ::DocumentTotals::compute(rule, Grid->lines()->sums(), {}, TrDate->date(), QString(), ctx().CurrencyName);
    TInc->setText(b.NetTotal);
    AmtWords->setText(b.AmtWords);
}

void InventoryAdjustments::finishEntry() { Grid->finishEditing(); }

Adjustment InventoryAdjustments::adjustment() const
{
    Adjustment a;
    a.docNo = DocNo->text();
    a.date = TrDate->date();
    a.location = boundId(LocationList);
    a.job = boundId(JobList);
    a.employee = boundId(EmpList);
    a.remarks = Desc->text();
    a.cancelled = CancelOption->isChecked();
    a.lines = Grid->lines()->lines();
    return a;
}

std::optional<Refusal> InventoryAdjustments::checkDocument()
{
    return DocumentChecks::stockLists({LocationList->currentText(), entryTexts(LocationList)},
                                      {JobList->currentText(), entryTexts(JobList)},
                                      {EmpList->currentText(), entryTexts(EmpList)});
}

DocumentPosting InventoryAdjustments::postDocument()
{
    PostingContext pc;
    pc.fyid = ctx().FYID;
    pc.user = ctx().ZELKUser;
    pc.now = QDateTime::currentDateTime();
    return AdjustmentPosting::post(m_kind, adjustment(), pc);
}

void InventoryAdjustments::printVoucher() { VoucherPrint::print(ctx(), VoucherTranNo, m_kind.tranType); }
