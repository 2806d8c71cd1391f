#include "inventory/InvBrands.h"

#include "common/controls/Controls.h"
#include "common/session/LoginContext.h"
#include "common/controls/MasterDataFrame.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "data/DbError.h"
#include "inventory/FormParts.h"
#include "inventory/InventoryStore.h"
#include "inventory/BrandPriceList.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

const QString InvBrands::Caption = QStringLiteral("Inventory Brands");

namespace {
const QString BrandID = QStringLiteral("BrandID");
const QString BrandName = QStringLiteral("BrandName");
} // namespace

InvBrands::InvBrands(LoginContext& ctx, QWidget* parent)
    : InvLookupWindow(ctx, {WindowNames::InvBrands, Caption, QStringLiteral("Inventory Brands"), QStringLiteral("Brand Name"), BrandID, BrandName, {}},
                      parent)
{
    PrintBttn[1] = makeButton(QStringLiteral("PrintBttn1"), QStringLiteral("Price Lists"), this);
    buttonRow()->insertWidget(3, PrintBttn[1]);
    connect(PrintBttn[1], &QPushButton::clicked, this, &InvBrands::printPriceList);

    MasterDataFrame* f = m_frame;
    f->readRows = [this] { return InventoryStore::listedBrands(db()); };
    f->newRow = [] { return MasterRow{{BrandID, QVariant()}, {BrandName, QString()}}; };
    f->checkSave = [f](const MasterRow& row) -> std::optional<Refusal> {
        // With no row (an empty list and no Add) there is nothing to store.
        if (!f->hasCurrent()) return std::nullopt;
        if (MasterData::text(row.value(BrandName)).trimmed().isEmpty()) {
            return Refusal{MasterData::CannotSave, QStringLiteral("Give brand name to save."), QStringLiteral("LocName")};
        }
        return std::nullopt;
    };
    f->storeRow = [this, f](MasterRow& row) -> std::optional<Refusal> {
        const QString name = MasterData::text(row.value(BrandName));
        if (f->isAdding()) row.insert(BrandID, InventoryStore::addBrand(db(), name));
        else InventoryStore::renameBrand(db(), MasterData::number(f->currentKey()).value_or(0), name);
        return std::nullopt;
    };
    load();
}

InvBrands::~InvBrands() = default;

void InvBrands::printPriceList()
{
    // Only a stored brand has a price list; the no-brand row has none here.
    const auto brand = MasterData::number(LID->text());
    if (!brand || *brand <= 1 || m_frame->isAdding()) return;
    IBRst.clear();
    try {
        IBRst = BrandPriceList::priceListData(db(), *brand);
    } catch (const DbError& e) {
        IBRst.clear();
        m_ctx.messages().error(e);
        return;
    }
    BrandPriceList::show(m_ctx, IBRst);
}
