#include "inventory/ModifyServices.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/controls/MasterDataFrame.h"
#include "common/session/Messages.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/session/WindowNames.h"
#include "data/DbError.h"
#include "inventory/DecimalBox.h"
#include "inventory/FormParts.h"
#include "inventory/InventoryCodes.h"
#include "inventory/InventoryRefusals.h"
#include "inventory/InventoryStore.h"
#include "inventory/ItemPrices.h"
#include "inventory/ServiceRateList.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace FormParts;

const QString ModifyServices::Caption = QStringLiteral("Chart of Services");

namespace {

const QString SubCatID = QStringLiteral("SubCatID");
const QString SubCatName = QStringLiteral("SubCatName");
const QString ItemCode = QStringLiteral("ItemCode");
const QString ItemName = QStringLiteral("ItemName");
const QString Description = QStringLiteral("Description");
const QString SellingPrice = QStringLiteral("SellingPrice");
const QString Unit = QStringLiteral("Unit");
const QString Status = QStringLiteral("Status");

using MasterData::textOf;

} // namespace

ModifyServices::ModifyServices(LoginContext& ctx, QWidget* parent)
    : SystemDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(WindowNames::ModifyServices);
    setWindowTitle(Caption);
    buildControls();
    setUpCategories();
    setUpServices();
    m_cats->addDependent(m_services);

    m_services->takeKeys(this, {.area = L3Frame, .firstBox = InvTxt[0]});
    SelectAllOnFocus({SubCatCode, SubCatCodeTxt, InvTxt[0], InvTxt[1], InvTxt[3], InvTxt[4], InvTxt7});
    ApplyFormTheme(this);

    // The first service category becomes current with its services.
    m_cats->reload();
    updateFrames();
}

ModifyServices::~ModifyServices() = default;

const QSqlDatabase& ModifyServices::db() const { return m_ctx.ZELKconn; }

int ModifyServices::SubCategoryMode() const { return m_cats->isAdding() ? -1 : 0; }
int ModifyServices::ServiceMode() const { return m_services->isAdding() ? -1 : 0; }

void ModifyServices::buildControls()
{
    auto* title = makeTitle(QStringLiteral("CHART OF SERVICES"), this);

    L2Frame = makeFrame(QStringLiteral("L2Frame"), QStringLiteral("Service Categories"), this);
    L2List = makeList(QStringLiteral("L2List"), L2Frame, 240);
    SubCatCode = makeBox(QStringLiteral("SubCatCode"), L2Frame, 100);
    SubCatCodeTxt = makeBox(QStringLiteral("SubCatCodeTxt"), L2Frame, 100);
    std::tie(AddBttn2, SaveBttn2, CancelBttn2, DelBttn2) = makeLevelButtons(QStringLiteral("2"), L2Frame);
    PrintBttn[3] = makeButton(QStringLiteral("PrintBttn3"), QStringLiteral("Rate List"), L2Frame);
    layOutFrame(L2Frame, L2List, {{QStringLiteral("Category Code"), SubCatCode}, {QStringLiteral("Category Name"), SubCatCodeTxt}},
           {AddBttn2, SaveBttn2, CancelBttn2, DelBttn2, PrintBttn[3]});

    L3Frame = makeFrame(QStringLiteral("L3Frame"), QStringLiteral("List of Services"), this);
    L3List = makeList(QStringLiteral("L3List"), L3Frame, 240);
    InvTxt[0] = makeBox(QStringLiteral("InvTxt0"), L3Frame, 255);
    InvTxt[1] = makeBox(QStringLiteral("InvTxt1"), L3Frame, 255);
    InvTxt[3] = makeBox(QStringLiteral("InvTxt3"), L3Frame);
    InvTxt[3]->setAlignment(Qt::AlignRight);
    DecimalBox(InvTxt[3], 14);
    InvTxt[4] = makeBox(QStringLiteral("InvTxt4"), L3Frame, 5);
    InvTxt7 = new QPlainTextEdit(L3Frame);
    InvTxt7->setObjectName(QStringLiteral("InvTxt7"));
    InvTxt7->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    InvTxt7->setTabChangesFocus(true);
    InvTxt7->setMaximumHeight(80);
    StatusOpt = new QCheckBox(QStringLiteral("Inactive Service"), L3Frame);
    StatusOpt->setObjectName(QStringLiteral("StatusOpt"));
    std::tie(AddBttn3, SaveBttn3, CancelBttn3, DelBttn3) = makeLevelButtons(QStringLiteral("3"), L3Frame);
    PrintBttn[5] = makeButton(QStringLiteral("PrintBttn5"), QStringLiteral("Rate List"), L3Frame);
    SCFrame = new QLabel(QStringLiteral("Press:  Ctrl+N to add new service, Ctrl+S to save changes and ESC to cancel changes"), L3Frame);
    SCFrame->setObjectName(QStringLiteral("SCFrame"));
    layOutFrame(L3Frame, L3List,
           {{QStringLiteral("Service Code"), InvTxt[0]},
            {QStringLiteral("Service Name"), InvTxt[1]},
            {QStringLiteral("Service Description"), InvTxt7},
            {QStringLiteral("Selling Price"), InvTxt[3]},
            {QStringLiteral("Measurement Unit"), InvTxt[4]},
            {QString(), StatusOpt}},
           {AddBttn3, SaveBttn3, CancelBttn3, DelBttn3, PrintBttn[5]}, {}, SCFrame);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(title);
    outer->addWidget(L2Frame);
    outer->addWidget(L3Frame, 1);

    connect(PrintBttn[3], &QPushButton::clicked, this, [this] { printRateList(true); });
    connect(PrintBttn[5], &QPushButton::clicked, this, [this] { printRateList(false); });
}

