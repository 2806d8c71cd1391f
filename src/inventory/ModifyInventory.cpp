#include "inventory/ModifyInventory.h"

#include "common/session/CompanySettings.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/controls/MasterDataFrame.h"
#include "common/session/Messages.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/DbError.h"
#include "data/RightIds.h"
#include "inventory/ChartofInventory.h"
#include "inventory/DecimalBox.h"
#include "inventory/FormParts.h"
#include "inventory/InventoryCodes.h"
#include "inventory/InventoryRefusals.h"
#include "inventory/InventoryStore.h"
#include "inventory/BarCodesPrint.h"
#include "inventory/BarCodeSheetA4.h"
#include "inventory/ItemListData.h"
#include "inventory/ItemPrices.h"
#include "inventory/ChartOfInventoryList.h"
#include "inventory/ChartPriceList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace FormParts;

const QString ModifyInventory::Caption = QStringLiteral("Chart of Inventory");

namespace {

const QString CatID = QStringLiteral("CatID");
const QString CatName = QStringLiteral("CatName");
const QString SubCatID = QStringLiteral("SubCatID");
const QString SubCatName = QStringLiteral("SubCatName");
const QString ItemCode = QStringLiteral("ItemCode");
const QString ItemName = QStringLiteral("ItemName");

using MasterData::textOf;

} // namespace

ModifyInventory::ModifyInventory(LoginContext& ctx, QWidget* parent)
    : SystemDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(WindowNames::ModifyInventory);
    setWindowTitle(Caption);
    buildControls();
    setUpCategories();
    setUpSubCategories();
    setUpItems();
    m_cats->addDependent(m_subs);
    m_subs->addDependent(m_items);

    // The hidden VAT box keeps the user's own setting.
    chkVAT->setChecked(UserSettings::itemPriceIncludesVat());
    connect(chkVAT, &QCheckBox::toggled, this, [](bool on) { UserSettings::setItemPriceIncludesVat(on); });

    m_items->takeKeys(this, {.area = L3Frame, .firstBox = InvTxt[0], .save = [this] { saveItem(); }});
    // Ctrl+S saves the category or sub-category being typed in.
    m_cats->takeKeys(this, {.area = L1Frame, .saveOnlyInside = true});
    m_subs->takeKeys(this, {.area = L2Frame, .saveOnlyInside = true});
    SelectAllOnFocus({CatCode, CatCodeTxt, SubCatCode, SubCatCodeTxt, InvTxt[0], InvTxt[1], InvTxt[2], InvTxt[3], InvTxt[4], InvTxt[5],
                      InvTxt[7], InvTxt[9], InvTxt[10]});
    ApplyFormTheme(this);

    refreshBrands();
    // The lowest category becomes current; its first sub-category and that
    // sub-category's items follow.
    m_cats->reload();
    updateFrames();
}

ModifyInventory::~ModifyInventory() = default;

const QSqlDatabase& ModifyInventory::db() const { return m_ctx.ZELKconn; }

int ModifyInventory::CategoryMode() const { return m_cats->isAdding() ? -1 : 0; }
int ModifyInventory::SubCategoryMode() const { return m_subs->isAdding() ? -1 : 0; }
int ModifyInventory::ItemMode() const { return m_items->isAdding() ? -1 : 0; }

