#include "accounts/Regions.h"

#include "accounts/RegionRules.h"
#include "accounts/RegionStore.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/controls/MasterDataFrame.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/session/WindowNames.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

const QString Regions::Caption = QStringLiteral("Regions");

namespace {

const QString Region1ID = QStringLiteral("Region1ID");
const QString Region1Name = QStringLiteral("Region1Name");
const QString Region2ID = QStringLiteral("Region2ID");
const QString Region2Name = QStringLiteral("Region2Name");

using MasterData::codeOf;

} // namespace

Regions::Regions(LoginContext& ctx, QWidget* parent)
    : SystemDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(WindowNames::Regions);
    setWindowTitle(Caption);
    buildControls();
    setUpMainRegions();
    setUpSubRegions();
    // Moving to another main region first settles the sub-region's edits.
    m_main->addDependent(m_sub);
    for (MasterDataFrame* f : {m_main, m_sub}) {
        connect(f, &MasterDataFrame::stateChanged, this, &Regions::EnableSubRegionFrame);
        connect(f, &MasterDataFrame::rowsChanged, this, &Regions::EnableSubRegionFrame);
    }

    SelectAllOnFocus({CatCodeTxt, SubCatCodeTxt});
    ApplyFormTheme(this);
    // The first main region by name becomes current, and its sub-regions
    // are listed.
    m_main->reload();
    EnableSubRegionFrame();
}

Regions::~Regions() = default;

bool Regions::AddingRegion() const { return m_main->isAdding(); }
bool Regions::AddingSubRegion() const { return m_sub->isAdding(); }

void Regions::buildControls()
{
    auto* heading = makeTitle(QStringLiteral("REGIONS"), this);

    L1Frame = makeFrame(QStringLiteral("L1Frame"), QStringLiteral("Main Region"), this);
    L1List = makeList(QStringLiteral("L1List"), L1Frame);
    CatCode = makeHiddenBox(QStringLiteral("CatCode"), L1Frame);
    CatCodeTxt = makeBox(QStringLiteral("CatCodeTxt"), L1Frame, 255);
    std::tie(AddBttn, SaveBttn, CancelBttn, DelBttn) = makeLevelButtons(QString(), L1Frame);
    layOutFrame(L1Frame, L1List, {{QStringLiteral("Main Region"), CatCodeTxt}}, {AddBttn, SaveBttn, CancelBttn, DelBttn});

    L2Frame = makeFrame(QStringLiteral("L2Frame"), QStringLiteral("Sub Region"), this);
    L2List = makeList(QStringLiteral("L2List"), L2Frame);
    SubCatCode = makeHiddenBox(QStringLiteral("SubCatCode"), L2Frame);
    SubCatCodeTxt = makeBox(QStringLiteral("SubCatCodeTxt"), L2Frame, 100);
    std::tie(AddBttn2, SaveBttn2, CancelBttn2, DelBttn2) = makeLevelButtons(QStringLiteral("2"), L2Frame);
    layOutFrame(L2Frame, L2List, {{QStringLiteral("Sub Region"), SubCatCodeTxt}}, {AddBttn2, SaveBttn2, CancelBttn2, DelBttn2});

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(heading);
    outer->addWidget(L1Frame);
    outer->addWidget(L2Frame);
}

