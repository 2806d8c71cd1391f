#include "accounts/Sectors.h"

#include "accounts/SectorRules.h"
#include "accounts/SectorStore.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/controls/MasterDataFrame.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/session/WindowNames.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

const QString Sectors::Caption = QStringLiteral("Business Sectors");

namespace {

const QString SectorID = QStringLiteral("SectorID");
const QString SectorName = QStringLiteral("SectorName");

} // namespace

Sectors::Sectors(LoginContext& ctx, QWidget* parent)
    : SystemDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(WindowNames::Sectors);
    setWindowTitle(Caption);
    buildControls();
    setUpFrame();
    SelectAllOnFocus(LocName);
    ApplyFormTheme(this);
    // The first sector by name becomes current.
    m_frame->reload();
}

Sectors::~Sectors() = default;

void Sectors::buildControls()
{
    auto* heading = makeTitle(QStringLiteral("BUSINESS SECTORS"), this);

    LocList = makeList(QStringLiteral("LocList"), this);
    LocName = makeBox(QStringLiteral("LocName"), this, 200);
    LID = makeHiddenBox(QStringLiteral("LID"), this);
    std::tie(AddBttn, SaveBttn, CancelBttn, DelBttn) = makeLevelButtons(QString(), this);

    auto* body = listBesideFields(this, LocList, {{QStringLiteral("Sector"), LocName}}, {AddBttn, SaveBttn, CancelBttn, DelBttn});
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(heading);
    outer->addLayout(body);
}

void Sectors::setUpFrame()
{
    m_frame = new MasterDataFrame(m_ctx, LocList, SectorName, SectorID, this);
    m_frame->setLockOnEdit(true);
    m_frame->bind(LID, SectorID);
    m_frame->bind(LocName, SectorName);
    m_frame->setButtons(AddBttn, SaveBttn, CancelBttn, DelBttn);
    MasterDataFrame* f = m_frame;

    f->readRows = [this] { return SectorStore::sectors(m_ctx.ZELKconn); };
    f->newRow = [] { return MasterRow{{SectorID, QVariant()}, {SectorName, QString()}}; };
    f->checkSave = [](const MasterRow& row) {
        return SectorRules::save(MasterData::text(row.value(SectorName)), MasterData::number(row.value(SectorID)));
    };
    f->storeRow = [this, f](MasterRow& row) -> std::optional<Refusal> {
        const QString name = MasterData::text(row.value(SectorName));
        if (f->isAdding()) row.insert(SectorID, SectorStore::addSector(m_ctx.ZELKconn, name));
        else SectorStore::renameSector(m_ctx.ZELKconn, MasterData::number(row.value(SectorID)).value_or(0), name);
        return std::nullopt;
    };
    f->checkDelete = [this](const MasterRow& row) -> std::optional<Refusal> {
        const auto id = MasterData::number(row.value(SectorID));
        if (!id) return std::nullopt; // no sector shown: nothing to delete
        return SectorRules::remove(SectorStore::deleteBlock(m_ctx.ZELKconn, *id));
    };
    f->deleteQuestion = [](const MasterRow&) { return SectorRules::question(); };
    f->removeRow = [this](const MasterRow& row) {
        return SectorRules::remove(SectorStore::deleteSector(m_ctx.ZELKconn, MasterData::number(row.value(SectorID)).value_or(0)));
    };
}