void ModifyInventory::buildControls()
{
    auto* title = makeTitle(QStringLiteral("CHART OF INVENTORY"), this);

    L1Frame = makeFrame(QStringLiteral("L1Frame"), QStringLiteral("Inventory Categories"), this);
    L1List = makeList(QStringLiteral("L1List"), L1Frame, 240);
    CatCode = makeBox(QStringLiteral("CatCode"), L1Frame, InventoryCodes::CategoryCodeLength);
    CatCodeTxt = makeBox(QStringLiteral("CatCodeTxt"), L1Frame, 255);
    std::tie(AddBttn, SaveBttn, CancelBttn, DelBttn) = makeLevelButtons(QString(), L1Frame);
    PrintBttn[0] = makeButton(QStringLiteral("PrintBttn0"), QStringLiteral("Chart"), L1Frame);
    PrintBttn[1] = makeButton(QStringLiteral("PrintBttn1"), QStringLiteral("Price List"), L1Frame);
    layOutFrame(L1Frame, L1List, {{QStringLiteral("Main Category Code"), CatCode}, {QStringLiteral("Main Category Name"), CatCodeTxt}},
           {AddBttn, SaveBttn, CancelBttn, DelBttn, PrintBttn[0], PrintBttn[1]});

    L2Frame = makeFrame(QStringLiteral("L2Frame"), QStringLiteral("Sub Inventory Categories"), this);
    L2List = makeList(QStringLiteral("L2List"), L2Frame, 240);
    SubCatCode = makeBox(QStringLiteral("SubCatCode"), L2Frame);
    // Sub-category codes are given by Add: never typed.
    SubCatCode->setReadOnly(true);
    SubCatCodeTxt = makeBox(QStringLiteral("SubCatCodeTxt"), L2Frame, 100);
    std::tie(AddBttn2, SaveBttn2, CancelBttn2, DelBttn2) = makeLevelButtons(QStringLiteral("2"), L2Frame);
    PrintBttn[2] = makeButton(QStringLiteral("PrintBttn2"), QStringLiteral("Chart"), L2Frame);
    PrintBttn[3] = makeButton(QStringLiteral("PrintBttn3"), QStringLiteral("Price List"), L2Frame);
    layOutFrame(L2Frame, L2List, {{QStringLiteral("Sub Category Code"), SubCatCode}, {QStringLiteral("Sub Category Name"), SubCatCodeTxt}},
           {AddBttn2, SaveBttn2, CancelBttn2, DelBttn2, PrintBttn[2], PrintBttn[3]});

    L3Frame = makeFrame(QStringLiteral("L3Frame"), QStringLiteral("List of Inventory Items"), this);
    L3List = makeList(QStringLiteral("L3List"), L3Frame, 240);
    const auto invTxt = [this](int i, int maxLength) {
        InvTxt[i] = makeBox(QStringLiteral("InvTxt%1").arg(i), L3Frame, maxLength);
        return InvTxt[i];
    };
    invTxt(0, 255);
    invTxt(1, 255);
    invTxt(7, 0);
    invTxt(10, 14);
    for (const int i : {2, 3, 5, 9}) {
        invTxt(i, 0);
        InvTxt[i]->setAlignment(Qt::AlignRight);
        DecimalBox(InvTxt[i], 14);
    }
    invTxt(4, 5);
    BrandList = makeChoiceList(QStringLiteral("BrandList"), L3Frame);
    BrandList->installEventFilter(this);
    BrandList->lineEdit()->installEventFilter(this);
    BrandBttn = makeButton(QStringLiteral("BrandBttn"), QStringLiteral(".."), L3Frame);
    BrandBttn->setMaximumWidth(32);
    auto* brandRow = new QWidget(L3Frame);
    auto* brandLayout = new QHBoxLayout(brandRow);
    brandLayout->setContentsMargins(0, 0, 0, 0);
    brandLayout->addWidget(BrandList, 1);
    brandLayout->addWidget(BrandBttn);

    CostFrame = makeFrame(QStringLiteral("CostFrame"), QStringLiteral("Cost Valuation Method"), L3Frame);
    CostOpt[0] = new QRadioButton(QStringLiteral(" Weighted Average Price"), CostFrame);
    CostOpt[0]->setObjectName(QStringLiteral("CostOpt0"));
    CostOpt[1] = new QRadioButton(QStringLiteral("Manual Valuation Cost"), CostFrame);
    CostOpt[1]->setObjectName(QStringLiteral("CostOpt1"));
    // The two methods side by side, and the item level's rows close
    // together, so that the window fits a screen of 768 pixels.
    auto* costLayout = new QHBoxLayout(CostFrame);
    costLayout->addWidget(CostOpt[0]);
    costLayout->addWidget(CostOpt[1]);
    StatusOpt = new QCheckBox(QStringLiteral("Inactive Item"), L3Frame);
    StatusOpt->setObjectName(QStringLiteral("StatusOpt"));
    VM = new QCheckBox(L3Frame);
    VM->setObjectName(QStringLiteral("VM"));
    VM->hide();
    chkVAT = new QCheckBox(QStringLiteral("Price Include VAT"), L3Frame);
    chkVAT->setObjectName(QStringLiteral("chkVAT"));
    chkVAT->hide();

    std::tie(AddBttn3, SaveBttn3, CancelBttn3, DelBttn3) = makeLevelButtons(QStringLiteral("3"), L3Frame);
    FindBttn = makeButton(QStringLiteral("FindBttn"), QStringLiteral("Find"), L3Frame);
    PrintBttn[4] = makeButton(QStringLiteral("PrintBttn4"), QStringLiteral("Chart"), L3Frame);
    PrintBttn[5] = makeButton(QStringLiteral("PrintBttn5"), QStringLiteral("Price List"), L3Frame);
    PrintBttn[6] = makeButton(QStringLiteral("PrintBttn6"), QStringLiteral("Small Label"), L3Frame);
    PrintBttn[7] = makeButton(QStringLiteral("PrintBttn7"), QStringLiteral("A4 Label"), L3Frame);
    SCFrame = new QLabel(QStringLiteral("Press:  Ctrl+N to add new item, Ctrl+S to save changes and ESC to cancel changes"), L3Frame);
    SCFrame->setObjectName(QStringLiteral("SCFrame"));

    auto* printRow = new QWidget(L3Frame);
    auto* printLayout = new QHBoxLayout(printRow);
    printLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 4; i < 8; ++i) printLayout->addWidget(PrintBttn[i]);
    printLayout->addStretch();

    layOutFrame(L3Frame, L3List,
           {{QStringLiteral("Item Code"), InvTxt[0]},
            {QStringLiteral("Item Name"), InvTxt[1]},
            {QStringLiteral("Item Description"), InvTxt[7]},
            {QStringLiteral("Brand Name"), brandRow},
            {QStringLiteral("Rack No."), InvTxt[10]},
            {QStringLiteral("Purchase Price"), InvTxt[2]},
            {QStringLiteral("Selling Price"), InvTxt[3]},
            {QStringLiteral("Measurement Unit"), InvTxt[4]},
            {QStringLiteral("Re-Order Quantity"), InvTxt[5]},
            {QString(), CostFrame},
            {QStringLiteral("Valuation Cost"), InvTxt[9]},
            {QString(), StatusOpt}},
           {AddBttn3, SaveBttn3, CancelBttn3, DelBttn3, FindBttn}, {printRow, VM, chkVAT}, SCFrame);
    // The list and the boxes beside it, above the hint.
    if (QLayout* body = L3Frame->layout()->itemAt(0)->layout()) {
        if (QLayout* right = body->itemAt(1)->layout()) {
            right->setSpacing(3);
            if (auto* rows = qobject_cast<QGridLayout*>(right->itemAt(0)->layout())) rows->setVerticalSpacing(2);
        }
    }

    auto* outer = new QVBoxLayout(this);
    // The frames close together (their titles part them), for room to
    // spare on a screen of 768 pixels with the window's title bar.
    outer->setSpacing(2);
    outer->addWidget(title);
    outer->addWidget(L1Frame);
    outer->addWidget(L2Frame);
    outer->addWidget(L3Frame, 1);

    connect(FindBttn, &QPushButton::clicked, this, &ModifyInventory::find);
    for (int i = 0; i < int(PrintBttn.size()); ++i) connect(PrintBttn[i], &QPushButton::clicked, this, [this, i] { print(i); });
    connect(BrandBttn, &QPushButton::clicked, this, &ModifyInventory::openBrands);
    connect(CostOpt[0], &QRadioButton::clicked, this, [this] { chooseCosting(true); });
    connect(CostOpt[1], &QRadioButton::clicked, this, [this] { chooseCosting(false); });
    connect(VM, &QCheckBox::toggled, this, &ModifyInventory::showCosting);
    connect(InvTxt[3], &QLineEdit::textEdited, this, [this] { m_priceTyped = true; });
    InvTxt[3]->installEventFilter(this);
}