void ModifyServices::setUpCategories()
{
    m_cats = new MasterDataFrame(m_ctx, L2List, SubCatName, SubCatID, this);
    m_cats->bind(SubCatCode, SubCatID);
    m_cats->bind(SubCatCodeTxt, SubCatName);
    m_cats->setButtons(AddBttn2, SaveBttn2, CancelBttn2, DelBttn2);
    MasterDataFrame* f = m_cats;

    f->readRows = [this] { return InventoryStore::serviceCategories(db()); };
    f->newRow = [] { return MasterRow{{SubCatID, QString()}, {SubCatName, QString()}, {QStringLiteral("CatID"), InventoryCodes::ServiceCategory}}; };
    f->checkSave = [this, f](const MasterRow& row) {
        return InventoryRefusals::serviceCategorySave(db(), stateOf(f, SubCatID), textOf(row, SubCatID), textOf(row, SubCatName));
    };
    f->storeRow = [this, f](MasterRow& row) -> std::optional<Refusal> {
        const InventoryRefusals::FrameState state = stateOf(f, SubCatID);
        if (auto r = InventoryRefusals::serviceCategorySave(db(), state, textOf(row, SubCatID), textOf(row, SubCatName))) return r;
        InventoryStore::saveServiceCategory(db(), state.storedCode, textOf(row, SubCatID), textOf(row, SubCatName));
        return std::nullopt;
    };
    f->checkDelete = [this, f](const MasterRow& row) {
        return InventoryRefusals::serviceCategoryDelete(db(), f->rowCount(), textOf(row, SubCatID));
    };
    f->deleteQuestion = [](const MasterRow&) { return InventoryRefusals::categoryQuestion(); };
    f->removeRow = [this](const MasterRow& row) -> std::optional<Refusal> {
        const QString code = textOf(row, SubCatID);
        if (auto r = InventoryRefusals::serviceCategoryDelete(db(), InventoryCodes::serviceCategoryCount(db()), code)) return r;
        InventoryStore::deleteSubCategory(db(), code);
        return std::nullopt;
    };

    // A new current service category shows its services.
    connect(f, &MasterDataFrame::currentChanged, this, [this] { m_services->reload(); });
    f->setFocusAfter(SubCatCode, L2List, L2List);
}