void Regions::setUpMainRegions()
{
    m_main = new MasterDataFrame(m_ctx, L1List, Region1Name, Region1ID, this);
    m_main->bind(CatCode, Region1ID);
    m_main->bind(CatCodeTxt, Region1Name);
    m_main->setButtons(AddBttn, SaveBttn, CancelBttn, DelBttn);
    MasterDataFrame* f = m_main;

    f->readRows = [this] { return RegionStore::mainRegions(m_ctx.ZELKconn); };
    f->newRow = [] { return MasterRow{{Region1ID, QVariant()}, {Region1Name, QString()}}; };
    f->checkSave = [f](const MasterRow& row) {
        return RegionRules::mainRegionSave({f->hasRows(), f->isAdding(), MasterData::text(row.value(Region1Name))});
    };
    f->storeRow = [this, f](MasterRow& row) -> std::optional<Refusal> {
        const QString name = MasterData::text(row.value(Region1Name));
        if (f->isAdding()) row.insert(Region1ID, RegionStore::addMainRegion(m_ctx.ZELKconn, name));
        else RegionStore::renameMainRegion(m_ctx.ZELKconn, codeOf(row, Region1ID), name);
        return std::nullopt;
    };
    f->checkDelete = [this, f](const MasterRow& row) {
        const auto block = f->hasRows() ? RegionStore::mainRegionDeleteBlock(m_ctx.ZELKconn, codeOf(row, Region1ID)) : RegionStore::DeleteBlock::None;
        return RegionRules::mainRegionDelete(f->hasRows(), block, MasterData::text(row.value(Region1Name)));
    };
    f->deleteQuestion = [](const MasterRow&) { return RegionRules::mainRegionQuestion(); };
    f->removeRow = [this](const MasterRow& row) {
        const auto block = RegionStore::deleteMainRegion(m_ctx.ZELKconn, codeOf(row, Region1ID));
        return RegionRules::mainRegionDelete(true, block, MasterData::text(row.value(Region1Name)));
    };

    // Another main region (or a new one, or none) shows its sub-regions.
    connect(f, &MasterDataFrame::currentChanged, this, [this] { m_sub->reload(); });
    f->setFocusAfter(CatCodeTxt, L1List, nullptr);
    connect(CancelBttn, &QPushButton::clicked, this, [this] {
        if (m_main->hasRows()) L1List->setFocus();
    });
}

void Regions::setUpSubRegions()
{
    m_sub = new MasterDataFrame(m_ctx, L2List, Region2Name, Region2ID, this);
    m_sub->bind(SubCatCode, Region2ID);
    m_sub->bind(SubCatCodeTxt, Region2Name);
    m_sub->setButtons(AddBttn2, SaveBttn2, CancelBttn2, DelBttn2);
    MasterDataFrame* f = m_sub;

    const auto region1 = [this] { return MasterData::number(CatCode->text()); };
    f->readRows = [this, region1] {
        const auto region = region1();
        return region ? RegionStore::subRegions(m_ctx.ZELKconn, *region) : QList<MasterRow>();
    };
    f->newRow = [region1] {
        const auto region = region1();
        return MasterRow{{Region2ID, QVariant()}, {Region2Name, QString()}, {Region1ID, region ? QVariant(*region) : QVariant()}};
    };
    f->checkSave = [f](const MasterRow& row) {
        return RegionRules::subRegionSave({f->hasRows(), f->isAdding(), MasterData::text(row.value(Region2Name))});
    };
    f->storeRow = [this, f, region1](MasterRow& row) -> std::optional<Refusal> {
        // The sub-region belongs to the main region shown above it.
        const qint64 region = region1().value_or(0);
        const QString name = MasterData::text(row.value(Region2Name));
        if (f->isAdding()) row.insert(Region2ID, RegionStore::addSubRegion(m_ctx.ZELKconn, region, name));
        else RegionStore::updateSubRegion(m_ctx.ZELKconn, codeOf(row, Region2ID), region, name);
        return std::nullopt;
    };
    f->checkDelete = [this, f](const MasterRow& row) {
        const auto block = f->hasRows() ? RegionStore::subRegionDeleteBlock(m_ctx.ZELKconn, codeOf(row, Region2ID)) : RegionStore::DeleteBlock::None;
        return RegionRules::subRegionDelete(f->hasRows(), block, MasterData::text(row.value(Region2Name)));
    };
    f->deleteQuestion = [](const MasterRow& row) { return RegionRules::subRegionQuestion(MasterData::text(row.value(Region2Name))); };
    f->removeRow = [this](const MasterRow& row) {
        const auto block = RegionStore::deleteSubRegion(m_ctx.ZELKconn, codeOf(row, Region2ID));
        return RegionRules::subRegionDelete(true, block, MasterData::text(row.value(Region2Name)));
    };

    f->setFocusAfter(SubCatCodeTxt, L2List, nullptr);
    connect(CancelBttn2, &QPushButton::clicked, this, [this] {
        if (m_sub->hasRows()) L2List->setFocus();
    });
}

void Regions::EnableSubRegionFrame()
{
    if (!m_main || !m_sub) return;
    L1Frame->setEnabled(!AddingSubRegion());
    L2Frame->setEnabled(m_main->hasRows() && !AddingRegion());
}