void ModifyInventory::setUpCategories()
{
    m_cats = new MasterDataFrame(m_ctx, L1List, CatName, CatID, this);
    m_cats->bind(CatCode, CatID);
    m_cats->bind(CatCodeTxt, CatName);
    m_cats->setButtons(AddBttn, SaveBttn, CancelBttn, DelBttn);
    MasterDataFrame* f = m_cats;

    f->readRows = [this] { return InventoryStore::categories(db()); };
    f->newRow = [] { return MasterRow{{CatID, QString()}, {CatName, QString()}}; };
    f->checkSave = [this, f](const MasterRow& row) {
        return InventoryRefusals::categorySave(db(), stateOf(f, CatID), textOf(row, CatID), textOf(row, CatName));
    };
    f->storeRow = [this, f](MasterRow& row) -> std::optional<Refusal> {
        // Looked up again inside the transaction: another program may have
        // taken the code meanwhile.
        if (auto r = InventoryRefusals::categorySave(db(), stateOf(f, CatID), textOf(row, CatID), textOf(row, CatName))) return r;
        if (f->isAdding()) InventoryStore::addCategory(db(), textOf(row, CatID), textOf(row, CatName));
        else InventoryStore::renameCategory(db(), textOf(f->current(), CatID), textOf(row, CatName));
        return std::nullopt;
    };
    f->checkDelete = [this](const MasterRow& row) { return InventoryRefusals::categoryDelete(db(), textOf(row, CatID)); };
    f->deleteQuestion = [](const MasterRow&) { return InventoryRefusals::categoryQuestion(); };
    f->removeRow = [this](const MasterRow& row) -> std::optional<Refusal> {
        if (auto r = InventoryRefusals::categoryDelete(db(), textOf(row, CatID))) return r;
        InventoryStore::deleteCategory(db(), textOf(row, CatID));
        return std::nullopt;
    };

    // A new current category shows its sub-categories.
    connect(f, &MasterDataFrame::currentChanged, this, [this] { m_subs->reload(); });
    f->setFocusAfter(CatCode, L1List, L1List);
}

