#include "production/BillofMaterial.h"

#include "common/controls/AmountEntryBox.h"
#include "common/controls/CodeLookupBox.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/documents/ItemLineGrid.h"
#include "common/session/LoginContext.h"
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "production/BillOfMaterialPosting.h"
#include "production/ProductionFindWindows.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace {

ItemLineConfig inputLines()
{
    ItemLineConfig c = ItemLineConfig::costed(QStringLiteral("StockOut"), QStringLiteral("ValuationCost2"));
    c.lineSlots = 500;
    c.listPlacement = ItemLineConfig::ListPlacement::Below;
    c.serialButton = false;
    return c;
}

// Labour, overhead and quantity: signed amounts kept as typed, a text that
// is not a number put back to 0.00 with the box's own message.
AmountEntryBox* signedBox(Messages& messages, const char* name, const char* message, const char* title, QWidget* parent)
{
    AmountEntryBox::Config c;
    c.allowMinus = true;
    c.leaveFormat.clear();
    c.invalidMessage = QString::fromUtf8(message);
    c.invalidTitle = QString::fromUtf8(title);
    auto* b = new AmountEntryBox(messages, c, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAlignment(Qt::AlignRight);
    return b;
}

} // namespace

DocumentKind BillofMaterial::documentKind()
{
    DocumentKind k;
    k.tranType = TranBillOfMaterial;
    k.viewRight = 0; // browsing tests no right
    k.entryRight = MenuRight;
    k.lineSlots = 500;
    k.checksDates = false;
    k.findWindow = ProductionFindWindows::FindBillMaterial;
    k.hasVoucher = false;
    return k;
}

BillofMaterial::BillofMaterial(LoginContext& ctx, QWidget* parent)
    : DocumentEntryForm(ctx, documentKind(), parent)
{
    // Each show puts the window back at the work area's top-left corner.
    backToTopLeft = true;
    setObjectName(Name);
    setWindowTitle(QStringLiteral("Bill of Materials"));

    Label2 = makeHeading(QStringLiteral("Label2"), QStringLiteral("BILL OF MATERIALS"), this, 14);
    // A bill has no date of its own to type, no Cancel tick and no print.
    TrDate->hide();
    CancelOption->hide();
    PrintBill[0]->hide();

    CodeLookupBox::Config pc;
    pc.kind = CodeLookupBox::Kind::Item;
    pc.items = CodeLookupBox::Config::Items::Products;
    pc.maxLength = 25;
    pc.codeName = QStringLiteral("ICode");
    pc.nameName = QStringLiteral("IName");
    pc.listName = QStringLiteral("ProductList");
    pc.timerName = QStringLiteral("ProductTimer");
    pc.what = QStringLiteral("product");
    Product = new CodeLookupBox(ctx, pc, this);
    ICode = Product->codeBox();
    IName = Product->nameBox();
    UnitBox = makeLockedBox(QStringLiteral("UnitBox"), this);
    connect(Product, &CodeLookupBox::recognised, this,
            [this](const QSqlRecord& item) { UnitBox->setText(item.value(QStringLiteral("Unit")).toString()); });
    connect(Product, &CodeLookupBox::cleared, this, [this] { UnitBox->clear(); });

    QtyBox = signedBox(ctx.messages(), "QtyBox", "Quantity must be a numeric figure.", "Numeric Quantity", this);
    QtyBox->setReadOnly(true);
    Desc = makeNotesBox(QStringLiteral("Desc"), this, 250);
    SelectAllOnFocus(Desc);

    GridCaption = new QLabel(QStringLiteral("Details of Process Inputs to produce given units of above product."), this);
    GridCaption->setObjectName(QStringLiteral("GridCaption"));
    Grid = new ItemLineGrid(ctx, inputLines(), this);
    connect(Grid, &ItemLineGrid::totalsChanged, this, [this] { DocumentTotals(); });

    TExc = makeAmountBox(QStringLiteral("TExc"), this);
    Labour = signedBox(ctx.messages(), "Labour", "Labour must be a numeric figure.", "Numeric Labour", this);
    FOH = signedBox(ctx.messages(), "FOH", "FOH must be a numeric figure.", "Numeric FOH", this);
    for (AmountEntryBox* b : {Labour, FOH}) b->onChange = [this] { DocumentTotals(); };
    TotalCost = makeAmountBox(QStringLiteral("TotalCost"), this);
    for (QLineEdit* b : {TExc, TotalCost}) b->setStyleSheet(QStringLiteral("background-color: #F7F7F7;"));
    // Three lines kept for the words: the boxes above stay where they are
    // however far the words wrap.
    AmtWords = makeWordsLabel(QStringLiteral("AmtWords"), this);

    CI = makeButton(QStringLiteral("CI"), QStringLiteral("New Item"), this);
    addCommandButton(CI);
    connect(CI, &QPushButton::clicked, this, [this] {
        if (this->ctx().hasWindows())
            this->ctx().windows().open(WindowNames::ModifyInventory, OpenMode::Modal, RightChartOfInventory);
    });

    buildLayout();
    ApplyFormTheme(this);
    // The unit costs the item list offers are brought up to date.
    ctx.CostTimer.start();
    startWindow();
}

QSize BillofMaterial::sizeHint() const { return QSize(990, 640); }