void ModifyServices::setUpServices()
{
    m_services = new MasterDataFrame(m_ctx, L3List, ItemName, ItemCode, this);
    m_services->bind(InvTxt[0], ItemCode);
    m_services->bind(InvTxt[1], ItemName);
    m_services->bind(InvTxt7, Description);
    m_services->bind(InvTxt[3], SellingPrice);
    m_services->bind(InvTxt[4], Unit);
    m_services->bind(StatusOpt, Status);
    m_services->setButtons(AddBttn3, SaveBttn3, CancelBttn3, DelBttn3);
    MasterDataFrame* f = m_services;

    f->readRows = [this] { return InventoryStore::items(db(), SubCatCode->text()); };
    f->newRow = [] {
        return MasterRow{{ItemCode, QString()}, {ItemName, QString()},  {Description, QString()},
                         {SellingPrice, ItemPrices::shown(Amount())}, {Unit, QString()}, {Status, 0}};
    };
    f->checkSave = [this, f](const MasterRow& row) {
        return InventoryRefusals::serviceSave(db(), stateOf(f, ItemCode), textOf(row, ItemCode), textOf(row, ItemName),
                                              textOf(row, SellingPrice));
    };
    f->storeRow = [this, f](MasterRow& row) -> std::optional<Refusal> {
        const InventoryRefusals::FrameState state = stateOf(f, ItemCode);
        if (auto r = InventoryRefusals::serviceCodeTaken(db(), state, textOf(row, ItemCode))) return r;
        const auto entry = InventoryStore::serviceEntry(textOf(row, ItemCode), textOf(row, ItemName), textOf(row, Description),
                                                        ItemPrices::read(textOf(row, SellingPrice)).value_or(Amount()), textOf(row, Unit),
                                                        MasterData::number(row.value(Status)).value_or(0) != 0, SubCatCode->text());
        InventoryStore::saveItem(db(), state.storedCode, entry);
        return std::nullopt;
    };
    f->checkDelete = [this, f](const MasterRow& row) {
        return InventoryRefusals::serviceDelete(db(), f->rowCount(), textOf(row, ItemCode), textOf(row, ItemName));
    };
    f->deleteQuestion = [](const MasterRow& row) { return InventoryRefusals::serviceQuestion(textOf(row, ItemName)); };
    f->removeRow = [this](const MasterRow& row) -> std::optional<Refusal> {
        const QString code = textOf(row, ItemCode);
        const int count = InventoryCodes::itemCount(db(), SubCatCode->text());
        if (auto r = InventoryRefusals::serviceDelete(db(), count, code, textOf(row, ItemName))) return r;
        InventoryStore::deleteItem(db(), code);
        return std::nullopt;
    };

    f->setFocusAfter(InvTxt[0], AddBttn3, L3List);

    for (MasterDataFrame* frame : {m_cats, m_services}) {
        connect(frame, &MasterDataFrame::stateChanged, this, &ModifyServices::updateFrames);
        connect(frame, &MasterDataFrame::rowsChanged, this, &ModifyServices::updateFrames);
        connect(frame, &MasterDataFrame::currentChanged, this, &ModifyServices::updateFrames);
    }
}

void ModifyServices::updateFrames()
{
    if (!m_services) return;
    const bool cat = busy(m_cats);
    const bool service = busy(m_services);
    // While one frame holds a new row or edits, the other waits for its
    // Save or Cancel.
    L2Frame->setEnabled(!service);
    const bool servicesOpen = m_cats->hasRows() && !cat;
    L3Frame->setEnabled(servicesOpen);
    SCFrame->setVisible(servicesOpen);
    for (MasterDataFrame* frame : {m_cats, m_services}) lockEditsOfShownRow(frame);
}

void ModifyServices::printRateList(bool allCategories)
{
    const QString code = allCategories ? QString() : SubCatCode->text();
    // Nothing to print for a category that is not stored yet.
    if (!allCategories && (code.isEmpty() || m_cats->isAdding())) return;
    CSRst.clear();
    try {
        CSRst = ServiceRateList::rateListData(db(), code);
    } catch (const DbError& e) {
        CSRst.clear();
        m_ctx.messages().error(e);
        return;
    }
    ServiceRateList::show(m_ctx, CSRst);
}

void ModifyServices::done(int result)
{
    // Nothing unsaved is stored; new and changed services reach the
    // document windows' look-ups a second later.
    m_ctx.InvTimer.start();
    SystemDialog::done(result);
}