void ModifyInventory::setUpSubCategories()
{
    m_subs = new MasterDataFrame(m_ctx, L2List, SubCatName, SubCatID, this);
    m_subs->bind(SubCatCode, SubCatID);
    m_subs->bind(SubCatCodeTxt, SubCatName);
    m_subs->setButtons(AddBttn2, SaveBttn2, CancelBttn2, DelBttn2);
    MasterDataFrame* f = m_subs;

    f->readRows = [this] { return InventoryStore::subCategories(db(), CatCode->text()); };
    f->newRow = [this] {
        return MasterRow{{SubCatID, InventoryCodes::nextSubCategory(db(), CatCode->text())}, {SubCatName, QString()}, {CatID, CatCode->text()}};
    };
    f->checkSave = [this, f](const MasterRow& row) {
        return InventoryRefusals::subCategorySave(db(), stateOf(f, SubCatID), textOf(row, SubCatID), textOf(row, SubCatName));
    };
    f->storeRow = [this, f](MasterRow& row) -> std::optional<Refusal> {
        if (auto r = InventoryRefusals::subCategorySave(db(), stateOf(f, SubCatID), textOf(row, SubCatID), textOf(row, SubCatName))) return r;
        if (f->isAdding()) InventoryStore::addSubCategory(db(), textOf(row, SubCatID), textOf(row, SubCatName), CatCode->text());
        else InventoryStore::renameSubCategory(db(), textOf(f->current(), SubCatID), textOf(row, SubCatName));
        return std::nullopt;
    };
    f->checkDelete = [this](const MasterRow& row) { return InventoryRefusals::subCategoryDelete(db(), textOf(row, SubCatID)); };
    f->deleteQuestion = [](const MasterRow&) { return InventoryRefusals::subCategoryQuestion(); };
    f->removeRow = [this](const MasterRow& row) -> std::optional<Refusal> {
        if (auto r = InventoryRefusals::subCategoryDelete(db(), textOf(row, SubCatID))) return r;
        InventoryStore::deleteSubCategory(db(), textOf(row, SubCatID));
        return std::nullopt;
    };

    // A new current sub-category shows its items.
    connect(f, &MasterDataFrame::currentChanged, this, [this] { m_items->reload(); });
    f->setFocusAfter(SubCatCodeTxt, L2List, L2List);
}