void BillofMaterial::buildLayout()
{
    const auto caption = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
    auto* root = new QVBoxLayout(this);
    root->addWidget(Label2);

    auto* header = new QGridLayout;
    header->addWidget(caption("Combination No."), 0, 0);
    header->addWidget(DocNo, 0, 1);
    header->addWidget(caption("Product"), 1, 0);
    header->addWidget(ICode, 1, 1);
    header->addWidget(IName, 1, 2, 1, 3);
    header->addWidget(caption("Unit "), 2, 0);
    header->addWidget(UnitBox, 2, 1);
    header->addWidget(caption("Quantity "), 2, 2);
    header->addWidget(QtyBox, 2, 3);
    header->addWidget(caption("Remarks"), 3, 0, Qt::AlignTop);
    header->addWidget(Desc, 3, 1, 1, 4);
    Desc->setFixedHeight(Desc->fontMetrics().lineSpacing() * 3 + 12);
    header->setColumnStretch(2, 1);
    header->setColumnStretch(4, 2);
    root->addLayout(header);

    root->addWidget(GridCaption);
    root->addWidget(Grid, 1);

    auto* totals = new QGridLayout;
    totals->addWidget(caption("Total Cost of Materials "), 0, 0);
    totals->addWidget(TExc, 0, 1);
    totals->addWidget(caption("Estimated Labour Cost "), 0, 2);
    totals->addWidget(Labour, 0, 3);
    totals->addWidget(caption("Estimated Factory Overheads"), 1, 0);
    totals->addWidget(FOH, 1, 1);
    totals->addWidget(caption("Total Cost "), 1, 2);
    totals->addWidget(TotalCost, 1, 3);
    totals->addWidget(caption("Amount in Words:"), 2, 0, Qt::AlignTop);
    totals->addWidget(AmtWords, 2, 1, 1, 3);
    totals->setColumnStretch(1, 1);
    totals->setColumnStretch(3, 1);
    root->addLayout(totals);

    auto* commands = new QGridLayout;
    int column = 0;
    for (QPushButton* b : {CI, AddBttn, SaveBttn, CancelBttn, DelBttn, EditBttn, RetBttn, PrevBttn, NextBttn}) {
        commands->addWidget(b, column / 5, column % 5);
        ++column;
    }
    root->addLayout(commands);
}

void BillofMaterial::clearDocument()
{
    Grid->clear();
    Product->setCode(QString());
    UnitBox->clear();
    Desc->clear();
    QtyBox->setText(QStringLiteral("1"));
    m_inTotals = true;
    Labour->setText(QStringLiteral("0.00"));
    FOH->setText(QStringLiteral("0.00"));
    m_inTotals = false;
}

void BillofMaterial::showDocument(const StoredDocument& doc)
{
    const RowValues& h = doc.header;
    Grid->setStored(doc.lines);
    // The name is the catalogue's; the unit the one stored with the bill.
    Product->setCode(h.text(Columns::BillOfMaterial::ProductCode));
    UnitBox->setText(h.text(Columns::BillOfMaterial::Unit));
    Desc->setPlainText(h.text(Columns::Remarks));
    m_inTotals = true;
    Labour->setText(h.amount(Columns::BillOfMaterial::Labour).format(u"#0.00; (#0.00)"));
    FOH->setText(h.amount(Columns::BillOfMaterial::Overhead).format(u"#0.00; (#0.00)"));
    m_inTotals = false;
    QtyBox->setText(h.amount(Columns::BillOfMaterial::Quantity).toPlain());
}

void BillofMaterial::DocumentTotals()
{
    if (m_inTotals) return;
    m_inTotals = true;
    const ItemLineModel::Sums sums = Grid->lines()->sums();
    const BillOfMaterialCosts::Boxes b =
        BillOfMaterialCosts::compute(sums.grossTooLarge ? std::nullopt : std::optional(sums.gross), Labour->text(),
                                     FOH->text(), ctx().CurrencyName);
    for (auto [box, text] : {std::pair<QLineEdit*, QString>{TExc, b.TExc}, {Labour, b.Labour}, {FOH, b.FOH},
                             {TotalCost, b.TotalCost}}) {
        if (box->text() != text) box->setText(text);
    }
    AmtWords->setText(b.AmtWords);
    m_costs = b.figures;
    m_inTotals = false;
}

void BillofMaterial::finishEntry() { Grid->finishEditing(); }

MaterialBill BillofMaterial::bill() const
{
    MaterialBill b;
    b.docNo = DocNo->text();
    b.productCode = ICode->text();
    b.productName = IName->text();
    b.unit = UnitBox->text();
    b.quantity = QtyBox->text();
    b.remarks = Desc->toPlainText();
    b.material = m_costs.material.value_or(Amount());
    b.labour = m_costs.labour;
    b.overhead = m_costs.overhead;
    b.totalCost = m_costs.totalCost.value_or(Amount());
    b.lines = Grid->lines()->lines();
    return b;
}

std::optional<Refusal> BillofMaterial::checkDocument()
{
    return BillOfMaterialChecks::validate(IName->text(), QtyBox->text());
}

DocumentPosting BillofMaterial::postDocument()
{
    PostingContext pc;
    pc.fyid = ctx().FYID;
    pc.user = ctx().ZELKUser;
    pc.now = QDateTime::currentDateTime();
    return BillOfMaterialPosting::post(bill(), ctx().SLocation, pc);
}