void ModifyInventory::setUpItems()
{
    m_items = new MasterDataFrame(m_ctx, L3List, ItemName, ItemCode, this);
    const QList<QPair<int, QString>> boxes = {
        {0, ItemCode},
        {1, ItemName},
        {7, QStringLiteral("Description")},
        {10, QStringLiteral("Rack")},
        {2, QStringLiteral("purchaseprice")},
        {3, QStringLiteral("SellingPrice")},
        {4, QStringLiteral("Unit")},
        {5, QStringLiteral("ReorderLevel")},
        {9, QStringLiteral("ValuationCost2")},
    };
    for (const auto& [i, column] : boxes) m_items->bind(InvTxt[i], column);
    m_items->bind(BrandList, QStringLiteral("BrandID"));
    m_items->bind(StatusOpt, QStringLiteral("Status"));
    m_items->bind(VM, QStringLiteral("ValuationType"));
    // Save goes through saveItem, which first settles a typed price.
    m_items->setButtons(AddBttn3, nullptr, CancelBttn3, DelBttn3);
    MasterDataFrame* f = m_items;

    f->readRows = [this] { return InventoryStore::items(db(), SubCatCode->text()); };
    f->newRow = [] {
        const QString zero = ItemPrices::shown(Amount());
        return MasterRow{
            {ItemCode, QString()},
            {ItemName, QString()},
            {QStringLiteral("Description"), QString()},
            {QStringLiteral("BrandID"), 1},
            {QStringLiteral("Rack"), QString()},
            {QStringLiteral("purchaseprice"), zero},
            {QStringLiteral("SellingPrice"), zero},
            {QStringLiteral("Unit"), QStringLiteral("Pcs")},
            {QStringLiteral("ReorderLevel"), zero},
            {QStringLiteral("ValuationCost2"), zero},
            {QStringLiteral("ValuationType"), 1},
            {QStringLiteral("Status"), 0},
        };
    };
    // The brand chosen: the entry shown when it still carries the typed
    // text (two brands may share a name), else the entry with that text.
    const auto brand = [this]() -> QVariant {
        const QString typed = BrandList->currentText();
        const int shown = BrandList->currentIndex();
        if (shown >= 0 && BrandList->itemText(shown).compare(typed, Qt::CaseInsensitive) == 0) return BrandList->itemData(shown);
        const int found = BrandList->findText(typed, Qt::MatchFixedString);
        return found >= 0 ? BrandList->itemData(found) : QVariant();
    };
    const auto input = [brand](const MasterRow& row) {
        InventoryRefusals::ItemInput in;
        in.code = textOf(row, ItemCode);
        in.name = textOf(row, ItemName);
        in.brandListed = brand().isValid();
        in.purchasePrice = textOf(row, QStringLiteral("purchaseprice"));
        in.sellingPrice = textOf(row, QStringLiteral("SellingPrice"));
        in.unit = textOf(row, QStringLiteral("Unit"));
        in.reorderLevel = textOf(row, QStringLiteral("ReorderLevel"));
        in.valuationCost = textOf(row, QStringLiteral("ValuationCost2"));
        return in;
    };
    f->checkSave = [this, f, input](const MasterRow& row) { return InventoryRefusals::itemSave(db(), stateOf(f, ItemCode), input(row)); };
    f->storeRow = [this, f, brand](MasterRow& row) -> std::optional<Refusal> {
        const InventoryRefusals::FrameState state = stateOf(f, ItemCode);
        if (auto r = InventoryRefusals::itemCodeTaken(db(), state, textOf(row, ItemCode))) return r;
        const auto amount = [&row](const char* column) { return ItemPrices::read(textOf(row, QString::fromLatin1(column))).value_or(Amount()); };
        InventoryStore::ItemEntry e;
        e.code = textOf(row, ItemCode);
        e.name = textOf(row, ItemName);
        e.description = textOf(row, QStringLiteral("Description"));
        e.brandId = MasterData::number(brand()).value_or(1);
        e.rack = textOf(row, QStringLiteral("Rack"));
        e.purchasePrice = amount("purchaseprice");
        e.sellingPrice = amount("SellingPrice");
        e.unit = textOf(row, QStringLiteral("Unit"));
        e.reorderLevel = amount("ReorderLevel");
        e.valuationCost = amount("ValuationCost2");
        e.weightedAverage = CostOpt[0]->isChecked();
        e.inactive = StatusOpt->isChecked();
        e.catId = CatCode->text();
        e.subCatId = SubCatCode->text();
        InventoryStore::saveItem(db(), state.storedCode, e);
        return std::nullopt;
    };
    // The cost update rewrites a weighted-average cost: not another user's edit.
    f->keptByProgram = &InventoryStore::keptByProgram;
    f->checkDelete = [this](const MasterRow& row) {
        return InventoryRefusals::itemDelete(db(), textOf(row, ItemCode), textOf(row, ItemName));
    };
    f->deleteQuestion = [](const MasterRow& row) { return InventoryRefusals::itemQuestion(textOf(row, ItemName)); };
    f->removeRow = [this](const MasterRow& row) -> std::optional<Refusal> {
        if (auto r = InventoryRefusals::itemDelete(db(), textOf(row, ItemCode), textOf(row, ItemName))) return r;
        InventoryStore::deleteItem(db(), textOf(row, ItemCode));
        return std::nullopt;
    };

    connect(f, &MasterDataFrame::currentChanged, this, [this] {
        m_priceTyped = false;
        showCosting();
    });
    connect(SaveBttn3, &QPushButton::clicked, this, &ModifyInventory::saveItem);
    f->setFocusAfter(InvTxt[0], AddBttn3, L3List);

    for (MasterDataFrame* frame : {m_cats, m_subs, m_items}) {
        connect(frame, &MasterDataFrame::stateChanged, this, &ModifyInventory::updateFrames);
        connect(frame, &MasterDataFrame::rowsChanged, this, &ModifyInventory::updateFrames);
        connect(frame, &MasterDataFrame::currentChanged, this, &ModifyInventory::updateFrames);
    }
}

void ModifyInventory::updateFrames()
{
    if (!m_items) return;
    const bool cat = busy(m_cats);
    const bool sub = busy(m_subs);
    const bool item = busy(m_items);
    // While one frame holds a new row or edits, the others wait for its
    // Save or Cancel.
    L1Frame->setEnabled(!sub && !item);
    L2Frame->setEnabled(m_cats->hasRows() && !cat && !item);
    const bool itemsOpen = m_subs->hasRows() && !cat && !sub;
    L3Frame->setEnabled(itemsOpen);
    SCFrame->setVisible(itemsOpen);
    CatCode->setReadOnly(!m_cats->isAdding());
    FindBttn->setEnabled(!item);
    PrintBttn[6]->setEnabled(!item);
    for (MasterDataFrame* frame : {m_cats, m_subs, m_items}) lockEditsOfShownRow(frame);
}

void ModifyInventory::refreshBrands()
{
    QList<MasterRow> brands;
    try {
        brands = InventoryStore::brands(m_ctx.ZELKconn);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    // The brand shown stays: only the entries offered change.
    const QString shown = BrandList->currentText();
    const QVariant shownId = BrandList->currentData();
    QSignalBlocker block(BrandList);
    BrandList->clear();
    for (const MasterRow& b : brands) BrandList->addItem(textOf(b, QStringLiteral("BrandName")), b.value(QStringLiteral("BrandID")));
    int index = shownId.isValid() ? BrandList->findData(shownId) : -1;
    if (index < 0 || BrandList->itemText(index).compare(shown, Qt::CaseInsensitive) != 0) index = BrandList->findText(shown, Qt::MatchFixedString);
    BrandList->setCurrentIndex(index);
    BrandList->setEditText(shown);
}

void ModifyInventory::showCosting()
{
    const bool weighted = VM->isChecked();
    CostOpt[weighted ? 0 : 1]->setChecked(true);
    // A weighted-average cost is worked out by the program, not typed.
    InvTxt[9]->setReadOnly(weighted);
}

void ModifyInventory::chooseCosting(bool weightedAverage)
{
    // The hidden box takes the choice, which makes it an edit of the item.
    VM->setChecked(weightedAverage);
    showCosting();
}

void ModifyInventory::settlePrice()
{
    if (!m_priceTyped) return;
    m_priceTyped = false;
    if (!chkVAT->isChecked()) return;
    // A typed price includes VAT: it is taken out once, when the typing ends.
    if (const auto price = ItemPrices::read(InvTxt[3]->text())) InvTxt[3]->setText(ItemPrices::withoutIncludedVat(*price).toString2());
}

void ModifyInventory::saveItem()
{
    settlePrice();
    m_items->save();
}

void ModifyInventory::find()
{
    if (!m_ctx.hasWindows()) return;
    m_ctx.windows().open(ChartofInventory::WindowName, OpenMode::Modal, 0, [this](QWidget* w) {
        if (auto* findWindow = qobject_cast<ChartofInventory*>(w)) findWindow->setTarget(this);
    });
}

void ModifyInventory::openBrands()
{
    // The brands window is guarded by its own right, whichever window opens it.
    if (m_ctx.hasWindows()) m_ctx.windows().open(WindowNames::InvBrands, OpenMode::Modal, RightBrands);
}

void ModifyInventory::print(int button)
{
    // A print still holding its data lets it go first.
    CIRst.clear();
    using ItemListData::Scope;
    try {
        switch (button) {
        case 0:
        case 1:
            CIRst = ItemListData::chart(db(), Scope::AllCategories);
            break;
        case 2:
        case 3:
            CIRst = ItemListData::chart(db(), Scope::Category, CatCode->text());
            break;
        case 4:
        case 5:
            CIRst = ItemListData::chart(db(), Scope::SubCategory, CatCode->text(), SubCatCode->text());
            break;
        default:
            CIRst = ItemListData::labels(db(), InvTxt[0]->text(), m_ctx.CurrencySymbol);
            break;
        }
    } catch (const DbError& e) {
        CIRst.clear();
        m_ctx.messages().error(e);
        return;
    }
    switch (button) {
    case 0:
    case 2:
    case 4:
        ChartOfInventoryList::show(m_ctx, CIRst);
        break;
    case 1:
    case 3:
    case 5:
        ChartPriceList::show(m_ctx, CIRst);
        break;
    default:
        // Labels of an item that is not stored (a new one not yet saved)
        // would be blank: nothing is printed.
        if (CIRst.isEmpty()) return;
        if (button == 6) BarCodesPrint::show(m_ctx, CIRst);
        else BarCodeSheetA4::show(m_ctx, CIRst);
        break;
    }
}

bool ModifyInventory::showItem(const QString& catId, const QString& subCatId, const QString& itemCode)
{
    // Each frame is read again, which drops its unsaved row or edits.
    m_cats->reload(catId);
    m_subs->reload(subCatId);
    m_items->reload(itemCode);
    updateFrames();
    L3List->setFocus();
    return InventoryCodes::sameCode(CatCode->text(), catId) && InventoryCodes::sameCode(SubCatCode->text(), subCatId)
        && InventoryCodes::sameCode(InvTxt[0]->text(), itemCode) && m_items->hasCurrent();
}

bool ModifyInventory::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == InvTxt[3] && event->type() == QEvent::FocusOut) {
        // Leaving the box, not the window, ends the typing of a price.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) settlePrice();
    }
    if ((watched == BrandList || watched == BrandList->lineEdit()) && event->type() == QEvent::FocusIn) {
        // Brands added meanwhile (through "..") are offered.
        auto* focus = static_cast<QFocusEvent*>(event);
        if (focus->reason() != Qt::PopupFocusReason) refreshBrands();
    }
    return SystemDialog::eventFilter(watched, event);
}

void ModifyInventory::done(int result)
{
    // Nothing unsaved is stored. New and changed items reach the document
    // windows' look-ups a second later, and the welcome window recounts.
    m_ctx.InvTimer.start();
    m_ctx.TodayTimer.start();
    SystemDialog::done(result);
}
